#pragma once

#include <string>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

// Scripted input, one command a line; '#' starts a comment. Coordinates are
// layout units: 640 across the visible width, origin top-left, y down.
struct ScriptCommand {
    enum class Op { Wait, Tap, Drag, Down, Move, Up, Type, Key, Wheel, Ads, Shot, Quit };
    Op op;
    int line;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, seconds = 0;  // Wheel: at x1 y1, y2 notches
    std::string text;  // Type: the unescaped text; Key: its name; Ads: the ad name; Shot: the file
    bool on = false;   // Ads
};

// A key a script can press: the back key, a key the engine names, or a text
// field's shortcut ("back", "left", "ctrl+v"...).
struct ScriptKey {
    enum class Kind { Back, Key, Shortcut } kind = Kind::Back;
    KeyCode key = KeyCode::Unknown;
    EditShortcut shortcut = EditShortcut::SelectAll;
};
bool findScriptKey(const std::string& name, ScriptKey& key);

// False with "line N: what is wrong" in `error` for the first bad line.
bool parseScript(const std::string& source, std::vector<ScriptCommand>& commands, std::string& error);
// False with "line N: ..." for the first `ads` line naming none of `adNames`.
bool checkScriptAdNames(const std::vector<ScriptCommand>& commands, const std::vector<std::string>& adNames,
                        std::string& error);

}  // namespace engine
