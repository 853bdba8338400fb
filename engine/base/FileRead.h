#pragma once

#include <cstddef>
#include <string>

namespace engine {

// The whole of a regular file, read with a bound. Never blocks on a pipe or
// a device and never reads more than `maxBytes`.
struct FileRead {
    bool ok = false;
    bool missing = false;  // there is nothing at the path
    std::string bytes;
    std::string error;  // what is wrong, for "PATH: error": "does not exist", "is a folder", ...
};
FileRead readRegularFile(const std::string& path, size_t maxBytes);

}  // namespace engine
