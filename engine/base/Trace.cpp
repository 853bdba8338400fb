/*
 * Writes the trace through one shared static file: open() closes the previous one first, and a
 * failed write closes the file, which turns event() off.
 */
#include "engine/base/Trace.h"

#include <cerrno>
#include <cstring>

namespace engine {

bool Trace::open(const std::string& path) {
    close();
    error_.clear();
    path_ = path;
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

bool Trace::close() {
    // After fail() no file is left, but the kept error still makes this return false.
    if (!file_) return error_.empty();
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!closed && error_.empty()) error_ = "cannot write trace " + path_ + ": " + std::strerror(errno);
    return error_.empty();
}

void Trace::fail() {
    // The message is built before fclose(), which may change errno.
    error_ = "cannot write trace " + path_ + ": " + std::strerror(errno);
    std::fclose(file_);
    file_ = nullptr;
}

void Trace::append(std::string& line, const std::string& arg) {
    line += ' ';
    line += arg;
}

void Trace::append(std::string& line, float arg) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", arg);
    append(line, std::string(buffer));
}

void Trace::write(const std::string& line) {
    if (std::fprintf(file_, "%.3f %s\n", time_, line.c_str()) < 0 || std::fflush(file_) != 0) fail();
}

}  // namespace engine
