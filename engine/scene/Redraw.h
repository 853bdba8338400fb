#pragma once

namespace engine {

// Whether what is on screen may differ from what was drawn last. Whatever
// changes the picture (a node, input, a scene change, a resize) asks for a
// redraw; a frame loop that shows a window draws only when one was asked for.
void requestRedraw();
bool isRedrawRequested();
void clearRedrawRequest();

}  // namespace engine
