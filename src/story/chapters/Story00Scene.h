#pragma once

#include "story/StandInScreen.h"

// Stand-in until the story screens are written.
class Story00Scene {
public:
    static engine::Scene* createScene() {
        return StandInScreen::createScene("Story00Scene", "Chapter 1: GROUP OF FIVE\n(tap to return)");
    }
};
