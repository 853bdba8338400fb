#pragma once

#include "story/StoryBaseScene.h"

// Chapter 4, "HEART SHAPE": the message seems to accuse Sakurako; the diary
// entries turn out to be the killer's, written to frame her.
// Played step by step on touches; ends on the memo board.
class Story03Scene : public StoryBaseScene {
public:
    static engine::Scene* createScene();
    static Story03Scene* create() { return engine::createWith<Story03Scene>(); }
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
};
