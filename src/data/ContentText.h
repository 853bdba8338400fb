#pragma once

#include <string>

// The escapes of the game's content files: "\n" is a line break and "\\" a
// backslash; any other backslash is a fault. False on a fault.
bool unescapeContentText(const std::string& raw, std::string& out);

// The line (counted from 1) holding the first byte that is not valid UTF-8,
// or 0 when the whole text is.
int firstBadUtf8Line(const std::string& text);

// Reads a content file whole and checks what every content file must be: a
// file (not a folder), not empty, valid UTF-8, ending with a line break (a
// file cut short ends inside a line). False with "PATH: what" or
// "PATH:LINE: what" in `error`.
bool readContentFile(const std::string& path, std::string& text, std::string& error);
