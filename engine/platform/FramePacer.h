#pragma once

#include <chrono>

namespace engine {

// Holds a frame loop to its interval where presenting does not (no vsync,
// or frames that draw nothing). Frames are due on a fixed grid, so sleeping
// a little long or short does not add up: 1/60 s gives 60 frames a second.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Sleeps until the next frame is due and returns the seconds since the
    // last one, at most `longest`.
    double waitForNextFrame(double interval, double longest = 0.1);
    // Counts the next frame from now (after a wait the frames should not see).
    void restart() { due_ = last_ = Clock::now(); }

private:
    Clock::time_point due_ = Clock::now();
    Clock::time_point last_ = Clock::now();
};

}  // namespace engine
