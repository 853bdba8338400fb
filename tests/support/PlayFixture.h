#pragma once

#include <functional>
#include <string>

#include "engine/ads/SimulatedAds.h"
#include "engine/scene/Label.h"
#include "support/GameFixture.h"

// The game as it runs: the riddle tables loaded, the simulated ads started
// and a trace open. Texts are found where they are drawn and tapped as a
// player would tap them.
class PlayFixture : public GameFixture {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;
    // Starts afresh on another device frame.
    void restartOn(int frameWidth, int frameHeight);

    engine::SimulatedAds& ads() const;
    // The lines the trace wrote since the test (or restart) began.
    std::string traced() const;

    // The first shown node below `root` (itself included) that matches.
    static engine::Node* findNode(engine::Node* root, const std::function<bool(engine::Node*)>& match);
    // A shown label with exactly this text below `root`, or null.
    static engine::Label* findLabel(engine::Node* root, const std::string& text);
    static engine::Vec2 centreOf(const engine::Node* node);
    // Taps the centre of the shown text below `root` (the running scene by default).
    void tapText(const std::string& text, engine::Node* root = nullptr);

private:
    void openTrace();
    std::string tracePath_;
};
