/*
 * Builds a scene that only carries the incoming scene and the fade time for others to read.
 */
#include "engine/scene/Transition.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return createWith<TransitionFade>(duration, scene);
}

bool TransitionFade::init(float duration, Scene* scene) {
    // Without an incoming scene nothing is stored.
    if (!scene || !Scene::init()) return false;
    inScene_.reset(scene);
    duration_ = duration;
    return true;
}

}  // namespace engine
