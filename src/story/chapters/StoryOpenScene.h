#pragma once

#include "story/StoryBaseScene.h"

// The opening: plays by itself at the first launch over Aoi's room (the
// prologue scrolls, the first memo is found, a few centred lines) and leads to
// the memo board. Only its timers and the SKIP control advance it.
class StoryOpenScene : public StoryBaseScene {
public:
    static engine::Scene* createScene();
    static StoryOpenScene* create() { return engine::createWith<StoryOpenScene>(); }
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    void endOfScript() override { leaveToBoard(); }
};
