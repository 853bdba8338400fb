#pragma once

#include "frame/BaseScene.h"

// The memo board, the game's hub. (The memo grid comes with the board's own work.)
class SelectScene : public BaseScene {
public:
    static engine::Scene* createScene();
    static SelectScene* create() { return engine::createWith<SelectScene>(); }
    bool init() override;
    void update(float dt) override;
};
