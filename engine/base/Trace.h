#pragma once

#include <cstdio>
#include <string>

namespace engine {

// One line per platform event, "SECONDS EVENT ARGS...", stamped with the
// simulated time. Off by default; when off, callers pay one branch. A line
// that cannot be written ends the trace and is kept as error(): whoever runs
// the trace must not take a cut-short record for a whole one.
class Trace {
public:
    static bool enabled() { return file_ != nullptr; }
    static bool open(const std::string& path);
    // False (with error() set) when the file could not be finished.
    static bool close();
    // Why writing the trace failed, or "".
    static const std::string& error() { return error_; }
    static void setTime(double seconds) { time_ = seconds; }
    static double time() { return time_; }

    template <typename... Args>
    static void event(const char* name, const Args&... args) {
        if (!file_) return;
        std::string line = name;
        (append(line, args), ...);
        write(line);
    }

private:
    static void append(std::string& line, const std::string& arg);
    static void append(std::string& line, const char* arg) { append(line, std::string(arg)); }
    static void append(std::string& line, int arg) { append(line, std::to_string(arg)); }
    static void append(std::string& line, float arg);
    static void write(const std::string& line);

    static void fail();

    static inline FILE* file_ = nullptr;
    static inline std::string path_;
    static inline std::string error_;
    static inline double time_ = 0;
};

}  // namespace engine
