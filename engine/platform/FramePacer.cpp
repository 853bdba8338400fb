#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine {

double FramePacer::waitForNextFrame(double interval, double longest) {
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
    due_ += step;
    Clock::time_point now = Clock::now();
    if (now < due_) {
        std::this_thread::sleep_until(due_);
        now = Clock::now();
    } else if (now - due_ > step) {
        due_ = now;  // far behind (a long frame, a stop): start the grid afresh
    }
    const double elapsed = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return std::min(elapsed, longest);
}

}  // namespace engine
