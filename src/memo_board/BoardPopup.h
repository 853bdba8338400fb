#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/ui/Widget.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

// Builds one of the memo board's popups on a black wall, in the wall's
// coordinates: every element is centred across the visible width, `dy`
// layout units above the middle of the visible height. Pictures are scaled
// to a width in layout units; texts are black in the UI font, centred both
// ways. Elements stack in the order they are added.
class BoardPopup {
public:
    BoardPopup(engine::Node* wall, const engine::Size& visibleSize);

    void picture(const char* file, float width, float dy);
    engine::Label* text(const std::string& text, float fontSize, float dy);
    // A "button0.png" button with its caption on the same point.
    engine::Button* button(const std::string& caption, float captionSize, float width, float dy,
                           engine::Widget::TouchCallback handler, int tag = -1);

private:
    engine::Vec2 at(float dy) const;

    engine::Node* wall;
    engine::Size visible;
    float unit;
};

// A black text in the UI font, centred both ways and anchored at its centre.
engine::Label* boardText(const std::string& text, float fontSize);
