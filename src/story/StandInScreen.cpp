/*
 * Builds a simple screen from a background and a centred caption, and sends both ways of leaving
 * it, touch and key release, to moveToSelectScene(). createScene() wraps the layer in a scene and
 * names it.
 */
#include "story/StandInScreen.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "frame/Fonts.h"

using namespace engine;

Scene* StandInScreen::createScene(const std::string& name, const std::string& caption) {
    Scene* scene = sceneWith(createWith<StandInScreen>(caption));
    if (scene) scene->setName(name);
    return scene;
}

bool StandInScreen::init(const std::string& caption) {
    if (!BaseScene::init()) return false;
    hideFooter();
    insertBackgroundImage("background_sister_room.jpg");
    // A unit is 1/640 of the visible width: at 1080 wide it is 1.6875, so the font size is 67.5
    // and the text box 945 wide.
    const float u = visibleSize.width / 640;
    // Without a label the screen still opens and can be left.
    if (Label* label = Label::createWithTTF(caption, "fonts/03SmartFontUI.otf", 40 * u, Size(560 * u, 0),
                                            TextHAlignment::Center)) {
        label->setPosition(visibleOrigin.x + visibleSize.width / 2, visibleSize.height / 2);
        addChild(label, 1);
    }
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    listenToKeys();
    return true;
}

bool StandInScreen::onTouchBegan(Touch*, Event*) {
    moveToSelectScene();
    return true;
}

void StandInScreen::onKeyReleased(KeyCode, Event*) { moveToSelectScene(); }
