#pragma once

#include "story/StandInScreen.h"

// Stand-in until the opening story is written.
class StoryOpenScene {
public:
    static engine::Scene* createScene() {
        return StandInScreen::createScene("StoryOpenScene", "Opening\n(tap to go to the memo board)");
    }
};
