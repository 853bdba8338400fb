#pragma once

#include "story/StandInScreen.h"

// Stand-in until the riddle screen is written.
class QuizScene {
public:
    static engine::Scene* createScene(int n) {
        return StandInScreen::createScene("QuizScene", "Riddle " + std::to_string(n + 1) + "\n(tap to return)");
    }
};
