/*
 * Lays out popup elements around the middle of the visible area and adds them to the wall through
 * PopupParts. The wall is only pointed to, so it must outlive the builder's calls.
 */
#include "memo_board/BoardPopup.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "frame/Fonts.h"
#include "frame/Length.h"
#include "frame/PopupParts.h"

using namespace engine;

namespace {
const Color4B kBlack(0, 0, 0, 255);
}

Label* boardText(const std::string& text, float fontSize) {
    // makeLabel multiplies by the unit, so dividing first keeps fontSize in engine units: 30 at
    // unit 0.5 becomes 60, then 30 again.
    return PopupParts::makeLabel(text, Fonts::ui, fontSize / Length::unit(), kBlack);
}

BoardPopup::BoardPopup(Node* wall, const Size& visibleSize)
    : wall(wall), visible(visibleSize), unit(visibleSize.width / 640) {}

// In a visible area of 320 x 568, dy 100 gives (160, 284 + 50).
Vec2 BoardPopup::at(float dy) const { return Vec2(visible.width / 2, visible.height / 2 + dy * unit); }

void BoardPopup::picture(const char* file, float width, float dy) { PopupParts::addPicture(wall, file, width, at(dy)); }

Label* BoardPopup::text(const std::string& text, float fontSize, float dy) {
    return PopupParts::addLabel(wall, text, Fonts::ui, fontSize, kBlack, at(dy));
}

Button* BoardPopup::button(const std::string& caption, float captionSize, float width, float dy,
                           Widget::TouchCallback handler, int tag) {
    Button* button = PopupParts::addButton(wall, "button0.png", width, at(dy), std::move(handler));
    button->setTag(tag);
    // Added after the button, so the caption is drawn on top of it.
    text(caption, captionSize, dy);
    return button;
}
