#include "engine/ads/SimulatedAds.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "memo_board/MemoBoardFixture.h"

using namespace engine;

namespace {
class OpeningARiddle : public MemoBoard {
protected:
    // Down at `from`, one move by `by` engine units, up where the move ended.
    void press(Vec2 from, Vec2 by) {
        down(from);
        frames(1);
        move(from + by);
        frames(1);
        up(from + by);
        frames(1);
    }
    Vec2 memoCentre(int i) { return centreOf(memos().at(i)); }
};
}  // namespace

TEST_F(OpeningARiddle, OnlyATouchThatMovesLessThanTenUnitsOpensTheMemo) {
    struct Case {
        float dx, dy;
        bool opens;
    };
    const Case cases[] = {{0, 0, true}, {9.9f, 0, true}, {10, 0, false}, {7, 7, true}, {6, 8, false}, {0, -10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        restartOn(1080, 1920);
        openBoard();
        const unsigned sounds = effectsPlayed();
        press(memoCentre(4), Vec2(c.dx, c.dy));
        EXPECT_EQ(board->getSelectedMemo(), 4);  // the memo reported its press either way
        if (c.opens) {
            EXPECT_TRUE(Director::getInstance()->isInTransition());
            EXPECT_EQ(screenOnTop(), "QuizScene");
            EXPECT_EQ(effectsPlayed(), sounds + 1);
            EXPECT_NE(traced().find("scene-push QuizScene"), std::string::npos);
        } else {
            EXPECT_EQ(screenOnTop(), "SelectScene");
            EXPECT_EQ(effectsPlayed(), sounds);
        }
    }
}

TEST_F(OpeningARiddle, ATouchWithoutACompletedMemoPressOpensNothing) {
    openBoard();
    const unsigned sounds = effectsPlayed();
    // Between memos 1 and 2, however still the finger is.
    press(Vec2((memoCentre(0).x + memoCentre(1).x) / 2, memoCentre(0).y), Vec2());
    EXPECT_EQ(board->getSelectedMemo(), -1);
    EXPECT_EQ(screenOnTop(), "SelectScene");

    // A drag that ends on its memo is a completed press, but not a tap; the
    // next touch starts with no memo selected.
    press(memoCentre(2), Vec2(20, 0));
    EXPECT_EQ(board->getSelectedMemo(), 2);
    press(Vec2((memoCentre(0).x + memoCentre(1).x) / 2, memoCentre(0).y), Vec2());
    EXPECT_EQ(board->getSelectedMemo(), -1);
    EXPECT_EQ(screenOnTop(), "SelectScene");

    // A touch the platform cancels.
    down(memoCentre(3));
    frames(1);
    Director::getInstance()->getEventDispatcher()->touchCancelled(0);
    frames(1);
    EXPECT_EQ(board->getSelectedMemo(), -1);
    EXPECT_EQ(screenOnTop(), "SelectScene");
    EXPECT_EQ(effectsPlayed(), sounds);
}

TEST_F(OpeningARiddle, ATapOnASolvedMarkOpensTheMemoBeneathIt) {
    setBool("quizSolved7", true);
    openBoard();
    ASSERT_EQ(solvedMarks().size(), 1u);
    tap(centreOf(solvedMarks().front()));
    EXPECT_EQ(board->getSelectedMemo(), 7);
    EXPECT_EQ(screenOnTop(), "QuizScene");
}

TEST_F(OpeningARiddle, ComingBackShowsTheNewMarkAndTheInterstitialAtThreeCorrectAnswers) {
    struct Case {
        int counter;
        bool loadable;
        bool shown;
        int counterAfter;
    };
    const Case cases[] = {{2, true, false, 2}, {3, true, true, 0}, {5, true, true, 0}, {3, false, false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.counter) + (c.loadable ? " loadable" : " not loadable"));
        restartOn(1080, 1920);
        ads().setFillable("inst", c.loadable);
        openBoard();
        loadAds();
        tap(memoCentre(5));
        ASSERT_EQ(screenOnTop(), "QuizScene");
        // What a correct answer on the riddle screen leaves in the store.
        setBool("quizSolved5", true);
        setInt("indication", c.counter);
        Director::getInstance()->popScene();
        frames(1);
        ASSERT_EQ(solvedMarks().size(), 1u);
        const Vec2 offset = topLeftOf(solvedMarks().front()) - topLeftOf(memos().at(5));
        EXPECT_NEAR(offset.x, 20 * u(), 1e-3);
        EXPECT_NEAR(offset.y, -59 * u(), 1e-3);
        EXPECT_EQ(ads().isOverlayShown(), c.shown);
        EXPECT_EQ(getInt("indication"), c.counterAfter);
    }
}

TEST_F(OpeningARiddle, ClosingARiddleReleasesItsPictures) {
    // Without the cache's budget for recent pictures, so only what holds them counts.
    TextureCache::instance().setUnusedBudget(0);
    openBoard();
    frames(2);
    const size_t boardPictures = TextureCache::instance().size();
    size_t afterFirst = 0;
    for (int memo : {4, 5, 6}) {
        press(memoCentre(memo), Vec2());
        ASSERT_EQ(screenOnTop(), "QuizScene");
        EXPECT_GT(TextureCache::instance().size(), boardPictures);
        Director::getInstance()->getEventDispatcher()->keyPressed(KeyCode::Escape);
        Director::getInstance()->getEventDispatcher()->keyReleased(KeyCode::Escape);
        ASSERT_EQ(screenOnTop(), "SelectScene");
        EXPECT_EQ(TextureCache::instance().size(), boardPictures) << "riddle " << memo;
        // Nothing piles up from riddle to riddle (the first may add font pages).
        if (afterFirst == 0) afterFirst = Texture::liveCount();
        EXPECT_EQ(Texture::liveCount(), afterFirst) << "riddle " << memo;
    }
    TextureCache::instance().setUnusedBudget(16 << 20);
}
