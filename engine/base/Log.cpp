/*
 * Writes debug lines under a tag and error lines under the program name to standard error; the
 * name is "engine" until setLogProgramName() replaces it.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {

namespace {
std::string& programName() {
    static std::string name = "engine";
    return name;
}
}  // namespace

void setLogProgramName(const std::string& name) { programName() = name; }

void logDebug(const std::string& tag, const std::string& message) {
    std::fprintf(stderr, "D/%s: %s\n", tag.c_str(), message.c_str());
}

void logError(const std::string& message) { std::fprintf(stderr, "%s: %s\n", programName().c_str(), message.c_str()); }

}  // namespace engine
