#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture. Its content size is the picture's pixels divided by the
// director's content scale factor; anchored at its centre.
class Sprite : public Node {
public:
    static Sprite* create(const std::string& file) { return createWith<Sprite>(file); }
    static Sprite* createWithTexture(Texture* texture) { return createWith<Sprite>(texture); }
    bool init(const std::string& file);
    bool init(Texture* texture);

    Texture* getTexture() const { return texture_.get(); }
    void setTexture(Texture* texture);

    void draw(Renderer& renderer, const Transform& world, uint8_t opacity, const Color3B& color) override;

public:
    Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

private:
    RefPtr<Texture> texture_;
};

// A picture stretched by nine-slicing: corners keep their size, edges and the
// middle stretch to the content size.
class Scale9Sprite : public Node {
public:
    // Insets in the picture's pixels.
    static Scale9Sprite* create(const std::string& file, int inset) { return createWith<Scale9Sprite>(file, inset); }
    bool init(const std::string& file, int inset);

    void draw(Renderer& renderer, const Transform& world, uint8_t opacity, const Color3B& color) override;

public:
    Scale9Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

private:
    RefPtr<Texture> texture_;
    int inset_ = 0;
};

}  // namespace engine
