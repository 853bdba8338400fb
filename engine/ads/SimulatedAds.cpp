/*
 * Acts out an ad network with scheduler timers and nodes laid over the Director's scene. cache()
 * starts a timer that ends in finishLoading(), which marks the ad loaded or failed; show() then
 * puts up the banner or a full-screen overlay. The overlay's clock runs in tickOverlay(), and
 * closeOverlay() lets closeNow() take it down and load the ad again. Units should be defined
 * before init(), which hooks up the input blockers and loads just the units known by then.
 * overlay_ being set is the shared sign that the game is covered.
 */
#include "engine/ads/SimulatedAds.h"

#include <cmath>

#include "engine/audio/AudioService.h"
#include "engine/base/Trace.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/time/Scheduler.h"

namespace engine {

namespace {
// Shared by both blockers, which can keep input from the game only if they are asked before the
// game's own listeners.
constexpr int kBlockerPriority = -100000;

}  // namespace

SimulatedAds::SimulatedAds() {
    blocker_.reset(EventListenerTouchOneByOne::create());
    blocker_->setSwallowTouches(true);
    // While an overlay is up every touch is its own; the banner takes the
    // touches that land on it.
    blocker_->onTouchBegan = [this](Touch* touch, Event*) {
        if (overlay_) return true;
        if (banner_) {
            // Tested in the banner's own space, where its lower left corner is (0, 0), so the
            // result holds wherever the banner stands.
            const Vec2 local = banner_->convertToNodeSpace(touch->getLocation());
            const Size& size = banner_->getContentSize();
            return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
        }
        return false;
    };
    // Acts on release, and only the release point counts. closeOverlay() still refuses while the
    // countdown runs, so touching the corner before the button appears does nothing.
    blocker_->onTouchEnded = [this](Touch* touch, Event*) {
        if (overlay_ && closeArea_.contains(touch->getLocation())) closeOverlay();
    };
    // Keys too: the back key is the overlay's (it closes it once it can be
    // closed, as a real ad's back does) and never reaches the game.
    keyBlocker_.reset(EventListenerKeyboard::create());
    keyBlocker_->onKeyPressed = [this](KeyCode, Event* event) {
        if (overlay_) event->stopPropagation();
    };
    keyBlocker_->onKeyReleased = [this](KeyCode key, Event* event) {
        if (!overlay_) return;
        // Stopped before the overlay can close, and for every key, so a Back that comes too early
        // is swallowed as well.
        event->stopPropagation();
        if (key == KeyCode::Back) closeOverlay();
    };
}

// The scheduled loads, the overlay tick and both listeners hold callbacks that capture this, so
// they must all be taken back before the members go. If the Director is already gone there is
// nothing to take them back from.
SimulatedAds::~SimulatedAds() {
    if (!Director::hasInstance()) return;
    Director* director = Director::getInstance();
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListener(blocker_.get());
    director->getEventDispatcher()->removeEventListener(keyBlocker_.get());
    if (banner_) director->removeOverlay(banner_.get());
    if (overlay_) director->removeOverlay(overlay_.get());
}

void SimulatedAds::init() {
    Trace::event("ad-init");
    EventDispatcher* input = Director::getInstance()->getEventDispatcher();
    input->addEventListenerWithFixedPriority(blocker_.get(), kBlockerPriority);
    input->addEventListenerWithFixedPriority(keyBlocker_.get(), kBlockerPriority);
    // A unit defined after this loop stays unloaded until cache() or setFillable(name, true) is
    // called for it.
    for (const auto& [name, kind] : kinds_) cache(name);
}

void SimulatedAds::setFillable(const std::string& name, bool fillable) {
    fillable_[name] = fillable;
    if (!fillable) {
        // Keeps the rule that a loaded ad is also fillable; show() relies on it, since it checks
        // only the loaded flag. A load still under way is left to finish and fails in
        // finishLoading().
        states_[name].loaded = false;
    } else if (knows(name) && !states_[name].loaded && !states_[name].loading) {
        cache(name);
    }
}

bool SimulatedAds::isFillable(const std::string& name) const {
    auto found = fillable_.find(name);
    return found == fillable_.end() || found->second;
}

bool SimulatedAds::isAvailable(const std::string& name) {
    // Nothing can be shown at once while a full-screen ad covers the game.
    const bool available = knows(name) && states_[name].loaded && isFillable(name) && !overlay_;
    Trace::event("ad-available", name, std::string(available ? "yes" : "no"));
    return available;
}

void SimulatedAds::cache(const std::string& name) {
    Trace::event("ad-cache", name);
    if (!knows(name)) return;
    State& state = states_[name];
    // At most one load per ad is pending, so repeated calls neither restart the timer nor bring
    // extra listener events.
    if (state.loaded || state.loading) return;
    state.loading = true;
    // The name is captured by value because the caller's string may be gone when the timer fires.
    // It is also part of the key, so loads of different ads have different keys under the same
    // target.
    Director::getInstance()->getScheduler()->schedule([this, name](float) { finishLoading(name); }, this, 0, 0,
                                                      kLoadSeconds, false, "load " + name);
}

void SimulatedAds::finishLoading(const std::string& name) {
    State& state = states_[name];
    // Both flags are settled before the listener hears of it, so a listener that calls cache()
    // again after a failure really starts a new load. Whether the ad fills is decided here, at the
    // end of the wait, not when cache() was called.
    state.loading = false;
    state.loaded = isFillable(name);
    Trace::event("ad-event", std::string(state.loaded ? "loaded" : "failed-to-load"), name);
    if (AdListener* l = listener()) {
        if (state.loaded)
            l->onAdLoaded(name);
        else
            l->onAdFailedToLoad(name, "no fill");
    }
}

// Returns null when no font is set or the label cannot be made, so callers must check before using
// it.
Label* SimulatedAds::makeLabel(const std::string& text, float size, const Color3B& color) {
    if (font_.empty()) return nullptr;
    Label* label = Label::createWithTTF(text, font_, size, Size(), TextHAlignment::Center);
    if (label) label->setTextColor(Color4B(color, 255));
    return label;
}

void SimulatedAds::show(const std::string& name) {
    Trace::event("ad-show", name);
    // The order matters: kindOf() below throws for an undefined name. An overlay that is already
    // up refuses banners too.
    if (!knows(name) || !states_[name].loaded || overlay_) {
        Trace::event("ad-event", std::string("failed-to-present"), name);
        if (AdListener* l = listener()) l->onAdFailedToPresent(name);
        return;
    }
    Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();
    // Layout is in units of 1/640 of the visible width: at a width of 960, u is 1.5 and the banner
    // is 150 high.
    const float u = visible.width / 640;
    if (kindOf(name) == Kind::Banner) {
        // A second show() leaves the bar as it is. The banner's loaded flag is not cleared either,
        // so after hide() it can be shown again without a new load.
        if (banner_) return;
        LayerColor* bar = LayerColor::create(Color4B(236, 236, 240, 255), visible.width, 100 * u);
        bar->setPosition(origin);
        LayerColor* edge = LayerColor::create(Color4B(120, 120, 130, 255), visible.width, 2 * u);
        edge->setPosition(0, 98 * u);
        bar->addChild(edge);
        if (Label* text = makeLabel("Test ad: a banner", 28 * u, Color3B(70, 70, 80))) {
            text->setPosition(visible.width / 2, 50 * u);
            bar->addChild(text);
        }
        banner_.reset(bar);
        director->addOverlay(bar);
        return;
    }
    // A full-screen ad is used up by showing it; closeNow() loads the next one.
    states_[name].loaded = false;
    overlayName_ = name;
    overlayTime_ = 0;
    rewarded_ = false;
    Trace::event("ad-event", std::string("will-appear"), name);
    // The listener is told before the overlay is built, so isOverlayShown() is still false inside
    // this call.
    if (AdListener* l = listener()) l->onAdWillAppear(name);
    AudioService::getInstance()->setSuspended(true);

    const bool video = kindOf(name) == Kind::Video;
    LayerColor* screen =
        LayerColor::create(video ? Color4B(18, 22, 38, 255) : Color4B(36, 40, 52, 255), visible.width, visible.height);
    screen->setPosition(origin);
    if (Label* title =
            makeLabel(video ? "Test ad: a short video" : "Test ad: full screen", 40 * u, Color3B(230, 230, 240))) {
        title->setPosition(visible.width / 2, visible.height / 2 + 40 * u);
        screen->addChild(title);
    }
    countdown_ = makeLabel(" ", 30 * u, Color3B(200, 200, 215));
    if (countdown_) {
        countdown_->setPosition(visible.width / 2, visible.height / 2 - 40 * u);
        screen->addChild(countdown_);
    }
    // The close control: a square in the top-right corner, shown once usable.
    const float side = 70 * u;
    LayerColor* close = LayerColor::create(Color4B(240, 240, 245, 255), side, side);
    close->setPosition(visible.width - side - 20 * u, visible.height - side - 20 * u);
    if (Label* cross = makeLabel("X", 40 * u, Color3B(30, 30, 40))) {
        cross->setPosition(side / 2, side / 2);
        close->addChild(cross);
    }
    close->setVisible(false);
    screen->addChild(close);
    closeButton_ = close;
    // The button's position is relative to the screen layer, so the origin is added to compare it
    // with touch locations. With a visible size of 640 x 960 at origin (0, 0), the area spans x
    // 550 to 620 and y 870 to 940.
    closeArea_ = Rect(origin.x + close->getPositionX(), origin.y + close->getPositionY(), side, side);
    overlay_.reset(screen);
    director->addOverlay(screen);
    director->getScheduler()->scheduleUpdate(this, 0, false, [this](float dt) { tickOverlay(dt); });
    // Fills in the countdown at once, for example "Close in 3 s", instead of leaving it blank
    // until the first update.
    tickOverlay(0);
}

void SimulatedAds::tickOverlay(float dt) {
    if (!overlay_) return;
    overlayTime_ += dt;
    const bool video = kindOf(overlayName_) == Kind::Video;
    // Summed frame times can end a hair short of the limit, hence the small tolerance. rewarded_
    // is set before the listener is called, so the reward is granted once per showing.
    if (video && !rewarded_ && overlayTime_ + 1e-4f >= kVideoSeconds) {
        rewarded_ = true;
        Trace::event("ad-event", std::string("rewarded"), overlayName_);
        if (AdListener* l = listener()) l->onAdRewarded(overlayName_, "hint", 1.0);
        // The listener may have closed the overlay, which is allowed from this moment on; then
        // there is nothing left to update.
        if (!overlay_) return;
    }
    const float lock = video ? kVideoSeconds : kInterstitialLockSeconds;
    const float left = lock - overlayTime_;
    const bool closable = left <= 1e-4f;
    if (closeButton_) closeButton_->setVisible(closable);
    if (countdown_) {
        const std::string text = closable ? (video ? "Reward granted" : "You can close this ad")
                                          : (video ? "Reward in " : "Close in ") +
                                                std::to_string(static_cast<int>(std::ceil(left - 1e-4f))) + " s";
        countdown_->setString(text);
    }
}

bool SimulatedAds::closeOverlay() {
    if (!overlay_) return false;
    const float lock = kindOf(overlayName_) == Kind::Video ? kVideoSeconds : kInterstitialLockSeconds;
    // Uses the tolerance of tickOverlay(), so that closing is accepted when the button becomes
    // visible.
    if (overlayTime_ + 1e-4f < lock) return false;
    closeNow();
    return true;
}

void SimulatedAds::closeNow() {
    // A copy, because a listener that shows another ad from onAdClosed() overwrites overlayName_.
    const std::string name = overlayName_;
    Trace::event("ad-event", std::string("will-disappear"), name);
    if (AdListener* l = listener()) l->onAdWillDisappear(name);
    Director* director = Director::getInstance();
    director->getScheduler()->unscheduleUpdate(this);
    if (overlay_) director->removeOverlay(overlay_.get());
    overlay_.reset(nullptr);
    // These two point at children of the overlay without owning them, so they must not outlive it.
    countdown_ = nullptr;
    closeButton_ = nullptr;
    Trace::event("ad-hide", name);
    // By the time onAdClosed() runs, the overlay is gone and the music is released, so the
    // listener can already show another ad.
    AudioService::getInstance()->setSuspended(false);
    Trace::event("ad-event", std::string("closed"), name);
    if (AdListener* l = listener()) l->onAdClosed(name);
    cache(name);  // ready for the next time
}

bool SimulatedAds::isShowing(const std::string& name) const {
    if (!knows(name)) return false;
    if (kindOf(name) == Kind::Banner) return banner_.get() != nullptr;
    return overlay_.get() != nullptr && overlayName_ == name;
}

void SimulatedAds::hide(const std::string& name) {
    Trace::event("ad-hide", name);
    // Only a banner is taken down here. A full-screen ad stays up until closeOverlay() accepts.
    if (knows(name) && kindOf(name) == Kind::Banner && banner_) {
        Director::getInstance()->removeOverlay(banner_.get());
        banner_.reset(nullptr);
    }
}

}  // namespace engine
