#include "engine/base/Trace.h"

namespace engine {

bool Trace::open(const std::string& path) {
    close();
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

void Trace::close() {
    if (file_) std::fclose(file_);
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
    std::fprintf(file_, "%.3f %s\n", time_, line.c_str());
    std::fflush(file_);
}

}  // namespace engine
