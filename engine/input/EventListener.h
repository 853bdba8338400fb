#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

class EventListener : public Ref {
public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Set by the dispatcher.
    Node* sceneGraphNode() const { return node_; }
    int fixedPriority() const { return fixedPriority_; }
    bool isRegistered() const { return registered_; }
    void attach(Node* node, int fixedPriority) {
        node_ = node;
        fixedPriority_ = fixedPriority;
        registered_ = true;
    }
    void detach() { registered_ = false; }

private:
    bool enabled_ = true;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    bool registered_ = false;
};

// One touch at a time: a listener that answers true to onTouchBegan gets the
// moves and the end of that touch; if it swallows, nobody after it sees it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create() { return createWith<EventListenerTouchOneByOne>(); }
    bool init() { return true; }

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    bool swallow_ = false;
};

// The mouse wheel or a touchpad's scrolling over a point. `notches` counts
// the wheel's steps (fractions of one from a touchpad): y > 0 when turned
// away from the player, x > 0 to the right.
class EventListenerMouse : public EventListener {
public:
    static EventListenerMouse* create() { return createWith<EventListenerMouse>(); }
    bool init() { return true; }

    std::function<void(const Vec2& location, const Vec2& notches, Event*)> onMouseScroll;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create() { return createWith<EventListenerKeyboard>(); }
    bool init() { return true; }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

}  // namespace engine
