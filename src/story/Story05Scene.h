#pragma once

#include "story/StandInScreen.h"

// Stand-in until the story screens are written.
class Story05Scene {
public:
    static engine::Scene* createScene() {
        return StandInScreen::createScene("Story05Scene", "The ending\n(tap to return)");
    }
};
