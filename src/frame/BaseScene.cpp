/*
 * Gives screens their shared behaviour: header icons, a background, moves through the director's
 * scene stack, one popup wall and music that can fade out. init captures the visible area that the
 * placing methods and update work from, so a derived screen runs it before them. The back icon and
 * the back key meet in popScreen, while forward moves take their target from SceneMoves and do
 * nothing when it is null. Music calls share one named timer and nextBgmName, which carries the
 * follow-up track from graduallyStopBgm to the last fadeStep.
 */
#include "frame/BaseScene.h"

#include "ads/AdNames.h"
#include "data/ConstantsDeal.h"
#include "data/OrrinDefaults.h"
#include "engine/ads/AdService.h"
#include "engine/audio/AudioService.h"
#include "engine/base/Trace.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "engine/ui/Button.h"
#include "frame/Length.h"
#include "frame/ModalLayerBlack.h"
#include "frame/SceneMoves.h"

using namespace engine;

namespace {
// The key under which the fade is scheduled and unscheduled; startBgm, graduallyStopBgm and
// fadeStep must all use this same one, or a fade could not be cancelled.
const char* kFadeTimer = "graduallyStopBgm";
constexpr float kTransitionSeconds = 0.2f;

AudioService& audio() { return *AudioService::getInstance(); }
}  // namespace

BaseScene::BaseScene() : defaults(OrrinDefaults::getInstance()) {}

BaseScene::~BaseScene() = default;

bool BaseScene::init() {
    // A false result here leaves visibleSize and visibleOrigin unset, so a derived init should
    // stop as well.
    if (!Layer::init()) return false;
    Director* director = Director::getInstance();
    visibleSize = director->getVisibleSize();
    visibleOrigin = director->getVisibleOrigin();
    return true;
}

void BaseScene::update(float /*dt*/) {
    const float ratio = visibleSize.height / visibleSize.width;
    // Shorter screens get no banner: 640 x 960 gives 1.5 and returns here, while 640 x 1136 gives
    // 1.775 and goes on.
    if (static_cast<double>(ratio) <= 1.61) return;
    AdService* ads = AdService::getInstance();
    // A banner this screen showed that did not come up (it failed to
    // present) is asked for again, so the screen never stays without it.
    if (footerFlag && footerAsked && !ads->isShowing(AdNames::footer)) footerFlag = false;
    // footerFlag keeps the banner from being requested on every tick; while no banner is available
    // it stays false, so a later tick tries again.
    if (!footerFlag && ads->isAvailable(AdNames::footer)) {
        footerFlag = true;
        footerAsked = true;
        ads->show(AdNames::footer);
    }
}

void BaseScene::hideFooter() {
    footerFlag = true;
    AdService::getInstance()->hide(AdNames::footer);
}

// Positions are worked out in units of 1/640 of the visible width. With a visible width of 320, u
// is 0.5, so the icon is 36 wide and its top lies 25 below the top edge, plus the margin. The
// listener is left to the caller, which is why the button is returned.
Button* BaseScene::insertHeaderIcon(const char* picture, float anchorX, float x) {
    const float m = Length::getSafeAreaMargin();
    const float u = visibleSize.width / 640;
    Button* button = Button::create(picture, picture);
    button->setSwallowTouches(true);
    button->setScale(72 * u / button->getContentSize().width);
    button->setAnchorPoint(Vec2(anchorX, 1));
    button->setPosition(visibleOrigin.x + x * u, visibleSize.height - 50 * u - m);
    addChild(button, 5);
    return button;
}

void BaseScene::insertBackIcon() {
    insertHeaderIcon("back_btn.png", 0, 50)->addTouchEventListener([this](Ref* sender, TouchType type) {
        pushBackButton(sender, type);
    });
}

void BaseScene::insertHistoryIcon() {
    // With anchorX 1 the x given is the icon's right edge, so 640 - 50 leaves the same 50-unit gap
    // on the right as the back icon has on the left.
    insertHeaderIcon("history_btn.png", 1, 640 - 50)->addTouchEventListener([this](Ref* sender, TouchType type) {
        pushStoryIconButton(sender, type);
    });
}

void BaseScene::pushBackButton(Ref* /*sender*/, TouchType type) {
    if (type == TouchType::Ended) popScreen();
}

void BaseScene::popScreen() {
    Director* director = Director::getInstance();
    // One move at a time: a second back while a pop (or any scene change)
    // is still pending is ignored, and the screen at the base of the stack,
    // the memo board, is never popped.
    if (director->isSceneChangePending() || director->getSceneStackSize() < 2) return;
    director->popScene();
}

// Pushing leaves this screen on the stack below the list, so popScreen can come back to it.
void BaseScene::pushStoryIconButton(Ref* /*sender*/, TouchType type) {
    if (type != TouchType::Ended) return;
    if (Scene* list = SceneMoves::storyListScene())
        Director::getInstance()->pushScene(TransitionFade::create(kTransitionSeconds, list));
}

void BaseScene::insertBackgroundImage(const std::string& file) {
    backgroundImage = Sprite::create(file);
    backgroundImage->setPosition(visibleOrigin.x + visibleSize.width / 2, visibleOrigin.y + visibleSize.height / 2);
    const Size& content = backgroundImage->getContentSize();
    // One scale serves both axes, so the picture keeps its proportions: a tall frame is filled by
    // height, others by width, and the other dimension follows from the picture.
    backgroundImage->setScale(Length::isTallFrame() ? visibleSize.height / content.height
                                                    : visibleSize.width / content.width);
    addChild(backgroundImage, 0);
}

// Passing null through lets callers test the scene alone to learn that the screen could not be
// made.
Scene* BaseScene::sceneWith(BaseScene* screen) {
    if (!screen) return nullptr;
    Scene* scene = Scene::create();
    scene->addChild(screen);
    return scene;
}

void BaseScene::onKeyReleased(KeyCode key, Event* /*event*/) {
    if (key == KeyCode::Escape) popScreen();
}

void BaseScene::listenToKeys() {
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyReleased = [this](KeyCode key, Event* event) { onKeyReleased(key, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void BaseScene::moveToSelectScene() {
    // The new board is the only screen on the stack: a story replayed from
    // the chapter list has the earlier board below it, which goes too.
    if (Scene* board = SceneMoves::selectScene()) Director::getInstance()->replaceAllScenes(board);
}

// Replaces the running scene instead of pushing, so going back from the story does not return to
// this screen. An unlock number without a story leaves the current scene running.
void BaseScene::moveStorySceneByUnlockNum() {
    Scene* story = SceneMoves::storySceneForUnlockNum(defaults.loadUnlockNum());
    if (story) Director::getInstance()->replaceScene(TransitionFade::create(kTransitionSeconds, story));
}

// Strips characters from both ends that occur in chars, which is a set and not a prefix; inner
// ones stay. For two spaces, "ab c" and one space, trimmed of spaces, first is 2 and last is 5, so
// 4 characters remain. Null or empty chars return the text as it is.
std::string BaseScene::trim(const std::string& text, const char* chars) {
    if (!chars || !*chars) return text;
    const size_t first = text.find_first_not_of(chars);
    // Text made up wholly of the stripped characters has no first position to cut from and becomes
    // empty.
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(chars);
    return text.substr(first, last - first + 1);
}

void BaseScene::preloadSoundData() {
    audio().setBackgroundMusicVolume(ConstantsDeal::bgmVolume);
    audio().preloadBackgroundMusic("base_bgm.mp3");
    audio().setEffectsVolume(ConstantsDeal::effectVolume);
    audio().preloadEffect("button_push.mp3");
}

void BaseScene::startBgm(const char* file) {
    // A fade-out still running would stop or replace this music when it ends.
    unschedule(kFadeTimer);
    audio().setBackgroundMusicVolume(ConstantsDeal::bgmVolume);
    audio().playBackgroundMusic(file, true);
}

// Starts the fade and returns at once; fadeStep does the rest every 0.2 seconds. The name "stop"
// means silence afterwards, and other names are played as files. next must not be null, because it
// is assigned to a std::string.
void BaseScene::graduallyStopBgm(const char* next) {
    nextBgmName = next;
    // A fade still running is taken over (same timer, from the volume
    // reached): only this call's next music follows.
    schedule([this](float) { fadeStep(); }, 0.2f, kFadeTimer);
}

void BaseScene::fadeStep() {
    const float volume = audio().getBackgroundMusicVolume() - 0.1f;
    audio().setBackgroundMusicVolume(volume);
    // The fade ends on the first step below zero. From 0.25 the steps give 0.15, 0.05 and -0.05,
    // so the third one, after about 0.6 seconds, finishes it.
    if (volume >= 0) return;
    unschedule(kFadeTimer);
    if (nextBgmName == "stop") {
        // The volume is left at its faded level here; startBgm sets it again before it plays.
        audio().stopBackgroundMusic();
        return;
    }
    audio().setBackgroundMusicVolume(ConstantsDeal::bgmVolume);
    audio().playBackgroundMusic(nextBgmName, true);
    audio().setBackgroundMusicVolume(ConstantsDeal::bgmVolume);
}

void BaseScene::soundPushButton() { audio().playEffect("button_push.mp3", false, 1.0f, 0.0f, 1.0f); }
void BaseScene::soundQuizCorrect() { audio().playEffect("correct_sound.mp3", false, 1.0f, 0.0f, 1.0f); }
void BaseScene::soundQuizIncorrect() { audio().playEffect("incorrect_sound.mp3", false, 1.0f, 0.0f, 1.0f); }

void BaseScene::displayBlackWall() {
    // An open wall is closed first, so blackWall refers to the one wall on screen and each close
    // event is traced before the next open.
    if (blackWall) {
        removeChild(blackWall, true);
        blackWall = nullptr;
        Trace::event("popup-close");
    }
    ModalLayerBlack* wall = ModalLayerBlack::create();
    wall->setPosition(visibleOrigin.x, 0);
    addChild(wall, 2);
    blackWall = wall;
    Trace::event("popup-open");
}

void BaseScene::removeBlackLayer() {
    if (!blackWall) return;
    removeChild(blackWall, true);
    // The pointer is cleared along with the removal, so a second close finds no wall and returns
    // without tracing another event.
    blackWall = nullptr;
    Trace::event("popup-close");
}

void BaseScene::pushCloseButton(Ref* /*sender*/, TouchType type) {
    if (type == TouchType::Ended) removeBlackLayer();
}
