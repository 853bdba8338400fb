/*
 * Drives an input box, scroll views and a button with taps, drags and wheel turns on a running
 * scene, and checks the text, positions and callbacks that result. Touches go through the
 * fixture's down, move, up and tap, wheel turns through the event dispatcher, and time is advanced
 * where a view has to settle. Scrolling is read from the inner container's y: for a view 320 high
 * with content 1000 high it is -680 at the top and 0 at the bottom.
 */
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// Each callback adds a line to one list, so a test can check the order of the calls as well as
// their number.
class Recorder : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { log.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { log.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { log.push_back("text " + text); }
    void editBoxReturn(EditBox*) override { log.push_back("return"); }
    std::vector<std::string> log;
};

class Widgets : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    Scene* scene = nullptr;
};
}  // namespace

TEST_F(Widgets, AnInputBoxTakesTextWhileFocused) {
    Recorder recorder;
    EditBox* box = EditBox::create(Size(100, 24), "answer_input_new.png", 40);
    ASSERT_NE(box, nullptr);
    box->setFont("fonts/font_1_honokamin.ttf", 9);
    box->setPlaceHolder("Enter your answer.");
    box->setDelegate(&recorder);
    box->setPosition(240, 160);
    scene->addChild(box);

    // The text calls name no box: they go to the one being edited, and with none the text is
    // dropped, so it must not turn up in the log below.
    EditBox::insertText("ignored");  // nothing is focused yet
    tap(Vec2(240, 160));
    EXPECT_TRUE(box->isEditing());
    EditBox::insertText("wat");
    // The tab is taken in like a letter and then removed by the backspace. Each change reports the
    // whole text, not the piece that was typed.
    EditBox::insertText("ch\t");
    EditBox::deleteBackward();
    EditBox::pressReturn();
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->getText(), "watch");
    EXPECT_EQ(recorder.log,
              (std::vector<std::string>{"begin", "text wat", "text watch\t", "text watch", "end", "return"}));

    // Emptying the log lets the second visit be judged alone: focus lost to a tap reports an end
    // but no return, and unchanged text is not reported.
    recorder.log.clear();
    tap(Vec2(240, 160));
    tap(Vec2(240, 300));  // a tap elsewhere ends editing
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(Widgets, AScrollViewStartsAtTheTopAndSpringsBackFromAnEnd) {
    ScrollView* view = ScrollView::create();
    view->setDirection(ScrollView::Direction::Vertical);
    view->setBounceEnabled(true);
    view->setPosition(150, 0);
    view->setContentSize(Size(180, 320));
    view->setInnerContainerSize(Size(180, 1000));
    scene->addChild(view);
    Node* inner = view->getInnerContainer();
    // The content's top edge meets the view's top edge when the container sits at view height
    // minus content height, -680 here.
    EXPECT_FLOAT_EQ(inner->getPositionY(), 320 - 1000);  // the top of the content is shown

    down(Vec2(240, 100));
    // The finger climbs 100 units in ten moves with a frame after each; the content follows it
    // upwards, so y grows.
    for (int i = 1; i <= 10; ++i) {
        move(Vec2(240, 100 + i * 10));
        frames(1);
    }
    up(Vec2(240, 200));
    EXPECT_GT(inner->getPositionY(), 320 - 1000);  // scrolled towards the bottom
    // Any movement left after the finger lifts has 2 s to run out, so it cannot disturb the second
    // drag.
    advance(2.0f);
    EXPECT_FALSE(view->isScrolling());

    // Dragged down past the top, it returns to the top.
    view->jumpToTop();
    down(Vec2(240, 200));
    move(Vec2(240, 150));
    move(Vec2(240, 100));
    // The content follows the finger down beyond -680, which the bounce allows as long as the
    // finger holds it.
    EXPECT_LT(inner->getPositionY(), 320 - 1000);
    up(Vec2(240, 100));
    advance(2.0f);
    EXPECT_NEAR(inner->getPositionY(), 320 - 1000, 0.1);
}

TEST_F(Widgets, ButtonsScrolledOutOfTheViewTakeNoTouches) {
    ScrollView* view = ScrollView::create();
    view->setPosition(150, 100);
    view->setContentSize(Size(180, 100));
    view->setInnerContainerSize(Size(180, 400));
    scene->addChild(view);
    Button* hidden = Button::create("button0.png", "button0.png");
    // The view shows the top 100 of 400 units, so the container sits at -300 and a button at 20 is
    // 280 below the view's lower edge.
    hidden->setPosition(90, 20);  // near the content's bottom: below the view
    view->addChild(hidden);
    int presses = 0;
    hidden->addTouchEventListener(
        [&](Ref*, Widget::TouchEventType t) { presses += t == Widget::TouchEventType::Ended; });
    // The tap is aimed at the button's true place in the world, so only the view's clipping can
    // keep the press away. The place is worked out again after the jump, because the container has
    // moved by then.
    tap(view->getInnerContainer()->convertToWorldSpace(Vec2(90, 20)));
    EXPECT_EQ(presses, 0);
    view->jumpToBottom();
    tap(view->getInnerContainer()->convertToWorldSpace(Vec2(90, 20)));
    EXPECT_EQ(presses, 1);
}

TEST_F(Widgets, TheWheelScrollsAViewWithinItsEndsAndBouncesBack) {
    ScrollView* view = ScrollView::create();
    view->setBounceEnabled(true);
    view->setPosition(150, 0);
    view->setContentSize(Size(180, 320));
    view->setInnerContainerSize(Size(180, 1000));
    scene->addChild(view);
    Node* inner = view->getInnerContainer();
    const float top = 320 - 1000;
    EventDispatcher* input = Director::getInstance()->getEventDispatcher();

    input->mouseScrolled(Vec2(240, 160), Vec2(0, -2));  // turned towards the player: further down
    // One wheel step moves the content by 32 units, so two steps lead from -680 to -616.
    EXPECT_FLOAT_EQ(inner->getPositionY(), top + 2 * 32);
    input->mouseScrolled(Vec2(20, 160), Vec2(0, -2));  // beside the view: nothing
    EXPECT_FLOAT_EQ(inner->getPositionY(), top + 2 * 32);
    input->mouseScrolled(Vec2(240, 160), Vec2(0, 0.5f));  // a touchpad's half step back
    // Half a step back is 16 units, from -616 to -632, which is 1.5 steps below the top position.
    EXPECT_FLOAT_EQ(inner->getPositionY(), top + 1.5f * 32);

    // Past the top it gives way as a drag does, then springs back.
    input->mouseScrolled(Vec2(240, 160), Vec2(0, 3));
    input->mouseScrolled(Vec2(240, 160), Vec2(0, 3));
    EXPECT_LT(inner->getPositionY(), top);
    // The two turns add up to 6 steps or 192 units; the view may pass -680 but has to stay above
    // -872.
    EXPECT_GT(inner->getPositionY(), top - 2 * 3 * 32);
    advance(2.0f);
    EXPECT_NEAR(inner->getPositionY(), top, 0.1);

    // Without bounce the ends hold.
    view->setBounceEnabled(false);
    input->mouseScrolled(Vec2(240, 160), Vec2(0, 3));
    // The same turn that overshot before now stops exactly at the end.
    EXPECT_FLOAT_EQ(inner->getPositionY(), top);
    input->mouseScrolled(Vec2(240, 160), Vec2(0, -100));
    // A hundred steps would be 3200 units, far more than the content has, so the position is held
    // at 0, the bottom.
    EXPECT_FLOAT_EQ(inner->getPositionY(), 0);
}

TEST_F(Widgets, AWallThatTakesTheTouchesTakesTheWheelToo) {
    ScrollView* view = ScrollView::create();
    view->setPosition(150, 0);
    view->setContentSize(Size(180, 320));
    view->setInnerContainerSize(Size(180, 1000));
    scene->addChild(view);
    LayerColor* wall = LayerColor::create(Color4B(0, 0, 0, 127));
    // Order 5 puts the wall in front of the view, so its listener is asked first.
    scene->addChild(wall, 5);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims each touch wherever it lands, and with swallowing on nothing behind
    // the wall gets it. The wheel is expected to follow the same rule though the wall has no wheel
    // handler.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, wall);

    const float before = view->getInnerContainer()->getPositionY();
    Director::getInstance()->getEventDispatcher()->mouseScrolled(Vec2(240, 160), Vec2(0, -2));
    EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionY(), before);
    // The listener is tied to the wall and stops with it, so the same wheel turn now reaches the
    // view.
    wall->removeFromParent();
    Director::getInstance()->getEventDispatcher()->mouseScrolled(Vec2(240, 160), Vec2(0, -2));
    EXPECT_GT(view->getInnerContainer()->getPositionY(), before);
}
