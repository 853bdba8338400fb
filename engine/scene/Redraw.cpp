#include "engine/scene/Redraw.h"

namespace engine {

namespace {
bool gRequested = true;  // nothing is drawn yet
}  // namespace

void requestRedraw() { gRequested = true; }
bool isRedrawRequested() { return gRequested; }
void clearRedrawRequest() { gRequested = false; }

}  // namespace engine
