#pragma once

#include "story/StandInScreen.h"

// Stand-in until the story screens are written.
class Story02Scene {
public:
    static engine::Scene* createScene() {
        return StandInScreen::createScene("Story02Scene", "Chapter 3: STUDY ABROAD\n(tap to return)");
    }
};
