#pragma once

#include <string>

namespace engine {

// The desktop window's size and place (in the desktop's coordinates, its
// windowed size even while full screen) and whether it was full screen.
// Kept in a file of its own beside the save, one line: "X Y WIDTH HEIGHT FULLSCREEN".
struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;
};

// False when the file is missing or is not such a line.
bool readWindowPlace(const std::string& file, WindowPlace& place);
// Writes a temporary file and renames it into place.
bool writeWindowPlace(const std::string& file, const WindowPlace& place);

}  // namespace engine
