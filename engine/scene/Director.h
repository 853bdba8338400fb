#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/GLView.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Node;
class Renderer;
class Scene;
class Scheduler;

// The scene stack, the frame step and the services every node uses.
// Scene changes asked for during a frame are applied at its safe point,
// after the timers and actions ran, never inside a handler.
class Director {
public:
    static Director* getInstance();
    static bool hasInstance();
    // Ends every scene and drops the services (tests start afresh with it).
    static void destroyInstance();

    GLView* getOpenGLView() const { return view_.get(); }
    void setOpenGLView(GLView* view) { view_.reset(view); }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void setContentScaleFactor(float scale) { contentScaleFactor_ = scale; }
    float getContentScaleFactor() const { return contentScaleFactor_; }

    // The design resolution; the visible part of it; frame pixels per unit.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getFrameScale() const;

    void runWithScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void replaceScene(Scene* scene);
    // Ends every scene on the stack and runs this one alone (traced as
    // scene-replace); with a TransitionFade, under its fade.
    void replaceAllScenes(Scene* scene);
    Scene* getRunningScene() const;
    size_t getSceneStackSize() const { return stack_.size(); }
    bool isInTransition() const { return transition_.active; }
    // A scene change was asked for and has not finished yet: it waits for the
    // frame's safe point, or its transition runs.
    bool isSceneChangePending() const { return transition_.active || !pending_.empty(); }
    // True once the last scene was popped: the program should end.
    bool hasEnded() const { return ended_; }

    // Nodes drawn above every scene (the ad overlays); they run while added.
    void addOverlay(Node* node);
    void removeOverlay(Node* node);

    // Background and foreground: while stopped, step() does nothing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // One frame: timers and actions, scene changes, then the pool drains.
    void step(float dt);
    // Draws the running scene and its overlays, then clears the redraw request.
    void render(Renderer& renderer);
    double getTotalTime() const { return totalTime_; }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return dispatcher_.get(); }

    ~Director();

private:
    Director();

    enum class Change { Run, Push, Pop, Replace, ReplaceAll };
    struct Pending {
        Change change;
        RefPtr<Scene> scene;
        float fade;
    };
    struct TransitionState {
        bool active = false;
        Pending pending;
        float elapsed = 0;
        bool swapped = false;
    };

    void request(Change change, Scene* scene);
    void apply(const Pending& pending);
    void advanceTransition(float dt);
    std::vector<Node*> inputRoots() const;

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> dispatcher_;
    RefPtr<GLView> view_;
    std::vector<RefPtr<Scene>> stack_;
    std::deque<Pending> pending_;
    TransitionState transition_;
    std::vector<RefPtr<Node>> overlays_;
    double animationInterval_ = 1.0 / 60;
    float contentScaleFactor_ = 1;
    double totalTime_ = 0;
    bool displayStats_ = false;
    bool animating_ = true;
    bool ended_ = false;
};

// The name a scene goes by in traces: its screen's class name.
std::string sceneName(const Scene* scene);

}  // namespace engine
