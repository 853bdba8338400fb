#pragma once

#include "frame/BaseScene.h"

// The chapter list: the opening and the five chapters in one column; a
// chapter already played starts again from its row, the others show "???".
// Built once from the unlock number; the back icon and key leave it.
class StoryListScene : public BaseScene {
public:
    static engine::Scene* createScene();
    static StoryListScene* create() { return engine::createWith<StoryListScene>(); }
    bool init() override;

    void pushOpeningButton(engine::Ref* sender, TouchType type);
    void pushZeroButton(engine::Ref* sender, TouchType type);
    void pushFirstButton(engine::Ref* sender, TouchType type);
    void pushSecondButton(engine::Ref* sender, TouchType type);
    void pushThirdButton(engine::Ref* sender, TouchType type);
    void pushEndButton(engine::Ref* sender, TouchType type);
};
