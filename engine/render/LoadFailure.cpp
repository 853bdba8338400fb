/*
 * Logs a failed load and, when told to stop, ends the process at once.
 */
#include "engine/render/LoadFailure.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {

namespace {
bool& stopping() {
    static bool stop = false;
    return stop;
}
}  // namespace

void setStopOnLoadFailure(bool stop) { stopping() = stop; }

void reportLoadFailure(const std::string& message) {
    logError(message);
    if (!stopping()) return;
    logError("a game file failed to load; the game stops (your progress is saved)");
    // _Exit runs no destructors or exit handlers and need not flush stdio, so open streams are
    // flushed first.
    std::fflush(nullptr);
    std::_Exit(1);
}

}  // namespace engine
