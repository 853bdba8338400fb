/*
 * Builds a column of six buttons, each with a caption of its own, and turns a finished touch on
 * one of them into a faded change of scene. init reads the unlock number once and settles from it
 * which rows respond. A press then goes through the row's push handler, which passes its scene's
 * create function to startStory.
 */
#include "story/StoryListScene.h"

#include "data/OrrinDefaults.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Transition.h"
#include "engine/ui/Button.h"
#include "frame/Fonts.h"
#include "frame/Length.h"
#include "story/Story05Scene.h"
#include "story/chapters/Story00Scene.h"
#include "story/chapters/Story01Scene.h"
#include "story/chapters/Story02Scene.h"
#include "story/chapters/Story03Scene.h"
#include "story/chapters/Story04Scene.h"
#include "story/chapters/StoryOpenScene.h"

using namespace engine;

namespace {
// The listener reports each phase of a touch, so acting on Ended alone gives one scene change per
// press. When createScene returns null the list simply stays up.
void startStory(Widget::TouchEventType type, Scene* (*createScene)()) {
    if (type != Widget::TouchEventType::Ended) return;
    if (Scene* story = createScene()) Director::getInstance()->replaceScene(TransitionFade::create(0.2f, story));
}
}  // namespace

Scene* StoryListScene::createScene() { return sceneWith(StoryListScene::create()); }

bool StoryListScene::init() {
    if (!BaseScene::init()) return false;
    insertBackgroundImage("background_sister_room.jpg");
    insertBackIcon();
    listenToKeys();

    const float u = visibleSize.width / 640;
    // Rows sit closer on squat screens. At 4:3 the height is about 853 units: with 95 the sixth
    // row is 200 + 5 * 95 = 675 units down, where 120 would put it at 800, almost at the bottom
    // edge.
    const float spacing = (static_cast<double>(visibleSize.height / visibleSize.width) > 1.61 ? 120 : 95) * u;
    const int unlock = defaults.loadUnlockNum();
    using Handler = void (StoryListScene::*)(Ref*, TouchType);
    struct Entry {
        const char* caption;
        int unlockNeeded;
        Handler handler;
    };
    // A row needs one more than its story's number, because finishing story n for the first time
    // raises the unlock number from n to n + 1. With 1 saved, OPENING and the row of Story00Scene
    // respond. The loop below has its own bound of 6, so a new row must change both.
    static const Entry kEntries[] = {
        {"OPENING", 0, &StoryListScene::pushOpeningButton},
        {"Chap1 GROUP OF FIVE", 1, &StoryListScene::pushZeroButton},
        {"Chap2 DIARY", 2, &StoryListScene::pushFirstButton},
        {"Chap3 STUDY ABROAD", 3, &StoryListScene::pushSecondButton},
        {"Chap4 HEART SHAPE", 4, &StoryListScene::pushThirdButton},
        {"ENDING", 5, &StoryListScene::pushEndButton},
    };
    const float x = visibleOrigin.x + visibleSize.width / 2;
    for (int k = 0; k < 6; ++k) {
        const Entry& entry = kEntries[k];
        const bool active = unlock >= entry.unlockNeeded;
        const float y = visibleSize.height - (200 * u + k * spacing) - Length::getSafeAreaMargin();

        const char* picture = active ? "button2.png" : "storylistbutton_off.png";
        Button* button = Button::create(picture, picture);
        // Scaling by the picture's own width makes both button pictures come out 540 units wide.
        button->setScale(540 * u / button->getContentSize().width);
        button->setAnchorPoint(Vec2(0.5f, 0.5f));
        button->setPosition(x, y);
        button->setTouchEnabled(active);
        const Handler handler = entry.handler;
        button->addTouchEventListener([this, handler](Ref* sender, TouchType type) { (this->*handler)(sender, type); });
        addChild(button, 1);

        Label* caption = Label::createWithTTF(active ? entry.caption : "???", Fonts::ui, 36 * u, Size(),
                                              TextHAlignment::Center, TextVAlignment::Center);
        caption->setColor(Color3B::black());
        caption->setAnchorPoint(Vec2(0.5f, 0.5f));
        caption->setPosition(x, y);
        addChild(caption, 2);
    }
    return true;
}

void StoryListScene::pushOpeningButton(Ref*, TouchType type) { startStory(type, &StoryOpenScene::createScene); }
void StoryListScene::pushZeroButton(Ref*, TouchType type) { startStory(type, &Story00Scene::createScene); }
void StoryListScene::pushFirstButton(Ref*, TouchType type) { startStory(type, &Story01Scene::createScene); }
void StoryListScene::pushSecondButton(Ref*, TouchType type) { startStory(type, &Story02Scene::createScene); }
void StoryListScene::pushThirdButton(Ref*, TouchType type) { startStory(type, &Story03Scene::createScene); }
void StoryListScene::pushEndButton(Ref*, TouchType type) { startStory(type, &Story04Scene::createScene); }
