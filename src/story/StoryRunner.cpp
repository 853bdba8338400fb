// The step runner: the gate in front of every step, automatic steps, the
// end of a story and its effect on the saved progress.
#include "data/ConstantsDeal.h"
#include "data/OrrinDefaults.h"
#include "engine/audio/AudioService.h"
#include "engine/time/Action.h"
#include "story/LabelRPG.h"
#include "story/StoryBaseScene.h"
#include "story/StoryText.h"

using namespace engine;

int StoryBaseScene::countUp() { return ++stepCursor; }

void StoryBaseScene::touchByCode() { onTouchBegan(nullptr, nullptr); }

void StoryBaseScene::startNextScene(float delay) {
    // Two keys in turn, so a step scheduled from inside the other timer's
    // call does not replace the timer that is running.
    if (!isSecondTimer)
        scheduleOnce([this](float dt) { touchByCodeSecond(dt); }, delay, "touchByCodeSecond");
    else
        scheduleOnce([this](float dt) { touchByCodeFirst(dt); }, delay, "touchByCodeFirst");
    isSecondTimer = !isSecondTimer;
}

void StoryBaseScene::touchByCodeFirst(float /*dt*/) { onTouchBegan(nullptr, nullptr); }

void StoryBaseScene::touchByCodeSecond(float /*dt*/) { onTouchBegan(nullptr, nullptr); }

void StoryBaseScene::endAnimation(Node* /*node*/) {
    isAnimating = false;
    onTouchBegan(nullptr, nullptr);
}

bool StoryBaseScene::passGate() {
    if (isAnimating) return false;
    if (nobelLabel && nobelLabel->isRunning && !isSkipped) {
        nobelLabel->setStringAllText();
        return false;
    }
    ++storyStep;
    stepCursor = 0;
    return true;
}

void StoryBaseScene::say(int step, int highlightStart, int highlightCount) {
    outputNobelText(StoryText::line(storyFile(), step), highlightStart, highlightCount);
}

void StoryBaseScene::endCheck() {
    if (countUp() == storyStep || isSkipped) endOfScript();
}

std::string StoryBaseScene::storyFile() const {
    if (storyNum < 0) return "opening";
    return "story0" + std::to_string(storyNum);
}

void StoryBaseScene::leaveToBoard() {
    if (leaving) return;
    leaving = true;
    // The first end of the final chapter leads to the ending voice screen,
    // whose own end comes back to the memo board.
    if (leadsToEnding)
        moveStorySceneByUnlockNum();
    else
        moveToSelectScene();
}

void StoryBaseScene::displayFadeout() {
    coverClearBlackLayer();
    clearBlackLayer->runAction(Sequence::create(FadeIn::create(2), CallFunc::create([this] { leaveToBoard(); })));
    // Only the first play of a chapter raises the unlock number: chapters 1
    // to 4 open the next block, the final chapter opens the ending (5). A
    // replay, and the ending voice screen itself, leave it alone.
    if (defaults.loadUnlockNum() == storyNum && storyNum >= 0 && storyNum < OrrinDefaults::kEndingUnlockNum) {
        defaults.doPlusOneUnlockNum();
        defaults.changeDisplayReviewFlag(true);
        if (storyNum == kFinalChapter) leadsToEnding = true;
    }
}

void StoryBaseScene::startChapter(std::initializer_list<const char*> preload) {
    prepareStory();
    insertSkipLabel();
    insertSkipButton();
    AudioService* audio = AudioService::getInstance();
    audio->setBackgroundMusicVolume(ConstantsDeal::bgmVolume);
    for (const char* music : preload) audio->preloadBackgroundMusic(music);
    startBgm("serious.mp3");
    touchByCode();
}
