/*
 * Sends touches to one button in the middle of a running scene and checks the events its listener
 * receives. Every press begins with Began and finishes with either Ended or Canceled, decided by
 * where the finger lifts and not by where it has been. The other tests cover switching the button
 * off, passing touches to the node below, and removing the button from inside its own handler.
 */
#include "engine/ui/Button.h"

#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/EngineFixture.h"

using namespace engine;
using Type = Widget::TouchEventType;

namespace {
class ButtonTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        button = Button::create("button0.png", "button0.png");
        ASSERT_NE(button, nullptr);
        button->setPosition(240, 160);
        button->addTouchEventListener([this](Ref*, Type type) { events.push_back(type); });
        scene->addChild(button);
    }
    Vec2 centre() const { return Vec2(240, 160); }
    // Two full heights above the centre. The button reaches only half a height from it, so this
    // point is clear of it whatever the picture's size.
    Vec2 outside() const { return Vec2(240, 160 + button->getContentSize().height * 2); }

    Button* button = nullptr;
    std::vector<Type> events;
};
}  // namespace

TEST_F(ButtonTest, LiftingInsideCompletesThePress) {
    down(centre());
    move(centre() + Vec2(1, 1));
    up(centre());
    EXPECT_EQ(events, (std::vector<Type>{Type::Began, Type::Moved, Type::Ended}));
}

TEST_F(ButtonTest, SlidingOffBeforeLiftingDoesNotComplete) {
    down(centre());
    move(outside());
    up(outside());
    EXPECT_EQ(events, (std::vector<Type>{Type::Began, Type::Moved, Type::Canceled}));
}

TEST_F(ButtonTest, SlidingOffAndBackStillCompletes) {
    down(centre());
    move(outside());
    move(centre());
    up(centre());
    EXPECT_EQ(events.back(), Type::Ended);
}

TEST_F(ButtonTest, DisabledOrTouchOffButtonsIgnoreTouches) {
    // Two separate switches, and either one alone is enough to silence the button. Each is tried
    // with the other left on.
    button->setEnabled(false);
    tap(centre());
    button->setEnabled(true);
    button->setTouchEnabled(false);
    tap(centre());
    EXPECT_TRUE(events.empty());
    button->setTouchEnabled(true);
    tap(centre());
    EXPECT_EQ(events.back(), Type::Ended);
}

TEST_F(ButtonTest, SwallowingDecidesWhetherTheNodeBelowAlsoGetsTheTouch) {
    int below = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++below;
        return true;
    };
    // The scene is the button's parent, so it lies below it and gets the touch only if the button
    // lets it through.
    Node* back = Director::getInstance()->getRunningScene();
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, back);
    tap(centre());
    EXPECT_EQ(below, 0);
    button->setSwallowTouches(false);
    tap(centre());
    EXPECT_EQ(below, 1);
}

TEST_F(ButtonTest, AHandlerMayRemoveItsOwnButton) {
    bool removed = false;
    button->addTouchEventListener([&](Ref* sender, Type type) {
        if (type != Type::Ended) return;
        static_cast<Button*>(sender)->removeFromParent();
        // The sender is still used after leaving its parent, so it must stay alive until the
        // handler has returned.
        removed = static_cast<Button*>(sender)->getParent() == nullptr;
    });
    tap(centre());
    EXPECT_TRUE(removed);
}
