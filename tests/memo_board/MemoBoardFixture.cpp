/*
 * Gives the memo board tests their common steps: fill the settings store, open the board, cover or
 * uncover it, and look up its parts. Settings belong in the store before openBoard, because the
 * board builds its content from them. openBoard also sets the board pointer that the lookups
 * dereference, so it has to run before them.
 */
#include "memo_board/MemoBoardFixture.h"

#include <functional>

#include "engine/ads/AdService.h"
#include "engine/audio/AudioService.h"
#include "engine/base/Trace.h"
#include "engine/scene/Director.h"
#include "engine/store/SettingsStore.h"
#include "frame/ModalLayerBlack.h"
#include "riddles/RiddleContent.h"
#include "riddles/ScrollLayer.h"
#include "support/Program.h"

using namespace engine;

namespace {
SettingsStore& store() { return *SettingsStore::getInstance(); }

}  // namespace

void MemoBoard::setBool(const std::string& key, bool value) { store().setBoolForKey(key, value); }
void MemoBoard::setInt(const std::string& key, int value) { store().setIntegerForKey(key, value); }
// A key that was never set reads as false, and as 0 in getInt.
bool MemoBoard::getBool(const std::string& key) const { return store().getBoolForKey(key, false); }
int MemoBoard::getInt(const std::string& key) const { return store().getIntegerForKey(key, 0); }

// Both ends are included and riddles count from 0, so solve(0, 8) marks the nine riddles shown as
// 1 to 9.
void MemoBoard::solve(int first, int last) {
    for (int n = first; n <= last; ++n) setBool("quizSolved" + std::to_string(n), true);
}

SelectScene* MemoBoard::openBoard() {
    Director::getInstance()->runWithScene(SelectScene::createScene());
    frames(1);
    // The board is taken to be the scene's first child; a child of another type would leave the
    // pointer null.
    board = dynamic_cast<SelectScene*>(Director::getInstance()->getRunningScene()->getChildren().front());
    return board;
}

void MemoBoard::coverBoard() {
    show(TestScreen::create());
    frames(1);
}

void MemoBoard::uncoverBoard() {
    Director::getInstance()->popScene();
    frames(1);
}

// Worked out here without Length, so that tests can check Length against it: a visible width of
// 180 gives 0.28125.
float MemoBoard::u() const { return Director::getInstance()->getVisibleSize().width / 640; }

void MemoBoard::loadAds() { advance(SimulatedAds::kLoadSeconds + 0.1f); }

// Looks at direct children only and keeps their order, which tests rely on when they use a
// position in the list as the memo's index.
std::vector<Button*> MemoBoard::buttonsAt(int z) const {
    std::vector<Button*> found;
    for (Node* child : board->getContentLayer()->getChildren())
        if (auto* button = dynamic_cast<Button*>(child); button && child->getLocalZOrder() == z)
            found.push_back(button);
    return found;
}

std::vector<Button*> MemoBoard::memos() const { return buttonsAt(0); }
std::vector<Button*> MemoBoard::solvedMarks() const { return buttonsAt(2); }

Button* MemoBoard::nextStoryButton() const {
    const std::vector<Button*> found = buttonsAt(1);
    // Two buttons at this depth also give null, so a duplicate fails a test just as a missing
    // button does.
    return found.size() == 1 ? found.front() : nullptr;
}

Label* MemoBoard::findText(const std::string& text) const { return findLabel(board, text); }

bool MemoBoard::popupShows(const std::string& text) const {
    ModalLayerBlack* wall = board->getBlackWall();
    return wall && findLabel(wall, text);
}

Vec2 MemoBoard::topLeftOf(const Node* node) {
    const Rect box = node->getBoundingBox();
    return Vec2(box.origin.x, box.origin.y + box.size.height);
}

// Lets 30 frames pass before it looks, so anything to be checked right after a tap has to be read
// before this call.
std::string MemoBoard::screenOnTop() {
    frames(30);  // past any fade
    return sceneName(Director::getInstance()->getRunningScene());
}

unsigned MemoBoard::effectsPlayed() const { return AudioService::getInstance()->effectsPlayed(); }
