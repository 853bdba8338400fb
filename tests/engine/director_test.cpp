/*
 * Checks the order in which the director changes scenes and what runs meanwhile. Each test puts
 * named screens into scenes, and the screens write their enter, exit and touch calls to one shared
 * log, so the log shows both order and absence. Scene changes are only requested by the calls and
 * happen in a later frame, which is why the tests run frames before they look.
 */
#include "engine/scene/Director.h"

#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// Records its enter and exit hooks and the touches it gets.
class Screen : public Layer {
public:
    // The screen keeps a pointer to the log and does not own it, so the log must outlive the
    // screen.
    static Screen* create(const std::string& name, std::vector<std::string>& log) {
        auto* screen = createWith<Screen>();
        screen->name_ = name;
        screen->log_ = &log;
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [screen](Touch*, Event*) {
            screen->log_->push_back(screen->name_ + " touched");
            return true;
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
        return screen;
    }
    void onEnter() override {
        Layer::onEnter();
        log_->push_back(name_ + " enter");
    }
    // Logs before the base class leaves, the mirror of onEnter(), which logs after the base class
    // has entered.
    void onExit() override {
        log_->push_back(name_ + " exit");
        Layer::onExit();
    }

private:
    std::string name_;
    std::vector<std::string>* log_ = nullptr;
};

Scene* sceneWith(Node* screen) {
    Scene* scene = Scene::create();
    scene->addChild(screen);
    return scene;
}

class DirectorTest : public EngineFixture {
protected:
    std::vector<std::string> log;
};
}  // namespace

TEST_F(DirectorTest, PopBringsTheSameSceneBackWithOnEnter) {
    Director* director = Director::getInstance();
    Screen* board = Screen::create("board", log);
    Scene* boardScene = sceneWith(board);
    director->runWithScene(boardScene);
    director->pushScene(sceneWith(Screen::create("riddle", log)));
    frames(1);
    director->popScene();
    frames(1);
    EXPECT_EQ(director->getRunningScene(), boardScene);
    // The board enters twice but is built once: pushing makes it exit without losing it, and
    // popping brings that same scene back.
    EXPECT_EQ(log,
              (std::vector<std::string>{"board enter", "board exit", "riddle enter", "riddle exit", "board enter"}));
}

TEST_F(DirectorTest, SceneChangesWaitForTheFramesSafePoint) {
    Director* director = Director::getInstance();
    Scene* first = sceneWith(Screen::create("first", log));
    director->runWithScene(first);
    director->replaceScene(sceneWith(Screen::create("second", log)));
    EXPECT_EQ(director->getRunningScene(), first);  // not inside the caller
    frames(1);
    EXPECT_NE(director->getRunningScene(), first);
}

TEST_F(DirectorTest, AFadeTransitionBlocksInputToBothScenes) {
    Director* director = Director::getInstance();
    director->runWithScene(sceneWith(Screen::create("board", log)));
    // The fade lasts 0.2 seconds and swaps the scenes half way. The first tap falls before the
    // swap and the second after it, so each scene has its chance to react wrongly. Only the tap
    // after the fade may appear in the log.
    director->pushScene(TransitionFade::create(0.2f, sceneWith(Screen::create("riddle", log))));
    frames(1);
    EXPECT_TRUE(director->isInTransition());
    tap(Vec2(240, 160));  // early in the fade
    advance(0.1f);
    tap(Vec2(240, 160));  // late in the fade, after the swap
    advance(0.2f);
    EXPECT_FALSE(director->isInTransition());
    tap(Vec2(240, 160));
    EXPECT_EQ(log, (std::vector<std::string>{"board enter", "board exit", "riddle enter", "riddle touched"}));
}

TEST_F(DirectorTest, StoppedAnimationFreezesTimersAndActions) {
    Director* director = Director::getInstance();
    Scene* scene = sceneWith(Screen::create("board", log));
    director->runWithScene(scene);
    int ticks = 0;
    scene->schedule([&](float) { ++ticks; }, 0.1f, "t");
    director->stopAnimation();
    advance(1.0f);
    EXPECT_EQ(ticks, 0);
    director->startAnimation();
    advance(0.5f);
    // 0.5 seconds at one tick every 0.1 gives five. The second spent stopped is not made up for,
    // or there would be about ten more.
    EXPECT_EQ(ticks, 5);
}
