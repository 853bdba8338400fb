/*
 * Keeps the window's place as one line of text; reading fills a local copy and hands it over after
 * the last check, so a false return leaves the caller's value untouched.
 */
#include "engine/platform/WindowPlace.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine {

bool readWindowPlace(const std::string& file, WindowPlace& place) {
    std::ifstream in(file);
    std::string line;
    if (!std::getline(in, line)) return false;
    std::istringstream words(line);
    WindowPlace read;
    int fullscreen = 0;
    std::string rest;
    // Exactly five integers: "10 20 800 600 0 7" is refused because a sixth word can still be
    // read.
    if (!(words >> read.x >> read.y >> read.width >> read.height >> fullscreen) || (words >> rest)) return false;
    if (read.width < 1 || read.height < 1 || read.width > 16384 || read.height > 16384) return false;
    if (fullscreen != 0 && fullscreen != 1) return false;
    read.fullscreen = fullscreen == 1;
    place = read;
    return true;
}

bool writeWindowPlace(const std::string& file, const WindowPlace& place) {
    const std::string temporary = file + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << place.x << ' ' << place.y << ' ' << place.width << ' ' << place.height << ' '
            << (place.fullscreen ? 1 : 0) << '\n';
        // A failed write stops here, before the rename, so the earlier file stays as it was.
        if (!out.flush()) return false;
    }
    return std::rename(temporary.c_str(), file.c_str()) == 0;
}

}  // namespace engine
