// The stage: its set-up, the text window, the four friends with the speaker
// highlight, and the skip controls.
#include "story/StoryBaseScene.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "frame/Fonts.h"
#include "frame/Length.h"
#include "story/LabelRPG.h"

using namespace engine;

namespace {
const char* kFlashTimer = "triangleFlash";
const Color4B kSkipPlate(236, 232, 222, 215);  // behind the SKIP caption
constexpr float kStoryLineSpacing = 37.5f;     // units between two lines of the text window

// One friend's place on the stage, in units; y from the middle of the screen.
struct CharaPlace {
    const char* lit;
    const char* dimmed;
    float width;
    float x;
    float y;
    float yShort;  // when H / W <= 1.61
    // Width while the friend talks, 5% more than the normal one: 400 becomes 420, 350 becomes
    // 367.5 and 480 becomes 504.
    float speakingWidth;
};
// On short screens only the two upper friends, Natsumi and Momiji, move: each comes down by 80
// units (230 to 150, 170 to 90). The lower two stay at -250.
constexpr CharaPlace kSakurako{"sakurako_on.png", "sakurako_off.png", 400, 500, -250, -250, 420};
constexpr CharaPlace kNatsumi{"natsumi_on.png", "natsumi_off.png", 400, 470, 230, 150, 420};
constexpr CharaPlace kMomiji{"momiji_on.png", "momiji_off.png", 350, 170, 170, 90, 367.5f};
constexpr CharaPlace kFubuki{"fubuki_on.png", "fubuki_off.png", 480, 160, -250, -250, 504};

// Matches three exact portrait frame sizes; any other size, or the same one turned sideways,
// counts as not notched.
bool isNotchedFrame() {
    const Size frame = Director::getInstance()->getOpenGLView()->getFrameSize();
    return (frame.width == 1125 && frame.height == 2436) || (frame.width == 828 && frame.height == 1792) ||
           (frame.width == 1242 && frame.height == 2688);
}
}  // namespace

StoryBaseScene::~StoryBaseScene() = default;

// Works before BaseScene::init() has run, so it takes the size from the Director and not from the
// visibleSize member.
bool StoryBaseScene::init() {
    hideFooter();
    const Size visible = Director::getInstance()->getVisibleSize();
    const float u = visible.width / 640;
    // The top edge of the text window, from which the frame and the label are both placed. A 640 x
    // 1136 screen has a ratio of 1.775 and gets 250; a 768 x 1024 one has 1.33 and a unit of 1.2,
    // and gets 200 * 1.2 = 240.
    textAreaTop = (static_cast<double>(visible.height / visible.width) <= 1.61 ? 200 : 250) * u;
    return BaseScene::init();
}

bool StoryBaseScene::isShortScreen() const {
    return static_cast<double>(visibleSize.height / visibleSize.width) <= 1.61;
}

// Call it after init(), since the window is placed by textAreaTop and visibleSize. The marker must
// be made before its flash starts, because the timer uses triangleImage without a check.
void StoryBaseScene::prepareStory() {
    auto* listener = EventListenerTouchOneByOne::create();
    // The touch is left for other listeners too, so reading on does not block the controls lying
    // over the stage.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    // On a desktop Space, Return and the Right arrow read on, as a touch does.
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode key, Event* event) {
        if (key != KeyCode::Space && key != KeyCode::Enter && key != KeyCode::Right) return;
        // The key press is passed on as a touch in the middle of the screen. This touch lives only
        // until the handler returns, so onTouchBegan() must not keep the pointer.
        Touch touch(0, visibleOrigin + Vec2(visibleSize.width / 2, visibleSize.height / 2));
        onTouchBegan(&touch, event);
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    insertTextAreaGrd();
    insertNobelLabel();
    insertTriagnle();
    startTriagnleFlash();
}

void StoryBaseScene::insertTextAreaGrd() {
    const float u = Length::unit();
    Sprite* frame = Sprite::create("text_frame2.png");
    frame->setScale(1000 * u / frame->getContentSize().width);
    // Anchored at its top edge, so the frame hangs down from textAreaTop whatever the height of
    // the picture.
    frame->setAnchorPoint(Vec2(0.5f, 1));
    frame->setPosition(visibleOrigin.x + visibleSize.width / 2, textAreaTop);
    addChild(frame, 4);
    textAreaImage = frame;
}

void StoryBaseScene::insertNobelLabel() {
    const float u = Length::unit();
    // The limit is 1.6 here but 1.61 in isShortScreen() and init(): a screen with a ratio of 1.605
    // gets the lower window and lowered friends, yet keeps the 30-unit text.
    const bool small = static_cast<double>(visibleSize.height / visibleSize.width) <= 1.6;
    nobelLabel = LabelRPG::createWithTTF(TTFConfig{Fonts::ui, (small ? 25 : 30) * u}, "", TextHAlignment::Left, 0);
    // The story window gives 160 font-texture pixels of line spacing, which is 37.5 units
    // on a 1080 x 1920 screen (content scale 64/15) but twice that at 432 x
    // 768, where the fourth line fell off the screen: 37.5 units everywhere.
    nobelLabel->setLineHeight(Length::lineHeightOnScreen(kStoryLineSpacing));
    nobelLabel->setDimensions(600 * u, 0);
    nobelLabel->setColor(Color3B::black());
    // The top left corner is the fixed point, 20 units in from the window's edges, so added lines
    // grow downwards while a line is typed.
    nobelLabel->setAnchorPoint(Vec2(0, 1));
    nobelLabel->setPosition(visibleOrigin.x + 20 * u, textAreaTop - 20 * u);
    addChild(nobelLabel, 4);
}

void StoryBaseScene::insertTriagnle() {
    const float u = Length::unit();
    const float m = 25 * u;
    Sprite* marker = Sprite::create("triangle.png");
    marker->setScale(32 * u / marker->getContentSize().width);
    marker->setAnchorPoint(Vec2(1, 0));
    // The marker's bottom right corner sits 25 units from the right and bottom edges; on a notched
    // frame it is raised to 55 units.
    marker->setPosition(visibleOrigin.x + visibleSize.width - m, isNotchedFrame() ? m + 30 * u : m);
    addChild(marker, 5);
    triangleImage = marker;
}

void StoryBaseScene::startTriagnleFlash() {
    schedule(
        [this](float) {
            // While a line is typed or an animation holds the stage, each tick forces the marker
            // off. Otherwise it toggles every 0.6 s, a full blink of 1.2 s, and the first tick
            // after the line ends shows it.
            if ((nobelLabel && nobelLabel->isRunning) || isAnimating)
                triangleImage->setVisible(false);
            else
                triangleImage->setVisible(!triangleImage->isVisible());
        },
        0.6f, kFlashTimer);
}

void StoryBaseScene::hideNextMarker() {
    if (triangleImage) triangleImage->setVisible(false);
}

// Until isAnimating is cleared, the flash timer keeps the marker hidden; hiding it here as well
// saves waiting for the next tick.
void StoryBaseScene::lockAnimation() {
    isAnimating = true;
    hideNextMarker();
}

void StoryBaseScene::outputNobelText(std::string text, int highlightStart, int highlightCount) {
    // The marker waits for the line: hidden from its first letter, not only
    // from the blink timer's next tick.
    hideNextMarker();
    nobelText = text;
    findWhoIsTalk(nobelText);
    // At 0.05 s a character, a line of 40 characters takes about 2 s to type.
    nobelLabel->setStringWithRunText(nobelText, 0.05f, highlightStart, highlightCount);
}

// Looks for a name followed by a closing bracket, as in "Natsumi) Look here". The tags are tried
// in table order, not in the order of the text, so a line holding both "Natsumi)" and "Sakurako)"
// goes to Sakurako. A line without a tag leaves the stage as it is.
void StoryBaseScene::findWhoIsTalk(std::string text) {
    static const std::pair<const char*, Speaker> kTags[] = {{"Sakurako)", Speaker::Sakurako},
                                                            {"Natsumi)", Speaker::Natsumi},
                                                            {"Momiji)", Speaker::Momiji},
                                                            {"Fubuki)", Speaker::Fubuki}};
    for (const auto& [tag, speaker] : kTags) {
        const size_t at = text.find(tag);
        if (at != std::string::npos && at < 1000) {
            highlight(speaker);
            return;
        }
    }
}

void StoryBaseScene::talkMomiji() { highlight(Speaker::Momiji); }

// Puts up all four friends afresh, the speaker lit and the others dimmed, even if some were not on
// stage. Since the pictures are new, the last speaker is back at normal width without being reset.
void StoryBaseScene::highlight(Speaker speaker) {
    const float u = Length::unit();
    Node* talking = nullptr;
    float speakingWidth = 0;
    switch (speaker) {
        case Speaker::Sakurako:
            displayNatsumi(false);
            displayMomoji(false);
            displayFubuki(false);
            displaySakurako(true);
            // Read only after the display calls: displayChara() replaces the picture in the slot,
            // so a pointer taken earlier would be the removed one.
            talking = sakurakoChara;
            speakingWidth = kSakurako.speakingWidth;
            break;
        case Speaker::Natsumi:
            displayNatsumi(true);
            displayMomoji(false);
            displayFubuki(false);
            displaySakurako(false);
            talking = natsumiChara;
            speakingWidth = kNatsumi.speakingWidth;
            break;
        case Speaker::Momiji:
            displayNatsumi(false);
            displayMomoji(true);
            displayFubuki(false);
            displaySakurako(false);
            talking = momijiChara;
            speakingWidth = kMomiji.speakingWidth;
            break;
        case Speaker::Fubuki:
            displayNatsumi(false);
            displayMomoji(false);
            displayFubuki(true);
            displaySakurako(false);
            talking = fubukiChara;
            speakingWidth = kFubuki.speakingWidth;
            break;
    }
    // The scale comes from the picture's own width, so it replaces the normal scale set by
    // displayChara() and does not add to it.
    talking->setScale(speakingWidth * u / talking->getContentSize().width);
}

// slot is a reference to the friend's member: the old picture leaves the stage first and the new
// one takes its place, so repeated calls do not pile up pictures.
void StoryBaseScene::displayChara(Node*& slot, const char* file, float width, float x, float y) {
    removePicture(slot);
    // Every script puts the friends up before their first line; should a line
    // come earlier, the layer is made here rather than drawing on nothing.
    coverCharaLayer();
    const float u = Length::unit();
    Sprite* picture = Sprite::create(file);
    picture->setScale(width * u / picture->getContentSize().width);
    // The position is relative to charaLayer, which already sits at visibleOrigin.x, so the origin
    // is not added again. With a unit of 1.5 and a height of 1600, Fubuki stands at x = 240 and y
    // = 800 - 375 = 425.
    picture->setPosition(x * u, visibleSize.height / 2 + y * u);
    charaLayer->addChild(picture, 0);
    slot = picture;
}

void StoryBaseScene::displaySakurako(bool lit) {
    const CharaPlace& p = kSakurako;
    displayChara(sakurakoChara, lit ? p.lit : p.dimmed, p.width, p.x, isShortScreen() ? p.yShort : p.y);
}

void StoryBaseScene::displayNatsumi(bool lit) {
    const CharaPlace& p = kNatsumi;
    displayChara(natsumiChara, lit ? p.lit : p.dimmed, p.width, p.x, isShortScreen() ? p.yShort : p.y);
}

void StoryBaseScene::displayMomoji(bool lit) {
    const CharaPlace& p = kMomiji;
    displayChara(momijiChara, lit ? p.lit : p.dimmed, p.width, p.x, isShortScreen() ? p.yShort : p.y);
}

void StoryBaseScene::displayFubuki(bool lit) {
    const CharaPlace& p = kFubuki;
    displayChara(fubukiChara, lit ? p.lit : p.dimmed, p.width, p.x, isShortScreen() ? p.yShort : p.y);
}

void StoryBaseScene::displayAllChara(bool lit) {
    insertBgImageByEnum(ConstantsDeal::aoiRoom);
    coverCharaLayer();
    displayNatsumi(lit);
    displayMomoji(lit);
    displayFubuki(lit);
    displaySakurako(lit);
}

// Makes the fully transparent layer that holds the friends, once; later calls keep the existing
// one, so callers need not check for it.
void StoryBaseScene::coverCharaLayer() {
    if (charaLayer) return;
    LayerColor* layer = LayerColor::create(Color4B(0, 0, 0, 0), visibleSize.width, visibleSize.height);
    layer->setPosition(visibleOrigin.x, 0);
    addChild(layer, 1);
    charaLayer = layer;
}

// Only the pictures go. charaLayer stays and takes the friends again at the next displayChara().
void StoryBaseScene::removeAllChara() {
    removePicture(sakurakoChara);
    removePicture(natsumiChara);
    removePicture(momijiChara);
    removePicture(fubukiChara);
}

// Meant for a line that has finished typing: a typing timer still running would set its text again
// at the next tick.
void StoryBaseScene::deleteLabelText() { nobelLabel->setString(""); }

void StoryBaseScene::insertSkipLabel() {
    const float u = Length::unit();
    Label* label = Label::createWithTTF("SKIP", Fonts::ui, 35 * u);
    label->setColor(Color3B::black());
    Length::setLabelByNordo(visibleSize.width - 70 * u, 50 * u + Length::getSafeAreaMargin(), label);
    // Black on the chapters' dark pictures is about 1.1:1; a light plate
    // behind the caption keeps its colour and makes it readable (over 10:1).
    const Size text = label->getContentSize();
    const Size plate(text.width + 28 * u, text.height + 8 * u);
    LayerColor* back = LayerColor::create(kSkipPlate, plate.width, plate.height);
    back->setPosition(label->getPositionX() - plate.width / 2, label->getPositionY() - plate.height / 2);
    // Both have the same z, so the plate goes in first to lie under the caption.
    addChild(back, 5);
    addChild(label, 5);
}

void StoryBaseScene::insertSkipButton() {
    const float u = Length::unit();
    Button* button = Button::create("back_button.png", "back_button.png");
    button->setSwallowTouches(false);
    // The button is invisible and only catches the touch; what the player sees is the caption from
    // insertSkipLabel().
    button->setOpacity(0);
    // The same point as in insertSkipLabel(); move both together, or the caption and its touch
    // area come apart.
    Length::setButtonByNordoAnchorCenter(visibleSize.width - 70 * u, 50 * u + Length::getSafeAreaMargin(), button, 130);
    // The touch type is not looked at, so the first event the button reports already starts the
    // skip.
    button->addTouchEventListener([this](Ref*, TouchType) { pushSkipButton(); });
    addChild(button, 6);
}

void StoryBaseScene::pushSkipButton() {
    isSkipped = true;
    // Beyond the last step of the chapter scripts, the longest of which has 108. It is set before
    // the call below so that the handler already sees the skip.
    storyStep = 999;
    // Goes through the scene's own touch handler, so overrides of onTouchBegan() must accept null
    // for both the touch and the event.
    onTouchBegan(nullptr, nullptr);
}
