#pragma once

#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/EventListener.h"

namespace engine {

class Node;

// Delivers touches and keys. Scene-graph listeners are asked in drawing
// order, the node drawn on top first; fixed-priority listeners below zero
// come before them, the rest after. Listeners of nodes that are not running
// are skipped.
class EventDispatcher {
public:
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node);

    // While disabled (a transition runs, or a full-screen overlay is up) no
    // touch or key reaches any listener; touches in progress are cancelled.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // The tree whose drawing order decides scene-graph priority.
    void setRootProvider(std::function<std::vector<Node*>()> roots) { roots_ = std::move(roots); }

    void touchBegan(int id, const Vec2& location);
    void touchMoved(int id, const Vec2& location);
    void touchEnded(int id, const Vec2& location);
    void touchCancelled(int id);
    // Mouse listeners in drawing order until one stops the event; whatever
    // swallows the touches at that point (a popup's wall) takes it too.
    void mouseScrolled(const Vec2& location, const Vec2& notches);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

    // Ends every touch in progress with a cancel.
    void cancelAllTouches();

private:
    struct ActiveTouch {
        RefPtr<Touch> touch;
        std::vector<RefPtr<EventListenerTouchOneByOne>> claimants;
    };
    enum class Phase { Moved, Ended, Cancelled };
    using KeyHandler = std::function<void(KeyCode, Event*)>;

    std::vector<RefPtr<EventListener>> orderedListeners() const;
    bool isLive(const EventListener* listener) const;
    void finishTouch(int id, const Vec2* location, Phase phase);
    void deliverKey(KeyCode key, KeyHandler EventListenerKeyboard::*handler);
    void prune();

    std::vector<RefPtr<EventListener>> listeners_;
    std::vector<ActiveTouch> touches_;
    std::function<std::vector<Node*>()> roots_;
    bool enabled_ = true;
};

}  // namespace engine
