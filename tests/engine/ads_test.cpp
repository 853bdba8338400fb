/*
 * Drives the simulated ads through loading, showing, rewarding and closing. Time passes only as
 * the tests call advance(), so each limit can be tested just before and just after it. The fixture
 * defines one unit of each kind, and a unit must have loaded before it can be shown. The
 * listener's log gives the order of callbacks, while the touch, key and audio tests check what a
 * full-screen ad keeps from the game.
 */
#include <vector>

#include "engine/ads/SimulatedAds.h"
#include "engine/audio/AudioService.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// All callbacks go into one list, so comparing it checks their order as well as their number. The
// reward's name and amount are dropped.
class Recorder : public AdListener {
public:
    void onAdWillAppear(const std::string& n) override { log.push_back("appear " + n); }
    void onAdWillDisappear(const std::string& n) override { log.push_back("disappear " + n); }
    void onAdClosed(const std::string& n) override { log.push_back("closed " + n); }
    void onAdRewarded(const std::string& n, const std::string&, double) override { log.push_back("reward " + n); }
    std::vector<std::string> log;
};

class Ads : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        ads.defineUnit("banner", SimulatedAds::Kind::Banner);
        ads.defineUnit("full", SimulatedAds::Kind::Interstitial);
        ads.defineUnit("video", SimulatedAds::Kind::Video);
        ads.setListener(&recorder);
        ads.init();
    }
    void TearDown() override {
        // Members are destroyed in reverse order, the recorder before the ads, so the ads must let
        // go of it first.
        ads.removeListener();
        EngineFixture::TearDown();
    }
    Scene* scene = nullptr;
    SimulatedAds ads;
    Recorder recorder;
};
}  // namespace

TEST_F(Ads, AdsLoadInAboutASecondUnlessTheyCannotFill) {
    ads.setFillable("video", false);
    EXPECT_FALSE(ads.isAvailable("full"));
    // A little more than the second that loading takes, so rounding in the frame steps cannot
    // leave it just short.
    advance(1.1f);
    EXPECT_TRUE(ads.isAvailable("full"));
    EXPECT_TRUE(ads.isAvailable("banner"));
    EXPECT_FALSE(ads.isAvailable("video"));
    EXPECT_FALSE(ads.isAvailable("unknown"));
}

TEST_F(Ads, AnInterstitialBlocksTheGameAndClosesOnlyAfterThreeSeconds) {
    int touches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // Counts the touch and claims it in one expression, since the raised count is above zero.
    listener->onTouchBegan = [&](Touch*, Event*) { return ++touches > 0; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    advance(1.1f);
    ads.show("full");
    EXPECT_TRUE(ads.isOverlayShown());
    tap(Vec2(240, 160));
    EXPECT_EQ(touches, 0);
    // Too early, the call returns false and leaves the ad up. The caller has to look at the
    // result.
    EXPECT_FALSE(ads.closeOverlay());
    advance(3.0f);
    EXPECT_TRUE(ads.closeOverlay());
    tap(Vec2(240, 160));
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"appear full", "disappear full", "closed full"}));
    EXPECT_FALSE(ads.isAvailable("full"));  // shown ads reload
    advance(1.1f);
    EXPECT_TRUE(ads.isAvailable("full"));
}

TEST_F(Ads, AVideoGrantsItsRewardAfterFiveSecondsThenCloses) {
    advance(1.1f);
    ads.show("video");
    // 4.8 seconds, then 0.3 more, fall on either side of the five-second mark. The reward arrives
    // while the video is still up, before it is closed.
    advance(4.8f);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"appear video"}));
    advance(0.3f);
    EXPECT_EQ(recorder.log.back(), "reward video");
    EXPECT_TRUE(ads.closeOverlay());
    EXPECT_EQ(recorder.log.back(), "closed video");
}

TEST_F(Ads, TheBannerStaysUntilHidden) {
    advance(1.1f);
    ads.show("banner");
    EXPECT_TRUE(ads.isBannerShown());
    ads.hide("banner");
    EXPECT_FALSE(ads.isBannerShown());
}

// A full-screen ad takes every input, as a real one does (issue 9).
TEST_F(Ads, WhileAFullScreenAdIsUpNoKeyReachesTheGameAndTheBackKeyIsTheAds) {
    std::vector<std::string> keys;
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyReleased = [&](KeyCode, Event*) { keys.push_back("released"); };
    EventDispatcher* input = Director::getInstance()->getEventDispatcher();
    input->addEventListenerWithSceneGraphPriority(listener, scene);
    advance(1.1f);
    ads.show("video");
    input->keyPressed(KeyCode::Back);
    input->keyReleased(KeyCode::Back);
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(ads.isOverlayShown());  // it cannot be closed yet
    // From here the back key's release closes the video, and that same release is not passed on.
    // Only the next one reaches the game, which gives the single entry checked at the end.
    advance(SimulatedAds::kVideoSeconds);
    input->keyReleased(KeyCode::Back);  // now it closes the video
    EXPECT_FALSE(ads.isOverlayShown());
    EXPECT_TRUE(keys.empty());
    input->keyReleased(KeyCode::Back);
    EXPECT_EQ(keys.size(), 1u);
}

TEST_F(Ads, NothingIsAvailableWhileAFullScreenAdIsUp) {
    advance(1.1f);
    ads.show("full");
    // The banner has loaded, but it counts as unavailable as long as the overlay is up. Closing
    // the overlay makes it available again without another loading wait.
    EXPECT_FALSE(ads.isAvailable("banner"));
    EXPECT_FALSE(ads.isAvailable("video"));
    ads.show("banner");  // would fail to present
    EXPECT_FALSE(ads.isBannerShown());
    EXPECT_FALSE(ads.isShowing("banner"));
    EXPECT_TRUE(ads.isShowing("full"));
    advance(3.0f);
    ASSERT_TRUE(ads.closeOverlay());
    EXPECT_TRUE(ads.isAvailable("banner"));
    ads.show("banner");
    EXPECT_TRUE(ads.isShowing("banner"));
}

TEST_F(Ads, TheMusicIsHeldSilentWhileAFullScreenAdIsUp) {
    AudioService& audio = *AudioService::getInstance();
    audio.playBackgroundMusic("base_bgm.mp3", true);
    advance(1.1f);
    ads.removeListener();  // nobody pauses it: the ad still holds it
    ads.show("full");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // The ad's hold and the game's own pause are separate, and music plays only when neither
    // applies. Resuming lifts just the game's pause; closing the ad lifts just the hold.
    audio.resumeBackgroundMusic();  // the game's own resume does not lift it
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    advance(3.0f);
    ASSERT_TRUE(ads.closeOverlay());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // A pause of the game's own outlasts the ad.
    audio.pauseBackgroundMusic();
    // The first showing used up the loaded ad, so the unit needs its loading time again.
    advance(1.1f);
    ads.show("full");
    advance(3.0f);
    ASSERT_TRUE(ads.closeOverlay());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}
