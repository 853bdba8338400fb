/*
 * Runs callbacks from two lists: hooks, which get the frame time, and timers, which add up time
 * until a delay or interval is reached. update() walks the hooks first, then passes each eligible
 * timer to tick(). Unscheduling marks entries dead; compact() erases them, at once when idle or at
 * the end of a running update(), so that its indices stay valid.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times are sums of floats; a timer due "now" must not slip a frame
// because of rounding.
constexpr double kEpsilon = 1e-6;
}  // namespace

void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    // A live timer with this target and key takes the new interval, callback and repeat count but
    // keeps its elapsed time and number of calls; delay and paused apply to new timers only. Dead
    // ones are passed over, so a key unscheduled during an update can be scheduled again at once.
    for (Timer& timer : timers_) {
        if (!timer.dead && timer.target == target && timer.key == key) {
            timer.interval = interval;
            timer.callback = std::move(callback);
            timer.repeat = repeat;
            return;
        }
    }
    Timer timer{target, key, std::move(callback), interval, delay, repeat, 0, 0, false, paused};
    timer.delayDone = delay <= 0;
    timer.paused = paused;
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    for (Timer& timer : timers_)
        if (timer.target == target && timer.key == key) timer.dead = true;
    if (!updating_) compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return !t.dead && t.target == target && t.key == key; });
}

void Scheduler::scheduleUpdate(const void* target, int priority, bool paused, Callback callback) {
    for (Hook& hook : hooks_)
        if (!hook.dead && hook.target == target) return;
    Hook hook{target, priority, std::move(callback), paused};
    // Keep hooks sorted by priority; equal priorities keep scheduling order.
    auto at =
        std::upper_bound(hooks_.begin(), hooks_.end(), priority, [](int p, const Hook& h) { return p < h.priority; });
    hooks_.insert(at, std::move(hook));
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (Hook& hook : hooks_)
        if (hook.target == target) hook.dead = true;
    if (!updating_) compact();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (Timer& timer : timers_)
        if (timer.target == target) timer.dead = true;
    for (Hook& hook : hooks_)
        if (hook.target == target) hook.dead = true;
    if (!updating_) compact();
}

void Scheduler::pauseTarget(const void* target) {
    for (Timer& timer : timers_)
        if (timer.target == target) timer.paused = true;
    for (Hook& hook : hooks_)
        if (hook.target == target) hook.paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    for (Timer& timer : timers_)
        if (timer.target == target) timer.paused = false;
    for (Hook& hook : hooks_)
        if (hook.target == target) hook.paused = false;
}

void Scheduler::update(float dt) {
    updating_ = true;
    // Entries added before this frame become eligible here; those added by callbacks further down
    // stay fresh and wait for the next update.
    for (Hook& hook : hooks_) hook.fresh = false;
    for (Timer& timer : timers_) timer.fresh = false;
    // Indices, not iterators: callbacks may schedule more (appended, fresh).
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].dead || hooks_[i].paused || hooks_[i].fresh) continue;
        Callback callback = hooks_[i].callback;  // the hook may unschedule itself
        callback(dt);
    }
    for (size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].dead || timers_[i].paused || timers_[i].fresh) continue;
        tick(timers_[i], dt);
    }
    updating_ = false;
    compact();
}

void Scheduler::tick(Timer& timer, float dt) {
    timer.elapsed += dt;
    if (!timer.delayDone) {
        if (timer.elapsed + kEpsilon < timer.delay) return;
        // Time beyond the delay counts towards the first interval: a delay of 1 reached at 1.1
        // leaves 0.1.
        timer.elapsed -= timer.delay;
        timer.delayDone = true;
    } else if (timer.elapsed + kEpsilon < timer.interval) {
        return;
    } else {
        // One call at most per tick, with the remainder kept: interval 0.5 and a frame of 2
        // seconds leave 1.5, so the following frames fire too until it is used up.
        timer.elapsed = timer.interval > 0 ? timer.elapsed - timer.interval : 0;
    }
    // The callback may add timers (reallocating timers_) or unschedule this
    // one: finish with `timer` before calling it.
    const bool last = timer.repeat != repeatForever && timer.timesFired >= timer.repeat;
    // With repeat 2, calls happen at counts 0, 1 and 2, and the third is the last.
    ++timer.timesFired;
    const float interval = static_cast<float>(timer.interval > 0 ? timer.interval : dt);
    // Marked before the call, so a final callback that schedules its own key again gets a new
    // timer.
    if (last) timer.dead = true;
    Callback callback = timer.callback;
    callback(interval);
}

void Scheduler::compact() {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.dead; }), timers_.end());
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return h.dead; }), hooks_.end());
}

}  // namespace engine
