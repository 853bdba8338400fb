/*
 * Checks how the node tree decides which nodes get touches, how long removed nodes live, and how
 * opacity passes to children. Touch tests build a tree of probes, tap one point that they cover,
 * and compare the shared log with the expected order of names. The other tests use plain nodes and
 * colour layers, and advance time or frames to see what removal leaves behind.
 */
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/time/Action.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// A layer that records which touches reached it.
class Probe : public LayerColor {
public:
    // Registers the listener before the probe has a parent; its place in the tree is given later
    // by addChild. The probe keeps a pointer to the caller's log, so the log must outlive any
    // touch the probe can receive.
    static Probe* create(const std::string& name, std::vector<std::string>& log, bool swallow) {
        auto* probe = createWith<Probe>();
        probe->name_ = name;
        probe->log_ = &log;
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [probe](Touch*, Event*) {
            probe->log_->push_back(probe->name_);
            // Returning true claims the touch, but the touch still goes on to other listeners
            // unless this one swallows.
            return true;
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, probe);
        return probe;
    }

private:
    std::string name_;
    std::vector<std::string>* log_ = nullptr;
};

class SceneGraph : public EngineFixture {
protected:
    Scene* run() {
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        return scene;
    }
    // Shared by the probes of one test; its order is the order in which they were asked.
    std::vector<std::string> log;
};
}  // namespace

TEST_F(SceneGraph, TouchesAskTheNodeDrawnOnTopFirst) {
    Scene* scene = run();
    // Added in this order; z decides first, then the order of adding.
    scene->addChild(Probe::create("z2-first", log, false), 2);
    scene->addChild(Probe::create("z5", log, false), 5);
    scene->addChild(Probe::create("z2-second", log, false), 2);
    scene->addChild(Probe::create("z0", log, false), 0);
    tap(Vec2(240, 160));
    // z5 comes first and z0 last; of the two at z 2, the one added later is drawn above and so is
    // asked first.
    EXPECT_EQ(log, (std::vector<std::string>{"z5", "z2-second", "z2-first", "z0"}));
}

TEST_F(SceneGraph, ChildrenAreAskedBeforeTheirParentAndASwallowStopsTheRest) {
    Scene* scene = run();
    Probe* below = Probe::create("below", log, false);
    Probe* wall = Probe::create("wall", log, true);
    Probe* onWall = Probe::create("on-wall", log, false);
    scene->addChild(below, 0);
    scene->addChild(wall, 2);
    wall->addChild(onWall);
    tap(Vec2(240, 160));
    // on-wall doesn't swallow, so its parent is asked next; wall swallows, so below gets nothing
    // although it covers the same point.
    EXPECT_EQ(log, (std::vector<std::string>{"on-wall", "wall"}));
}

TEST_F(SceneGraph, HiddenNodesAndNodesOffTheStageTakeNoTouches) {
    Scene* scene = run();
    Probe* hidden = Probe::create("hidden", log, false);
    hidden->setVisible(false);
    scene->addChild(hidden);
    Probe* offStage = Probe::create("off-stage", log, false);  // never added
    // No parent holds this probe, so the test keeps its own reference until the tap is over and
    // gives it back at the end.
    offStage->retain();
    tap(Vec2(240, 160));
    EXPECT_TRUE(log.empty());
    offStage->release();
}

TEST_F(SceneGraph, RemovingWithCleanupStopsTimersAndActions) {
    Scene* scene = run();
    Node* node = Node::create();
    scene->addChild(node);
    int ticks = 0;
    bool called = false;
    node->schedule([&](float) { ++ticks; }, 0.1f, "tick");
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { called = true; })));
    // At 0.25 s the 0.1 s timer has fired at 0.1 and 0.2, while the callback due at 0.5 s is still
    // waiting. Removal must stop both, or the next full second would change the results.
    advance(0.25f);
    EXPECT_EQ(ticks, 2);
    node->removeFromParent();
    advance(1.0f);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(called);
}

TEST_F(SceneGraph, ANodeRemovedInsideItsOwnHandlerLivesUntilTheFrameEnds) {
    Scene* scene = run();
    LayerColor* layer = LayerColor::create(Color4B(0, 0, 0, 255));
    scene->addChild(layer);
    bool stillValid = false;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        layer->removeFromParent();
        // Still a whole object: its fields can be read and it can be touched.
        stillValid = layer->getParent() == nullptr && layer->getContentSize().width > 0;
        layer->setOpacity(10);
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    // Our own reference keeps the layer readable after the frame drops the others, so its count
    // can still be checked.
    layer->retain();
    const int before = layer->referenceCount();
    down(Vec2(240, 160));
    EXPECT_TRUE(stillValid);
    EXPECT_EQ(layer->referenceCount(), before);  // the pool holds the parent's reference
    frames(1);
    EXPECT_EQ(layer->referenceCount(), 1);  // only ours is left after the frame
    layer->release();
}

TEST_F(SceneGraph, OpacityPassesDownOnlyWhereCascadingIsOn) {
    Scene* scene = run();
    LayerColor* cover = LayerColor::create(Color4B(0, 0, 0, 0));
    Node* child = Node::create();
    cover->addChild(child);
    scene->addChild(cover);
    // The cover is fully transparent, yet the child shows at 255 because cascading is off until
    // the next line turns it on.
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    cover->setCascadeOpacityEnabled(true);
    cover->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}
