// The foot of the memo board: the arrow and the next-story button, active
// once every open riddle is solved.
#include "data/OrrinDefaults.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "frame/Length.h"
#include "frame/ModalLayerBlack.h"
#include "memo_board/BoardPopup.h"
#include "memo_board/SelectScene.h"
#include "riddles/ScrollLayer.h"

using namespace engine;

// insertMemo calls this for the last memo only, so i is the index of the lowest memo and d is its
// distance from the top of the content. The content layer counts y upwards from its bottom edge,
// which is why depths are subtracted from the full height.
void SelectScene::insertToNextStoryArrow(int i) {
    const float u = visibleSize.width / 640;
    const float height = Length::loadScrollViewHeight();
    const float d = Length::calculateMemoPoint(i).y;
    arrow = Sprite::create("arrow_to_nextstory.png");
    // Scaling by wanted width over picture width draws the arrow 170 units wide whatever the
    // file's size: with u = 2 and a picture 100 wide the factor is 3.4, giving 340.
    arrow->setScale(170 * u / arrow->getContentSize().width);
    // The anchor is the top left corner, so the arrow spans 235 to 405 units across and is centred
    // on 320, the middle of the 640-unit width.
    arrow->setAnchorPoint(Vec2(0, 1));
    arrow->setPosition(235 * u, height - (d + 215 * u));
    contentLayer->addChild(arrow, 1);
}

void SelectScene::insertNextStoryButton(int i) {
    const float u = visibleSize.width / 640;
    const float height = Length::loadScrollViewHeight();
    const float d = Length::calculateMemoPoint(i).y;

    Button* button = nullptr;
    // The choice is made once, while the grid is built. A riddle solved later changes the button
    // only because onEnter builds the grid again.
    if (defaults.checkStageAllQuizSolved()) {
        button = Button::create("button2.png", "button2.png");
        button->addTouchEventListener([this](Ref* sender, TouchType type) { pushNextStoryOnButton(sender, type); });
    } else {
        button = Button::create("storylistbutton_off.png", "storylistbutton_off.png");
        button->addTouchEventListener([this](Ref* sender, TouchType type) { pushNextStoryOffButton(sender, type); });
    }
    // The button lets touches through, so a drag that starts on it can still scroll the board.
    button->setSwallowTouches(false);
    button->setScale(560 * u / button->getContentSize().width);
    button->setAnchorPoint(Vec2(0.5f, 0.5f));
    const Vec2 centre(visibleSize.width / 2, height - (d + 320 * u));
    button->setPosition(centre);
    contentLayer->addChild(button, 1);

    Label* caption = boardText("NEXT STORY", 40 * u);
    caption->setPosition(centre);
    contentLayer->addChild(caption, 1);
}

void SelectScene::pushNextStoryOnButton(Ref* /*sender*/, TouchType type) {
    if (type == TouchType::Ended) moveStorySceneByUnlockNum();
}

void SelectScene::pushNextStoryOffButton(Ref* /*sender*/, TouchType type) {
    if (type != TouchType::Ended) return;
    soundPushButton();
    displayCannotGoStoryPopup();
}

// The popup is built on blackWall, so displayBlackWall has to run before BoardPopup is given that
// pointer.
void SelectScene::displayCannotGoStoryPopup() {
    displayBlackWall();
    BoardPopup popup(blackWall, visibleSize);
    const float u = visibleSize.width / 640;
    popup.picture("popup.png", 525, 0);
    Label* message = popup.text("If you solve all the puzzles,\nyou can proceed to the next story.", 25, 0);
    message->setLineHeight(220 * u);
    popup.button("OK", 40, 250, -160, [this](Ref* sender, TouchType type) { pushCloseButton(sender, type); });
}
