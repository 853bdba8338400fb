#pragma once

#include "engine/scene/Layer.h"

// The opening story, played at the first launch. (For now a stand-in.)
class StoryOpenScene : public engine::Layer {
public:
    static engine::Scene* createScene();
    static StoryOpenScene* create() { return engine::createWith<StoryOpenScene>(); }
    bool init() override;
};
