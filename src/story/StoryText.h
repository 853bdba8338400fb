#pragma once

#include <string>

// The story's lines, read from the content folder's story files before the
// first screen. A file holds one line a key:
//     # comment
//     KEY TEXT
// KEY is a word without spaces (a chapter's step number, or a name such as
// "prologue"); TEXT is the rest of the line, where "\n" is a line break and
// "\\" a backslash. Files: opening.txt, story00.txt ... story04.txt.
namespace StoryText {

// Reads every story file of `folder` and checks that each holds a line for
// every step its script shows one (SpokenLines.h); on a fault `error` names
// the file, the line or step and what is wrong, and nothing is replaced.
bool load(const std::string& folder, std::string& error);

// The line of `file` ("story00") under `key`; "" (and a message on standard
// error) when there is none.
const std::string& line(const std::string& file, const std::string& key);
const std::string& line(const std::string& file, int step);
bool has(const std::string& file, const std::string& key);

}  // namespace StoryText
