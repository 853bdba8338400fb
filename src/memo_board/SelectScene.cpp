#include "memo_board/SelectScene.h"

using namespace engine;

Scene* SelectScene::createScene() { return sceneWith(SelectScene::create()); }

bool SelectScene::init() {
    if (!BaseScene::init()) return false;
    insertBackgroundImage("background_sister_room.jpg");
    insertHistoryIcon();
    preloadSoundData();
    startBgm("base_bgm.mp3");
    scheduleUpdate();
    return true;
}

void SelectScene::update(float dt) { BaseScene::update(dt); }
