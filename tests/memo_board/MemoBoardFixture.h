#pragma once

#include <string>
#include <vector>

#include "engine/ads/SimulatedAds.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "memo_board/SelectScene.h"
#include "support/PlayFixture.h"

// The memo board as the game runs it, with the riddle tables loaded (a tap
// on a memo opens a riddle screen), the simulated ads and a trace. Lengths
// in layout units go through u(); the board's parts are found in its
// content layer by kind: memos are the buttons at z 0, solved marks the
// buttons at z 2, the next-story button the one at z 1.
class MemoBoard : public PlayFixture {
protected:
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    bool getBool(const std::string& key) const;
    int getInt(const std::string& key) const;
    // Marks riddles first..last solved.
    void solve(int first, int last);

    // Runs a new board as the first scene.
    SelectScene* openBoard();
    // Pushes a plain screen above the board, or pops back to it.
    void coverBoard();
    void uncoverBoard();

    float u() const;
    // Lets the simulated ads load.
    void loadAds();

    std::vector<engine::Button*> memos() const;
    std::vector<engine::Button*> solvedMarks() const;
    engine::Button* nextStoryButton() const;
    // A shown label of the content or of the popup wall with exactly this text.
    engine::Label* findText(const std::string& text) const;
    bool popupShows(const std::string& text) const;
    void tapText(const std::string& text) { PlayFixture::tapText(text, board); }
    // The top-left corner of a node anchored there, in content coordinates.
    static engine::Vec2 topLeftOf(const engine::Node* node);
    static float shownWidth(const engine::Node* node) { return node->getBoundingBox().size.width; }

    // The name of the screen on top once scene changes have run.
    std::string screenOnTop();
    unsigned effectsPlayed() const;

    SelectScene* board = nullptr;

private:
    std::vector<engine::Button*> buttonsAt(int z) const;
};
