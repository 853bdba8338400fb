#pragma once

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Timers and per-frame hooks, keyed by target. Everything fires in a stable
// order: per-frame hooks by priority then by order of scheduling, then timers
// by order of scheduling. Whatever is scheduled while the scheduler runs
// starts on the next frame.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned repeatForever = UINT_MAX - 1;

    // Repeats `repeat` more times after the first call (0: once). The first
    // call comes `delay` seconds after scheduling if delay > 0, else one
    // interval later. A key that exists for the target is updated in place.
    void schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(Callback callback, const void* target, float interval, bool paused, const std::string& key) {
        schedule(std::move(callback), target, interval, repeatForever, 0, paused, key);
    }
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    void scheduleUpdate(const void* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(const void* target);

    void unscheduleAllForTarget(const void* target);
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);

    void update(float dt);

private:
    struct Timer {
        const void* target;
        std::string key;
        Callback callback;
        double interval;
        double delay;
        unsigned repeat;
        unsigned timesFired = 0;
        double elapsed = 0;
        bool delayDone = false;
        bool paused;
        bool dead = false;
        bool fresh = true;
    };
    struct Hook {
        const void* target;
        int priority;
        Callback callback;
        bool paused;
        bool dead = false;
        bool fresh = true;
    };

    void tick(Timer& timer, float dt);
    void compact();

    std::vector<Timer> timers_;
    std::vector<Hook> hooks_;
    bool updating_ = false;
};

}  // namespace engine
