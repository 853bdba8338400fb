/*
 * Drives the memo board's review popups through the store and through taps on their captions.
 * displayReviewFlag asks for the questionnaire when the board is entered and is cleared as the
 * questionnaire comes up, while reviewFlag records that the player has answered and holds later
 * questionnaires back. The answer "interesting" leads on to the review request, whose OK opens the
 * store page and, a second of running time later, the thank-you. Calling coverBoard and then
 * uncoverBoard makes the board go through its entry again, so the flags must be set before that.
 */
#include "data/ConstantsDeal.h"
#include "engine/scene/Director.h"
#include "memo_board/MemoBoardFixture.h"

using namespace engine;

namespace {
constexpr const char* kQuestionnaire = "Please tell us\nyour impression of the app.";
constexpr const char* kReviewRequest = "If you love our app,\nplease take a moment to rate it.";
constexpr const char* kThanks = "Thank you for your cooperation";

class Prompts : public MemoBoard {
protected:
    // The board as a chapter that raised the unlock number leaves it.
    void afterAChapter() {
        // Both values go into the store before openBoard, because the board decides on the popup
        // as it is entered.
        setInt("unlockBlockNum", 1);
        setBool("displayReviewFlag", true);
        openBoard();
    }
};
}  // namespace

TEST_F(Prompts, TheQuestionnaireComesOnceAfterAChapterRaisedTheUnlockNumber) {
    afterAChapter();
    EXPECT_TRUE(popupShows(kQuestionnaire));
    EXPECT_FALSE(getBool("displayReviewFlag"));
    EXPECT_EQ(memos().size(), 27u);  // over the rebuilt grid
    tapText("later");
    coverBoard();
    // "later" leaves reviewFlag unset, so what keeps the questionnaire away on this second entry
    // is the cleared displayReviewFlag.
    uncoverBoard();
    EXPECT_EQ(board->getBlackWall(), nullptr);
}

TEST_F(Prompts, APlayerWhoAnsweredIsNeverAskedAgain) {
    setBool("reviewFlag", true);
    afterAChapter();
    EXPECT_EQ(board->getBlackWall(), nullptr);
    // The flag is cleared by showing the questionnaire, so it stays raised when none is shown.
    EXPECT_TRUE(getBool("displayReviewFlag"));
}

TEST_F(Prompts, TheQuestionnaireAndTheInterstitialCanComeOnTheSameEntry) {
    setBool("displayReviewFlag", true);
    openBoard();
    tapText("later");
    loadAds();
    // The first entry used up the flag, so it is raised again for the second one. The ads were
    // loaded only after that first entry, which leaves the interstitial to the second.
    setBool("displayReviewFlag", true);
    setInt("indication", 3);
    coverBoard();
    uncoverBoard();
    EXPECT_TRUE(popupShows(kQuestionnaire));
    EXPECT_TRUE(ads().isOverlayShown());
    EXPECT_EQ(getInt("indication"), 0);
}

TEST_F(Prompts, EachAnswerToTheQuestionnaire) {
    struct Case {
        const char* answer;
        bool answered;      // reviewFlag afterwards
        const char* shown;  // the popup that follows, or null
    };
    const Case cases[] = {
        {"interesting", true, kReviewRequest},
        {"not interesting", true, nullptr},
        {"later", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Every case needs a fresh start: the reviewFlag stored by "interesting" would otherwise
        // keep the questionnaire from coming up for "not interesting".
        restartOn(1080, 1920);
        afterAChapter();
        // Counted after the board has opened, so the difference is the sound of the tap alone.
        const unsigned sounds = effectsPlayed();
        tapText(c.answer);
        EXPECT_EQ(effectsPlayed(), sounds + 1);
        EXPECT_EQ(getBool("reviewFlag"), c.answered);
        EXPECT_FALSE(getBool("displayReviewFlag"));
        if (c.shown) {
            EXPECT_TRUE(popupShows(c.shown));
            EXPECT_FALSE(popupShows(kQuestionnaire));
        } else {
            EXPECT_EQ(board->getBlackWall(), nullptr);
        }
    }
}

TEST_F(Prompts, DecliningTheReviewStillCountsAsAnAnswer) {
    afterAChapter();
    tapText("interesting");
    const unsigned sounds = effectsPlayed();
    tapText("NO");
    EXPECT_EQ(effectsPlayed(), sounds + 1);
    EXPECT_EQ(board->getBlackWall(), nullptr);
    EXPECT_EQ(traced().find(" link "), std::string::npos);
    EXPECT_TRUE(getBool("reviewFlag"));
    // The next chapter raises the flag again; no questionnaire comes.
    setBool("displayReviewFlag", true);
    coverBoard();
    uncoverBoard();
    EXPECT_EQ(board->getBlackWall(), nullptr);
}

TEST_F(Prompts, AcceptingOpensTheStorePageAndThanksASecondLater) {
    afterAChapter();
    tapText("interesting");
    const unsigned sounds = effectsPlayed();
    tapText("OK");
    EXPECT_EQ(effectsPlayed(), sounds + 1);
    EXPECT_NE(traced().find(" link " + ConstantsDeal::STORE_URL + "\n"), std::string::npos) << traced();
    // 0.9 s and then 0.15 s make 1.05 s, which puts the one-second delay between the two checks.
    advance(0.9f);
    EXPECT_TRUE(popupShows(kReviewRequest));
    EXPECT_FALSE(popupShows(kThanks));
    advance(0.15f);
    EXPECT_TRUE(popupShows(kThanks));
    EXPECT_FALSE(popupShows(kReviewRequest));
    tapText("OK");
    EXPECT_EQ(board->getBlackWall(), nullptr);
    EXPECT_EQ(effectsPlayed(), sounds + 1);  // the thank-you closes silently
}

TEST_F(Prompts, TheThankYouWaitsForRunningTimeOnly) {
    afterAChapter();
    tapText("interesting");
    tapText("OK");
    Director::getInstance()->stopAnimation();  // the app in the background
    // These 5 s would be ample for the delay if stopped time counted. It does not, so the full
    // second is still to run after startAnimation.
    advance(5);
    Director::getInstance()->startAnimation();
    EXPECT_TRUE(popupShows(kReviewRequest));
    advance(1.05f);
    EXPECT_TRUE(popupShows(kThanks));
}
