/*
 * Builds a scrolling grid of numbered memo buttons, one per open riddle, and pushes the riddle
 * screen of the one tapped. init makes the lasting parts once, while onEnter fills the content
 * layer from the progress store and onExit empties it. Opening a riddle takes two steps within one
 * touch: the memo button stores its tag in selectedMemo, then the scene's own listener compares
 * the down and up points and decides whether it was a tap. onEnter also decides whether to show
 * the questionnaire and an interstitial.
 */
#include "memo_board/SelectScene.h"

#include <cmath>
#include <string>

#include "ads/AdNames.h"
#include "data/OrrinDefaults.h"
#include "engine/ads/AdService.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Transition.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "frame/Fonts.h"
#include "frame/Length.h"
#include "riddles/QuizScene.h"
#include "riddles/ScrollLayer.h"

using namespace engine;

namespace {
// A touch that moves this far (engine units) is a drag, not a tap.
constexpr float kTapSlop = 10;
constexpr float kTransitionSeconds = 0.2f;
const Color3B kNumberColor(92, 166, 207);
}  // namespace

Scene* SelectScene::createScene() { return sceneWith(SelectScene::create()); }

bool SelectScene::init() {
    if (!BaseScene::init()) return false;
    insertBackgroundImage("background_sister_room.jpg");
    insertHistoryIcon();
    insertScrollView();
    preloadSoundData();
    startBgm("base_bgm.mp3");
    selectedMemo = -1;

    auto* listener = EventListenerTouchOneByOne::create();
    // The buttons and the scroll view need the same touches as this listener, so it must not
    // swallow them. onTouchEnded relies on the memo button having reported its press first.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    scheduleUpdate();
    return true;
}

// Creates the content layer that lives as long as the scene; clearContent removes only its
// children. It must run before insertMemo, which adds to that layer.
void SelectScene::insertScrollView() {
    scrollView = ScrollView::create();
    scrollView->setPosition(visibleOrigin);
    scrollView->setDirection(ScrollView::Direction::Vertical);
    scrollView->setBounceEnabled(true);
    scrollView->setSwallowTouches(false);
    addChild(scrollView);

    // The view's inner container moves; our content layer fills it.
    contentLayer = ScrollLayer::create();
    contentLayer->setAnchorPoint(Vec2());
    contentLayer->setPosition(0, 0);
    scrollView->addChild(contentLayer);

    const Size content(visibleSize.width, Length::loadScrollViewHeight());
    contentLayer->setContentSize(content);
    // The inner container is as tall as the whole grid, while the view itself is only as large as
    // the screen. The difference is the distance that can be scrolled.
    scrollView->setInnerContainerSize(content);
    scrollView->setContentSize(visibleSize);
    scrollView->setScrollBarPositionFromCorner(Vec2(10 * visibleSize.width / 640, 0));
}

// Runs on the first showing and again when a riddle screen is popped, which is how a newly solved
// riddle gets its mark. Clearing before inserting keeps the memos from being added twice.
void SelectScene::onEnter() {
    BaseScene::onEnter();
    clearContent();
    insertMemo();

    if (defaults.loadDisplayReviewFlag() && !defaults.loadDoneReviewFlag()) {
        // The flag is dropped before the prompt is shown, so each setting of it leads to one
        // questionnaire.
        defaults.changeDisplayReviewFlag(false);
        showAnketo();
    }

    // QuizScene raises this count with each correct answer. It is reset only when an ad is about
    // to be shown, so if none is available the count stays and the next entry tries again.
    if (defaults.loadIndication() >= 3) {
        AdService* ads = AdService::getInstance();
        if (ads->isAvailable(AdNames::inst)) {
            defaults.countupReset();
            ads->show(AdNames::inst);
        }
    }
}

void SelectScene::onExit() {
    BaseScene::onExit();
    clearContent();
}

void SelectScene::clearContent() {
    if (contentLayer) contentLayer->removeAllChildren();
    // The arrow is a child of the content layer and this pointer does not own it, so it has to be
    // cleared together with the children.
    arrow = nullptr;
}

void SelectScene::update(float dt) { BaseScene::update(dt); }

void SelectScene::insertMemo() {
    const int n = defaults.loadQuizNumByUnlockNum();
    // With no open riddle there is no last memo either, so the arrow and the next-story button are
    // left out too.
    if (n < 1) return;
    const float u = visibleSize.width / 640;
    const float height = Length::loadScrollViewHeight();
    for (int i = 0; i < n; ++i) {
        const Vec2 point = Length::calculateMemoPoint(i);
        const float x = point.x;
        const float d = point.y;

        Button* memo = Button::create("memo.png", "memo.png");
        memo->setSwallowTouches(false);
        memo->addTouchEventListener([this](Ref* sender, TouchType type) { pushMemoButton(sender, type); });
        // The tag is the zero-based riddle index that finally reaches QuizScene::createScene; the
        // player sees it plus one.
        memo->setTag(i);
        Length::setButtonOnScrollView(x, d, memo, 170);
        contentLayer->addChild(memo, 0);

        // Three-digit numbers get the smaller size: index 98 shows "99" at 80 units, index 99
        // shows "100" at 70. Rounding down keeps the font size whole.
        const float fontSize = std::floor((i >= 99 ? 70 : 80) * u);
        Label* number = Label::createWithTTF(std::to_string(i + 1), Fonts::explanation, fontSize, Size(),
                                             TextHAlignment::Left, TextVAlignment::Top);
        number->setTextColor(Color4B(kNumberColor, 255));
        number->setAnchorPoint(Vec2(0.5f, 0.5f));
        // x and d are already scaled to the screen, so only the offsets inside the memo are
        // multiplied by u.
        number->setPosition(x + 86 * u, height - (d + 89 * u));
        contentLayer->addChild(number, 1);

        if (defaults.loadTheQuizIsSolved(i)) {
            Button* mark = Button::create("memo_finish_icon.png", "memo_finish_icon.png");
            // The mark lies over the memo button; with touch disabled it does not take the tap
            // meant for the memo.
            mark->setTouchEnabled(false);
            Length::setButtonOnScrollView(x + 20 * u, d + 59 * u, mark, 130);
            contentLayer->addChild(mark, 2);
        }

        if (i == n - 1) {
            insertToNextStoryArrow(i);
            insertNextStoryButton(i);
        }
    }
}

// Only notes which memo was pressed. A memo moves along with the finger during a scroll, so its
// button can report a finished press after a drag; onTouchEnded sorts that out.
void SelectScene::pushMemoButton(Ref* sender, TouchType type) {
    if (type != TouchType::Ended) return;
    if (auto* memo = dynamic_cast<Node*>(sender)) selectedMemo = memo->getTag();
}

bool SelectScene::onTouchBegan(Touch* touch, Event* /*event*/) {
    touchDownPoint = touch->getLocationInView();
    // Forgets the previous touch's memo, so a tap on empty board cannot reopen it.
    selectedMemo = -1;
    return true;
}

void SelectScene::onTouchEnded(Touch* touch, Event* /*event*/) {
    touchUpPoint = touch->getLocationInView();
    // Down at (100, 200) and up at (103, 204) is a distance of 5 and opens the memo; up at (106,
    // 208) is exactly 10 and counts as a drag.
    if (selectedMemo == -1 || touchDownPoint.distance(touchUpPoint) >= kTapSlop) return;
    soundPushButton();
    if (Scene* riddle = QuizScene::createScene(selectedMemo))
        Director::getInstance()->pushScene(TransitionFade::create(kTransitionSeconds, riddle));
}
