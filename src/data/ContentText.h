#pragma once

#include <string>

// The escapes of the game's content files: "\n" is a line break and "\\" a
// backslash; any other backslash is a fault. False on a fault.
bool unescapeContentText(const std::string& raw, std::string& out);
