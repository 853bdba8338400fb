/*
 * Routes touches, wheel turns and keys to registered listeners. Each new touch, scroll or key
 * builds a fresh ordered snapshot of the live listeners, so handlers may add or remove listeners
 * during delivery. A touch is offered around only once, in touchBegan(); those who claim it are
 * stored in touches_, and finishTouch() sends its moves, end or cancel to them alone. Removal
 * marks a listener as detached before pruning it, which lets a running delivery notice and skip
 * it.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <map>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Drawing order: the same traversal the renderer makes.
void numberInDrawOrder(Node* node, std::map<const Node*, int>& order, int& counter) {
    // Leaving before the node gets a number keeps its whole subtree out of the map, and
    // orderedListeners() drops listeners whose node has no number.
    if (!node->isVisible()) return;
    std::vector<Node*> children = node->sortedChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberInDrawOrder(children[i], order, counter);
    // A node is drawn after its children below zero and before the others. With children at -1 and
    // 2, the first child gets 0, the node 1 and the second child 2, so the child at 2 is asked
    // first.
    order[node] = counter++;
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], order, counter);
}
}  // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->isRegistered()) return;
    listener->attach(node, 0);
    listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    // Zero is refused as a fixed priority; it is the value attach() records for scene-graph
    // listeners.
    if (!listener || listener->isRegistered() || priority == 0) return;
    listener->attach(nullptr, priority);
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    listener->detach();
    prune();
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    for (auto& listener : listeners_)
        if (listener->sceneGraphNode() == node) listener->detach();
    prune();
}

// Drops the list's references to detached listeners. A delivery under way holds its own
// references, so a handler may remove even the listener it runs in.
void EventDispatcher::prune() {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [](const RefPtr<EventListener>& l) { return !l->isRegistered(); }),
                     listeners_.end());
}

void EventDispatcher::setEnabled(bool enabled) {
    // Claimants get a cancel here because touchMoved() and touchEnded() deliver nothing while
    // disabled, and they would otherwise wait for an end that does not come.
    if (enabled_ && !enabled) cancelAllTouches();
    enabled_ = enabled;
}

bool EventDispatcher::isLive(const EventListener* listener) const {
    if (!listener->isRegistered() || !listener->isEnabled()) return false;
    const Node* node = listener->sceneGraphNode();
    return !node || node->isRunning();
}

std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners() const {
    std::map<const Node*, int> order;
    int counter = 0;
    if (roots_)
        for (Node* root : roots_()) numberInDrawOrder(root, order, counter);

    struct Ranked {
        RefPtr<EventListener> listener;
        int group;  // 0: fixed < 0, 1: scene graph, 2: fixed > 0
        long rank;
        size_t added;
    };
    std::vector<Ranked> ranked;
    for (size_t i = 0; i < listeners_.size(); ++i) {
        EventListener* listener = listeners_[i].get();
        if (!isLive(listener)) continue;
        if (Node* node = listener->sceneGraphNode()) {
            auto found = order.find(node);
            if (found == order.end()) continue;  // hidden or not on screen
            // Negated so that the ascending sort puts the last drawn first: number 5 ranks -5,
            // ahead of number 3 at -3.
            ranked.push_back({listener, 1, -found->second, i});
        } else {
            ranked.push_back({listener, listener->fixedPriority() < 0 ? 0 : 2, listener->fixedPriority(), i});
        }
    }
    // Later-added listeners of the same node come first, like a node added later.
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.group == 1 ? a.added > b.added : a.added < b.added;
    });
    std::vector<RefPtr<EventListener>> out;
    for (Ranked& r : ranked) out.push_back(r.listener);
    return out;
}

void EventDispatcher::touchBegan(int id, const Vec2& location) {
    if (!enabled_) return;
    requestRedraw();     // a handler may change what a widget shows
    touchCancelled(id);  // a stale touch with the same id
    ActiveTouch active{new Touch(id, location), {}};
    // The touch is created with a count of 1 and RefPtr raises it to 2; this drops the creator's
    // share.
    active.touch->release();  // RefPtr holds it
    Event event;
    for (RefPtr<EventListener>& listener : orderedListeners()) {
        auto* touchListener = dynamic_cast<EventListenerTouchOneByOne*>(listener.get());
        if (!touchListener || !touchListener->onTouchBegan) continue;
        if (!isLive(touchListener)) continue;  // removed by an earlier handler
        // The handler may remove its own node from the scene; this reference keeps the node alive
        // until the handler has returned.
        RefPtr<Node> keepNode(touchListener->sceneGraphNode());
        if (touchListener->onTouchBegan(active.touch.get(), &event)) {
            active.claimants.emplace_back(touchListener);
            // Swallowing counts only for a listener that claimed the touch; one that answered
            // false lets it pass on.
            if (touchListener->isSwallowTouches()) break;
        }
        if (event.isStopped()) break;
    }
    // A touch nobody claimed is not stored, so its later moves and end find no entry and are
    // ignored.
    if (!active.claimants.empty()) touches_.push_back(std::move(active));
}

void EventDispatcher::finishTouch(int id, const Vec2* location, Phase phase) {
    auto found =
        std::find_if(touches_.begin(), touches_.end(), [id](const ActiveTouch& t) { return t.touch->getId() == id; });
    if (found == touches_.end()) return;
    requestRedraw();
    // Works on a copy because a handler may begin or cancel touches and so change touches_. The
    // copy shares the Touch object, so a move still reaches the stored entry.
    ActiveTouch active = *found;
    // Erased before the handlers run, so a nested cancel of the same id finds nothing and no
    // claimant hears two endings.
    if (phase != Phase::Moved) touches_.erase(found);
    if (location) active.touch->moveTo(*location);
    Event event;
    for (RefPtr<EventListenerTouchOneByOne>& listener : active.claimants) {
        // Only registration is checked, not isLive(): a claimant disabled or taken off the scene
        // in mid-touch still gets its end or cancel.
        if (!listener->isRegistered()) continue;
        RefPtr<Node> keepNode(listener->sceneGraphNode());
        auto& handler = phase == Phase::Moved   ? listener->onTouchMoved
                        : phase == Phase::Ended ? listener->onTouchEnded
                                                : listener->onTouchCancelled;
        if (handler) handler(active.touch.get(), &event);
    }
}

void EventDispatcher::touchMoved(int id, const Vec2& location) {
    if (enabled_) finishTouch(id, &location, Phase::Moved);
}

void EventDispatcher::touchEnded(int id, const Vec2& location) {
    if (enabled_) finishTouch(id, &location, Phase::Ended);
}

void EventDispatcher::touchCancelled(int id) { finishTouch(id, nullptr, Phase::Cancelled); }

// Starts again from the front each time, since handlers may change the list; touchCancelled()
// erases the entry, which moves the loop on.
void EventDispatcher::cancelAllTouches() {
    while (!touches_.empty()) touchCancelled(touches_.front().touch->getId());
}

void EventDispatcher::mouseScrolled(const Vec2& location, const Vec2& notches) {
    if (!enabled_) return;
    Event event;
    for (RefPtr<EventListener>& listener : orderedListeners()) {
        if (!isLive(listener.get())) continue;
        RefPtr<Node> keepNode(listener->sceneGraphNode());
        if (auto* mouse = dynamic_cast<EventListenerMouse*>(listener.get())) {
            if (!mouse->onMouseScroll) continue;
            mouse->onMouseScroll(location, notches, &event);
            if (event.isStopped()) break;
        } else if (auto* touch = dynamic_cast<EventListenerTouchOneByOne*>(listener.get())) {
            const Node* node = touch->sceneGraphNode();
            // The touch handler is not called for a wheel turn; a swallowing listener just blocks
            // it inside its node's box, edges included. A node 100 by 50 stops a turn at local
            // (100, 50) but not at (101, 50).
            if (!touch->isSwallowTouches() || !node) continue;
            const Vec2 local = node->convertToNodeSpace(location);
            const Size& size = node->getContentSize();
            if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) break;
        }
    }
}

void EventDispatcher::keyPressed(KeyCode key) { deliverKey(key, &EventListenerKeyboard::onKeyPressed); }

void EventDispatcher::keyReleased(KeyCode key) { deliverKey(key, &EventListenerKeyboard::onKeyReleased); }

// Both key events share this path; the member pointer picks which of the listener's two callbacks
// is tested and called.
void EventDispatcher::deliverKey(KeyCode key, KeyHandler EventListenerKeyboard::*handler) {
    if (!enabled_) return;
    requestRedraw();
    Event event;
    for (RefPtr<EventListener>& listener : orderedListeners()) {
        auto* keyListener = dynamic_cast<EventListenerKeyboard*>(listener.get());
        if (!keyListener || !(keyListener->*handler) || !isLive(keyListener)) continue;
        RefPtr<Node> keepNode(keyListener->sceneGraphNode());
        (keyListener->*handler)(key, &event);
        if (event.isStopped()) break;
    }
}

}  // namespace engine
