/*
 * Drives a screen's background music fade frame by frame and reads the outcome from the shared
 * audio service. Each test starts with "serious.mp3" playing; a fade then lowers the volume by 0.1
 * a tick until it drops below zero, when the music stops or the next piece takes over. The fade's
 * timer belongs to the screen, so removing the screen or starting other music ends it early.
 */
#include "engine/audio/AudioService.h"
#include "engine/scene/Director.h"
#include "support/GameFixture.h"

using engine::AudioService;

namespace {
class Music : public GameFixture {
protected:
    void SetUp() override {
        // Must come first: the screen is created and shown in the game that the base set-up
        // starts.
        GameFixture::SetUp();
        screen = TestScreen::create();
        show(screen);
        screen->startBgm("serious.mp3");
    }
    // One fade tick is 0.2 s: twelve frames.
    void ticks(int count) { frames(12 * count); }
    AudioService& audio() { return *AudioService::getInstance(); }
    TestScreen* screen = nullptr;
};
}  // namespace

TEST_F(Music, AFadeFromFullVolumeEndsOnTheTenthTick) {
    screen->graduallyStopBgm("stop");
    ticks(9);
    float expected = 1.0f;
    // Subtracts step by step as the fade does, because the comparison is exact and 1.0f - 0.9f
    // could round differently. The small remainder is still above zero, so the music plays until
    // the tenth tick.
    for (int i = 0; i < 9; ++i) expected -= 0.1f;
    EXPECT_EQ(audio().getBackgroundMusicVolume(), expected);  // 0.0999999 in single precision
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    ticks(1);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_LT(audio().getBackgroundMusicVolume(), 0);
    EXPECT_FALSE(screen->isScheduled("graduallyStopBgm"));
}

TEST_F(Music, ASecondFadeRestartsTheSameTimerWithTheNewMusic) {
    screen->graduallyStopBgm("stop");
    ticks(3);
    screen->graduallyStopBgm("sad.mp3");
    EXPECT_EQ(screen->nextMusic(), "sad.mp3");
    // Three ticks plus these six make nine, so the old music is still playing although the next
    // piece is already set.
    ticks(6);
    EXPECT_EQ(audio().currentBackgroundMusic(), "serious.mp3");
    ticks(1);  // the fade went on from where it was: ten ticks in all
    EXPECT_EQ(audio().currentBackgroundMusic(), "sad.mp3");
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 1.0f);
}

TEST_F(Music, AFadeFromAQuietStartEndsSooner) {
    // The ticks give about 0.25, 0.15 and 0.05, and the fourth goes below zero.
    audio().setBackgroundMusicVolume(0.35f);
    screen->graduallyStopBgm("stop");
    ticks(3);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    ticks(1);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

TEST_F(Music, EffectsPlayAtTheCommonVolume) {
    screen->preloadSoundData();
    EXPECT_EQ(audio().getEffectsVolume(), 0.8f);
    const unsigned before = audio().effectsPlayed();
    screen->soundPushButton();
    screen->soundQuizCorrect();
    screen->soundQuizIncorrect();
    EXPECT_EQ(audio().effectsPlayed(), before + 3);
}

TEST_F(Music, RemovingTheScreenLeavesTheVolumeWhereTheFadeGotTo) {
    screen->graduallyStopBgm("stop");
    ticks(4);
    const float reached = audio().getBackgroundMusicVolume();
    screen->removeFromParent();
    ticks(3);
    EXPECT_EQ(audio().getBackgroundMusicVolume(), reached);
}

// Issue 9: quick taps through a chapter started new music inside a fade's
// two seconds, and the fade's end stopped it.
TEST_F(Music, NewMusicCancelsAFadeStillRunning) {
    screen->graduallyStopBgm("stop");
    ticks(3);
    screen->startBgm("nazotoki.mp3");
    EXPECT_FALSE(screen->isScheduled("graduallyStopBgm"));
    // Together with the first three ticks this runs well past the tenth, where the old fade would
    // have ended.
    ticks(12);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().currentBackgroundMusic(), "nazotoki.mp3");
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 1.0f);
}
