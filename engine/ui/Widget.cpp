/*
 * Turns the touches of one listener into press state and callback events. onTouchBegan decides
 * whether the widget takes the touch; the later handlers keep highlighted_ in step with the
 * finger, tell subclasses through onPressStateChanged() and then the owner through report(). The
 * listener exists from construction, but onEnter() and setTouchEnabled() register it only when
 * touches are enabled.
 */
#include "engine/ui/Widget.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

Widget::Widget() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    listener_.reset(EventListenerTouchOneByOne::create());
    listener_->setSwallowTouches(swallow_);
    listener_->onTouchBegan = [this](Touch* touch, Event*) {
        if (!touchEnabled_ || !enabled_ || !hitTest(touch->getLocation())) return false;
        // The callback may remove the widget from the scene; this reference keeps it alive until
        // the handler returns.
        RefPtr<Node> keep(this);
        highlighted_ = true;
        onPressStateChanged();
        report(TouchEventType::Began);
        return true;
    };
    listener_->onTouchMoved = [this](Touch* touch, Event*) {
        RefPtr<Node> keep(this);
        const bool inside = hitTest(touch->getLocation());
        if (inside != highlighted_) {
            highlighted_ = inside;
            onPressStateChanged();
        }
        report(TouchEventType::Moved);
    };
    listener_->onTouchEnded = [this](Touch* touch, Event*) {
        RefPtr<Node> keep(this);
        // Must be read before highlighted_ is cleared. A finger that slid off and was lifted
        // outside reports Canceled, not Ended.
        const bool inside = highlighted_ && hitTest(touch->getLocation());
        highlighted_ = false;
        onPressStateChanged();
        report(inside ? TouchEventType::Ended : TouchEventType::Canceled);
    };
    listener_->onTouchCancelled = [this](Touch*, Event*) {
        RefPtr<Node> keep(this);
        highlighted_ = false;
        onPressStateChanged();
        report(TouchEventType::Canceled);
    };
}

void Widget::onEnter() {
    Node::onEnter();
    // Listeners are dropped by cleanup(); a widget moved to a new parent
    // registers again.
    if (touchEnabled_) listenWith(listener_.get());
}

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (enabled)
        listenWith(listener_.get());
    else
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
}

void Widget::setEnabled(bool enabled) {
    if (enabled != enabled_) requestRedraw();
    enabled_ = enabled;
    if (!enabled) highlighted_ = false;
}

void Widget::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    listener_->setSwallowTouches(swallow);
}

bool Widget::hitTest(const Vec2& world) const {
    if (!isVisibleOnScreen() || !isRunning()) return false;
    const Vec2 local = convertToNodeSpace(world);
    const Size& size = getContentSize();
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return false;
    // A child can be hit inside its own rectangle yet be scrolled out of sight, so each clipping
    // ancestor must contain the point too.
    for (const Node* p = getParent(); p; p = p->getParent())
        if (auto* clip = dynamic_cast<const ClippingNode*>(p); clip && !clip->clipContains(world)) return false;
    return true;
}

void Widget::report(TouchEventType type) {
    if (callback_) {
        // Calling the copy keeps the running function alive if the handler calls
        // addTouchEventListener().
        TouchCallback callback = callback_;  // the handler may replace it
        callback(this, type);
    }
}

}  // namespace engine
