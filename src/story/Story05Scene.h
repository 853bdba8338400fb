#pragma once

#include "story/StoryBaseScene.h"

// The ending voice screen: Aoi's picture while her recorded voice plays over
// sad music, with a volume icon for the first 29 s. Any touch or key fades to
// black and returns to the memo board.
class Story05Scene : public StoryBaseScene {
public:
    static engine::Scene* createScene();
    static Story05Scene* create() { return engine::createWith<Story05Scene>(); }
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;
    void hideVolumeIcon(float dt);

    engine::Sprite* volumeIcon = nullptr;
};
