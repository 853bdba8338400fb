/*
 * Draws one of up to three textures according to the enabled and highlighted state, with an
 * optional label as a child. init() loads the textures and sizes the widget from the normal one;
 * draw() picks texture, tint and alpha afresh on each call. Changes of text, font or font size
 * rebuild the label through updateTitle().
 */
#include "engine/ui/Button.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

namespace engine {

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    normal_.reset(TextureCache::instance().addImage(normal));
    if (!normal_) return false;
    // Only the normal picture is required; without the others draw() falls back to it.
    if (!pressed.empty()) pressed_.reset(TextureCache::instance().addImage(pressed));
    if (!disabled.empty()) disabled_.reset(TextureCache::instance().addImage(disabled));
    const float scale = Director::getInstance()->getContentScaleFactor();
    // Texture pixels become layout units: 200 pixels at a scale factor of 2 give a width of 100.
    setContentSize(Size(normal_->pixelWidth() / scale, normal_->pixelHeight() / scale));
    setTouchEnabled(true);
    return true;
}

void Button::draw(Renderer& renderer, const Transform& world, uint8_t opacity, const Color3B& color) {
    Texture* texture = normal_.get();
    Color3B tint = color;
    uint8_t alpha = opacity;
    if (!isEnabled()) {
        if (disabled_) {
            texture = disabled_.get();
        } else {
            tint = modulate(color, Color3B(150, 150, 150));
            alpha = modulate(opacity, 150);
        }
    } else if (isHighlighted() && pressed_) {
        texture = pressed_.get();
        // When both states share one texture, the tint is what shows the press.
        if (pressed_.get() == normal_.get()) tint = modulate(color, Color3B(215, 215, 215));
    }
    const Size& size = getContentSize();
    renderer.drawTexture(texture, world.apply(Rect(0, 0, size.width, size.height)), tint, alpha);
}

void Button::setTitleText(const std::string& text) {
    titleText_ = text;
    updateTitle();
}

void Button::setTitleFontName(const std::string& font) {
    titleFont_ = font;
    updateTitle();
}

void Button::setTitleFontSize(float size) {
    titleSize_ = size;
    updateTitle();
}

void Button::setTitleColor(const Color3B& color) {
    titleColor_ = color;
    if (title_) title_->setTextColor(Color4B(color, 255));
}

void Button::updateTitle() {
    // Waits until text and font are both known, so their setters can be called in either order.
    if (titleFont_.empty() || titleText_.empty()) return;
    if (title_) {
        title_->removeFromParent();
        title_ = nullptr;
    }
    title_ = Label::createWithTTF(titleText_, titleFont_, titleSize_, Size(), TextHAlignment::Center);
    if (!title_) return;
    title_->setTextColor(Color4B(titleColor_, 255));
    const Size& size = getContentSize();
    title_->setPosition(size.width / 2, size.height / 2);
    addChild(title_, 1);
}

}  // namespace engine
