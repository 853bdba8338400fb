// The memo board's prompts after a chapter opened a new block: the
// questionnaire, the request to rate the app, and the thank-you.
#include "data/ConstantsDeal.h"
#include "data/OrrinDefaults.h"
#include "engine/platform/Application.h"
#include "engine/platform/OpenLink.h"
#include "engine/scene/Label.h"
#include "engine/time/Action.h"
#include "frame/ModalLayerBlack.h"
#include "memo_board/BoardPopup.h"
#include "memo_board/SelectScene.h"

using namespace engine;

namespace {
// These values travel as button tags: the show methods pass them to popup.button, and the shared
// handlers get them back through tagOf. None may be -1, which tagOf returns when there is no tag
// to read.
enum AnketoAnswer { interesting = 0, notInteresting = 1, later = 2 };
enum ReviewAnswer { reviewOk = 0, reviewNo = 1 };
constexpr float kThanksDelaySeconds = 1.0f;

// The cast gives null for a null sender as well as for one that is not a Node. The resulting -1
// matches no answer, so the handlers' switches fall through to default and do nothing.
int tagOf(Ref* sender) {
    auto* node = dynamic_cast<Node*>(sender);
    return node ? node->getTag() : -1;
}

void openStorePage() {
    // Tests run without an application object; the link opens the same way.
    if (Application* app = Application::getInstance())
        app->openURL(ConstantsDeal::STORE_URL);
    else
        openLink(ConstantsDeal::STORE_URL);
}
}  // namespace

// onEnter calls this after clearing the display flag, so leaving the popup by any button does not
// bring it back on the next entry by itself.
void SelectScene::showAnketo() {
    displayBlackWall();
    BoardPopup popup(blackWall, visibleSize);
    const float u = visibleSize.width / 640;
    auto handler = [this](Ref* sender, TouchType type) { pushAnketoBtn(sender, type); };
    popup.picture("popup.png", 525, 0);
    popup.text("Please tell us\nyour impression of the app.", 30, 140)->setLineHeight(170 * u);
    popup.button("interesting", 24, 230, 35, handler, interesting);
    popup.button("not interesting", 24, 230, -65, handler, notInteresting);
    popup.button("later", 24, 230, -165, handler, later);
}

void SelectScene::pushAnketoBtn(Ref* sender, TouchType type) {
    if (type != TouchType::Ended) return;
    soundPushButton();
    switch (tagOf(sender)) {
        case interesting:
            // The done flag is set before the rating request appears, so this answer ends the
            // questionnaire for good, even if the player then says NO to rating.
            defaults.doTrueDoneReviewFlag();
            showReviewPromoteChoice();
            break;
        case notInteresting:
            defaults.doTrueDoneReviewFlag();
            removeBlackLayer();
            break;
        // The done flag stays unset here, so the questionnaire can come back once the display flag
        // is set again.
        case later: removeBlackLayer(); break;
        default: break;
    }
}

// Both buttons share one handler and differ only by tag, as in showAnketo.
void SelectScene::showReviewPromoteChoice() {
    displayBlackWall();
    BoardPopup popup(blackWall, visibleSize);
    const float u = visibleSize.width / 640;
    auto handler = [this](Ref* sender, TouchType type) { pushReviewBtn(sender, type); };
    popup.picture("popup.png", 525, 0);
    popup.text("If you love our app,\nplease take a moment to rate it.", 28, 130)->setLineHeight(180 * u);
    popup.button("OK", 31, 220, 0, handler, reviewOk);
    popup.button("NO", 31, 220, -115, handler, reviewNo);
}

void SelectScene::pushReviewBtn(Ref* sender, TouchType type) {
    if (type != TouchType::Ended) return;
    soundPushButton();
    // The request's buttons act once: OK again while its thank-you is on
    // the way does nothing, and NO then closes the request without it.
    switch (tagOf(sender)) {
        case reviewOk:
            // Returning here skips both the store page and a second delayed call, so one OK leads
            // to one thank-you.
            if (thanksPending) return;
            thanksPending = true;
            openStorePage();
            // NO does not cancel this action, it only clears thanksPending. The callback therefore
            // has to check the flag when it runs: OK at 0 s and NO at 0.5 s means that at 1 s the
            // callback finds false and shows nothing.
            runAction(Sequence::create(DelayTime::create(kThanksDelaySeconds), CallFunc::create([this]() {
                                           if (!thanksPending) return;  // NO closed the request meanwhile
                                           thanksPending = false;
                                           showThanksReview();
                                       })));
            break;
        case reviewNo:
            // Clearing the flag before the wall goes is what tells the delayed call that its
            // request is gone.
            thanksPending = false;
            removeBlackLayer();
            break;
        default: break;
    }
}

// Reached only from the delayed call in pushReviewBtn, when the request is still waiting. Its OK
// goes through pushCloseButton and records nothing, since the done flag was already set by the
// questionnaire.
void SelectScene::showThanksReview() {
    displayBlackWall();
    BoardPopup popup(blackWall, visibleSize);
    popup.picture("popup.png", 525, 0);
    popup.text("Thank you for your cooperation", 30, 0);
    popup.button("OK", 40, 250, -160, [this](Ref* sender, TouchType type) { pushCloseButton(sender, type); });
}
