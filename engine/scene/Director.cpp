/*
 * Drives a frame in two halves: step() advances time and then works through the queued scene
 * changes, and render() draws what the stack holds afterwards. The public scene calls funnel into
 * request(), which queues them, and apply() makes the enter, exit and cleanup calls. A fade spans
 * several steps: transition_ holds its change while the queue waits, the scenes swap at half time,
 * and input stays disabled until the end. Stack, queue and overlays hold references, so a scene
 * stays alive while it is in any of them.
 */
#include "engine/scene/Director.h"

#include <cxxabi.h>

#include <climits>
#include <cstdlib>
#include <typeinfo>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Trace.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"
#include "engine/time/ActionManager.h"
#include "engine/time/Scheduler.h"

namespace engine {

namespace {
// Returned by reference so that destroyInstance() can empty the holder and a later getInstance()
// can fill it again.
std::unique_ptr<Director>& theDirector() {
    static std::unique_ptr<Director> director;
    return director;
}
bool gConstructing = false;

std::string className(const void* object, const std::type_info& type) {
    (void)object;
    int status = 0;
    // The demangler allocates its result with malloc, hence the free() below. On failure it
    // returns null, which free() accepts, and the raw type name is used.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}
}  // namespace

std::string sceneName(const Scene* scene) {
    if (!scene) return "none";
    if (!scene->getName().empty()) return scene->getName();
    // An unnamed scene goes by the runtime class of its first child, or by its own class when it
    // has no children.
    const Node* shown = scene->getChildren().empty() ? static_cast<const Node*>(scene) : scene->getChildren().front();
    return className(shown, typeid(*shown));
}

Director* Director::getInstance() {
    auto& director = theDirector();
    if (!director) {
        gConstructing = true;
        director.reset(new Director());
        gConstructing = false;
    }
    return director.get();
}

// Also false while the constructor runs, so code called from there can ask without re-entering
// getInstance().
bool Director::hasInstance() { return theDirector() != nullptr && !gConstructing; }

void Director::destroyInstance() {
    auto& director = theDirector();
    if (!director) return;
    // Scenes go first, while the services they unregister from still exist.
    for (auto it = director->stack_.rbegin(); it != director->stack_.rend(); ++it) {
        // Scenes lower in the stack already exited when they were covered, so the check spares
        // them a second onExit().
        if ((*it)->isRunning()) (*it)->onExit();
        (*it)->cleanup();
    }
    director->stack_.clear();
    director->pending_.clear();
    director->transition_ = TransitionState();
    for (auto& overlay : director->overlays_) {
        if (overlay->isRunning()) overlay->onExit();
        overlay->cleanup();
    }
    director->overlays_.clear();
    // Drained before the director goes, so destructors run by the pool can still reach it and its
    // services.
    AutoreleasePool::instance().drain();
    director.reset();
}

Director::Director()
    : scheduler_(new Scheduler()), actionManager_(new ActionManager()), dispatcher_(new EventDispatcher()) {
    // Actions step before every other per-frame hook and timer.
    ActionManager* actions = actionManager_.get();
    scheduler_->scheduleUpdate(actions, INT_MIN, false, [actions](float dt) { actions->update(dt); });
    // The captured pointer stays valid because the director owns the dispatcher. The roots are
    // worked out on each call, so they follow the scene stack.
    dispatcher_->setRootProvider([this] { return inputRoots(); });
}

// Defined here, where the service classes are complete types, as their unique_ptr members require.
Director::~Director() = default;

// Without a view, sizes fall back to 480 x 320, the origin to zero and the scale to 1.
Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : Size(480, 320); }

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : getWinSize(); }

Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2(); }

float Director::getFrameScale() const { return view_ ? view_->getScaleX() : 1.0f; }

Scene* Director::getRunningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

// A TransitionFade is only a carrier: its duration and inner scene are queued, and the wrapper
// itself is never entered. The null scene from popScene() passes the cast unchanged.
void Director::request(Change change, Scene* scene) {
    float fade = 0;
    if (auto* transition = dynamic_cast<TransitionFade*>(scene)) {
        fade = transition->getDuration();
        scene = transition->getInScene();
    }
    pending_.push_back(Pending{change, scene, fade});
}

void Director::runWithScene(Scene* scene) {
    request(Change::Run, scene);
    // The first scene starts at once, so launch code can rely on it.
    if (!transition_.active && pending_.size() == 1 && stack_.empty()) {
        // Copied and taken off the queue before apply(), so changes requested from the scene's
        // onEnter() queue up behind it for the next step. A fade duration has no effect on this
        // path.
        Pending first = pending_.front();
        pending_.pop_front();
        apply(first);
    }
}

void Director::pushScene(Scene* scene) { request(Change::Push, scene); }
void Director::popScene() { request(Change::Pop, nullptr); }
void Director::replaceScene(Scene* scene) { request(Change::Replace, scene); }
void Director::replaceAllScenes(Scene* scene) { request(Change::ReplaceAll, scene); }

void Director::apply(const Pending& pending) {
    Scene* scene = pending.scene.get();
    requestRedraw();
    switch (pending.change) {
        case Change::Run:
        case Change::Push: {
            if (!scene) return;
            // A covered scene exits but is not cleaned up, because a later pop enters it again.
            if (Scene* top = getRunningScene()) top->onExit();
            stack_.emplace_back(scene);
            scene->onEnter();
            scene->onEnterTransitionDidFinish();
            Trace::event(pending.change == Change::Run ? "scene-run" : "scene-push", sceneName(scene));
            break;
        }
        case Change::Pop: {
            if (stack_.empty()) return;
            // This reference keeps the scene alive through onExit() and cleanup() once the stack
            // has let go of it.
            RefPtr<Scene> top = stack_.back();
            stack_.pop_back();
            top->onExit();
            top->cleanup();
            if (stack_.empty()) {
                ended_ = true;
                Trace::event("scene-pop", std::string("none"));
                return;
            }
            stack_.back()->onEnter();
            stack_.back()->onEnterTransitionDidFinish();
            Trace::event("scene-pop", sceneName(stack_.back().get()));
            break;
        }
        case Change::Replace:
        case Change::ReplaceAll: {
            // With A, B and C on the stack, C on top, Replace leaves A, B and the new scene,
            // without entering B in between. ReplaceAll leaves the new scene alone.
            if (!scene) return;
            // Replace ends the top scene; ReplaceAll every scene, top first.
            while (!stack_.empty()) {
                RefPtr<Scene> top = stack_.back();
                stack_.pop_back();
                if (top->isRunning()) top->onExit();
                top->cleanup();
                if (pending.change == Change::Replace) break;
            }
            stack_.emplace_back(scene);
            scene->onEnter();
            scene->onEnterTransitionDidFinish();
            Trace::event("scene-replace", sceneName(scene));
            break;
        }
    }
}

// With a fade of 1 second and steps of 0.25, the scenes swap at 0.5 and the fade ends at 1. One
// step longer than the whole fade does both, in that order, so the swap is never skipped.
void Director::advanceTransition(float dt) {
    transition_.elapsed += dt;
    requestRedraw();  // the fade's darkness
    const float half = transition_.pending.fade / 2;
    if (!transition_.swapped && transition_.elapsed >= half) {
        transition_.swapped = true;
        apply(transition_.pending);
    }
    if (transition_.swapped && transition_.elapsed >= transition_.pending.fade) {
        // Resetting also drops the reference to the scene, which the stack holds by now. The queue
        // loop in step() can then go on within the same frame.
        transition_ = TransitionState();
        dispatcher_->setEnabled(true);
    }
}

void Director::step(float dt) {
    if (!animating_) return;
    totalTime_ += dt;
    Trace::setTime(totalTime_);
    scheduler_->update(dt);
    if (transition_.active) advanceTransition(dt);
    // Changes without a fade are applied one after another in the same step, including those that
    // entering scenes add. The first one with a fade stops the loop, and the rest wait until it is
    // over.
    while (!transition_.active && !pending_.empty()) {
        Pending next = pending_.front();
        pending_.pop_front();
        if (next.fade > 0) {
            transition_.active = true;
            transition_.pending = next;
            dispatcher_->setEnabled(false);
            break;
        }
        apply(next);
    }
    // The drain comes before the trim: a reference still held by the pool would make a picture
    // count as in use for another frame.
    AutoreleasePool::instance().drain();
    // Pictures a screen let go of stay within the cache's budget, most recently
    // shown first: a screen that was covered comes back whole at once.
    TextureCache::instance().trimUnusedTextures();
}

void Director::render(Renderer& renderer) {
    // Done before any node is visited, so that the content sizes of changed labels are settled
    // first.
    Label::layOutChanged();
    VisitState root;
    // While the screen going out fades, the one coming in gets its pictures
    // ready, so that it shows whole from its first frame.
    Scene* incoming = transition_.active && !transition_.swapped ? transition_.pending.scene.get() : nullptr;
    if (incoming && !renderer.waitsForPictures()) {
        renderer.setLookingAhead(true);
        incoming->visit(renderer, root);
        renderer.setLookingAhead(false);
    }
    renderer.clear(Color4B(0, 0, 0, 255));
    uint8_t darkness = 0;  // the fade's
    if (transition_.active) {
        const float half = transition_.pending.fade / 2;
        // Rises to 1 at the swap and falls back after it. With a fade of 2 seconds, 0.5 elapsed
        // gives 0.5 and so does 1.5 after the swap, both a darkness of 127.
        float t = half > 0 ? transition_.elapsed / half : 1;
        if (transition_.swapped) t = 2 - t;
        darkness = static_cast<uint8_t>(std::max(0.0f, std::min(1.0f, t)) * 255);
    }
    Scene* scene = getRunningScene();
    // At full darkness the cleared black frame already looks right, so the scene is not visited at
    // all.
    if (scene && darkness < 255) {
        renderer.setDarkness(darkness);
        scene->visit(renderer, root);
        renderer.setDarkness(0);
    }
    // Darkness is back at 0 here, so overlays keep their full brightness during a fade.
    for (auto& overlay : overlays_) overlay->visit(renderer, root);
    renderer.finish();
    // Must come before the check for skipped pictures, or the request made there would be wiped
    // out and the frame not drawn again.
    clearRedrawRequest();
    // A picture still being decoded is drawn once it is ready.
    if (renderer.skippedPictures()) requestRedraw();
}

void Director::addOverlay(Node* node) {
    if (!node) return;
    overlays_.emplace_back(node);
    requestRedraw();
    node->onEnter();
    node->onEnterTransitionDidFinish();
}

void Director::removeOverlay(Node* node) {
    for (auto it = overlays_.begin(); it != overlays_.end(); ++it) {
        if (it->get() != node) continue;
        // Carries the node through the erase and its own exit. The autorelease() and retain() pair
        // then keeps it alive until the pool drains, so a node may remove itself from inside one
        // of its own methods.
        RefPtr<Node> keep = *it;
        overlays_.erase(it);
        requestRedraw();
        node->onExit();
        node->cleanup();
        node->autorelease();
        node->retain();  // balance: the pool's release replaces `keep`'s
        return;
    }
}

// Listed in drawing order, back to front. The pointers are not retained, so the list is good only
// until the stack or the overlays change.
std::vector<Node*> Director::inputRoots() const {
    std::vector<Node*> roots;
    if (Scene* scene = getRunningScene()) roots.push_back(scene);
    for (auto& overlay : overlays_) roots.push_back(overlay.get());
    return roots;
}

}  // namespace engine
