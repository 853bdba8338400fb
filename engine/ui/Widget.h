#pragma once

#include <functional>

#include "engine/input/EventListener.h"
#include "engine/scene/Node.h"

namespace engine {

// A node that takes touches through its own one-by-one listener with
// scene-graph priority. It claims a touch that begins inside it.
class Widget : public Node {
public:
    enum class TouchEventType { Began, Moved, Ended, Canceled };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    void addTouchEventListener(TouchCallback callback) { callback_ = std::move(callback); }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Disabled widgets ignore touches and look switched off.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallow_; }
    bool isHighlighted() const { return highlighted_; }

    // A point in engine coordinates is on the widget: inside its rectangle,
    // inside every clipping ancestor, and the widget is shown.
    bool hitTest(const Vec2& world) const;

    void onEnter() override;

public:
    Widget();

protected:
    virtual void onPressStateChanged() {}

private:
    void report(TouchEventType type);

    TouchCallback callback_;
    RefPtr<EventListenerTouchOneByOne> listener_;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool swallow_ = true;
    bool highlighted_ = false;
};

// Ancestors that clip their children mark themselves with this.
class ClippingNode {
public:
    virtual ~ClippingNode() = default;
    virtual bool clipContains(const Vec2& world) const = 0;
};

}  // namespace engine
