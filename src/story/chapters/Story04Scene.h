#pragma once

#include "story/StandInScreen.h"

// Stand-in until the story screens are written.
class Story04Scene {
public:
    static engine::Scene* createScene() {
        return StandInScreen::createScene("Story04Scene", "The final chapter\n(tap to return)");
    }
};
