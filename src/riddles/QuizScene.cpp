/*
 * Builds one riddle's screen and runs its answer check. init(n) loads the riddle's record, then
 * lays the picture, statement and two buttons on a scrolling layer, while popups are built on
 * blackWall and stay put when the content scrolls. SOLVE leads either to the answer popup or, for
 * a solved riddle, straight to the explanation; OK checks the text, records a success and shows
 * the result. The screen may also be the ad service's listener, and gives that up on leaving.
 */
#include "riddles/QuizScene.h"

#include <algorithm>
#include <cstdio>

#include "ads/AdNames.h"
#include "data/ConstantsDeal.h"
#include "data/OrrinDefaults.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "frame/Fonts.h"
#include "frame/Length.h"
#include "frame/ModalLayerBlack.h"
#include "frame/PopupParts.h"
#include "riddles/ScrollLayer.h"

using namespace engine;
using PopupParts::addButton;
using PopupParts::addLabel;
using PopupParts::addPicture;

namespace {
constexpr float kContentHeight = 1174;  // units; the scroll content's height
constexpr float kWholeViewDepth = 920;  // units from the top: down to below SOLVE and HINT
constexpr float kStatementRoom = 600;   // units across for the statement
const Color4B kBlack(0, 0, 0, 255);
const Color4B kStatementBlue(49, 115, 150, 255);
const Color4B kCaptionBlue(33, 69, 89, 255);
const char* kTrimmed = "\t\v\r\n";  // not the space

// Flushing after each line makes it appear at once, even when stdout is buffered.
void trace(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
}  // namespace

Scene* QuizScene::createScene(int n) { return sceneWith(QuizScene::create(n)); }

// The ad service holds a plain pointer to this screen. Letting go here covers a screen destroyed
// without onExit, which would otherwise leave events going to a dead object.
QuizScene::~QuizScene() { stopListeningToAds(); }

void QuizScene::onExit() {
    // A popped screen hears no more ad events, even before it is destroyed:
    // the memo board's interstitial comes up in the same step as the pop.
    stopListeningToAds();
    BaseScene::onExit();
}

void QuizScene::stopListeningToAds() {
    AdService* ads = AdService::getInstance();
    // Another screen may have become the listener since, so only this screen's own registration is
    // removed. The check also makes the second call, from the destructor after onExit, do nothing.
    if (ads->listener() == this) ads->removeListener();
}

bool QuizScene::init() { return Layer::init(); }

bool QuizScene::init(int n) {
    if (!BaseScene::init()) return false;
    quizNumber = n;
    // The record must exist before insertQuizStatement reads it. An index outside the tables makes
    // at() throw, so that case does not come back as false.
    quizObject = std::make_unique<QuizObject>(n);
    insertBackgroundImage("background_sister_room.jpg");
    insertBackIcon();
    // Creates scrollLayer, to which the five insert methods after it add their nodes, so it has to
    // come first.
    insertScrollView();
    insertQuizMemo();
    insertQuizIllust();
    insertQuizStatement();
    insertAnswerButton();
    insertHintButton();
    // Asks for the video early, so that it has time to load before the player reaches HINT②.
    AdService::getInstance()->cache(AdNames::rewarded);
    listenToKeys();
    return true;
}

// Turns a depth from the content's top into a y from its bottom: depth 854 becomes 1174 - 854 =
// 320 units. The scale set on scrollLayer comes on top, so callers leave it out.
Vec2 QuizScene::atDepth(float x, float depth) const {
    const float u = Length::unit();
    return Vec2(x, (kContentHeight - depth) * u);
}

void QuizScene::insertScrollView() {
    const float u = Length::unit();
    scrollView = ScrollView::create();
    scrollView->setPosition(visibleOrigin);
    scrollView->setDirection(ScrollView::Direction::Vertical);
    scrollView->setBounceEnabled(true);
    addChild(scrollView);
    scrollLayer = ScrollLayer::create();
    scrollView->addChild(scrollLayer);
    scrollView->setSwallowTouches(false);
    // The riddle screen's content is 1174 units tall with SOLVE and HINT ending 897
    // units down: on a 4:3 screen (853 units tall) they were cut in half by
    // the bottom edge. Where the screen is shorter than kWholeViewDepth, the
    // content is drawn smaller, centred, so that they are wholly on it.
    const float fit = std::min(1.0f, visibleSize.height / (kWholeViewDepth * u));
    // On a screen 853 units tall, fit is 853 / 920, about 0.927. From 920 units upwards it is 1
    // and nothing shrinks.
    scrollLayer->setScale(fit);
    // Half of the width freed by shrinking goes to the left: at 0.927 on a screen 640 units wide,
    // about 23 units on each side.
    scrollLayer->setPosition(visibleSize.width * (1 - fit) / 2, 0);
    // The scroll range has to shrink with the drawing, here to about 1088 units, or the view would
    // scroll past the content's end.
    scrollView->setInnerContainerSize(Size(visibleSize.width, kContentHeight * u * fit));
    scrollView->setContentSize(visibleSize);
    scrollView->setScrollBarPositionFromCorner(Vec2(10 * u, 0));
}

void QuizScene::insertQuizMemo() {
    quizMemo = Sprite::create("memo_expand.png");
    Length::setSpriteOnQuizScene(40, 204, quizMemo, 560);
    scrollLayer->addChild(quizMemo, 1);
}

// The picture has the memo's place, width and z-order, and is added after it so that it is drawn
// on top. Removing it uncovers the memo, on which the explanation is then written.
void QuizScene::insertQuizIllust() {
    // The file number is the zero-based index, one less than the number shown on the board.
    quizIllust = Sprite::create("quiz_image" + std::to_string(quizNumber) + ".png");
    Length::setSpriteOnQuizScene(40, 204, quizIllust, 560);
    scrollLayer->addChild(quizIllust, 1);
}

void QuizScene::insertQuizStatement() {
    Label* statement = addLabel(scrollLayer, quizObject->quizStatement, Fonts::ui, 37, kStatementBlue,
                                atDepth(visibleSize.width / 2, 147), 3);
    // The longest statements are wider than the screen at 37 units: they
    // shrink to the room, still on one line.
    const float u = Length::unit();
    const float room = kStatementRoom * u;
    const float width = statement->getContentSize().width;
    // A statement 750 units wide gets the scale 600 / 750 = 0.8; shorter ones keep their size.
    if (width > room) statement->setScale(room / width);
    // The blue statement sits on the room's dark upper wall: a pale band of
    // paper behind it keeps it readable.
    const float bandWidth = std::min(width, room) + 40 * u;
    const float bandHeight = 62 * u;
    LayerColor* band = LayerColor::create(Color4B(250, 244, 228, 210), bandWidth, bandHeight);
    // The band is placed by its lower left corner, so half its size is taken off the statement's
    // centre. Its width comes from the smaller of text width and room, which is the width actually
    // drawn, plus 20 units on each side.
    band->setPosition(statement->getPositionX() - bandWidth / 2, statement->getPositionY() - bandHeight / 2);
    // Layer 2 puts the band over the memo and picture at 1 and under the statement at 3.
    scrollLayer->addChild(band, 2);
}

void QuizScene::insertAnswerButton() {
    const float u = Length::unit();
    // SOLVE and HINT mirror each other, 135 units to either side of the middle and at the same
    // depth. Moving them lower also concerns kWholeViewDepth, which has to reach below them.
    const Vec2 at = atDepth(visibleSize.width / 2 - 135 * u, 854);
    Button* solve = addButton(scrollLayer, "button0.png", 260, at,
                              [this](Ref* sender, TouchType type) { pushAnswerButton(sender, type); });
    // Lets a drag that starts on the button scroll the content.
    solve->setSwallowTouches(false);
    addLabel(scrollLayer, "SOLVE", Fonts::ui, 40, kCaptionBlue, at);
}

void QuizScene::insertHintButton() {
    const float u = Length::unit();
    const Vec2 at = atDepth(visibleSize.width / 2 + 135 * u, 854);
    Button* hint = addButton(scrollLayer, "button1.png", 260, at,
                             [this](Ref* sender, TouchType type) { pushHintButton(sender, type); });
    hint->setSwallowTouches(false);
    addLabel(scrollLayer, "HINT", Fonts::ui, 40, kCaptionBlue, at);
}

void QuizScene::pushAnswerButton(Ref* /*sender*/, TouchType type) {
    if (type != TouchType::Ended) return;
    soundPushButton();
    // A solved riddle needs no new answer, so SOLVE goes straight to the explanation and neither
    // the record nor the ad count is touched.
    if (defaults.loadTheQuizIsSolved(quizNumber))
        displayAnswerExplain();
    else
        displayAnswerPopup();
}

// The wall has to be put up first, since every part of the popup is added to it. Positions are
// taken from the screen's centre, not through atDepth, because the wall is not part of the
// scrolled content.
void QuizScene::displayAnswerPopup() {
    const float u = Length::unit();
    const Vec2 centre(visibleSize.width / 2, visibleSize.height / 2);
    displayBlackWall();
    addPicture(blackWall, "popup.png", 525, centre);
    addLabel(blackWall, "Enter your answer.", Fonts::ui, 34, kBlack, centre + Vec2(0, 100 * u));

    answerEditBox = EditBox::create(Size(365 * u, 85 * u), "answer_input_new.png");
    answerEditBox->setPosition(centre);
    answerEditBox->setFont(Fonts::answer, static_cast<int>(34 * u));
    answerEditBox->setFontColor(kBlack);
    answerEditBox->setPlaceHolder("Enter your answer.");
    answerEditBox->setPlaceholderFont(Fonts::ui, static_cast<int>(30 * u));
    answerEditBox->setPlaceholderFontColor(Color4B(255, 255, 255, 127));
    answerEditBox->setInputMode(EditBox::InputMode::SingleLine);
    answerEditBox->setDelegate(this);
    blackWall->addChild(answerEditBox);

    const Vec2 okAt = centre - Vec2(0, 160 * u);
    addButton(blackWall, "button0.png", 220, okAt, [this](Ref* sender, TouchType type) { pushOkButton(sender, type); });
    addLabel(blackWall, "OK", Fonts::ui, 40, kBlack, okAt);
    addButton(blackWall, "close.png", 85, centre + Vec2(240 * u, 250 * u),
              [this](Ref* sender, TouchType type) { pushCloseButton(sender, type); });
}

void QuizScene::editBoxEditingDidBegin(EditBox* /*box*/) { trace("editBoxEditingDidBegin"); }

void QuizScene::editBoxEditingDidEnd(EditBox* /*box*/) { trace("editBoxEditingDidEnd"); }

void QuizScene::editBoxTextChanged(EditBox* box, const std::string& text) {
    trace("text change");
    trace(box->getText());
    trace(text);
}

void QuizScene::editBoxReturn(EditBox* /*box*/) { trace("editBoxReturn"); }

void QuizScene::pushOkButton(Ref* /*sender*/, TouchType type) {
    if (type != TouchType::Ended) return;
    // The OK button and the box are on the same wall, so the box is alive here.
    const std::string typed = answerEditBox->getText();
    // An empty box is not a wrong answer: there is no sound and the popup stays open for typing.
    if (typed.empty()) return;
    // Only tabs and line breaks are given to trim, so spaces in the answer still reach the check.
    const std::string answer = trim(typed, kTrimmed);
    if (OrrinDefaults::checkAnswerCorrect(quizNumber, answer)) {
        soundQuizCorrect();
        defaults.doTrueTheQuizIsSolved(quizNumber);
        // SelectScene::onEnter reads this count and tries an interstitial once it is 3 or more.
        defaults.countupIndication();
        // The explanation goes into the content behind the popup, so it is already there when the
        // player closes "Correct!".
        displayAnswerExplain();
        displayCorrectPopup();
    } else {
        soundQuizIncorrect();
        displayIncorrectPopup();
    }
}

// Can be called repeatedly: the picture is removed only while it exists, and an existing label
// ends the call. This matters because both a correct answer and every later SOLVE come here.
void QuizScene::displayAnswerExplain() {
    if (quizIllust) {
        scrollLayer->removeChild(quizIllust, true);
        // The removed sprite must not be reached through this pointer again; null also marks the
        // picture as gone for the next call.
        quizIllust = nullptr;
    }
    if (answerExplainLabel) return;
    const float u = Length::unit();
    answerExplainLabel = PopupParts::makeLabel(ConstantsDeal::answerExplainList.at(quizNumber), Fonts::explanation, 32,
                                               kStatementBlue, 450, TextHAlignment::Left, TextVAlignment::Top);
    answerExplainLabel->setLineHeight(175 * u);
    // Anchored at the middle of its top edge, the text starts at depth 330 and grows downwards,
    // however many lines it has.
    answerExplainLabel->setAnchorPoint(Vec2(0.5f, 1));
    answerExplainLabel->setPosition(atDepth(visibleSize.width / 2, 330));
    scrollLayer->addChild(answerExplainLabel, 3);
}

// Both results share this layout and differ only in title and in the size of the CLOSE caption.
// Nothing is recorded here; pushOkButton has done that before.
void QuizScene::displayResultPopup(const std::string& title, float closeCaptionSize) {
    const float u = Length::unit();
    const Vec2 centre(visibleSize.width / 2, visibleSize.height / 2);
    displayBlackWall();
    addPicture(blackWall, "popup.png", 525, centre);
    addLabel(blackWall, title, Fonts::ui, 50, kBlack, centre);
    const Vec2 closeAt = centre - Vec2(0, 160 * u);
    addButton(blackWall, "button0.png", 220, closeAt,
              [this](Ref* sender, TouchType type) { pushCloseButton(sender, type); });
    addLabel(blackWall, "CLOSE", Fonts::ui, closeCaptionSize, kBlack, closeAt);
}

void QuizScene::displayCorrectPopup() { displayResultPopup("Correct!", 40); }

void QuizScene::displayIncorrectPopup() { displayResultPopup("That's incorrect.", 35); }
