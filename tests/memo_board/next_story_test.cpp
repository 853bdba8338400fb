/*
 * Checks the way from the memo board to the next story chapter: where the arrow and button stand,
 * when a press starts a chapter, and when it brings up the refusal instead. The button lies below
 * the last memo row, so presses go through pressNextStory, which scrolls down first. What follows
 * is read from the black wall, the count of effects played and the name of the screen on top.
 */
#include <utility>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "frame/Length.h"
#include "memo_board/MemoBoardFixture.h"
#include "riddles/ScrollLayer.h"

using namespace engine;

namespace {
class NextStory : public MemoBoard {
protected:
    void pressNextStory() {
        board->getScrollView()->jumpToBottom();
        frames(1);
        // A failed ASSERT leaves only this helper, so the calling test goes on with its own
        // checks.
        ASSERT_NE(nextStoryButton(), nullptr);
        tap(centreOf(nextStoryButton()));
    }
    // Labels are matched by their whole text, so the line break has to be the same as on the
    // popup.
    static constexpr const char* kRefusal = "If you solve all the puzzles,\nyou can proceed to the next story.";
};
}  // namespace

TEST_F(NextStory, StartsTheChapterOnlyWhenEveryListedRiddleIsSolved) {
    struct Case {
        int unlock;
        std::vector<std::pair<int, int>> solved;
        const char* chapter;  // null: switched off
    };
    // Ranges include both ends. With unlock 0 the riddles are 0 to 8, so solving 0 to 7 leaves one
    // open and the press is refused. With unlock 1, riddle 3 alone holds back the chapter.
    const Case cases[] = {
        {0, {}, nullptr},
        {0, {{0, 7}}, nullptr},
        {0, {{0, 8}}, "Story00Scene"},
        {1, {{0, 2}, {4, 26}}, nullptr},  // an earlier block's riddle still open
        {1, {{0, 26}}, "Story01Scene"},
        {4, {{0, 97}}, nullptr},
        {4, {{0, 98}}, "Story04Scene"},  // after the last chapter it starts again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("unlock " + std::to_string(c.unlock) + (c.chapter ? " on" : " off"));
        // A fresh start for each case matters: the fourth needs riddle 3 open although the third
        // has solved it.
        restartOn(1080, 1920);
        setInt("unlockBlockNum", c.unlock);
        for (auto [first, last] : c.solved) solve(first, last);
        openBoard();
        const unsigned sounds = effectsPlayed();
        pressNextStory();
        if (c.chapter) {
            EXPECT_EQ(board->getBlackWall(), nullptr);
            // Read before screenOnTop, which lets more frames run.
            EXPECT_EQ(effectsPlayed(), sounds);  // no button sound on the way to a chapter
            EXPECT_EQ(screenOnTop(), c.chapter);
        } else {
            EXPECT_EQ(effectsPlayed(), sounds + 1);
            EXPECT_TRUE(popupShows(kRefusal));
            EXPECT_EQ(screenOnTop(), "SelectScene");
        }
    }
}

TEST_F(NextStory, TheRefusalClosesWithItsOkAndNothingBelowTakesTouchesMeanwhile) {
    openBoard();
    pressNextStory();
    ASSERT_TRUE(popupShows(kRefusal));
    // Taken after the refusal's own sound, so the count shows that neither the blocked tap nor OK
    // plays one.
    const unsigned sounds = effectsPlayed();
    tap(centreOf(memos().at(0)));  // under the wall
    EXPECT_EQ(screenOnTop(), "SelectScene");
    tapText("OK");
    EXPECT_EQ(board->getBlackWall(), nullptr);
    EXPECT_EQ(effectsPlayed(), sounds);
}

TEST_F(NextStory, TheArrowStandsInTheMiddleColumnAndTheButtonAcrossTheScreenBelowIt) {
    for (int unlock : {0, 1, 4}) {
        SCOPED_TRACE(unlock);
        restartOn(1080, 1920);
        setInt("unlockBlockNum", unlock);
        openBoard();
        const float hc = Length::loadScrollViewHeight();
        const int last = static_cast<int>(memos().size()) - 1;
        const float lastRow = Length::calculateMemoPoint(last).y;
        // The counts 9, 27 and 99 are multiples of three, so the last index always falls in the
        // third column.
        EXPECT_NEAR(Length::calculateMemoPoint(last).x, 430 * u(), 1e-3);  // the last memo is in column 3

        Sprite* arrow = board->getArrow();
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->getParent(), board->getContentLayer());
        EXPECT_NEAR(topLeftOf(arrow).x, 235 * u(), 1e-3);
        // With three rows the last one starts at 160 + 2 * 195 = 550, which puts the arrow's top
        // at 765 and the button's centre at 870.
        EXPECT_NEAR(topLeftOf(arrow).y, hc - (lastRow + 215 * u()), 1e-3);
        EXPECT_NEAR(shownWidth(arrow), 170 * u(), 1e-3);

        Button* button = nextStoryButton();
        ASSERT_NE(button, nullptr);
        // The button lets touches through to the scroll view; otherwise a drag begun on it could
        // not scroll.
        EXPECT_FALSE(button->isSwallowTouches());
        EXPECT_NEAR(button->getPositionX(), Director::getInstance()->getVisibleSize().width / 2, 1e-3);
        EXPECT_NEAR(button->getPositionY(), hc - (lastRow + 320 * u()), 1e-3);
        EXPECT_NEAR(shownWidth(button), 560 * u(), 1e-3);
        Label* caption = findText("NEXT STORY");
        ASSERT_NE(caption, nullptr);
        EXPECT_NEAR(caption->getPosition().distance(button->getPosition()), 0, 1e-3);
        EXPECT_NEAR(caption->getTTFConfig().fontSize, 40 * u(), 1e-4);
    }
}

TEST_F(NextStory, ADragThatStartsOnTheButtonStillScrollsTheBoard) {
    // Nine rows give room to scroll: 160 + 9 * 195 + 440 = 2355 units. With three rows the content
    // is hardly taller than a 1080x1920 screen, and the drag would soon reach the end.
    setInt("unlockBlockNum", 1);
    openBoard();
    board->getScrollView()->jumpToBottom();
    frames(1);
    const Vec2 from = centreOf(nextStoryButton());
    const float before = board->getScrollView()->getInnerContainer()->getPositionY();
    down(from);
    frames(1);
    for (int step = 1; step <= 10; ++step) {
        move(from + Vec2(0, -20.0f * step));
        frames(1);
    }
    up(from + Vec2(0, -200));
    frames(1);
    // The finger travels 200 units down and at least half of that must show as scrolling, which
    // leaves slack for how the view follows a drag.
    EXPECT_LT(board->getScrollView()->getInnerContainer()->getPositionY(), before - 100);
    // No riddle is solved, so a drag taken for a press would have raised the refusal here.
    EXPECT_EQ(board->getBlackWall(), nullptr);
}
