/*
 * Plays story 0 as a numbered table of steps. Each call of onTouchBegan, whether from a touch, a
 * timer or the end of an animation, passes the gate and runs the one block whose position equals
 * storyStep.
 */
#include "story/chapters/Story00Scene.h"

using namespace engine;

Scene* Story00Scene::createScene() { return sceneWith(Story00Scene::create()); }

bool Story00Scene::init() {
    if (!StoryBaseScene::init()) return false;
    // Must come before startChapter, which plays step 1 at once: say picks the file "story00" from
    // this number.
    storyNum = 0;
    insertBgImageByEnum(ConstantsDeal::catchMemo01);
    startChapter({"serious.mp3", "sad.mp3"});
    return true;
}

// One block a step, in order; the lines come from the chapter's story file.
bool Story00Scene::onTouchBegan(Touch*, Event*) {
    if (!passGate()) return true;
    // Each isStep call counts one up, so at storyStep 3 only the third block runs. Adding or
    // removing a block shifts all later steps, and the numbers given to say must follow.
    if (isStep()) say(1);
    if (isStep()) say(2);
    if (isStep()) say(3);
    // Step 4 has no line. When the 1 s fade ends, step 5 plays without a touch.
    if (isStep()) {
        deleteLabelText();
        fadeInMemoOrder();
    }
    if (isStep()) say(5);
    if (isStep()) say(6);
    if (isStep()) {
        deleteLabelText();
        blackFadeInCatchMemo02();
    }
    if (isStep()) say(8);
    if (isStep()) say(9);
    if (isStep()) {
        graduallyStopBgm("sad.mp3");
        say(10);
    }
    if (isStep()) fadeInAoiSmile();
    if (isStep()) say(12, 18, 11);
    if (isStep()) say(13);
    if (isStep()) say(14);
    if (isStep()) say(15);
    if (isStep()) say(16);
    // Locks for 2 s, then step 18 follows by itself.
    if (isStep()) blackFadeInAllChara(1);
    if (isStep()) say(18);
    if (isStep()) say(19);
    if (isStep()) say(20);
    if (isStep()) say(21);
    if (isStep()) say(22, 12, 8);
    if (isStep()) say(23);
    if (isStep()) say(24, 0, 6);
    if (isStep()) say(25);
    if (isStep()) say(26, 0, 7);
    if (isStep()) say(27);
    if (isStep()) say(28, 0, 6);
    if (isStep()) say(29);
    if (isStep()) {
        graduallyStopBgm("serious.mp3");
        say(30);
    }
    if (isStep()) say(31);
    if (isStep()) say(32, 66, 12);
    if (isStep()) say(33);
    if (isStep()) say(34, 35, 14);
    if (isStep()) say(35, 14, 14);
    if (isStep()) say(36, 0, 11);
    if (isStep()) say(37);
    if (isStep()) say(38);
    if (isStep()) say(39);
    if (isStep()) say(40);
    if (isStep()) say(41);
    if (isStep()) say(42);
    if (isStep()) say(43);
    if (isStep()) say(44);
    if (isStep()) say(45);
    if (isStep()) say(46);
    if (isStep()) say(47);
    if (isStep()) say(48);
    if (isStep()) say(49);
    if (isStep()) say(50, 23, 44);
    if (isStep()) say(51);
    if (isStep()) say(52);
    if (isStep()) say(53);
    if (isStep()) say(54);
    if (isStep()) say(55);
    if (isStep()) say(56, 90, 23);
    if (isStep()) say(57);
    if (isStep()) say(58, 43, 18);
    if (isStep()) say(59);
    if (isStep()) say(60, 10, 30);
    if (isStep()) say(61, 16, 17);
    if (isStep()) say(62, 42, 23);
    if (isStep()) say(63, 60, 31);
    if (isStep()) say(64);
    if (isStep()) say(65);
    if (isStep()) say(66);
    if (isStep()) say(67);
    if (isStep()) say(68);
    if (isStep()) say(69);
    if (isStep()) {
        coverHalfBlackLayer();
        say(70);
    }
    if (isStep()) say(71);
    if (isStep()) say(72);
    if (isStep()) say(73);
    if (isStep()) say(74);
    // The empty block still takes number 75, so the closing fade waits for one more step.
    if (isStep()) {
    }  // 75: nothing
    // Counts as step 76. When skipping, it ends the story after whichever step has just run.
    endCheck();
    return true;
}
