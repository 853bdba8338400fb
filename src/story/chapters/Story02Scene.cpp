/*
 * Runs a 46-step chapter on the same pattern as the other chapters: init sets the scene up, then
 * touches walk the isStep chain. Line numbers follow block positions, with 9 and 31 left out
 * because those blocks only change the picture. Two pictures are put up and taken down by separate
 * steps, so each showing depends on a later block to end it.
 */
#include "story/chapters/Story02Scene.h"

using namespace engine;

Scene* Story02Scene::createScene() { return sceneWith(Story02Scene::create()); }

bool Story02Scene::init() {
    if (!StoryBaseScene::init()) return false;
    storyNum = 2;
    insertBgImageByEnum(ConstantsDeal::catchMemo04);
    startChapter({"serious.mp3", "sad.mp3"});
    return true;
}

// One block a step, in order; the lines come from the chapter's story file.
bool Story02Scene::onTouchBegan(Touch*, Event*) {
    if (!passGate()) return true;
    if (isStep()) say(1);
    if (isStep()) say(2);
    if (isStep()) say(3);
    if (isStep()) say(4, 0, 12);
    if (isStep()) say(5);
    if (isStep()) say(6, 64, 58);
    if (isStep()) say(7);
    if (isStep()) say(8);
    if (isStep()) blackFadeInAllChara(1);
    if (isStep()) {
        // Ends the picture that init put up. It stays through the first eight lines and the fade
        // of step 9, and goes as the first line after that fade is spoken.
        removePicture(catchMemo04Image);
        say(10);
    }
    if (isStep()) say(11);
    if (isStep()) say(12);
    if (isStep()) say(13, 16, 27);
    if (isStep()) say(14);
    if (isStep()) say(15, 33, 38);
    if (isStep()) say(16);
    if (isStep()) say(17, 48, 34);
    if (isStep()) say(18);
    if (isStep()) say(19);
    if (isStep()) say(20);
    if (isStep()) say(21, 35, 39);
    if (isStep()) say(22);
    if (isStep()) say(23);
    if (isStep()) say(24);
    if (isStep()) say(25);
    if (isStep()) say(26);
    if (isStep()) say(27);
    if (isStep()) say(28);
    if (isStep()) {
        talkMomiji();
        say(29);
    }
    if (isStep()) say(30, 72, 16);
    if (isStep()) fadeInMomijiMemo();
    if (isStep()) say(32);
    if (isStep()) say(33, 6, 25);
    if (isStep()) say(34);
    if (isStep()) say(35, 66, 12);
    if (isStep()) say(36);
    if (isStep()) say(37);
    if (isStep()) {
        blackFadeInAllCharaAndRemoveMomijiMemo(0.5);
        say(38);
    }
    if (isStep()) say(39);
    if (isStep()) say(40);
    if (isStep()) {
        coverHalfBlackLayer();
        graduallyStopBgm("stop");
        say(41);
    }
    if (isStep()) say(42);
    if (isStep()) say(43, 26, 8);
    if (isStep()) say(44);
    if (isStep()) say(45);
    if (isStep()) say(46, 5, 5);
    endCheck();
    return true;
}
