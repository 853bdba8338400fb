// The stage's pictures, covers and animations. A locking animation sets
// isAnimating first and ends with endAnimation, which plays the next step;
// whatever its sequence does after that happens behind the new step.
#include <algorithm>

#include "engine/scene/Label.h"
#include "engine/time/Action.h"
#include "frame/Fonts.h"
#include "frame/Length.h"
#include "story/StoryBaseScene.h"
#include "story/StoryText.h"

using namespace engine;

namespace {
// Key under which the prologue's fade-out timer is scheduled.
const char* kEraseTimer = "eraserOpeningText";
constexpr float kPrologueLineSpacing = 60.9375f;  // units between two lines of the prologue

// Closing action of a locking animation. endAnimation unlocks and calls onTouchBegan directly, so
// the next step has already run when the sequence reaches its following action.
CallFunc* endOf(StoryBaseScene* scene) {
    return CallFunc::create([scene](Node* node) { scene->endAnimation(node); });
}

CallFunc* then(std::function<void()> step) { return CallFunc::create(std::move(step)); }
}  // namespace

// Puts up a background at once, with no fade and no lock. The enum value is the table index, so
// the rows must keep the enum's order; a value outside 0 to 8 adds nothing.
void StoryBaseScene::insertBgImageByEnum(ConstantsDeal::backgroundImageName name) {
    struct Background {
        const char* file;
        Sprite* StoryBaseScene::*slot;
    };
    static const Background kBackgrounds[] = {
        {"background_sister_room.jpg", &StoryBaseScene::aoiRoomImage},
        {"background_sister_smile.jpg", &StoryBaseScene::aoiSmileImage},
        {"background_catch_memo_01.jpg", &StoryBaseScene::catchMemo01Image},
        {"background_catch_memo_03.jpg", &StoryBaseScene::catchMemo03Image},
        {"background_catch_memo_04.jpg", &StoryBaseScene::catchMemo04Image},
        {"background_catch_memo_05.jpg", &StoryBaseScene::catchMemo05Image},
        {"background_memo_order.jpg", &StoryBaseScene::memoOrderImage},
        {"background_sister_color.jpg", &StoryBaseScene::aoiColorImage},
        {"background_sister_down.jpg", &StoryBaseScene::aoiDownImage},
    };
    const int index = static_cast<int>(name);
    if (index < 0 || index > 8) return;
    // Asking for the room again while it is up keeps the present picture, so aoiRoomImage still
    // refers to the one on stage.
    if (name == ConstantsDeal::aoiRoom && aoiRoomImage) return;
    Sprite* picture = Sprite::create(kBackgrounds[index].file);
    Length::setScaleBgSize(picture);
    addChild(picture, 0);
    // The slot is a pointer to member, which lets one table fill the same fields that the remove
    // methods clear later.
    this->*kBackgrounds[index].slot = picture;
}

Sprite* StoryBaseScene::newFullWidthPicture(const char* file, int z) {
    Sprite* picture = Sprite::create(file);
    Length::setSprite(0, 0, picture, 640);
    // Made transparent before it joins the stage, so it cannot flash up before the caller's fade
    // starts.
    picture->setOpacity(0);
    addChild(picture, z);
    return picture;
}

// The old memo is removed last, when the new picture is already opaque; removing it earlier would
// leave a hole behind the fade.
void StoryBaseScene::fadeInMemoOrder() {
    lockAnimation();
    memoOrderImage = newFullWidthPicture("background_memo_order.jpg", 0);
    memoOrderImage->runAction(Sequence::create(FadeIn::create(1), endOf(this), then([this] { removeCathcMemo01(); })));
}

// Passes through black: the picture fades in tinted black for 1 s, then the tint goes to white,
// which shows its true colours, for another 1 s. The stage is therefore locked for 2 s, and the
// previous memo goes once it is covered.
void StoryBaseScene::blackFadeInCatchMemo02() {
    lockAnimation();
    catchMemo02Image = newFullWidthPicture("background_catch_memo_02.jpg", 0);
    catchMemo02Image->setColor(Color3B::black());
    catchMemo02Image->runAction(Sequence::create(FadeIn::create(1), TintTo::create(1, 255, 255, 255), endOf(this),
                                                 then([this] { removeCathcMemoOrder(); })));
}

void StoryBaseScene::fadeInAoiSmile() {
    lockAnimation();
    aoiSmileImage = newFullWidthPicture("background_sister_smile.jpg", 0);
    aoiSmileImage->runAction(Sequence::create(FadeIn::create(1), endOf(this), then([this] { removeCathcMemo02(); })));
}

// Uses z 1 to come in over the z 0 backgrounds. The room and the friends stay visible during the
// fade and are taken off once the memo hides them.
void StoryBaseScene::fadeInMomijiMemo() {
    lockAnimation();
    momijiMemoImage = newFullWidthPicture("background_momiji_memo.jpg", 1);
    momijiMemoImage->runAction(Sequence::create(FadeIn::create(1), endOf(this), then([this] {
                                                    removeSisterRoom();
                                                    removeAllChara();
                                                })));
}

void StoryBaseScene::fadeInMemoCompare() {
    lockAnimation();
    memoCompareImage = newFullWidthPicture("background_memo_compair.jpg", 1);
    memoCompareImage->runAction(Sequence::create(FadeIn::create(1), endOf(this), then([this] {
                                                     removeSisterRoom();
                                                     removeAllChara();
                                                 })));
}

void StoryBaseScene::fadeInMomijiCry() {
    lockAnimation();
    momijiCryImage = newFullWidthPicture("background_momiji_cry.jpg", 1);
    momijiCryImage->runAction(Sequence::create(FadeIn::create(1), endOf(this), then([this] {
                                                   removeSisterRoom();
                                                   removeAllChara();
                                               })));
}

// Comes in at z 3, the level of the black cover from coverAllBlackLayer, so the picture appears
// out of black. The cover is removed only after the fade, or the old scene would show through.
void StoryBaseScene::story04FadeInAoiSmaile() {
    lockAnimation();
    aoiSmileImage = newFullWidthPicture("background_sister_smile.jpg", 3);
    aoiSmileImage->runAction(Sequence::create(FadeIn::create(1), endOf(this), then([this] { removeAllBlackLayer(); })));
}

// Does not lock: there is no lockAnimation and no endOf, so a touch can move the story on while
// the picture is still fading in.
void StoryBaseScene::fadeInDialy01() {
    Sprite* picture = Sprite::create("dialy01.png");
    Length::setSpriteAnchorCenterOnThis(320, 400, picture, 300);
    picture->setOpacity(0);
    addChild(picture, 2);
    picture->runAction(FadeIn::create(1));
    dialy01Image = picture;
}

void StoryBaseScene::fadeInDialy02() {
    Sprite* picture = Sprite::create("dialy02.png");
    Length::setSpriteAnchorCenterOnThis(320, 400, picture, 500);
    picture->setOpacity(0);
    addChild(picture, 2);
    picture->runAction(FadeIn::create(1));
    dialy02Image = picture;
}

// These removals go through removePicture, which clears the member as well. Calling one twice, or
// before its picture was ever shown, does nothing, so the sequences above need not check what is
// on stage.
void StoryBaseScene::removeCathcMemo01() { removePicture(catchMemo01Image); }
void StoryBaseScene::removeCathcMemo02() { removePicture(catchMemo02Image); }
void StoryBaseScene::removeCathcMemoOrder() { removePicture(memoOrderImage); }
void StoryBaseScene::removeSisterRoom() { removePicture(aoiRoomImage); }
void StoryBaseScene::removeMomijiMemo() { removePicture(momijiMemoImage); }
void StoryBaseScene::removeMemoCompare() { removePicture(memoCompareImage); }
void StoryBaseScene::removeSisterDown() { removePicture(aoiDownImage); }
void StoryBaseScene::removeAllBlackLayer() { removePicture(allBlackLayer); }

// Adds a cover the size of the visible area without storing it; a caller that needs it later must
// keep the returned pointer. The callers here pass alpha 0, so a cover starts invisible.
LayerColor* StoryBaseScene::newCover(const Color4B& color, int z) {
    LayerColor* cover = LayerColor::create(color, visibleSize.width, visibleSize.height);
    cover->setPosition(visibleOrigin.x, 0);
    addChild(cover, z);
    return cover;
}

// At z 10 it lies above the pictures and covers of this file, which use 0 to 3. The end of a
// chapter fades out through this same member.
void StoryBaseScene::coverClearBlackLayer() { clearBlackLayer = newCover(Color4B(0, 0, 0, 0), 10); }

// Darkens to 128 of 255, about half, in 1 s. No member holds this cover, so removeAllBlackLayer
// does not affect it.
void StoryBaseScene::coverHalfBlackLayer() { newCover(Color4B(0, 0, 0, 0), 3)->runAction(FadeTo::create(1, 128)); }

// Takes 3 s to reach full black and does not lock, so steps can go on meanwhile. The member is
// kept for removeAllBlackLayer.
void StoryBaseScene::coverAllBlackLayer() {
    allBlackLayer = newCover(Color4B(0, 0, 0, 0), 3);
    allBlackLayer->runAction(FadeTo::create(3, 255));
}

// An invisible layer that serves as the parent of the labels from displayOpeningText.
void StoryBaseScene::coverOpeningClearLayer() { openingClearLayer = newCover(Color4B(255, 255, 255, 0), 3); }

// Puts the friends up while the screen is fully black, so their appearance is not seen as a jump.
// The lock lasts twice the duration: 1 gives 1 s to black and 1 s back, and then the next step
// plays.
void StoryBaseScene::blackFadeInAllChara(float duration) {
    lockAnimation();
    coverClearBlackLayer();
    clearBlackLayer->runAction(Sequence::create(FadeIn::create(duration), then([this] { displayAllChara(true); }),
                                                FadeOut::create(duration), endOf(this)));
}

// The memo is removed under full black, before the friends are put up, so both changes are hidden
// by the cover.
void StoryBaseScene::blackFadeInAllCharaAndRemoveMomijiMemo(float duration) {
    lockAnimation();
    coverClearBlackLayer();
    clearBlackLayer->runAction(Sequence::create(FadeIn::create(duration), then([this] { removeMomijiMemo(); }),
                                                then([this] { displayAllChara(true); }), FadeOut::create(duration),
                                                endOf(this)));
}

void StoryBaseScene::blackFadeInAllCharaAndRemoveMemoCompare(float duration) {
    lockAnimation();
    coverClearBlackLayer();
    clearBlackLayer->runAction(Sequence::create(FadeIn::create(duration), then([this] { removeMemoCompare(); }),
                                                then([this] { displayAllChara(true); }), FadeOut::create(duration),
                                                endOf(this)));
}

void StoryBaseScene::openingNobelAnimation() {
    const float u = Length::unit();
    const float h = visibleSize.height;
    LayerColor* layer = LayerColor::create(Color4B(255, 255, 255, 0), visibleSize.width, h);
    // The layer starts one screen height down, with its top on the bottom edge of the screen. The
    // label hangs from that top, so the first line enters as soon as the scroll begins.
    layer->setPosition(visibleOrigin.x, -h);
    addChild(layer, 3);
    openingClearLayer = layer;

    Label* prologue = Label::createWithTTF(StoryText::line("opening", "prologue"), Fonts::ui, 44 * u);
    // Height 0 lets the label grow with its text; the scroll distance below is worked out from
    // that measured height.
    prologue->setDimensions(610 * u, 0);
    // 260 font-texture pixels of prologue line spacing is 60.9375 units on a 1080
    // x 1920 screen; given on screen, the prologue is as long on every frame.
    prologue->setLineHeight(Length::lineHeightOnScreen(kPrologueLineSpacing));
    prologue->setAnchorPoint(Vec2(0, 1));
    prologue->setPosition(20 * u, layer->getContentSize().height);
    prologue->setColor(Color3B::white());
    layer->addChild(prologue);
    openingLabel = prologue;

    // The prologue scrolls 2H in 32 s. On a 4:3 screen the prologue is taller
    // than that brings into view before its fade at 22 s, so it goes at
    // least fast enough for its last line to be up by 20 s.
    const float distance = std::max(2 * h, prologue->getContentSize().height * prologue->getScaleY() * 32 / 20);
    // With H = 1920 the usual distance is 3840, or 120 a second and 2400 by 20 s. A prologue 3000
    // tall exceeds that, so it gets 3000 * 32 / 20 = 4800, or 150 a second, and is fully up at 20
    // s.
    layer->runAction(MoveBy::create(32, Vec2(0, distance)));
    // The fade runs from 22 s to 25 s, so the text is gone before the 32 s scroll stops.
    scheduleOnce([this](float dt) { eraserOpeningText(dt); }, 22, kEraseTimer);
}

// Needs openingLabel, which openingNobelAnimation sets before it schedules this call. Only the
// label fades; its layer stays on the stage.
void StoryBaseScene::eraserOpeningText(float /*dt*/) { openingLabel->runAction(FadeOut::create(3)); }

// Needs openingClearLayer, from coverOpeningClearLayer or openingNobelAnimation. The labels are
// not stored, so they stay until their layer goes.
void StoryBaseScene::displayOpeningText(std::string text, int position) {
    // Positions 1 to 3 used to sit at 3, 5 and 7 tenths of the height,
    // over the memo's own text; the memo picture now keeps to the upper part
    // and the lines come below it.
    static const float kOffsetTenths[] = {1, 6.4f, 7.7f, 9.0f};
    if (position < 0 || position > 3) return;
    const float u = Length::unit();
    const float layerHeight = openingClearLayer->getContentSize().height;
    Label* label =
        Label::createWithTTF(text, Fonts::ui, 44 * u, Size(620 * u, 0), TextHAlignment::Center, TextVAlignment::Top);
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Offsets count down from the layer's top to the middle of the label. On a 1920 high screen
    // position 1 is 6.4 * 192 = 1228.8 down, at y 691.2.
    label->setPosition(visibleSize.width / 2, layerHeight - kOffsetTenths[position] * visibleSize.height / 10);
    label->setColor(Color3B::white());
    openingClearLayer->addChild(label, 0);
}

// Fades in without a lock, so the story does not wait for it. The picture beneath is removed once
// this one covers it.
void StoryBaseScene::fadeInCatchMemo00() {
    Sprite* picture = Sprite::create("background_catch_memo_00.jpg");
    Length::setScaleBgSize(picture);
    picture->setOpacity(0);
    addChild(picture, 3);
    picture->runAction(Sequence::create(FadeIn::create(1), then([this] { removeSisterDown(); })));
    catchMemo00Image = picture;
}
