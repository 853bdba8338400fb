/*
 * Keeps the scene tree: ownership of children, entering and leaving a running scene, coordinates
 * and drawing order. Timers, actions and listeners live in the Director's services, keyed by node;
 * onEnter resumes timers and actions down the tree, onExit pauses them and cleanup drops them. The
 * running_ flag links these parts, deciding whether an added child enters at once and whether new
 * timers and actions start paused. Drawing passes a VisitState from parent to child, while the
 * world transform and displayed colour getters climb the parent links instead.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/time/ActionManager.h"
#include "engine/time/Scheduler.h"

namespace engine {

namespace {
// One counter serves all nodes, so adding a child again gives it a newer number and puts it on top
// of siblings with equal z.
unsigned nextOrderOfArrival() {
    static unsigned counter = 0;
    return ++counter;
}
Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }
ActionManager& actions() { return *Director::getInstance()->getActionManager(); }
}  // namespace

Node::~Node() {
    // Normally done by cleanup(); a node dropped without it must not leave
    // timers or listeners pointing at freed memory.
    if (Director::hasInstance()) {
        scheduler().unscheduleAllForTarget(this);
        actions().removeAllActionsFromTarget(this);
        Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    }
    // A child may outlive this node if someone else holds a reference, so its parent link is
    // cleared before the release.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

// The shorter overloads keep the z order and tag the child already has; a null child passes
// through and is ignored by the full overload.
void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->tag_ : -1); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    // A child that already has a parent is left where it is; it has to be removed there first.
    if (!child || child->parent_ || child == this) return;
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->tag_ = tag;
    child->orderOfArrival_ = nextOrderOfArrival();
    children_.push_back(child);
    requestRedraw();
    // The child is linked and in the list by now, so its onEnter can already use its parent.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// Callers take the child out of children_ first. The parent link is cleared only after onExit and
// cleanup, so both can still reach the parent.
void Node::detachChild(Node* child, bool cleanup) {
    requestRedraw();
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    // The parent's reference goes to the pool: the child outlives the handler
    // that removed it and dies when the frame ends.
    child->autorelease();
}

void Node::removeChild(Node* child, bool cleanup) {
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) return;
    children_.erase(found);
    detachChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> children;
    // Emptying the list before any onExit runs means handlers that add or remove children cannot
    // disturb the loop below.
    children.swap(children_);
    for (Node* child : children) detachChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Searches direct children only, in the order they were added; the first match wins when tags
// repeat.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

bool Node::isAncestorOf(const Node* node) const {
    // The climb starts at the node's parent, so a node is not its own ancestor, and null gives
    // false.
    for (const Node* p = node ? node->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

void Node::setLocalZOrder(int z) { changeTo(localZOrder_, z); }

Rect Node::getBoundingBox() const {
    const Size& size = getContentSize();
    return nodeToParentTransform().apply(Rect(0, 0, size.width, size.height));
}

uint8_t Node::getDisplayedOpacity() const {
    // A parent that does not cascade ends the climb, so opacity from further up is cut off too.
    if (parent_ && parent_->cascadeOpacity_) return modulate(opacity_, parent_->getDisplayedOpacity());
    return opacity_;
}

Color3B Node::getDisplayedColor() const {
    if (parent_ && parent_->cascadeColor_) return modulate(color_, parent_->getDisplayedColor());
    return color_;
}

Transform Node::nodeToParentTransform() const {
    const Size& size = getContentSize();  // a label lays itself out here
    Transform t;
    t.scaleX = scaleX_;
    t.scaleY = scaleY_;
    // The translation is where the node's bottom-left corner lands. With position x 100, anchor
    // 0.5, width 40 and scale 2, tx is 100 - 0.5 * 40 * 2 = 60.
    t.tx = position_.x - anchor_.x * size.width * scaleX_;
    t.ty = position_.y - anchor_.y * size.height * scaleY_;
    return t;
}

Transform Node::nodeToWorldTransform() const {
    Transform t = nodeToParentTransform();
    // Each ancestor's transform goes on the left, so a point is mapped by the innermost node
    // first.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

bool Node::isVisibleOnScreen() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

void Node::onEnter() {
    running_ = true;
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
    // Looping over a copy lets handlers add children. One added now is entered by addChild, as
    // running_ is already true, and is not in the copy, so it enters once.
    std::vector<Node*> children = children_;
    for (Node* child : children) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Node*> children = children_;
    for (Node* child : children) child->onEnterTransitionDidFinish();
}

void Node::onExit() {
    // Cleared first, so a child added by a handler during the exit is not entered.
    running_ = false;
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
    std::vector<Node*> children = children_;
    for (Node* child : children) child->onExit();
}

void Node::listenWith(EventListener* listener) {
    if (listener && !listener->isRegistered())
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    for (Node* child : children_) child->cleanup();
}

void Node::schedule(TimerCallback callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::repeatForever, 0, key);
}

void Node::schedule(TimerCallback callback, float interval, unsigned repeat, float delay, const std::string& key) {
    // On a node that is not running the timer starts paused, until onEnter resumes it.
    scheduler().schedule(std::move(callback), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

void Node::scheduleUpdate() {
    // The callback holds a bare this, which is why the destructor has to unschedule the node.
    scheduler().scheduleUpdate(this, 0, !running_, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

Action* Node::runAction(Action* action) {
    actions().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { actions().removeAction(action); }

size_t Node::getNumberOfRunningActions() const { return actions().numberOfRunningActionsInTarget(this); }

std::vector<Node*> Node::sortedChildren() const {
    // Sorts a copy, so children_ keeps its order of adding and a changed z takes effect at the
    // next visit. Children with z 0, -1, 0 come out as second, first, third.
    std::vector<Node*> sorted = children_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    return sorted;
}

VisitState Node::childState(const VisitState& parent, const Transform& world) const {
    VisitState state;
    state.transform = world;
    const uint8_t myOpacity = modulate(opacity_, parent.opacity);
    const Color3B myColor = modulate(color_, parent.color);
    // Without cascading, children get full opacity and white, which also shields them from the
    // values of ancestors higher up.
    state.opacity = cascadeOpacity_ ? myOpacity : 255;
    state.color = cascadeColor_ ? myColor : Color3B::white();
    return state;
}

void Node::visit(Renderer& renderer, const VisitState& parent) {
    // Hiding a node skips its whole subtree.
    if (!visible_) return;
    const Transform world = parent.transform * nodeToParentTransform();
    const VisitState below = childState(parent, world);
    const uint8_t opacity = modulate(opacity_, parent.opacity);
    const Color3B color = modulate(color_, parent.color);
    if (children_.empty()) {
        draw(renderer, world, opacity, color);
        return;
    }
    std::vector<Node*> children = sortedChildren();
    size_t i = 0;
    // Stops at the first child with z 0 or more, and the loop after draw goes on from there. With
    // z -2, -1, 0, 3, two children are drawn behind the node and two in front.
    for (; i < children.size() && children[i]->localZOrder_ < 0; ++i) children[i]->visit(renderer, below);
    draw(renderer, world, opacity, color);
    for (; i < children.size(); ++i) children[i]->visit(renderer, below);
}

void Node::visitClipped(Renderer& renderer, const VisitState& parent) {
    if (!visible_) return;
    const Transform world = parent.transform * nodeToParentTransform();
    const Size& size = getContentSize();
    renderer.pushClip(world.apply(Rect(0, 0, size.width, size.height)));
    // Named explicitly to bypass virtual dispatch, so an override of visit can call visitClipped
    // without recursing forever.
    Node::visit(renderer, parent);
    renderer.popClip();
}

}  // namespace engine
