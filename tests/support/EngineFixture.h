#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Geometry.h"

// A headless engine on a 1080 x 1920 frame with the game's design resolution
// (480 x 320, no border): visible size 180 x 320 at x = 150. Pictures and
// fonts come from the project's assets; the store lives in a fresh folder.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { start(1080, 1920); }
    void TearDown() override { stop(); }

    void start(int frameWidth, int frameHeight);
    void stop();

    // Runs whole frames of 1/60 s.
    void frames(int count);
    void advance(float seconds);
    // Touches in engine coordinates; tap() lifts on the next frame.
    void down(engine::Vec2 at);
    void move(engine::Vec2 at);
    void up(engine::Vec2 at);
    void tap(engine::Vec2 at);

    const std::string& saveFolder() const { return saveFolder_; }
    static std::string sourceDir() { return VELMORA_SOURCE_DIR; }

private:
    std::string saveFolder_;
};

// A fresh, empty folder under the system's temporary folder.
std::string makeTempFolder();
