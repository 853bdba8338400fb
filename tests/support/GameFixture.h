#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "frame/BaseScene.h"
#include "support/EngineFixture.h"

// A bare screen on the game's frame, with its protected parts in reach.
class TestScreen : public BaseScene {
public:
    static TestScreen* create() { return engine::createWith<TestScreen>(); }
    using BaseScene::listenToKeys;
    const std::string& nextMusic() const { return nextBgmName; }
};

// The engine fixture plus the game's start-up settings: content scale by
// frame height and the game's ad units on the simulated plug-in.
class GameFixture : public EngineFixture {
protected:
    void SetUp() override { startGame(1080, 1920); }
    void startGame(int frameWidth, int frameHeight);
    // Runs a new scene holding `screen` and returns it.
    engine::Scene* show(engine::Node* screen);
    // Layout units to engine coordinates, as scripts give them.
    engine::Vec2 at(float x, float y) const;
};
