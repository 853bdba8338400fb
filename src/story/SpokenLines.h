#pragma once

#include <string>
#include <vector>

// The lines each story file must hold: the keys its scene's script reads,
// so a file missing one is refused at start rather than playing a blank
// line. A test plays every script against this table.
struct SpokenLines {
    std::string file;  // "story00"
    std::vector<std::string> keys;
};
const std::vector<SpokenLines>& spokenLines();
