#pragma once

#include "story/StandInScreen.h"

// Stand-in until the story screens are written.
class Story03Scene {
public:
    static engine::Scene* createScene() {
        return StandInScreen::createScene("Story03Scene", "Chapter 4: HEART SHAPE\n(tap to return)");
    }
};
