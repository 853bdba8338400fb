#pragma once

#include "engine/input/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {

// A vertically (or horizontally) scrolling view. Children added to it go into
// its inner container; the view clips them to its own rectangle. It starts
// showing the top of its content, scrolls with a drag, carries on with the
// drag's speed, and springs back when dragged past an end. The mouse wheel
// and a touchpad scroll it as a drag would, with the same ends and bounce.
class ScrollView : public Node, public ClippingNode {
public:
    enum class Direction { Vertical, Horizontal };

    static ScrollView* create() { return createWith<ScrollView>(); }
    bool init() override;

    void setDirection(Direction direction) { direction_ = direction; }
    void setBounceEnabled(bool on) { bounce_ = on; }
    bool isBounceEnabled() const { return bounce_; }
    void setSwallowTouches(bool swallow) { listener_->setSwallowTouches(swallow); }
    // Sets the content size and shows its top.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return inner_->getContentSize(); }
    Node* getInnerContainer() const { return inner_; }
    void setContentSize(const Size& size) override;
    void setScrollBarEnabled(bool on) { scrollBar_ = on; }
    // The bar's distance from the view's right edge and from its top and bottom.
    void setScrollBarPositionFromCorner(const Vec2& offset) { barOffset_ = offset; }
    void jumpToTop();
    void jumpToBottom();
    bool isScrolling() const { return dragging_ || velocity_ != 0; }

    void addChild(Node* child) override { inner_->addChild(child); }
    void addChild(Node* child, int z) override { inner_->addChild(child, z); }
    void addChild(Node* child, int z, int tag) override { inner_->addChild(child, z, tag); }
    void removeAllChildrenWithCleanup(bool cleanup) override { inner_->removeAllChildrenWithCleanup(cleanup); }

    bool clipContains(const Vec2& world) const override;
    void update(float dt) override;
    void visit(Renderer& renderer, const VisitState& parent) override;
    void onEnter() override;

public:
    ScrollView() = default;

private:
    // How far the container may move: its offset runs from minOffset() (the
    // top of the content shown) to 0 (the bottom shown).
    float minOffset() const;
    float offset() const;
    void setOffset(float value);
    // Moves the content as a finger would, resisting past the ends.
    void dragBy(float move);
    void scrollByWheel(const Vec2& notches);

    Layer* inner_ = nullptr;
    RefPtr<EventListenerTouchOneByOne> listener_;
    RefPtr<EventListenerMouse> wheel_;
    Direction direction_ = Direction::Vertical;
    bool bounce_ = false;
    bool scrollBar_ = true;
    Vec2 barOffset_;
    bool dragging_ = false;
    float velocity_ = 0;
    float lastMove_ = 0;
    float barVisibleFor_ = 0;
};

}  // namespace engine
