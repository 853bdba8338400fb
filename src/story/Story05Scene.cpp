/*
 * Shows one picture and plays one recording, with no script to step through. init() sets up
 * picture, input, icon, timer and sound in turn, and a touch or key release calls
 * displayFadeout().
 */
#include "story/Story05Scene.h"

#include "engine/audio/AudioService.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "frame/Length.h"

using namespace engine;

namespace {
const char* kVoice = "aoiVoiceAndSadBgm.mp3";
}

Scene* Story05Scene::createScene() { return sceneWith(Story05Scene::create()); }

bool Story05Scene::init() {
    if (!StoryBaseScene::init()) return false;
    storyNum = 5;
    insertBgImageByEnum(ConstantsDeal::aoiColor);

    // The scene registers its own touch listener and does not call prepareStory(), which would
    // also add the text window and the flashing marker.
    auto* touches = EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    listenToKeys();

    volumeIcon = Sprite::create("volume_icon.png");
    Length::setSprite(570, 25, volumeIcon, 50);
    addChild(volumeIcon, 0);
    // volumeIcon must be set before this timer fires, as hideVolumeIcon() uses it unchecked.
    scheduleOnce([this](float dt) { hideVolumeIcon(dt); }, 29.0f, "hideVolumeIcon");

    AudioService::getInstance()->preloadBackgroundMusic(kVoice);
    startBgm(kVoice);
    return true;
}

void Story05Scene::hideVolumeIcon(float /*dt*/) { volumeIcon->setVisible(false); }

bool Story05Scene::onTouchBegan(Touch*, Event*) {
    displayFadeout();
    return true;
}

void Story05Scene::onKeyReleased(KeyCode, Event*) { displayFadeout(); }
