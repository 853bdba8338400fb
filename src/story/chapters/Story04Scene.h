#pragma once

#include "story/StoryBaseScene.h"

// The final chapter: the handwriting, the alarm clock and the note unmask
// Momiji; her confession, and an epilogue over Aoi's smiling picture.
// Played step by step on touches; ends on the memo board.
class Story04Scene : public StoryBaseScene {
public:
    static engine::Scene* createScene();
    static Story04Scene* create() { return engine::createWith<Story04Scene>(); }
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
};
