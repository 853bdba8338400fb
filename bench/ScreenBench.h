#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Backend.h"
#include "engine/render/FrameWork.h"
#include "engine/scene/Layer.h"

// The game's real screens drawn frame after frame, through SDL's software
// renderer or, under a display (Xvfb), a real window at the frame's size.
namespace bench {

enum class Output { Software, Window };

// Where a frame's time went, in milliseconds, and what its drawing did.
struct FramePhases {
    double update = 0;
    double draw = 0;  // with the pictures handed over after it
    double present = 0;
    engine::FrameWork work;  // while drawing
    int skipped = 0;         // pictures left out
    bool fading = false;
    std::string screen;
};
// One line for a frame, for VELMORA_BENCH_FRAMES.
void writeFrameLine(FILE* file, const FramePhases& phases);

// The frame the baseline also draws.
constexpr int kFrameWidth = 1080;
constexpr int kFrameHeight = 1920;

// The game as it starts: content, store (every block open, first launch
// done), simulated ads, fonts and the frame's design resolution.
class GameStage {
public:
    // Null with `why` set when the output cannot be opened.
    static std::unique_ptr<GameStage> open(Output output, std::string& why);
    ~GameStage();

    void run(engine::Scene* scene);
    // One frame as a player sees it: update, draw everything, present.
    // Returns the seconds the drawing and presenting took; wholeFrame() is
    // the last frame with its update (where a tap builds the next screen).
    double frame();
    double wholeFrame() const { return wholeFrame_; }
    const FramePhases& lastPhases() const { return last_; }
    // Touches in layout units (640 across), as scripts give them; the lift
    // comes a frame later. The back key, pressed and released.
    void tap(float x, float y);
    void pressBack();
    engine::Backend& backend() { return *backend_; }

private:
    GameStage() = default;
    std::unique_ptr<engine::Backend> backend_;
    std::string saveFolder_;
    double wholeFrame_ = 0;
    FramePhases last_;
    bool window_ = false;
};

struct FrameTimes {
    double median = 0, p99 = 0, max = 0;  // milliseconds
};
FrameTimes summarise(std::vector<double> seconds);

// The plain-SDL2 board's median frame in milliseconds, run once per output
// (0 when it cannot run).
double baselineMilliseconds(Output output);

bool haveDisplay();
std::string sourceDir();

// Runs the game's program; gives its exit status, wall seconds and peak
// memory in megabytes.
struct ProcessRun {
    int status = -1;
    double seconds = 0;
    double peakMegabytes = 0;
};
ProcessRun runGame(const std::vector<std::string>& args, bool window);

}  // namespace bench
