#pragma once

#include "story/StoryBaseScene.h"

// Chapter 3, "STUDY ABROAD": the friends argue over who wanted to study
// abroad, and Momiji secretly hands over a note.
// Played step by step on touches; ends on the memo board.
class Story02Scene : public StoryBaseScene {
public:
    static engine::Scene* createScene();
    static Story02Scene* create() { return engine::createWith<Story02Scene>(); }
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
};
