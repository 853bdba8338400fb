#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"

namespace engine {

// Where platform input goes, shared by the window, the browser and scripts.
// A key belongs to the text box being edited when it is one of its editing
// keys; otherwise it reaches the key listeners, once per press (a key held
// down repeats only inside a text box).
void routeKey(KeyCode key, bool pressed, bool repeat);
void routeShortcut(EditShortcut shortcut);
// The wheel over a point in engine coordinates.
void routeScroll(const Vec2& location, const Vec2& notches);

}  // namespace engine
