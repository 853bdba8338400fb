#pragma once

#include <string>
#include <vector>

namespace engine {

// Scripted input, one command a line; '#' starts a comment. Coordinates are
// layout units: 640 across the visible width, origin top-left, y down.
struct ScriptCommand {
    enum class Op { Wait, Tap, Drag, Down, Move, Up, Type, KeyBack, Ads, Shot, Quit };
    Op op;
    int line;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, seconds = 0;
    std::string text;  // Type: the unescaped text; Ads: the ad name; Shot: the file
    bool on = false;   // Ads
};

// False with "line N: what is wrong" in `error` for the first bad line.
bool parseScript(const std::string& source, std::vector<ScriptCommand>& commands, std::string& error);
// False with "line N: ..." for the first `ads` line naming none of `adNames`.
bool checkScriptAdNames(const std::vector<ScriptCommand>& commands, const std::vector<std::string>& adNames,
                        std::string& error);

}  // namespace engine
