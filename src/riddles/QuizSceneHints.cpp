// The riddle screen's two hints: the hint popup, the second hint's video or
// interstitial, and the ad events that come with them.
#include "ads/AdNames.h"
#include "data/OrrinDefaults.h"
#include "engine/audio/AudioService.h"
#include "engine/scene/Label.h"
#include "engine/time/Action.h"
#include "engine/ui/Button.h"
#include "frame/Fonts.h"
#include "frame/Length.h"
#include "frame/ModalLayerBlack.h"
#include "frame/PopupParts.h"
#include "riddles/QuizScene.h"

using namespace engine;
using PopupParts::addButton;
using PopupParts::addLabel;
using PopupParts::addPicture;

namespace {
constexpr float kInterstitialHintDelay = 2.0f;  // seconds from the interstitial to the hint
const Color4B kBlack(0, 0, 0, 255);
const Color4B kBadge(40, 20, 240, 180);
// A disabled button's caption and badge fade with the greyed button.
constexpr uint8_t kDisabledOpacity = 110;

AudioService& audio() { return *AudioService::getInstance(); }
}  // namespace

void QuizScene::pushHintButton(Ref* /*sender*/, TouchType type) {
    if (type != TouchType::Ended) return;
    soundPushButton();
    displayHintPopup();
}

// A zero delay still leaves the current call before the popup is built. pushNormalHintButton runs
// inside a button of the popup about to be replaced, and onAdRewarded inside an ad event, so
// neither should rebuild the wall on the spot.
void QuizScene::displayHintPopup(float /*unused*/) {
    runAction(Sequence::create(DelayTime::create(0), CallFunc::create([this] { buildHintPopup(); })));
}

void QuizScene::buildHintPopup() {
    const float u = Length::unit();
    const Vec2 centre(visibleSize.width / 2, visibleSize.height / 2);
    // Both flags are read afresh at each build, so a newly opened hint shows only after another
    // displayHintPopup. With neither open there are two buttons, the second disabled; with the
    // first open, its text and an active HINT②; with both open, two texts.
    const bool firstOpen = defaults.loadOpenedNormalHintFlag(quizNumber);
    const bool secondOpen = defaults.loadOpenedUltimateHintFlag(quizNumber);

    displayBlackWall();
    addPicture(blackWall, "popup.png", 525, centre);
    addLabel(blackWall,
             firstOpen ? "Hint② can be seen\nby watching a short video!" : "Hint① can be seen\nby pressing a button!",
             Fonts::ui, 30, kBlack, centre + Vec2(0, 130 * u));
    addButton(blackWall, "close.png", 85, centre + Vec2(240 * u, 250 * u),
              [this](Ref* sender, TouchType type) { pushCloseButton(sender, type); });

    // These two helpers capture locals by reference and are used only within this call. The button
    // handlers outlive it, which is why they capture just this.
    auto hintText = [&](const std::string& text, const Vec2& at) {
        Label* label = PopupParts::makeLabel(text, Fonts::ui, 30, kBlack, 420);
        label->setLineHeight(170 * u);
        label->setPosition(at);
        blackWall->addChild(label);
    };
    auto hintButton = [&](const char* picture, const char* caption, const Vec2& at, bool enabled,
                          Widget::TouchCallback handler) {
        Button* button = addButton(blackWall, picture, 250, at, std::move(handler));
        // Disabling acts on the button alone; its caption and badge are separate nodes on the
        // wall, so they are faded by hand below.
        button->setEnabled(enabled);
        Label* title = addLabel(blackWall, caption, Fonts::ui, 40, kBlack, at);
        Label* badge = addLabel(blackWall, "AD", Fonts::ui, 17, kBadge, at - Vec2(95 * u, 0));
        if (!enabled) {
            title->setOpacity(kDisabledOpacity);
            badge->setOpacity(kDisabledOpacity);
        }
    };

    if (firstOpen)
        hintText("① " + quizObject->normalHint, centre);
    else
        hintButton("button0.png", "HINT①", centre, true,
                   [this](Ref* sender, TouchType type) { pushNormalHintButton(sender, type); });

    const Vec2 secondAt = centre - Vec2(0, 120 * u);
    // firstOpen is passed as the enabled state, so HINT② cannot be pressed until the first hint is
    // open.
    if (secondOpen)
        hintText("② " + quizObject->ultimateHint, secondAt);
    else
        hintButton("button1.png", "HINT②", secondAt, firstOpen,
                   [this](Ref* sender, TouchType type) { pushUltimateHintButton(sender, type); });
}

void QuizScene::pushNormalHintButton(Ref* /*sender*/, TouchType type) {
    if (type != TouchType::Ended) return;
    soundPushButton();
    // The flag is written before the popup is asked for, so the rebuilt popup finds it and shows
    // the hint's text.
    defaults.doTrueTheNormalHintFlag(quizNumber);
    displayHintPopup();
}

// Tries the video first, then the interstitial, and reports a network error if neither is ready.
// In the error case no hint is opened and the count is left alone.
void QuizScene::pushUltimateHintButton(Ref* /*sender*/, TouchType type) {
    if (type != TouchType::Ended) return;
    soundPushButton();
    AdService* ads = AdService::getInstance();
    // Takes the place of whoever listened before. This has to happen before show, or the ad's
    // first events could miss this screen.
    ads->removeListener();
    ads->setListener(this);
    if (ads->isAvailable(AdNames::rewarded)) {
        // The player is about to see an ad, so the count that makes the board show its own
        // interstitial is reset as well.
        defaults.countupReset();
        ads->show(AdNames::rewarded);  // the hint opens with the reward event
    } else if (ads->isAvailable(AdNames::inst)) {
        defaults.countupReset();
        // The video was not ready this time, so it is requested again for a later press.
        ads->cache(AdNames::rewarded);
        ads->show(AdNames::inst);
        // This path does not wait for a reward event. An action on this scene opens the hint 2
        // seconds after show is called, and the popup is then rebuilt to display it.
        runAction(Sequence::create(DelayTime::create(kInterstitialHintDelay), CallFunc::create([this] {
                                       openNextHint();
                                       displayHintPopup();
                                   })));
    } else {
        showNetworkError();
    }
}

// The first flag alone decides: while it is unset the first hint opens, otherwise the second.
// HINT② is active only once the first is open, so its ads lead to the second; with both open, the
// second flag is merely set again.
void QuizScene::openNextHint() {
    if (defaults.loadOpenedNormalHintFlag(quizNumber))
        defaults.doTrueTheUltimateHintFlag(quizNumber);
    else
        defaults.doTrueTheNormalHintFlag(quizNumber);
}

// Shown when neither ad is available. The listener set by pushUltimateHintButton stays in place
// until the screen exits or is destroyed.
void QuizScene::showNetworkError() {
    const float u = Length::unit();
    const Vec2 centre(visibleSize.width / 2, visibleSize.height / 2);
    displayBlackWall();
    addPicture(blackWall, "popup.png", 525, centre);
    Label* message = addLabel(blackWall, "Unable to play video.\nCan you check\nyour internet connection?", Fonts::ui,
                              28, kBlack, centre);
    message->setLineHeight(170 * u);
    const Vec2 closeAt = centre - Vec2(0, 160 * u);
    addButton(blackWall, "button0.png", 250, closeAt,
              [this](Ref* sender, TouchType type) { pushCloseButton(sender, type); });
    addLabel(blackWall, "CLOSE", Fonts::ui, 40, kBlack, closeAt);
}

void QuizScene::onAdLoaded(const std::string& /*name*/) {}

void QuizScene::onAdFailedToLoad(const std::string& /*name*/, const std::string& /*message*/) {}

// Silences the board's music under the ad; either of the two closing events below starts it again.
void QuizScene::onAdWillAppear(const std::string& /*name*/) { audio().pauseBackgroundMusic(); }

void QuizScene::onAdWillDisappear(const std::string& /*name*/) {
    // The video just shown is used up, so the next one is requested while the player is still on
    // this screen.
    AdService::getInstance()->cache(AdNames::rewarded);
    audio().resumeBackgroundMusic();
}

// Resumes the music as onAdWillDisappear does, so it comes back whichever of the two events
// arrives.
void QuizScene::onAdClosed(const std::string& /*name*/) { audio().resumeBackgroundMusic(); }

void QuizScene::onAdLeftApplication(const std::string& /*name*/) {}

// On the video path the hint is recorded here and nowhere else, so a video that ends without this
// event leaves it closed. The flag is written at once, while the popup follows in the next action
// step.
void QuizScene::onAdRewarded(const std::string& /*name*/, const std::string& /*currency*/, double /*amount*/) {
    openNextHint();
    displayHintPopup();
}
