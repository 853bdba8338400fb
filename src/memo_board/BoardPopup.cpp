#include "memo_board/BoardPopup.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "frame/Fonts.h"

using namespace engine;

Label* boardText(const std::string& text, float fontSize) {
    Label* label =
        Label::createWithTTF(text, Fonts::ui, fontSize, Size(), TextHAlignment::Center, TextVAlignment::Center);
    label->setTextColor(Color4B(0, 0, 0, 255));
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    return label;
}

BoardPopup::BoardPopup(Node* wall, const Size& visibleSize)
    : wall(wall), visible(visibleSize), unit(visibleSize.width / 640) {}

Vec2 BoardPopup::at(float dy) const { return Vec2(visible.width / 2, visible.height / 2 + dy * unit); }

void BoardPopup::picture(const char* file, float width, float dy) {
    Sprite* sprite = Sprite::create(file);
    sprite->setScale(width * unit / sprite->getContentSize().width);
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite->setPosition(at(dy));
    wall->addChild(sprite);
}

Label* BoardPopup::text(const std::string& text, float fontSize, float dy) {
    Label* label = boardText(text, fontSize * unit);
    label->setPosition(at(dy));
    wall->addChild(label);
    return label;
}

Button* BoardPopup::button(const std::string& caption, float captionSize, float width, float dy,
                           Widget::TouchCallback handler, int tag) {
    Button* button = Button::create("button0.png", "button0.png");
    button->setScale(width * unit / button->getContentSize().width);
    button->setAnchorPoint(Vec2(0.5f, 0.5f));
    button->setPosition(at(dy));
    button->setTag(tag);
    button->addTouchEventListener(std::move(handler));
    wall->addChild(button);
    text(caption, captionSize, dy);
    return button;
}
