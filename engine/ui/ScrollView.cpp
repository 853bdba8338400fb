/*
 * Scrolls by moving one inner layer inside a fixed, clipped view, along the axis set by
 * direction_. Touch and wheel input both end in dragBy(), which shifts the layer at once; letting
 * go turns the last move into velocity_, and update() then carries on the glide, slows it and
 * pulls the layer back from past an end. The layer's position is the one record of the scroll
 * state, read by offset() and written by setOffset(). init() must run before sizes are set,
 * because it creates that layer.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
constexpr float kFriction = 4.0f;     // per second, exponential slow-down
constexpr float kSpring = 12.0f;      // per second, return past an end
constexpr float kOverscroll = 0.35f;  // drag resistance past an end
constexpr float kBarShownFor = 0.6f;  // seconds after the last move
constexpr float kWheelStep = 0.1f;    // of the view's length, per notch
}  // namespace

bool ScrollView::init() {
    setAnchorPoint(Vec2());
    inner_ = Layer::create();
    inner_->setAnchorPoint(Vec2());
    Node::addChild(inner_, 0, -1);  // the base version: ours forwards to the container
    listener_.reset(EventListenerTouchOneByOne::create());
    listener_->onTouchBegan = [this](Touch* touch, Event*) {
        if (!isVisibleOnScreen() || !clipContains(touch->getLocation())) return false;
        dragging_ = true;
        velocity_ = 0;
        return true;
    };
    listener_->onTouchMoved = [this](Touch* touch, Event*) {
        const Vec2 delta = touch->getLocation() - touch->getPreviousLocation();
        dragBy(direction_ == Direction::Vertical ? delta.y : delta.x);
    };
    auto release = [this](Touch*, Event*) {
        dragging_ = false;
        // Treats the last move as one frame at 60 per second: a move of 5 units leaves at 300
        // units a second. lastMove_ is then cleared so that a later press without a move doesn't
        // start a glide.
        velocity_ = lastMove_ * 60.0f;
        lastMove_ = 0;
    };
    listener_->onTouchEnded = release;
    listener_->onTouchCancelled = release;
    wheel_.reset(EventListenerMouse::create());
    wheel_->onMouseScroll = [this](const Vec2& location, const Vec2& notches, Event* event) {
        if (!isVisibleOnScreen() || !clipContains(location)) return;
        scrollByWheel(notches);
        event->stopPropagation();
    };
    scheduleUpdate();
    return true;
}

void ScrollView::dragBy(float move) {
    const float now = offset();
    // Resistance depends on where the move starts, not where it ends. With bounce, at offset 10 a
    // move of 20 shrinks to 7 and lands on 17; without bounce the move becomes 0 and the clamp
    // below restores the range.
    if (now < minOffset() || now > 0) move *= bounce_ ? kOverscroll : 0;
    float next = now + move;
    if (!bounce_) next = std::clamp(next, minOffset(), 0.0f);
    setOffset(next);
    lastMove_ = move;
    barVisibleFor_ = kBarShownFor;
}

void ScrollView::scrollByWheel(const Vec2& notches) {
    // Turning the wheel away from the player shows what is above, as a
    // finger drawn downwards does; a vertical wheel also scrolls sideways.
    const Size& size = getContentSize();
    if (direction_ == Direction::Vertical) {
        dragBy(-notches.y * size.height * kWheelStep);
    } else {
        const float sideways = notches.x != 0 ? -notches.x : notches.y;
        dragBy(sideways * size.width * kWheelStep);
    }
    // dragBy() has stored this step in lastMove_; clearing it keeps a wheel step from being taken
    // for a finger's speed at the next release.
    velocity_ = 0;
    lastMove_ = 0;
}

void ScrollView::onEnter() {
    Node::onEnter();
    listenWith(listener_.get());
    listenWith(wheel_.get());
    scheduleUpdate();
}

void ScrollView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    jumpToTop();
}

void ScrollView::setInnerContainerSize(const Size& size) {
    inner_->setContentSize(size);
    jumpToTop();
}

float ScrollView::minOffset() const {
    const Size& view = getContentSize();
    const Size& content = inner_->getContentSize();
    // A view 300 high over content 1000 high gives -700; content shorter than the view gives 0,
    // which leaves nothing to scroll.
    if (direction_ == Direction::Vertical) return std::min(0.0f, view.height - content.height);
    return std::min(0.0f, view.width - content.width);
}

float ScrollView::offset() const {
    return direction_ == Direction::Vertical ? inner_->getPositionY() : inner_->getPositionX();
}

void ScrollView::setOffset(float value) {
    if (direction_ == Direction::Vertical)
        inner_->setPosition(0, value);
    else
        inner_->setPosition(value, 0);
}

void ScrollView::jumpToTop() {
    velocity_ = 0;
    if (direction_ == Direction::Vertical)
        setOffset(minOffset());
    else
        setOffset(0);
}

void ScrollView::jumpToBottom() {
    velocity_ = 0;
    setOffset(0);
}

// Edges count as inside. Widget::hitTest() asks this of its ancestors too, so a button scrolled
// out of the view can't be pressed.
bool ScrollView::clipContains(const Vec2& world) const {
    const Vec2 local = convertToNodeSpace(world);
    const Size& size = getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

void ScrollView::update(float dt) {
    // Runs ahead of the dragging_ return so that the bar also times out under a finger held still.
    if (barVisibleFor_ > 0) {
        barVisibleFor_ -= dt;
        if (barVisibleFor_ <= 0 && scrollBar_) requestRedraw();  // the bar goes
    }
    if (dragging_) return;
    float now = offset();
    const float low = minOffset();
    if (velocity_ != 0) {
        now += velocity_ * dt;
        // The exponential keeps the slow-down independent of the frame rate; at 60 frames a second
        // each frame keeps about 94% of the speed. The cut-off below 2 ends the long tail, during
        // which isScrolling() would stay true.
        velocity_ *= std::exp(-kFriction * dt);
        if (std::fabs(velocity_) < 2.0f) velocity_ = 0;
        barVisibleFor_ = kBarShownFor;
        if (now < low || now > 0) {
            if (!bounce_) {
                now = std::clamp(now, low, 0.0f);
                velocity_ = 0;
            } else {
                velocity_ *= 0.5f;
            }
        }
    }
    if (now < low || now > 0) {
        const float target = now < low ? low : 0;
        // Covers a share of the gap per frame, 0.2 at 60 frames a second. The cap at 1 stops a
        // frame longer than 1/12 second from overshooting the end.
        now += (target - now) * std::min(1.0f, kSpring * dt);
        if (std::fabs(target - now) < 0.05f) now = target;
    }
    setOffset(now);
}

void ScrollView::visit(Renderer& renderer, const VisitState& parent) {
    if (!isVisible()) return;
    visitClipped(renderer, parent);
    const Transform world = parent.transform * nodeToParentTransform();
    const Size& size = getContentSize();
    const Size& content = inner_->getContentSize();
    if (!scrollBar_ || barVisibleFor_ <= 0 || content.height <= size.height || direction_ != Direction::Vertical)
        return;
    // A thin bar on the right: its length shows how much is visible.
    const float span = size.height - 2 * barOffset_.y;
    // With no bar offset, a view of 300 over content of 1000 gives a bar 90 long; halfway, at
    // offset -350, it sits at y 105. The 8% floor keeps it visible over very long content.
    const float length = std::max(span * size.height / content.height, span * 0.08f);
    const float progress = minOffset() < 0 ? offset() / minOffset() : 0;  // 1 at the top
    const float width = size.width * 0.012f;
    const float x = size.width - barOffset_.x - width;
    const float y = barOffset_.y + (span - length) * std::clamp(progress, 0.0f, 1.0f);
    renderer.fillRect(world.apply(Rect(x, y, width, length)), Color4B(60, 60, 60, 150));
}

}  // namespace engine
