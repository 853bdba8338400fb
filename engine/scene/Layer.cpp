/*
 * Sizes layers and scenes to the window the Director reports when init runs, and paints a colour
 * layer's rectangle.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

bool LayerColor::init(const Color4B& color) {
    const Size size = Director::getInstance()->getWinSize();
    return init(color, size.width, size.height);
}

bool LayerColor::init(const Color4B& color, float width, float height) {
    Layer::init();
    // Must follow Layer::init(), which sets the window size and would overwrite this one.
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

// The opacity and colour passed in already include this node's own, so neither is multiplied in
// again here.
void LayerColor::draw(Renderer& renderer, const Transform& world, uint8_t opacity, const Color3B& color) {
    const Size& size = getContentSize();
    renderer.fillRect(world.apply(Rect(0, 0, size.width, size.height)), Color4B(color, opacity));
}

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace engine
