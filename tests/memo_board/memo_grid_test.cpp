/*
 * Checks the memo board's content against the layout: the grid of memos with their numbers, the
 * solved marks, the height of the scrolled content and the banner. The tests write settings first
 * and then open the board, which reads them while it builds. Positions from Length count down from
 * the top of the content, so they are subtracted from the content height to compare with node
 * positions. Expected lengths are in layout units and become engine units through u().
 */
#include <cmath>
#include <set>

#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "frame/Length.h"
#include "memo_board/MemoBoardFixture.h"
#include "riddles/ScrollLayer.h"

using namespace engine;

namespace {
float visibleHeight() { return Director::getInstance()->getVisibleSize().height; }
}  // namespace

TEST_F(MemoBoard, ListsTheOpenRiddlesInRowsOfThreeNumberedFromOne) {
    struct Case {
        int unlock;
        size_t memos;
        size_t rows;
    };
    // Three memos to a row: 9, 27 and 99 memos fill 3, 9 and 33 rows with no gap at the end.
    for (const Case& c : {Case{0, 9, 3}, Case{1, 27, 9}, Case{4, 99, 33}}) {
        SCOPED_TRACE(c.unlock);
        restartOn(1080, 1920);
        setInt("unlockBlockNum", c.unlock);
        openBoard();
        const std::vector<Button*> grid = memos();
        ASSERT_EQ(grid.size(), c.memos);
        // Counts rows as distinct top edges, so memos of one row must have exactly the same y, not
        // merely a close one.
        std::set<float> rows;
        for (size_t i = 0; i < grid.size(); ++i) {
            EXPECT_EQ(grid[i]->getTag(), static_cast<int>(i));
            EXPECT_NEAR(shownWidth(grid[i]), 170 * u(), 1e-3);
            rows.insert(topLeftOf(grid[i]).y);
            // Tags count from 0 but the printed numbers from 1, so the memo with tag 0 shows "1".
            Label* number = findText(std::to_string(i + 1));
            ASSERT_NE(number, nullptr) << i;
            EXPECT_EQ(number->getParent(), board->getContentLayer());
            // The size is rounded down to a whole number: at u() = 0.28125, 80 units are 22.5 and
            // the font size is 22.
            EXPECT_EQ(number->getTTFConfig().fontSize, std::floor(80 * u()));
            const std::string& font = number->getTTFConfig().fontFilePath;
            EXPECT_EQ(font.substr(font.rfind('/') + 1), "RiiTN_R.otf");
            const Vec2 point = Length::calculateMemoPoint(static_cast<int>(i));
            EXPECT_NEAR(number->getPositionX(), point.x + 86 * u(), 1e-3);
            EXPECT_NEAR(number->getPositionY(), Length::loadScrollViewHeight() - (point.y + 89 * u()), 1e-3);
        }
        EXPECT_EQ(rows.size(), c.rows);
        // The number after the last one must be absent, which shows that no further riddle is
        // listed.
        EXPECT_EQ(findText(std::to_string(c.memos + 1)), nullptr);
        EXPECT_TRUE(solvedMarks().empty());
    }
}

TEST_F(MemoBoard, MemosSitInThreeColumnsBelowTheSafeAreaMargin) {
    struct Case {
        int width, height;
        float margin;  // in layout units
    };
    for (const Case& c : {Case{1080, 1920, 0}, Case{1125, 2436, 52}}) {
        SCOPED_TRACE(c.width);
        restartOn(c.width, c.height);
        openBoard();
        const float hc = Length::loadScrollViewHeight();
        const float m = c.margin * u();
        EXPECT_NEAR(Length::getSafeAreaMargin(), m, 1e-4);
        const std::vector<Button*> grid = memos();
        struct Spot {
            int index;
            float x, below;
        };
        // Columns and rows are both 195 units apart, a 170-unit memo plus a gap of 25. Index 4 is
        // the second memo of the second row: x = 40 + 195 = 235 and 160 + 195 = 355 below the top.
        for (const Spot& s :
             {Spot{0, 40, 160}, Spot{1, 235, 160}, Spot{2, 430, 160}, Spot{4, 235, 355}, Spot{8, 430, 550}}) {
            SCOPED_TRACE(s.index);
            const Vec2 corner = topLeftOf(grid[s.index]);
            EXPECT_NEAR(corner.x, s.x * u(), 1e-3);
            EXPECT_NEAR(corner.y, hc - s.below * u() - m, 1e-3);
        }
    }
}

// The grid needs 160 units above it, 195 for each row and 440 below, plus any safe area margin.
// Three rows need 1185 units, just over the 1138 that a 1080x1920 frame shows, so the content
// scrolls a little; on a taller frame the visible height wins.
TEST_F(MemoBoard, TheContentIsTheScreenTallOrTallEnoughForTheButtonBelowTheLastRow) {
    struct Case {
        int width, height, unlock;
        float expected;  // layout units; 0: the visible height
    };
    const Case cases[] = {
        {1080, 1920, 0, 160 + 3 * 195 + 440},  // a little taller than the screen
        {1080, 1920, 4, 160 + 33 * 195 + 440},
        {1080, 2400, 0, 0},  // 1422 units tall, more than the 1185 the grid needs
        {1125, 2436, 0, 0},  // with the 52-unit margin the grid needs 1237 of 1386
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " unlock " + std::to_string(c.unlock));
        restartOn(c.width, c.height);
        setInt("unlockBlockNum", c.unlock);
        openBoard();
        const float expected = c.expected == 0 ? visibleHeight() : c.expected * u();
        if (c.expected == 0) {
            // Compared exactly, because here the visible height itself is the result and no sum in
            // layout units is involved.
            EXPECT_EQ(Length::loadScrollViewHeight(), visibleHeight());
        }
        EXPECT_NEAR(Length::loadScrollViewHeight(), expected, 1e-2);
        EXPECT_NEAR(board->getScrollView()->getInnerContainerSize().height, expected, 1e-2);
        // Only the inner container grows with the riddles; the scroll view stays as tall as the
        // screen.
        EXPECT_EQ(board->getScrollView()->getContentSize().height, visibleHeight());
    }
}

TEST_F(MemoBoard, SolvedRiddlesCarryAMarkThatTakesNoTouches) {
    setBool("quizSolved1", true);
    setBool("quizSolved4", true);
    // With nothing unlocked the open riddles are 0 to 8, so 9 is the first closed one and must not
    // get a mark.
    setBool("quizSolved9", true);  // not open yet
    openBoard();
    const std::vector<Button*> marks = solvedMarks();
    ASSERT_EQ(marks.size(), 2u);
    const float hc = Length::loadScrollViewHeight();
    const int solved[] = {1, 4};
    for (size_t k = 0; k < 2; ++k) {
        const Vec2 point = Length::calculateMemoPoint(solved[k]);
        EXPECT_FALSE(marks[k]->isTouchEnabled());
        EXPECT_NEAR(shownWidth(marks[k]), 130 * u(), 1e-3);
        const Vec2 corner = topLeftOf(marks[k]);
        // The mark sits 20 units right of and 59 below its memo's corner. For riddle 4, whose
        // corner is at 235 and 355, that is 255 and 414.
        EXPECT_NEAR(corner.x, point.x + 20 * u(), 1e-3);
        EXPECT_NEAR(corner.y, hc - (point.y + 59 * u()), 1e-3);
    }
}

TEST_F(MemoBoard, LeavingEmptiesTheContentAndComingBackRebuildsItFromTheStore) {
    openBoard();
    EXPECT_EQ(memos().size(), 9u);
    coverBoard();
    // The buttons go when the board is covered, so pointers taken earlier must not be used again;
    // memos() is called afresh after the return.
    EXPECT_TRUE(board->getContentLayer()->getChildren().empty());
    EXPECT_EQ(board->getArrow(), nullptr);
    setBool("quizSolved2", true);
    uncoverBoard();
    // Still nine and not eighteen: the return builds the content once, on top of nothing left
    // over.
    EXPECT_EQ(memos().size(), 9u);
    ASSERT_EQ(solvedMarks().size(), 1u);
    EXPECT_NE(board->getArrow(), nullptr);
    EXPECT_NE(nextStoryButton(), nullptr);
}

TEST_F(MemoBoard, TheBoardBringsUpTheBannerOnceItHasLoadedExceptOnATablet) {
    struct Case {
        int width, height;
        bool banner;
    };
    for (const Case& c : {Case{1080, 1920, true}, Case{768, 1024, false}}) {
        SCOPED_TRACE(c.width);
        restartOn(c.width, c.height);
        openBoard();
        // The board opens before the simulated ad has loaded, so the footer must start hidden on
        // either frame.
        EXPECT_FALSE(board->isFooterShown());
        loadAds();
        EXPECT_EQ(board->isFooterShown(), c.banner);
        EXPECT_EQ(ads().isBannerShown(), c.banner);
    }
}
