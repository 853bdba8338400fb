#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine {
class Button;
class Node;
class Sprite;
}  // namespace engine

// The pieces screens build their views and popups from. Widths and
// sizes are in layout units; positions are in the parent's engine coordinates.
namespace PopupParts {

// A picture scaled to `width` units, centred at `at`.
engine::Sprite* addPicture(engine::Node* parent, const std::string& file, float width, const engine::Vec2& at,
                           int z = 0);

// A button whose normal and pressed pictures are `file`, scaled to `width`
// units, centred at `at`.
engine::Button* addButton(engine::Node* parent, const std::string& file, float width, const engine::Vec2& at,
                          engine::Widget::TouchCallback handler, int z = 0);

// A text label of `size` units in `font`, anchored at its centre. `width`
// above 0 wraps the text to that many units, with automatic height.
engine::Label* makeLabel(const std::string& text, const char* font, float size, const engine::Color4B& color,
                         float width = 0, engine::TextHAlignment hAlign = engine::TextHAlignment::Center,
                         engine::TextVAlignment vAlign = engine::TextVAlignment::Center);

engine::Label* addLabel(engine::Node* parent, const std::string& text, const char* font, float size,
                        const engine::Color4B& color, const engine::Vec2& at, int z = 0);

}  // namespace PopupParts
