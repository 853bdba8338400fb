#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// Handed to the director's push or replace: the change happens behind a fade
// through black, and no touch or key is delivered while it runs.
class TransitionFade : public Scene {
public:
    static TransitionFade* create(float duration, Scene* scene);
    bool init(float duration, Scene* scene);

    Scene* getInScene() const { return inScene_.get(); }
    float getDuration() const { return duration_; }

public:
    TransitionFade() = default;

private:
    RefPtr<Scene> inScene_;
    float duration_ = 0;
};

}  // namespace engine
