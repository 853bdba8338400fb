#pragma once

#include "engine/scene/Layer.h"

// The memo board, the game's hub. (For now a plain stand-in screen.)
class SelectScene : public engine::Layer {
public:
    static engine::Scene* createScene();
    static SelectScene* create() { return engine::createWith<SelectScene>(); }
    bool init() override;
};
