#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// The platform's text input (its keyboard, its input methods), on while a
// text box is edited. `framePixels` is the box on the frame (y down from the
// top-left), where an input method shows what is being composed.
void startTextInput(const Rect& framePixels);
void stopTextInput();

}  // namespace engine
