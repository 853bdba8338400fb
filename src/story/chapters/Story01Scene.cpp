/*
 * Plays a chapter of 62 steps, one block of onTouchBegan to a step. init prepares the base scene,
 * the memo picture and the chapter; from then on a touch that passes the gate runs down the whole
 * chain of isStep checks and ends at endCheck. The number given to say is the block's own position
 * in the chain, so blocks 5 and 11, which have no line, leave gaps in the numbering. Adding or
 * removing a block in the middle would break that match for the blocks after it.
 */
#include "story/chapters/Story01Scene.h"

using namespace engine;

Scene* Story01Scene::createScene() { return sceneWith(Story01Scene::create()); }

bool Story01Scene::init() {
    if (!StoryBaseScene::init()) return false;
    // One less than the chapter number in the header. startChapter is not given a number, so this
    // is set ahead of it.
    storyNum = 1;
    insertBgImageByEnum(ConstantsDeal::catchMemo05);
    startChapter({});
    return true;
}

// One block a step, in order; the lines come from the chapter's story file.
bool Story01Scene::onTouchBegan(Touch*, Event*) {
    // A touch turned down here reaches neither an isStep check nor endCheck.
    if (!passGate()) return true;
    if (isStep()) say(1);
    if (isStep()) say(2);
    if (isStep()) say(3);
    if (isStep()) say(4);
    if (isStep()) blackFadeInAllChara(1);
    if (isStep()) say(6, 22, 16);
    if (isStep()) say(7);
    if (isStep()) say(8);
    if (isStep()) say(9);
    if (isStep()) say(10, 25, 11);
    if (isStep()) {
        displayAllChara(false);
        fadeInDialy01();
    }
    if (isStep()) say(12);
    if (isStep()) say(13);
    if (isStep()) {
        // The picture faded in at step 11 stays up through 12 and 13 and is removed here, before
        // the characters are shown again.
        removePicture(dialy01Image);
        displayAllChara(true);
        say(14);
    }
    if (isStep()) say(15);
    if (isStep()) say(16);
    if (isStep()) say(17);
    if (isStep()) say(18);
    if (isStep()) say(19);
    if (isStep()) say(20);
    if (isStep()) {
        graduallyStopBgm("nazotoki.mp3");
        displayAllChara(false);
        fadeInDialy02();
        say(21);
    }
    if (isStep()) say(22);
    if (isStep()) say(23);
    if (isStep()) {
        removePicture(dialy02Image);
        say(24);
    }
    if (isStep()) say(25);
    if (isStep()) {
        displayAllChara(false);
        fadeInDialy02();
        say(26, 24, 31);
    }
    if (isStep()) say(27, 12, 50);
    if (isStep()) {
        removePicture(dialy02Image);
        say(28, 21, 11);
    }
    if (isStep()) say(29);
    if (isStep()) say(30);
    if (isStep()) say(31);
    if (isStep()) say(32);
    if (isStep()) say(33);
    if (isStep()) say(34);
    if (isStep()) say(35);
    if (isStep()) {
        displayAllChara(false);
        say(36);
    }
    if (isStep()) {
        // No displayAllChara(false) is needed beside this one: step 36 has just called it. Steps
        // 21, 26 and 46 make both calls in one block.
        fadeInDialy02();
        say(37, 33, 36);
    }
    if (isStep()) say(38, 35, 15);
    if (isStep()) say(39);
    if (isStep()) {
        removePicture(dialy02Image);
        say(40, 35, 18);
    }
    if (isStep()) say(41, 41, 25);
    if (isStep()) say(42, 48, 20);
    if (isStep()) say(43);
    if (isStep()) say(44, 43, 16);
    if (isStep()) say(45);
    if (isStep()) {
        displayAllChara(false);
        fadeInDialy02();
        say(46, 24, 50);
    }
    if (isStep()) say(47);
    if (isStep()) say(48);
    if (isStep()) say(49, 34, 13);
    if (isStep()) say(50);
    if (isStep()) say(51);
    if (isStep()) say(52);
    if (isStep()) {
        removePicture(dialy02Image);
        say(53);
    }
    if (isStep()) say(54);
    if (isStep()) {
        graduallyStopBgm("stop");
        displayAllChara(true);
        coverHalfBlackLayer();
        say(55);
    }
    if (isStep()) say(56);
    if (isStep()) say(57, 41, 13);
    if (isStep()) say(58);
    if (isStep()) say(59);
    if (isStep()) say(60, 8, 12);
    if (isStep()) say(61);
    if (isStep()) say(62, 21, 5);
    endCheck();
    return true;
}
