#pragma once

#include "story/StoryBaseScene.h"

// Chapter 1, "GROUP OF FIVE": the first decoded message, Aoi's group of five
// at school, and the four friends questioned about their weekend sleep-over.
// Played step by step on touches; ends on the memo board.
class Story00Scene : public StoryBaseScene {
public:
    static engine::Scene* createScene();
    static Story00Scene* create() { return engine::createWith<Story00Scene>(); }
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
};
