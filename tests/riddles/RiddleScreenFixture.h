#pragma once

#include <string>

#include "engine/ads/SimulatedAds.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "riddles/QuizScene.h"
#include "support/PlayFixture.h"

// A memo-board stand-in at the base of the stack, with the music playing and
// the simulated ads started, and the riddle tables loaded; riddle screens are
// pushed above it as the board pushes them. Texts are found on the screen on
// top and tapped where they are drawn, as a player would.
class RiddleScreen : public PlayFixture {
protected:
    void SetUp() override;

    // Pushes the screen of riddle n and lets one frame run.
    QuizScene* open(int n);
    void pressBack();

    // A shown label with exactly this text on the top screen, or null.
    engine::Label* findText(const std::string& text) const;
    bool shows(const std::string& text) const { return findText(text) != nullptr; }
    // The button under a caption, or null.
    engine::Button* buttonOf(const std::string& caption) const;
    // The open popup's input box, or null.
    engine::EditBox* answerBox() const;
    // Taps the input box and types into it.
    void typeAnswer(const std::string& text);
    // SOLVE, the answer typed, OK.
    void answer(const std::string& text);

    // The top screen, if it is a riddle screen.
    QuizScene* riddleOnTop() const;

    TestScreen* board = nullptr;
};
