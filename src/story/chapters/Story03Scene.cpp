/*
 * Runs a 57-step chapter whose blocks combine spoken lines with changes of picture and music. Only
 * block 5 has no line, so 5 is the one number missing from the say calls. Music and pictures
 * outlast the step that starts them: a later block has to stop or remove them, and the pairs below
 * must stay in order when steps are moved.
 */
#include "story/chapters/Story03Scene.h"

using namespace engine;

Scene* Story03Scene::createScene() { return sceneWith(Story03Scene::create()); }

bool Story03Scene::init() {
    if (!StoryBaseScene::init()) return false;
    storyNum = 3;
    insertBgImageByEnum(ConstantsDeal::catchMemo03);
    startChapter({"serious.mp3", "sad.mp3"});
    return true;
}

// One block a step, in order; the lines come from the chapter's story file.
bool Story03Scene::onTouchBegan(Touch*, Event*) {
    if (!passGate()) return true;
    if (isStep()) say(1);
    if (isStep()) say(2);
    if (isStep()) say(3);
    if (isStep()) say(4);
    if (isStep()) blackFadeInAllChara(1);
    if (isStep()) {
        removePicture(catchMemo03Image);
        say(6);
    }
    if (isStep()) say(7);
    if (isStep()) say(8, 34, 29);
    if (isStep()) say(9);
    if (isStep()) say(10);
    if (isStep()) say(11, 8, 22);
    if (isStep()) {
        graduallyStopBgm("stop");
        say(12);
    }
    if (isStep()) say(13, 1, 25);
    if (isStep()) say(14, 20, 16);
    if (isStep()) say(15);
    if (isStep()) say(16);
    if (isStep()) {
        // Started directly, since step 12 has already faded the earlier music out.
        startBgm("nazotoki.mp3");
        say(17, 53, 19);
    }
    if (isStep()) say(18);
    if (isStep()) say(19);
    if (isStep()) say(20);
    if (isStep()) say(21, 78, 24);
    if (isStep()) say(22);
    if (isStep()) {
        fadeInDialy02();
        say(23, 33, 36);
    }
    if (isStep()) say(24, 35, 15);
    if (isStep()) say(25);
    if (isStep()) say(26);
    if (isStep()) {
        removePicture(dialy02Image);
        say(27);
    }
    if (isStep()) say(28, 30, 27);
    if (isStep()) say(29);
    if (isStep()) say(30, 42, 14);
    if (isStep()) say(31);
    if (isStep()) say(32, 37, 16);
    if (isStep()) say(33);
    if (isStep()) say(34);
    if (isStep()) say(35, 38, 35);
    if (isStep()) say(36);
    if (isStep()) say(37);
    if (isStep()) say(38, 31, 21);
    if (isStep()) say(39, 28, 17);
    if (isStep()) say(40);
    if (isStep()) say(41);
    if (isStep()) say(42);
    if (isStep()) say(43);
    if (isStep()) say(44, 34, 53);
    if (isStep()) say(45, 42, 8);
    if (isStep()) say(46, 4, 9);
    if (isStep()) say(47, 19, 3);
    if (isStep()) say(48);
    if (isStep()) say(49);
    if (isStep()) say(50);
    if (isStep()) say(51);
    if (isStep()) {
        displayAllChara(true);
        say(52);
    }
    if (isStep()) say(53);
    if (isStep()) say(54);
    if (isStep()) {
        graduallyStopBgm("stop");
        coverHalfBlackLayer();
        say(55);
    }
    if (isStep()) say(56);
    if (isStep()) say(57);
    endCheck();
    return true;
}
