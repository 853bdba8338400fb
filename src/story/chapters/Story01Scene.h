#pragma once

#include "story/StandInScreen.h"

// Stand-in until the story screens are written.
class Story01Scene {
public:
    static engine::Scene* createScene() {
        return StandInScreen::createScene("Story01Scene", "Chapter 2: DIARY\n(tap to return)");
    }
};
