#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Label;
class Sprite;
}  // namespace engine

// Places nodes on a canvas 640 units wide with its origin at the top-left of
// the visible area, y downward. Every call reads the director's visible size
// and origin afresh.
class Length {
public:
    // The layout unit: the visible width / 640.
    static float unit();

    static void setSprite(float x, float y, engine::Node* picture, float width);
    static void setSpriteAnchorCenterOnThis(float x, float y, engine::Node* picture, float width);
    // In the riddle screen's scrolling content, which is 1174 units tall.
    static void setSpriteOnQuizScene(float x, float y, engine::Node* picture, float width);
    // x and y in engine units from the visible area's top-left.
    static void setButtonByNordoAnchorCenter(float x, float y, engine::Node* button, float width);
    static void setLabelByNordo(float x, float y, engine::Node* label);
    static void setScaleBgSize(engine::Node* picture);
    // 52 units on the three notched frames, else 0.
    static float getSafeAreaMargin();

    // A label's line-height setting (which counts in font-texture pixels,
    // so its spacing on screen shrinks with the content scale) for a line
    // spacing of `units` layout units on screen, on every frame.
    static float lineHeightOnScreen(float units);

    // Whether the device frame is taller than 1.775 x its width.
    static bool isTallFrame();

    // The memo board's grid, in its scroll content (engine units, y up from
    // the content's bottom). For memo i: x is its left edge, y the distance
    // of its top edge below the top of the content.
    static engine::Vec2 calculateMemoPoint(int i);
    // The content height: the visible height, or more when the open memos,
    // the arrow and the next-story button below them need it.
    static float loadScrollViewHeight();
    // Scales the button to `width` units and puts its top-left corner x
    // across and d below the top of the content.
    static void setButtonOnScrollView(float x, float d, engine::Node* button, float width);
};
