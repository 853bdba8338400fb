/*
 * Drives node changes over time by turning elapsed seconds into a progress value. step() keeps the
 * clock and calls update() with 0 to 1; each subclass turns that progress into opacity, colour,
 * position or a call. startWithTarget() must come first, since it resets the clock and lets a
 * subclass record the node's starting value. A Sequence calls its children's update() directly, so
 * their own clocks and isDone() play no part. stop() clears the target, which the node-changing
 * updates check for.
 */
#include "engine/time/Action.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Time slack in seconds, so that small rounding errors in summed frame times do not delay an
// ending by a frame.
constexpr float kEpsilon = 1e-4f;

uint8_t lerp(uint8_t a, uint8_t b, float t) { return static_cast<uint8_t>(a + (b - a) * t + (b >= a ? 0.5f : -0.5f)); }
}  // namespace

void Action::startWithTarget(Node* target) { target_ = target; }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
    done_ = false;
}

void ActionInterval::step(float dt) {
    // The first step ignores dt, so time spent before the action began does not count.
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    } else {
        elapsed_ += dt;
    }
    const bool finished = elapsed_ + kEpsilon >= duration_;
    // An action with no duration is always finished here, so the division by zero is never
    // reached.
    update(finished ? 1.0f : std::clamp(elapsed_ / duration_, 0.0f, 1.0f));
    done_ = finished;
}

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime(duration);
    action->autorelease();
    return action;
}

FadeTo* FadeTo::create(float duration, uint8_t to) {
    auto* action = new FadeTo(duration, to);
    action->autorelease();
    return action;
}

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn(duration, 255);
    action->autorelease();
    return action;
}

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut(duration, 0);
    action->autorelease();
    return action;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // The end value is set directly, so rounding cannot leave the node just short of it.
    if (target_) target_->setOpacity(t >= 1 ? to_ : lerp(from_, to_, t));
}

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    auto* action = new TintTo(duration, Color3B(r, g, b));
    action->autorelease();
    return action;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    if (t >= 1) {
        target_->setColor(to_);
        return;
    }
    target_->setColor(Color3B(lerp(from_.r, to_.r, t), lerp(from_.g, to_.g, t), lerp(from_.b, to_.b, t)));
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy(duration, delta);
    action->autorelease();
    return action;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    // Worked out from the recorded start each time, so errors do not build up, but position
    // changes made by others meanwhile are overwritten.
    if (target_) target_->setPosition(start_ + delta_ * t);
}

CallFunc* CallFunc::create(std::function<void()> function) {
    return create(std::function<void(Node*)>([function = std::move(function)](Node*) { function(); }));
}

CallFunc* CallFunc::create(std::function<void(Node*)> function) {
    auto* action = new CallFunc();
    action->function_ = std::move(function);
    action->autorelease();
    return action;
}

void CallFunc::update(float t) {
    // Progress below 1 is ignored, and called_ stops a repeated final update from calling again.
    if (t < 1 || called_) return;
    called_ = true;
    Node* target = target_;
    // The function may remove the node or stop this action: keep both alive.
    RefPtr<Node> keepTarget(target);
    RefPtr<CallFunc> keepSelf(this);
    function_(target);
}

Sequence* Sequence::create(std::vector<ActionInterval*> actions) {
    std::vector<RefPtr<ActionInterval>> owned;
    float duration = 0;
    for (ActionInterval* action : actions) {
        // Null entries are skipped and add no time.
        if (!action) continue;
        owned.emplace_back(action);
        duration += action->getDuration();
    }
    auto* sequence = new Sequence(duration, std::move(owned));
    sequence->autorelease();
    return sequence;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    next_ = 0;
    started_ = false;
    stopped_ = false;
}

// Turns overall progress back into seconds and finishes as many children as that time covers. With
// children of 1 s and 2 s, t = 0.5 is 1.5 s: the first gets update(1) and the second gets (1.5 -
// 1) / 2 = 0.25.
void Sequence::update(float t) {
    // A child's callback may drop the last other reference to this sequence while the loop still
    // runs.
    RefPtr<Sequence> keepSelf(this);
    const float now = t >= 1 ? getDuration() : t * getDuration();
    float start = 0;
    for (size_t i = 0; i < next_; ++i) start += actions_[i]->getDuration();
    while (next_ < actions_.size() && !stopped_) {
        ActionInterval* action = actions_[next_].get();
        const float duration = action->getDuration();
        if (now + kEpsilon < start && t < 1) break;
        // A child starts only when its turn comes, so a fade reads the opacity that the child
        // before it left.
        if (!started_) {
            action->startWithTarget(target_);
            started_ = true;
        }
        // At t >= 1 every remaining child is started and finished in order, so a long frame skips
        // none of them.
        if (t >= 1 || now + kEpsilon >= start + duration) {
            action->update(1);
            ++next_;
            started_ = false;
            start += duration;
            continue;
        }
        action->update((now - start) / duration);
        break;
    }
}

void Sequence::stop() {
    // A callback may stop the sequence from inside update(); this flag ends the loop before the
    // next child starts.
    stopped_ = true;
    for (auto& action : actions_) action->stop();
    ActionInterval::stop();
}

}  // namespace engine
