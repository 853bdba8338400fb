/*
 * Plays the opening as nine timed steps. init and each block set the delay to the next step with
 * startNextScene, so a block without that call would leave the sequence waiting. The delays add up
 * to 45.5 s, 26 of them for the prologue. Text keys follow the step numbers, as in the chapters.
 */
#include "story/chapters/StoryOpenScene.h"

#include "data/ConstantsDeal.h"
#include "engine/audio/AudioService.h"
#include "story/StoryText.h"

using namespace engine;

namespace {
const std::string& line(const char* key) { return StoryText::line("opening", key); }
}  // namespace

Scene* StoryOpenScene::createScene() { return sceneWith(StoryOpenScene::create()); }

bool StoryOpenScene::init() {
    if (!StoryBaseScene::init()) return false;
    // No chapter has a negative number, which keeps the opening apart from them.
    storyNum = -1;
    insertBgImageByEnum(ConstantsDeal::aoiDown);
    insertSkipLabel();
    insertSkipButton();
    AudioService::getInstance()->setBackgroundMusicVolume(ConstantsDeal::bgmVolume);
    startBgm("opening_bgm.mp3");
    startNextScene(2.0f);
    return true;
}

bool StoryOpenScene::onTouchBegan(Touch*, Event*) {
    if (!passGate()) return true;
    if (isStep()) {
        coverHalfBlackLayer();
        startNextScene(1.0f);
    }
    if (isStep()) {
        openingNobelAnimation();  // the prologue scrolls for 32 s
        // Shorter than the scroll on purpose of overlap: 32 - 26 leaves 6 s of it still to run
        // when step 3 comes.
        startNextScene(26.0f);
    }
    if (isStep()) {
        coverOpeningClearLayer();
        displayOpeningText(line("3"), 2);
        startNextScene(3.0f);
    }
    if (isStep()) {
        fadeInCatchMemo00();
        startNextScene(2.0f);
    }
    if (isStep()) {
        coverHalfBlackLayer();
        startNextScene(1.5f);
    }
    if (isStep()) {
        coverOpeningClearLayer();
        displayOpeningText(line("6"), 1);
        startNextScene(2.0f);
    }
    if (isStep()) {
        displayOpeningText(line("7"), 2);
        startNextScene(2.0f);
    }
    if (isStep()) {
        displayOpeningText(line("8"), 3);
        startNextScene(3.0f);
    }
    if (isStep()) {
        openingClearLayer->removeAllChildren();
        displayOpeningText(line("9"), 2);
        startNextScene(3.0f);
    }
    endCheck();
    return true;
}
