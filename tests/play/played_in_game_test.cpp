// Faults found by playing the whole game (issue 9), replayed in the game as
// it runs: the memo board with the riddle tables, the story texts, the
// simulated ads and a trace.
#include <gtest/gtest.h>

#include <string>

#include "engine/ads/SimulatedAds.h"
#include "engine/audio/AudioService.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "frame/ModalLayerBlack.h"
#include "memo_board/MemoBoardFixture.h"
#include "riddles/QuizScene.h"
#include "story/StoryBaseScene.h"
#include "story/StoryText.h"

using namespace engine;

namespace {
// Adds the story texts to the memo-board fixture, so that a test can walk from the board into
// chapters and riddles and back with touches and keys. The helpers ask the director for the
// running scene on each call, because the scenes replace one another during a test.
class PlayedInGame : public MemoBoard {
protected:
    void SetUp() override {
        MemoBoard::SetUp();
        std::string error;
        // A failed assertion in SetUp keeps the test body from running, so no test starts without
        // the story texts.
        ASSERT_TRUE(StoryText::load(sourceDir() + "/content/story", error)) << error;
    }
    Director* director() const { return Director::getInstance(); }
    AudioService& audio() const { return *AudioService::getInstance(); }
    // The screen of the running scene.
    Node* screen() const { return director()->getRunningScene()->getChildren().front(); }
    // Sends press and release without running a frame. A scene change that the key asks for may
    // therefore still be pending on return, and the caller decides how many frames follow.
    void backKey() {
        director()->getEventDispatcher()->keyPressed(KeyCode::Back);
        director()->getEventDispatcher()->keyReleased(KeyCode::Back);
    }
    // Scrolls the board to its foot and presses NEXT STORY.
    void pressNextStory() {
        board->getScrollView()->jumpToBottom();
        // The frame comes between the jump and the reading of the button's centre, so that the tap
        // goes to where the button stands after the scroll.
        frames(1);
        Button* next = nextStoryButton();
        // A failed assertion leaves this helper but not the test, so the callers check the screen
        // on top afterwards.
        ASSERT_NE(next, nullptr);
        tap(centreOf(next));
    }
    void touchSkip() { tap(at(570, 50)); }
    void openRiddle(int n) {
        tap(centreOf(memos().at(n)));
        ASSERT_EQ(screenOnTop(), "QuizScene");
    }
    // Null when the top screen is not a riddle screen, so a riddle must be open before the result
    // is used.
    QuizScene* riddle() const { return dynamic_cast<QuizScene*>(screen()); }
    // The riddle screen's HINT, then HINT② of its popup (first hint open).
    void askForTheSecondHint() {
        // The popup is built a step after the button asks for it, hence the frames before it is
        // looked up. The caption is then searched from the popup down. The riddle's normalHint
        // flag must already be set, since HINT② is disabled until the first hint is open.
        tap(at(455, 854));
        frames(2);
        ASSERT_NE(riddle()->getBlackWall(), nullptr);
        PlayFixture::tapText("HINT②", riddle()->getBlackWall());
    }
    // Takes a trace length noted earlier and returns what was written since, so that earlier
    // events cannot match a search.
    std::string traceFrom(size_t from) const { return traced().substr(from); }
};
}  // namespace

// --- The ending ---

TEST_F(PlayedInGame, TheFinalChaptersFirstEndOpensTheEndingVoiceScreenAndThenTheBoard) {
    setInt("unlockBlockNum", 4);
    solve(0, 98);
    openBoard();
    pressNextStory();
    ASSERT_EQ(screenOnTop(), "Story04Scene");
    touchSkip();
    advance(2.5f);
    EXPECT_EQ(screenOnTop(), "Story05Scene");
    EXPECT_EQ(getInt("unlockBlockNum"), 5);
    EXPECT_TRUE(getBool("displayReviewFlag"));
    EXPECT_EQ(audio().currentBackgroundMusic(), "aoiVoiceAndSadBgm.mp3");
    const std::string trace = traced();
    // The new number must be stored before the next scene comes in. A missing store-set line fails
    // here too, because find then returns npos, the largest value.
    EXPECT_LT(trace.find("store-set unlockBlockNum 5"), trace.find("scene-replace Story05Scene"));

    tap(at(320, 600));  // the voice screen's end fades to the memo board
    advance(2.5f);
    EXPECT_EQ(screenOnTop(), "SelectScene");
    // A stack of one shows that the story screens were replaced and that no second board lies
    // under this one.
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
    EXPECT_EQ(getInt("unlockBlockNum"), 5);
}

TEST_F(PlayedInGame, AtTheEndingTheBoardListsEveryRiddleAndItsNextStoryIsTheVoiceScreen) {
    setInt("unlockBlockNum", 5);
    setBool("reviewFlag", true);
    solve(0, 98);
    openBoard();
    EXPECT_EQ(memos().size(), 99u);
    pressNextStory();
    EXPECT_EQ(screenOnTop(), "Story05Scene");
    backKey();  // the voice screen's back key also fades to the board
    advance(2.5f);
    EXPECT_EQ(screenOnTop(), "SelectScene");
    EXPECT_EQ(getInt("unlockBlockNum"), 5);
}

TEST_F(PlayedInGame, TheEndingRowReplaysTheFinalChapterWithoutRaisingTheNumberPastFive) {
    setInt("unlockBlockNum", 5);
    // With reviewFlag set the board shows no questionnaire and so does not clear
    // displayReviewFlag. If the replay raised that flag, it would still be raised at the last
    // check.
    setBool("reviewFlag", true);
    solve(0, 98);
    openBoard();
    tap(at(540, 86));  // the chapter-list icon
    ASSERT_EQ(screenOnTop(), "StoryListScene");
    for (const char* row :
         {"OPENING", "Chap1 GROUP OF FIVE", "Chap2 DIARY", "Chap3 STUDY ABROAD", "Chap4 HEART SHAPE", "ENDING"})
        EXPECT_NE(findLabel(screen(), row), nullptr) << row;
    PlayFixture::tapText("ENDING");
    ASSERT_EQ(screenOnTop(), "Story04Scene");
    touchSkip();
    advance(2.5f);
    EXPECT_EQ(screenOnTop(), "SelectScene");  // a replay ends on the board
    EXPECT_EQ(getInt("unlockBlockNum"), 5);
    EXPECT_FALSE(getBool("displayReviewFlag"));
}

TEST_F(PlayedInGame, AStoreHoldingMoreThanFivePlaysAsFive) {
    setInt("unlockBlockNum", 7);
    setBool("reviewFlag", true);
    solve(0, 98);
    openBoard();
    // Marked once the board is open, so the search at the end leaves out the set-up and covers
    // only what NEXT STORY and the voice screen write.
    const size_t mark = traced().size();
    EXPECT_EQ(memos().size(), 99u);
    pressNextStory();
    EXPECT_EQ(screenOnTop(), "Story05Scene");
    tap(at(320, 600));
    advance(2.5f);
    EXPECT_EQ(screenOnTop(), "SelectScene");
    EXPECT_EQ(traceFrom(mark).find("store-set unlockBlockNum"), std::string::npos);
}

// --- Back key and scene stack ---

TEST_F(PlayedInGame, TheBackIconAndTheBackKeyTogetherPopOnlyTheRiddleScreen) {
    openBoard();
    openRiddle(0);
    const Vec2 icon = at(86, 86);
    down(icon);
    frames(1);
    up(icon);  // the icon's pop is pending when the key comes
    backKey();
    frames(1);
    backKey();  // the board listens to no keys; nothing pops it
    EXPECT_EQ(screenOnTop(), "SelectScene");
    EXPECT_FALSE(director()->hasEnded());
    // A second pop would have taken the board off as well and left the stack empty.
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(PlayedInGame, ReplaysFromTheChapterListLeaveASingleMemoBoardOnTheStack) {
    setInt("unlockBlockNum", 2);
    setBool("reviewFlag", true);
    openBoard();
    // Several rounds are needed because a board left behind by a replay would make the stack grow
    // from one round to the next. The chapter list is pushed over the board, which gives 2, and
    // the end of the replay must bring it back to 1.
    for (int replay = 0; replay < 3; ++replay) {
        tap(at(540, 86));
        ASSERT_EQ(screenOnTop(), "StoryListScene");
        EXPECT_EQ(director()->getSceneStackSize(), 2u);
        PlayFixture::tapText("Chap1 GROUP OF FIVE");
        ASSERT_EQ(screenOnTop(), "Story00Scene");
        touchSkip();
        advance(2.5f);
        ASSERT_EQ(screenOnTop(), "SelectScene");
        EXPECT_EQ(director()->getSceneStackSize(), 1u) << "after replay " << replay + 1;
        // The replay ended on a newly created board, so the fixture's pointer has to follow it
        // before the next round.
        board = dynamic_cast<SelectScene*>(screen());
    }
}

// --- Ads ---

TEST_F(PlayedInGame, APoppedRiddleScreenHearsNoneOfTheBoardsInterstitial) {
    setBool("normalHint0", true);
    // Set before the ads are loaded, so that no video is ready and HINT② falls back to the
    // interstitial.
    ads().setFillable("rewarded", false);
    openBoard();
    loadAds();
    openRiddle(0);
    askForTheSecondHint();  // no video: the interstitial, and the screen listens
    ASSERT_TRUE(ads().isOverlayShown());
    advance(3.1f);
    ASSERT_TRUE(ads().closeOverlay());
    advance(2.1f);
    // The hint opens two seconds after the interstitial was asked for, and 5.2 s have passed by
    // now.
    ASSERT_TRUE(getBool("ultiHint0"));
    // The interstitial shown for the hint is used up, so another has to load before the board can
    // show its own.
    loadAds();
    setInt("indication", 3);  // three correct answers since
    const size_t mark = traced().size();
    backKey();
    frames(2);
    ASSERT_TRUE(ads().isOverlayShown());  // the board's interstitial
    // A music-pause line here would mean that the popped riddle screen had still answered the ad
    // as its listener.
    EXPECT_EQ(traceFrom(mark).find("music-pause"), std::string::npos) << traceFrom(mark);
    EXPECT_EQ(AdService::getInstance()->listener(), nullptr);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());  // held under the ad
    advance(3.1f);
    ASSERT_TRUE(ads().closeOverlay());
    frames(1);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().currentBackgroundMusic(), "base_bgm.mp3");
}

TEST_F(PlayedInGame, TheBackKeyUnderTheVideoNeitherPopsNorLosesTheReward) {
    setBool("normalHint0", true);
    openBoard();
    loadAds();
    openRiddle(0);
    // Starts above zero so that the reset to 0 by the shown video can be seen.
    setInt("indication", 2);
    askForTheSecondHint();
    ASSERT_TRUE(ads().isOverlayShown());
    EXPECT_EQ(getInt("indication"), 0);
    // The overlay takes this key although the video cannot be closed yet, so it must neither reach
    // the riddle screen nor end the video.
    backKey();
    EXPECT_EQ(screenOnTop(), "QuizScene");
    advance(SimulatedAds::kVideoSeconds);
    EXPECT_TRUE(getBool("ultiHint0"));
    backKey();  // once it can be closed, the back key closes the video
    frames(1);
    EXPECT_FALSE(ads().isOverlayShown());
    EXPECT_EQ(screenOnTop(), "QuizScene");
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
}

TEST_F(PlayedInGame, ABoardThatComesUpUnderAnInterstitialGetsItsBannerWhenTheAdCloses) {
    // As after a chapter: a new board whose entry shows the interstitial.
    show(TestScreen::create());
    loadAds();
    setInt("indication", 3);
    director()->replaceScene(SelectScene::createScene());
    frames(1);
    ASSERT_EQ(sceneName(director()->getRunningScene()), "SelectScene");
    ASSERT_TRUE(ads().isOverlayShown());
    // Gives the banner several frames in which it could come up, so its absence is not just a
    // matter of timing.
    frames(10);
    EXPECT_FALSE(AdService::getInstance()->isAvailable("footer"));
    EXPECT_FALSE(ads().isBannerShown());
    advance(3.1f);
    ASSERT_TRUE(ads().closeOverlay());
    frames(2);
    EXPECT_TRUE(ads().isBannerShown());
}

// --- Music ---

TEST_F(PlayedInGame, QuickTapsThroughChapterFourKeepItsNewMusic) {
    setInt("unlockBlockNum", 5);
    openBoard();
    tap(at(540, 86));
    ASSERT_EQ(screenOnTop(), "StoryListScene");
    PlayFixture::tapText("Chap4 HEART SHAPE");
    ASSERT_EQ(screenOnTop(), "Story03Scene");
    auto* story = dynamic_cast<StoryBaseScene*>(screen());
    // Steps 12 (fade to stop) to 17 (nazotoki.mp3) within a second.
    while (story->storyStep < 17) {
        while (story->isAnimating) frames(1);
        story->onTouchBegan(nullptr, nullptr);
        frames(1);
    }
    EXPECT_EQ(audio().currentBackgroundMusic(), "nazotoki.mp3");
    // Long enough for a fade left over from step 12 to run out. It must neither stop the new music
    // nor leave its volume below 1.
    advance(3);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().currentBackgroundMusic(), "nazotoki.mp3");
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 1.0f);
}

// --- Prompts ---

class ReviewRequest : public PlayedInGame {
protected:
    // Leaves each test at the open review request, reached by answering the questionnaire as a
    // player would.
    void SetUp() override {
        PlayedInGame::SetUp();
        setInt("unlockBlockNum", 1);
        setBool("displayReviewFlag", true);
        openBoard();
        tapText("interesting");
        frames(1);
        ASSERT_TRUE(popupShows("If you love our app,\nplease take a moment to rate it."));
    }
    // Counts the links opened since the trace began, not since a mark. Each search starts one
    // character after the last match, and the loop ends when find returns npos.
    int links() const {
        const std::string trace = traced();
        int n = 0;
        for (size_t at = trace.find(" link "); at != std::string::npos; at = trace.find(" link ", at + 1)) ++n;
        return n;
    }
};

TEST_F(ReviewRequest, OkPressedTwiceOpensTheStorePageOnceAndThanksOnce) {
    tapText("OK");
    frames(1);
    // The request stays up during the one-second wait, so its OK can be pressed again. The second
    // press must neither open another link nor schedule another thank-you.
    tapText("OK");
    advance(1.5f);
    EXPECT_EQ(links(), 1);
    EXPECT_TRUE(popupShows("Thank you for your cooperation"));
    tapText("OK");
    EXPECT_EQ(board->getBlackWall(), nullptr);
    // Longer than the one-second delay, so a thank-you scheduled by the second press would have
    // appeared by now.
    advance(1.5f);
    EXPECT_EQ(board->getBlackWall(), nullptr);  // no second thank-you
}

TEST_F(ReviewRequest, NoDuringTheWaitAfterOkIsNotFollowedByTheThankYou) {
    tapText("OK");
    frames(1);
    // The link was opened at once by OK and still counts. NO closes the request and must also
    // cancel the thank-you that is waiting.
    tapText("NO");
    EXPECT_EQ(board->getBlackWall(), nullptr);
    advance(1.5f);
    EXPECT_EQ(board->getBlackWall(), nullptr);
    EXPECT_EQ(links(), 1);
}
