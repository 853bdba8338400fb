/*
 * Holds the single set of cost counters that callers add to.
 */
#include "engine/render/FrameWork.h"

namespace engine {

FrameWork& frameWork() {
    static FrameWork work;
    return work;
}

void resetFrameWork() { frameWork() = FrameWork(); }

}  // namespace engine
