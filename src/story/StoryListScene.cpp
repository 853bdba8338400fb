#include "story/StoryListScene.h"

#include "engine/scene/Label.h"

using namespace engine;

Scene* StoryListScene::createScene() { return sceneWith(StoryListScene::create()); }

bool StoryListScene::init() {
    if (!BaseScene::init()) return false;
    insertBackgroundImage("background_sister_room.jpg");
    insertBackIcon();
    listenToKeys();
    const float u = visibleSize.width / 640;
    if (Label* label = Label::createWithTTF("Chapters", "fonts/03SmartFontUI.otf", 40 * u)) {
        label->setPosition(visibleOrigin.x + visibleSize.width / 2, visibleSize.height / 2);
        addChild(label, 1);
    }
    return true;
}
