#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Redraw.h"
#include "engine/scene/Transform.h"

namespace engine {

class Action;
class EventListener;
class Renderer;

// What a parent hands down while the tree is drawn.
struct VisitState {
    Transform transform;
    uint8_t opacity = 255;             // the parent's displayed opacity, if it cascades
    Color3B color = Color3B::white();  // the parent's displayed colour, if it cascades
};

// A node of the scene graph. A parent owns its children (one reference each);
// removing a child hands that reference to the frame's autorelease pool, so a
// node removed inside its own handler stays valid until the frame ends.
class Node : public Ref {
public:
    static Node* create() { return createWith<Node>(); }
    virtual bool init() { return true; }

    // Hierarchy. Equal z: the child added later is drawn on top.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    bool isAncestorOf(const Node* node) const;

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // Geometry, in the parent's coordinates (y up).
    virtual void setPosition(const Vec2& position) { changeTo(position_, position); }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(const Vec2& anchor) { changeTo(anchor_, anchor); }
    const Vec2& getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(const Size& size) { changeTo(contentSize_, size); }
    virtual const Size& getContentSize() const { return contentSize_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) {
        changeTo(scaleX_, x);
        changeTo(scaleY_, y);
    }
    void setScaleX(float x) { changeTo(scaleX_, x); }
    void setScaleY(float y) { changeTo(scaleY_, y); }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // The node's rectangle in its parent's coordinates.
    Rect getBoundingBox() const;

    // Look. Opacity and colour pass to children only where cascading is on.
    virtual void setVisible(bool visible) { changeTo(visible_, visible); }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t opacity) { changeTo(opacity_, opacity); }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& color) { changeTo(color_, color); }
    const Color3B& getColor() const { return color_; }
    void setCascadeOpacityEnabled(bool on) { changeTo(cascadeOpacity_, on); }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on) { changeTo(cascadeColor_, on); }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // Opacity and colour as drawn, after what the ancestors pass down.
    uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;

    // Coordinates.
    Transform nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    Vec2 convertToNodeSpace(const Vec2& world) const { return nodeToWorldTransform().applyInverse(world); }
    Vec2 convertToWorldSpace(const Vec2& local) const { return nodeToWorldTransform().apply(local); }
    // Visible on screen: this node and every ancestor are visible.
    bool isVisibleOnScreen() const;

    // Life in a running scene. onExit pauses the node's timers, actions and
    // listeners; onEnter resumes them.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops every timer and action and drops the listeners, for this node and
    // all below it.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Timers, keyed per node: scheduling a key that exists updates it.
    using TimerCallback = std::function<void(float)>;
    void schedule(TimerCallback callback, float interval, const std::string& key);
    void schedule(TimerCallback callback, float interval, unsigned repeat, float delay, const std::string& key);
    void scheduleOnce(TimerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // The per-frame hook: update(dt) every frame while running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    // Actions, stopped with the node.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    size_t getNumberOfRunningActions() const;

    // Drawing: children with z < 0, then this node, then the rest.
    virtual void visit(Renderer& renderer, const VisitState& parent);
    // The same, with everything drawn cut to this node's own rectangle.
    void visitClipped(Renderer& renderer, const VisitState& parent);
    virtual void draw(Renderer& /*renderer*/, const Transform& /*world*/, uint8_t /*opacity*/,
                      const Color3B& /*color*/) {}

    // Children in drawing order (stable by z, then by order of adding).
    std::vector<Node*> sortedChildren() const;
    unsigned orderOfArrival() const { return orderOfArrival_; }

public:
    Node() = default;
    ~Node() override;

protected:
    // Registers a listener of this node's own with its drawing-order
    // priority, unless it is registered already: cleanup() drops listeners,
    // so nodes that keep one register it again when they enter. The node's
    // destructor removes it.
    void listenWith(EventListener* listener);

    VisitState childState(const VisitState& parent, const Transform& world) const;

    // Sets a property that shows on screen; a new value asks for a redraw.
    template <typename T>
    static void changeTo(T& property, const T& value) {
        if (property == value) return;
        property = value;
        requestRedraw();
    }

private:
    void detachChild(Node* child, bool cleanup);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int localZOrder_ = 0;
    unsigned orderOfArrival_ = 0;
    int tag_ = -1;
    std::string name_;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_ = Color3B::white();
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool running_ = false;
};

}  // namespace engine
