#pragma once

#include "frame/BaseScene.h"

// The chapter list. (For now a stand-in with the back icon.)
class StoryListScene : public BaseScene {
public:
    static engine::Scene* createScene();
    static StoryListScene* create() { return engine::createWith<StoryListScene>(); }
    bool init() override;
};
