/*
 * Plays the longest of the chapters here, 108 steps, on the usual chain of isStep checks closed by
 * endCheck. Blocks 65, 69, 79, 97 and 102 change only the picture, the cover or the music, so the
 * say calls skip those numbers. The music is stopped and started by separate blocks with spoken
 * lines in between, which makes the order of these blocks part of the scene's timing.
 */
#include "story/chapters/Story04Scene.h"

using namespace engine;

Scene* Story04Scene::createScene() { return sceneWith(Story04Scene::create()); }

bool Story04Scene::init() {
    if (!StoryBaseScene::init()) return false;
    storyNum = 4;
    // This chapter begins with the characters shown and inserts no memo picture, so the script has
    // no opening picture to remove.
    displayAllChara(true);
    startChapter({"serious.mp3", "sad.mp3"});
    return true;
}

// One block a step, in order; the lines come from the chapter's story file.
bool Story04Scene::onTouchBegan(Touch*, Event*) {
    if (!passGate()) return true;
    if (isStep()) say(1);
    if (isStep()) say(2);
    if (isStep()) say(3, 18, 11);
    if (isStep()) say(4);
    if (isStep()) say(5);
    if (isStep()) {
        graduallyStopBgm("stop");
        say(6);
    }
    if (isStep()) say(7);
    if (isStep()) say(8, 18, 8);
    if (isStep()) say(9);
    if (isStep()) say(10);
    if (isStep()) say(11, 49, 14);
    if (isStep()) {
        startBgm("nazotoki.mp3");
        say(12, 59, 9);
    }
    if (isStep()) say(13);
    if (isStep()) say(14, 10, 30);
    if (isStep()) say(15, 16, 17);
    if (isStep()) say(16, 42, 23);
    if (isStep()) say(17, 60, 31);
    if (isStep()) say(18);
    if (isStep()) say(19);
    if (isStep()) say(20);
    if (isStep()) say(21);
    if (isStep()) say(22);
    if (isStep()) say(23);
    if (isStep()) say(24, 72, 17);
    if (isStep()) say(25);
    if (isStep()) say(26, 47, 24);
    if (isStep()) say(27);
    if (isStep()) say(28);
    if (isStep()) say(29);
    if (isStep()) say(30, 20, 21);
    if (isStep()) say(31);
    if (isStep()) say(32);
    if (isStep()) say(33);
    if (isStep()) say(34, 21, 17);
    if (isStep()) say(35);
    if (isStep()) say(36, 16, 17);
    if (isStep()) say(37, 47, 22);
    if (isStep()) say(38);
    if (isStep()) say(39);
    if (isStep()) say(40, 56, 11);
    if (isStep()) say(41);
    if (isStep()) say(42, 32, 18);
    if (isStep()) say(43);
    if (isStep()) say(44, 62, 15);
    if (isStep()) say(45);
    if (isStep()) say(46, 22, 11);
    if (isStep()) say(47);
    if (isStep()) say(48, 35, 18);
    if (isStep()) say(49);
    if (isStep()) say(50);
    if (isStep()) say(51, 25, 16);
    if (isStep()) say(52, 36, 9);
    if (isStep()) say(53);
    if (isStep()) say(54, 10, 12);
    if (isStep()) say(55, 14, 9);
    if (isStep()) say(56);
    if (isStep()) say(57);
    if (isStep()) say(58, 27, 27);
    if (isStep()) say(59, 9, 31);
    if (isStep()) say(60);
    if (isStep()) say(61);
    if (isStep()) say(62);
    if (isStep()) say(63);
    if (isStep()) say(64);
    if (isStep()) fadeInMemoCompare();
    if (isStep()) say(66, 28, 22);
    if (isStep()) say(67);
    if (isStep()) say(68, 15, 20);
    if (isStep()) blackFadeInAllCharaAndRemoveMemoCompare(0.5);
    if (isStep()) say(70);
    if (isStep()) say(71);
    if (isStep()) {
        graduallyStopBgm("stop");
        say(72);
    }
    if (isStep()) say(73);
    if (isStep()) say(74);
    if (isStep()) say(75);
    if (isStep()) say(76);
    if (isStep()) say(77);
    if (isStep()) say(78);
    if (isStep()) {
        startBgm("sad.mp3");
        fadeInMomijiCry();
    }
    if (isStep()) say(80);
    if (isStep()) say(81);
    if (isStep()) say(82, 18, 24);
    if (isStep()) say(83);
    if (isStep()) say(84);
    if (isStep()) say(85);
    if (isStep()) say(86);
    if (isStep()) say(87);
    if (isStep()) say(88);
    if (isStep()) say(89);
    if (isStep()) say(90);
    if (isStep()) say(91);
    if (isStep()) say(92);
    if (isStep()) say(93);
    if (isStep()) say(94);
    if (isStep()) say(95);
    if (isStep()) say(96);
    if (isStep()) coverAllBlackLayer();
    if (isStep()) say(98);
    if (isStep()) say(99);
    if (isStep()) say(100);
    if (isStep()) say(101);
    if (isStep()) {
        graduallyStopBgm("stop");
        story04FadeInAoiSmaile();
    }
    if (isStep()) say(103);
    if (isStep()) say(104);
    if (isStep()) say(105);
    if (isStep()) say(106);
    if (isStep()) say(107);
    if (isStep()) say(108);
    // Reached after every touch the gate lets through, not just after step 108.
    endCheck();
    return true;
}
