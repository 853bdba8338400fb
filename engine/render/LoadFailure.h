#pragma once

#include <string>

namespace engine {

// A picture or font that cannot be loaded once the program runs (every
// shipped file was checked at start, so the file changed under us).
// The message goes to standard error. When stopping is on, as in the real
// program, the program then ends at once with exit status 1: the screen
// that asked for the file never gets a missing node to use, and the saved
// progress is already on disk (every change is flushed as it happens).
// Off (tests), the caller gets its null and handles it.
void reportLoadFailure(const std::string& message);
void setStopOnLoadFailure(bool stop);

}  // namespace engine
