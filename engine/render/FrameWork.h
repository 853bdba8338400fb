#pragma once

#include <chrono>
#include <cstddef>

namespace engine {

// What the frame being drawn cost beyond its draw calls: pictures handed to
// the renderer whole, glyphs rendered, and parts of glyph pages sent again.
struct FrameWork {
    int uploads = 0;
    int texturesMade = 0;  // of the uploads, those that found no spare texture to fill
    size_t uploadedPixels = 0;
    double uploadSeconds = 0;
    double submitSeconds = 0;    // handing the drawing to the GPU before handing pictures over
    double handOverSeconds = 0;  // the pictures handed over after the drawing, all told
    int glyphs = 0;
    double glyphSeconds = 0;
    int pageUpdates = 0;
    double pageUpdateSeconds = 0;
};

// Counted from the last reset (the bench resets it each frame).
FrameWork& frameWork();
void resetFrameWork();

// Times the figures above.
using FrameClock = std::chrono::steady_clock;
inline double secondsSince(FrameClock::time_point start) {
    return std::chrono::duration<double>(FrameClock::now() - start).count();
}

}  // namespace engine
