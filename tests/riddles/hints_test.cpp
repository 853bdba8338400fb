/*
 * Tests how a riddle's two hints are opened, by a touch for the first and by an ad for the second.
 * Opened hints are kept in the store as normalHint and ultiHint followed by the riddle's number,
 * and the popup is rebuilt from them a step after a change. HINT② shows a rewarded video if one is
 * ready, otherwise an interstitial with a two-second delay, otherwise a network error. The tests
 * choose the path with fill before opening the popup, then compare flags, shown texts, music and
 * trace.
 */
#include <string>

#include "data/ConstantsDeal.h"
#include "engine/ads/AdService.h"
#include "engine/audio/AudioService.h"
#include "engine/scene/Director.h"
#include "engine/store/SettingsStore.h"
#include "frame/ModalLayerBlack.h"
#include "riddles/RiddleScreenFixture.h"

using namespace engine;

namespace {
const char* kFirstHeading = "Hint① can be seen\nby pressing a button!";
const char* kSecondHeading = "Hint② can be seen\nby watching a short video!";
const char* kNetworkError = "Unable to play video.\nCan you check\nyour internet connection?";

class Hints : public RiddleScreen {
protected:
    static SettingsStore& store() { return *SettingsStore::getInstance(); }
    static bool flag(const std::string& key) { return store().getBoolForKey(key.c_str(), false); }
    static int indication() { return store().getIntegerForKey("indication", 0); }
    static bool musicPlaying() { return AudioService::getInstance()->isBackgroundMusicPlaying(); }
    static std::string firstHintText(int n) { return "① " + ConstantsDeal::normalHintList[n]; }
    static std::string secondHintText(int n) { return "② " + ConstantsDeal::ultimateHintList[n]; }

    // Ads of these names load; the others never do. Gives them time to load.
    void fill(bool rewarded, bool inst) {
        ads().setFillable("rewarded", rewarded);
        ads().setFillable("inst", inst);
        // Runs a little past the load time, so that the ads allowed above are ready when the popup
        // asks for them.
        advance(SimulatedAds::kLoadSeconds + 0.1f);
    }
    QuizScene* openHints(int n) {
        QuizScene* screen = open(n);
        tapText("HINT");
        // The popup appears one step after the tap, so without this frame the callers would find
        // no hint buttons.
        frames(1);
        return screen;
    }
    void expectBothHintsShown(int n) {
        EXPECT_TRUE(shows(kSecondHeading));
        EXPECT_TRUE(shows(firstHintText(n)));
        EXPECT_TRUE(shows(secondHintText(n)));
        // An open hint shows its text in place of its button, so neither caption may be found any
        // more.
        EXPECT_EQ(buttonOf("HINT①"), nullptr);
        EXPECT_EQ(buttonOf("HINT②"), nullptr);
    }
    std::string since(size_t mark) const { return traced().substr(mark); }
};
}  // namespace

TEST_F(Hints, ThePopupIsBuiltOneStepAfterTheButtonAsks) {
    QuizScene* screen = open(0);
    // Called directly instead of tapped, so that no frame can pass between the request and the
    // check that nothing is built yet.
    screen->pushHintButton(nullptr, BaseScene::TouchType::Ended);
    EXPECT_EQ(screen->getBlackWall(), nullptr);
    frames(1);
    EXPECT_NE(screen->getBlackWall(), nullptr);
    EXPECT_TRUE(shows(kFirstHeading));
}

TEST_F(Hints, WithNoHintOpenOnlyTheFirstButtonWorks) {
    fill(true, true);
    QuizScene* screen = openHints(0);
    EXPECT_TRUE(shows(kFirstHeading));
    Button* first = buttonOf("HINT①");
    Button* second = buttonOf("HINT②");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->isEnabled());
    EXPECT_FALSE(second->isEnabled());
    int badges = 0;
    for (Node* child : screen->getBlackWall()->getChildren())
        if (auto* label = dynamic_cast<Label*>(child)) badges += label->getString() == "AD";
    EXPECT_EQ(badges, 2);

    const size_t mark = traced().size();
    // Both kinds of ad are loaded, so it is the disabled button alone that keeps an ad from
    // showing.
    tapText("HINT②");
    frames(2);
    EXPECT_EQ(since(mark).find("ad-show"), std::string::npos);
    EXPECT_FALSE(shows(kNetworkError));
    EXPECT_FALSE(flag("ultiHint0"));
    // The screen becomes the ad listener when HINT② asks for an ad, not when the popup opens.
    EXPECT_EQ(AdService::getInstance()->listener(), nullptr);
}

TEST_F(Hints, TheFirstHintOpensAtATouchAndUnlocksTheSecondButton) {
    openHints(4);
    tapText("HINT①");
    frames(1);
    // No ad was loaded in this test: the first hint opens without one.
    EXPECT_TRUE(flag("normalHint4"));
    EXPECT_FALSE(flag("ultiHint4"));
    EXPECT_TRUE(shows(kSecondHeading));
    EXPECT_TRUE(shows(firstHintText(4)));
    EXPECT_EQ(buttonOf("HINT①"), nullptr);
    ASSERT_NE(buttonOf("HINT②"), nullptr);
    EXPECT_TRUE(buttonOf("HINT②")->isEnabled());
}

TEST_F(Hints, AWatchedVideoOpensTheSecondHint) {
    store().setBoolForKey("normalHint7", true);
    // A count above zero makes the reset by the shown ad visible.
    store().setIntegerForKey("indication", 2);
    fill(true, true);
    QuizScene* screen = openHints(7);
    tapText("HINT②");
    EXPECT_EQ(AdService::getInstance()->listener(), screen);
    EXPECT_EQ(indication(), 0);
    EXPECT_TRUE(ads().isOverlayShown());
    EXPECT_FALSE(musicPlaying());
    EXPECT_NE(traced().find("ad-show rewarded"), std::string::npos);
    EXPECT_EQ(traced().find("ad-show inst"), std::string::npos);
    EXPECT_TRUE(shows(kSecondHeading));  // the popup waits under the video
    EXPECT_FALSE(flag("ultiHint7"));

    advance(SimulatedAds::kVideoSeconds);
    // The reward arrives at the end of the video while the overlay is still up, so the hint is
    // open before the player closes the ad.
    EXPECT_TRUE(flag("ultiHint7"));
    expectBothHintsShown(7);
    const size_t mark = traced().size();
    ASSERT_TRUE(ads().closeOverlay());
    frames(1);
    EXPECT_TRUE(musicPlaying());
    const std::string after = since(mark);
    // The next video is asked for after the shown one reports that it is going away.
    EXPECT_LT(after.find("ad-event will-disappear rewarded"), after.find("ad-cache rewarded"));
    expectBothHintsShown(7);
}

TEST_F(Hints, ARewardOpensTheNextHintEvenWithThePopupClosed) {
    QuizScene* screen = open(9);
    ASSERT_EQ(screen->getBlackWall(), nullptr);
    // The reward is handed to the screen without any video or popup. It opens the lowest hint
    // still closed: the flag is set at once, and the popup follows in the next frame.
    screen->onAdRewarded("rewarded", "hint", 1.0);
    EXPECT_TRUE(flag("normalHint9"));  // no hint was open: the first one opens
    EXPECT_FALSE(flag("ultiHint9"));
    frames(1);
    EXPECT_TRUE(shows(firstHintText(9)));
    // Closes the popup that the first reward brought up, so that the second reward also arrives
    // with none open and has to show it again.
    screen->removeBlackLayer();
    screen->onAdRewarded("rewarded", "hint", 1.0);
    frames(1);
    EXPECT_TRUE(flag("ultiHint9"));
    expectBothHintsShown(9);
}

TEST_F(Hints, AVideoClosedBeforeItsRewardOpensNothingAndCachesAnother) {
    store().setBoolForKey("normalHint2", true);
    QuizScene* screen = openHints(2);
    // No video is really shown here, so the music is paused by hand to see that the screen resumes
    // it.
    AudioService::getInstance()->pauseBackgroundMusic();
    const size_t mark = traced().size();
    screen->onAdWillDisappear("rewarded");
    frames(1);
    EXPECT_TRUE(musicPlaying());
    EXPECT_NE(since(mark).find("ad-cache rewarded"), std::string::npos);
    EXPECT_FALSE(flag("ultiHint2"));
    ASSERT_NE(buttonOf("HINT②"), nullptr);
    EXPECT_TRUE(buttonOf("HINT②")->isEnabled());
}

TEST_F(Hints, WithOnlyAnInterstitialTheHintOpensTwoSecondsLater) {
    store().setBoolForKey("normalHint11", true);
    store().setIntegerForKey("indication", 2);
    fill(false, true);
    openHints(11);
    const size_t mark = traced().size();
    tapText("HINT②");
    EXPECT_EQ(indication(), 0);
    const std::string asked = since(mark);
    EXPECT_NE(asked.find("ad-available rewarded no"), std::string::npos);
    // The missing video is requested again before the interstitial comes up, so that one may be
    // ready for a later hint.
    EXPECT_LT(asked.find("ad-cache rewarded"), asked.find("ad-show inst"));
    EXPECT_TRUE(ads().isOverlayShown());
    EXPECT_FALSE(musicPlaying());

    // 1.9 s and then 0.15 s make 2.05 s, which puts the two-second delay between the two checks.
    // The further second below brings the interstitial to 3.05 s, when it can be closed.
    advance(1.9f);
    EXPECT_FALSE(flag("ultiHint11"));
    advance(0.15f);
    EXPECT_TRUE(flag("ultiHint11"));  // while the interstitial is still up
    EXPECT_TRUE(ads().isOverlayShown());
    expectBothHintsShown(11);
    advance(1.0f);
    ASSERT_TRUE(ads().closeOverlay());
    frames(1);
    EXPECT_TRUE(musicPlaying());
    expectBothHintsShown(11);
}

TEST_F(Hints, WithNoAdReadyTheNetworkErrorChangesNothing) {
    store().setBoolForKey("normalHint20", true);
    store().setIntegerForKey("indication", 2);
    fill(false, false);
    QuizScene* screen = openHints(20);
    tapText("HINT②");
    frames(1);
    EXPECT_TRUE(shows(kNetworkError));
    EXPECT_FALSE(shows(kSecondHeading));
    // Only an ad that is shown resets the count, so the error leaves it at 2.
    EXPECT_EQ(indication(), 2);
    EXPECT_FALSE(flag("ultiHint20"));
    EXPECT_FALSE(ads().isOverlayShown());
    // Longer than the interstitial's two-second delay, which shows that the error path has not
    // scheduled a hint.
    advance(2.5f);
    EXPECT_FALSE(flag("ultiHint20"));
    tapText("CLOSE");
    EXPECT_EQ(screen->getBlackWall(), nullptr);
    EXPECT_TRUE(shows("SOLVE"));
}

TEST_F(Hints, ASolvedRiddleStillOpensItsHints) {
    store().setBoolForKey("quizSolved5", true);
    fill(true, false);
    openHints(5);
    tapText("HINT①");
    // The popup has to be rebuilt before the next tap, since HINT② was disabled while the first
    // hint was closed.
    frames(1);
    tapText("HINT②");
    advance(SimulatedAds::kVideoSeconds);
    EXPECT_TRUE(flag("normalHint5"));
    EXPECT_TRUE(flag("ultiHint5"));
    expectBothHintsShown(5);
}

TEST_F(Hints, OpenedHintsStayOpenOnTheNextVisitAndLeavingDropsTheListener) {
    fill(true, false);
    openHints(30);
    tapText("HINT①");
    frames(1);
    // One press leaves the riddle even with the hint popup open.
    pressBack();
    EXPECT_EQ(riddleOnTop(), nullptr);

    openHints(30);
    EXPECT_TRUE(shows(firstHintText(30)));
    EXPECT_TRUE(buttonOf("HINT②")->isEnabled());
    tapText("HINT②");
    advance(SimulatedAds::kVideoSeconds);
    ASSERT_TRUE(ads().closeOverlay());
    frames(1);
    pressBack();
    // The screen registered itself when it asked for the video. It must withdraw on leaving, or
    // later ad events would go to a screen that is gone.
    EXPECT_EQ(AdService::getInstance()->listener(), nullptr);

    QuizScene* again = openHints(30);
    expectBothHintsShown(30);
    again->removeBlackLayer();
    // Riddle 31 is pushed above riddle 30. The lookups search the top scene, so the heading found
    // here belongs to 31.
    openHints(31);  // another riddle keeps its own hints closed
    EXPECT_TRUE(shows(kFirstHeading));
}
