#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

// A node the size of the design area, placed by its bottom-left corner.
class Layer : public Node {
public:
    static Layer* create() { return createWith<Layer>(); }
    bool init() override;

    // Handlers a screen can bind its listeners to.
    virtual bool onTouchBegan(Touch* /*touch*/, Event* /*event*/) { return false; }
    virtual void onTouchMoved(Touch* /*touch*/, Event* /*event*/) {}
    virtual void onTouchEnded(Touch* /*touch*/, Event* /*event*/) {}
    virtual void onTouchCancelled(Touch* /*touch*/, Event* /*event*/) {}
    virtual void onKeyPressed(KeyCode /*key*/, Event* /*event*/) {}
    virtual void onKeyReleased(KeyCode /*key*/, Event* /*event*/) {}

public:
    Layer() = default;
};

// A layer filled with one colour; its opacity starts as the colour's alpha
// and does not pass to its children.
class LayerColor : public Layer {
public:
    static LayerColor* create() { return createWith<LayerColor>(); }
    static LayerColor* create(const Color4B& color) { return createWith<LayerColor>(color); }
    static LayerColor* create(const Color4B& color, float width, float height) {
        return createWith<LayerColor>(color, width, height);
    }
    bool init() override { return init(Color4B(0, 0, 0, 0)); }
    virtual bool init(const Color4B& color);
    virtual bool init(const Color4B& color, float width, float height);

    void draw(Renderer& renderer, const Transform& world, uint8_t opacity, const Color3B& color) override;

public:
    LayerColor() = default;
};

class Scene : public Node {
public:
    static Scene* create() { return createWith<Scene>(); }
    bool init() override;

public:
    Scene() = default;
};

}  // namespace engine
