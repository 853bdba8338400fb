#pragma once

#include "story/StoryBaseScene.h"

// Chapter 2, "DIARY": "AOIS BAG POCKET" leads to Aoi's diary, whose entries
// seem to point at Sakurako.
// Played step by step on touches; ends on the memo board.
class Story01Scene : public StoryBaseScene {
public:
    static engine::Scene* createScene();
    static Story01Scene* create() { return engine::createWith<Story01Scene>(); }
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
};
