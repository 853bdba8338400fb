/*
 * Creates pictures, buttons and labels, sizes them by the layout unit and attaches them to a
 * parent. The returned pointers let callers adjust a piece further; makeLabel alone attaches
 * nothing and sets no position.
 */
#include "frame/PopupParts.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "frame/Length.h"

using namespace engine;

namespace PopupParts {

namespace {
// Scales both axes alike, so height follows the picture's proportions. The content width must not
// be zero.
void scaleToWidth(Node* node, float width) { node->setScale(width * Length::unit() / node->getContentSize().width); }
}  // namespace

Sprite* addPicture(Node* parent, const std::string& file, float width, const Vec2& at, int z) {
    Sprite* picture = Sprite::create(file);
    scaleToWidth(picture, width);
    picture->setPosition(at);
    parent->addChild(picture, z);
    return picture;
}

Button* addButton(Node* parent, const std::string& file, float width, const Vec2& at, Widget::TouchCallback handler,
                  int z) {
    Button* button = Button::create(file, file);
    scaleToWidth(button, width);
    button->setAnchorPoint(Vec2(0.5f, 0.5f));
    button->setPosition(at);
    button->addTouchEventListener(std::move(handler));
    parent->addChild(button, z);
    return button;
}

Label* makeLabel(const std::string& text, const char* font, float size, const Color4B& color, float width,
                 TextHAlignment hAlign, TextVAlignment vAlign) {
    const float u = Length::unit();
    // Size and wrap width are both multiplied by the unit: at unit 0.5, size 30 becomes 15. Height
    // 0 leaves the label free to grow with its lines.
    Label* label = Label::createWithTTF(text, font, size * u, Size(width * u, 0), hAlign, vAlign);
    label->setTextColor(color);
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    return label;
}

Label* addLabel(Node* parent, const std::string& text, const char* font, float size, const Color4B& color,
                const Vec2& at, int z) {
    // No width is passed, so these labels do not wrap by themselves.
    Label* label = makeLabel(text, font, size, color);
    label->setPosition(at);
    parent->addChild(label, z);
    return label;
}

}  // namespace PopupParts
