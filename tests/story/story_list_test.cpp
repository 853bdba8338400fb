/*
 * Drives the chapter list and the ending as a player would, by taps, keys and passing time, and
 * judges them by what is on the screen and which scene runs. The list tests set the unlock number,
 * show the scene and read its rows back from the node tree through rows(). The ending tests move
 * the clock to just before and just after a moment, which pins down its timing. Where one test
 * needs several fresh games, it stops the running one before it starts the next.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "story/Story05Scene.h"
#include "story/StoryListScene.h"
#include "story/StoryTesting.h"

using namespace engine;

namespace {
class ChapterList : public StoryFixture {
protected:
    // The button belongs to the scene and is only valid while that scene lives, so rows() is
    // called again after each restart. The caption is a copy.
    struct Row {
        Button* button;
        std::string caption;
    };
    // The six rows, top first.
    std::vector<Row> rows() {
        std::vector<Row> out;
        // Relies on the list being the first child of the running scene.
        Node* list = Director::getInstance()->getRunningScene()->getChildren().front();
        std::vector<Button*> buttons;
        std::vector<Label*> captions;
        for (Node* child : list->getChildren()) {
            // Row buttons sit at depth 1 and their captions at depth 2. The depth is what tells
            // them from other buttons and labels on the screen, so changing it in the scene
            // empties this result.
            if (auto* button = dynamic_cast<Button*>(child); button && child->getLocalZOrder() == 1)
                buttons.push_back(button);
            if (auto* label = dynamic_cast<Label*>(child); label && child->getLocalZOrder() == 2)
                captions.push_back(label);
        }
        // Y grows upwards, so the greatest y is the top row.
        auto higher = [](Node* a, Node* b) { return a->getPositionY() > b->getPositionY(); };
        std::sort(buttons.begin(), buttons.end(), higher);
        std::sort(captions.begin(), captions.end(), higher);
        // Buttons and captions are separate nodes, matched by their rank from the top. If one is
        // missing the result is shorter, which the tests catch by asking for six rows before they
        // index.
        for (size_t i = 0; i < buttons.size() && i < captions.size(); ++i)
            out.push_back({buttons[i], captions[i]->getString()});
        return out;
    }
    // The number is set before the scene is created, so the rows are built from it.
    void openList(int unlock) {
        setUnlock(unlock);
        show(StoryListScene::create());
    }
};
}  // namespace

TEST_F(ChapterList, RowsOpenByTheUnlockNumber) {
    const std::vector<std::string> captions = {
        "OPENING", "Chap1 GROUP OF FIVE", "Chap2 DIARY", "Chap3 STUDY ABROAD", "Chap4 HEART SHAPE", "ENDING"};
    // Row k is open when k is at most the unlock number: 0 opens the first row alone, 4 leaves
    // only ENDING closed, and 5 opens all six. 6 lies beyond the last row and must look the same
    // as 5.
    for (int unlock : {0, 1, 4, 5, 6}) {
        stop();
        startGame(1080, 1920);
        openList(unlock);
        const std::vector<Row> list = rows();
        ASSERT_EQ(list.size(), 6u);
        for (int k = 0; k < 6; ++k) {
            const bool active = k <= unlock;
            EXPECT_EQ(list[k].caption, active ? captions[k] : "???") << "unlock " << unlock << " row " << k;
            EXPECT_EQ(list[k].button->isTouchEnabled(), active) << "unlock " << unlock << " row " << k;
        }
    }
}

TEST_F(ChapterList, RowsStand120UnitsApartOnPhonesAnd95OnShorterScreens) {
    const struct {
        int w, h;
        float spacing;
    } screens[] = {{1080, 1920, 120}, {768, 1024, 95}};
    // Row 5 lies 200 + 5 * 120 = 800 units below the top on the phone, and 200 + 5 * 95 = 675 on
    // the shorter screen. A 768 by 1024 frame is about 853 units high when it is 640 wide.
    for (const auto& s : screens) {
        stop();
        startGame(s.w, s.h);
        openList(0);
        const std::vector<Row> list = rows();
        ASSERT_EQ(list.size(), 6u);
        const Size visible = Director::getInstance()->getVisibleSize();
        const float u = visible.width / 640;
        for (int k = 0; k < 6; ++k) {
            // Rows are laid out from the top but positions count from the bottom, hence the
            // subtraction from the height.
            EXPECT_NEAR(list[k].button->getPositionY(), visible.height - (200 + k * s.spacing) * u, 0.01)
                << s.w << "x" << s.h << " row " << k;
            EXPECT_NEAR(unitsWide(list[k].button), 540, 0.01);
        }
    }
}

TEST_F(ChapterList, AnOpenRowStartsItsChapterAndAClosedOneDoesNothing) {
    openList(1);
    // The closed row is tried first, because the tap on the open one leaves the list. With unlock
    // 1 the third row, 440 units down, is closed.
    tap(at(320, 200 + 2 * 120));  // "???" where chapter 2 would be
    advance(0.5f);
    EXPECT_EQ(runningScene(), "StoryListScene");
    tap(at(320, 200 + 120));  // chapter 1
    advance(0.5f);
    EXPECT_EQ(runningScene(), "Story00Scene");
}

TEST_F(ChapterList, TheBackKeyLeavesTheList) {
    show(Probe<BareStage>::create());  // something to go back to
    openList(0);
    // Only the release is sent, so the list has to act on the key going up.
    Director::getInstance()->getEventDispatcher()->keyReleased(KeyCode::Escape);
    frames(1);
    EXPECT_EQ(runningScene(), "Probe<BareStage>");
}

namespace {
class Ending : public StoryFixture {};
}  // namespace

TEST_F(Ending, TheVoicePlaysTheIconHidesAfter29SecondsAndNothingEndsItByItself) {
    auto* ending = Story05Scene::create();
    show(ending);
    EXPECT_EQ(AudioService::getInstance()->currentBackgroundMusic(), "aoiVoiceAndSadBgm.mp3");
    EXPECT_TRUE(ending->volumeIcon->isVisible());
    // 28.9 seconds and then 29.1 enclose the moment of hiding. The parent check after it shows
    // that the icon is hidden and not removed, and the further minute that the scene waits for
    // input.
    advance(28.9f);
    EXPECT_TRUE(ending->volumeIcon->isVisible());
    advance(0.2f);
    EXPECT_FALSE(ending->volumeIcon->isVisible());
    EXPECT_EQ(ending->volumeIcon->getParent(), ending);
    advance(60);
    EXPECT_EQ(runningScene(), "Story05Scene");
}

TEST_F(Ending, ATapOrAnyKeyFadesToTheMemoBoardInTwoSeconds) {
    // The key is pressed and released, as a real key would be, so the test holds whichever of the
    // two the ending listens to.
    const std::vector<std::function<void()>> inputs = {
        [this] { tap(at(320, 500)); },
        [] {
            Director::getInstance()->getEventDispatcher()->keyPressed(KeyCode::Escape);
            Director::getInstance()->getEventDispatcher()->keyReleased(KeyCode::Escape);
        },
    };
    // Each input gets a new game, since the first one has already left the ending.
    for (size_t i = 0; i < inputs.size(); ++i) {
        stop();
        startGame(1080, 1920);
        show(Story05Scene::create());
        advance(1);
        inputs[i]();
        // 1.9 seconds after the input the ending still runs, and at 2.1 the board has taken its
        // place. The second before the input doesn't count towards the fade.
        advance(1.9f);
        EXPECT_EQ(runningScene(), "Story05Scene") << "input " << i;
        advance(0.2f);
        EXPECT_EQ(runningScene(), "SelectScene") << "input " << i;
        EXPECT_EQ(Director::getInstance()->getSceneStackSize(), 1u) << "input " << i;  // replaced, not popped
    }
}
