#pragma once

#include <string>

namespace engine {

// A debug line under a tag, to standard error: "D/tag: message".
void logDebug(const std::string& tag, const std::string& message);
// An error the player or maintainer should see, to standard error.
void logError(const std::string& message);
// The program name that leads error lines.
void setLogProgramName(const std::string& name);

}  // namespace engine
