/*
 * Moves a running scene through time in steps and checks when its timers fire and how its actions
 * progress and end. The fixture starts the engine and runs a fresh scene before each test; the
 * test attaches timers or actions, moves on with frames or advance, and reads what the callbacks
 * noted in its own variables.
 */
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/time/Action.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class Timing : public EngineFixture {
protected:
    void SetUp() override {
        // The engine has to be started first, since the scene is handed to the Director it sets
        // up.
        EngineFixture::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    Scene* scene = nullptr;
};
}  // namespace

TEST_F(Timing, ARepeatingTimerFiresEveryIntervalWithoutDrift) {
    std::vector<int> fired;
    int frame = 0;
    scene->schedule([&](float) { fired.push_back(frame); }, 0.2f, "fade");
    // The counter is set before its frame runs, so the callback notes the number of the frame it
    // fires in. An interval of 0.2 s is 12 frames at 60 a second.
    for (frame = 1; frame <= 60; ++frame) frames(1);
    EXPECT_EQ(fired, (std::vector<int>{12, 24, 36, 48, 60}));
}

TEST_F(Timing, SchedulingAKeyAgainUpdatesTheSameTimer) {
    int first = 0, second = 0;
    scene->schedule([&](float) { ++first; }, 0.2f, "key");
    advance(0.3f);
    // One firing at 0.2 s has passed. The new callback takes over the old timer, so it is due at
    // 0.4 s; a timer started afresh would wait until 0.5 s.
    scene->schedule([&](float) { ++second; }, 0.2f, "key");
    advance(0.1f);  // the running timer keeps its phase: due at 0.4 s
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    scene->unschedule("key");
    advance(1.0f);
    EXPECT_EQ(second, 1);
}

TEST_F(Timing, AOneShotTimerFiresOnceAndATimerCanCancelItself) {
    int once = 0, self = 0;
    scene->scheduleOnce([&](float) { ++once; }, 0.5f, "once");
    scene->schedule(
        [&](float) {
            // The timer removes itself while its own callback is running, at the third firing; the
            // 2 s below would have room for about 40.
            if (++self == 3) scene->unschedule("self");
        },
        0.05f, "self");
    advance(2.0f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(self, 3);
    EXPECT_FALSE(scene->isScheduled("once"));
}

TEST_F(Timing, ASequenceRunsItsStepsInOrderAndEndsInItsCallback) {
    LayerColor* cover = LayerColor::create(Color4B(0, 0, 0, 0));
    scene->addChild(cover);
    std::vector<std::string> log;
    cover->runAction(Sequence::create(
        FadeIn::create(1.0f), CallFunc::create([&] { log.push_back("faded " + std::to_string(cover->getOpacity())); }),
        DelayTime::create(0.5f), CallFunc::create([&] { log.push_back("end"); })));
    advance(0.5f);
    // Half of 255 is 127.5, and one frame changes the opacity by about 4, so a margin of 6
    // forgives one frame of rounding.
    EXPECT_NEAR(cover->getOpacity(), 128, 6);
    // Now at 1.1 s: the fade ended at 1.0 s, but the delay lasts until 1.5 s, so the second
    // callback is still to come.
    advance(0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"faded 255"}));
    advance(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"faded 255", "end"}));
    EXPECT_EQ(cover->getNumberOfRunningActions(), 0u);
}

TEST_F(Timing, AZeroDelayCallbackRunsOnTheNextActionStepNotAtOnce) {
    bool built = false;
    scene->runAction(Sequence::create(DelayTime::create(0), CallFunc::create([&] { built = true; })));
    EXPECT_FALSE(built);
    frames(1);
    EXPECT_TRUE(built);
}

TEST_F(Timing, TintAndMoveReachTheirEnds) {
    Node* node = Node::create();
    scene->addChild(node);
    node->setColor(Color3B(0, 0, 0));
    node->runAction(TintTo::create(1.0f, 255, 255, 255));
    node->runAction(MoveBy::create(1.0f, Vec2(0, 100)));
    // The extra 0.1 s shows that both actions stop at their ends: a move that ran on would reach
    // about 110.
    advance(1.1f);
    EXPECT_EQ(node->getColor(), Color3B::white());
    EXPECT_FLOAT_EQ(node->getPositionY(), 100);
}
