#pragma once

#include <string>
#include <vector>

// One riddle as the content file gives it.
struct RiddleEntry {
    int number = -1;
    std::string statement;
    std::string firstHint;
    std::string secondHint;
    std::string explanation;
    std::vector<std::string> answers;
    std::string picture;  // the picture's source file
};

// Reads the riddle content format: entries "riddle N" followed by the fields
// statement, hint1, hint2, explanation, answer (1 to 40 lines) and picture,
// in that order; entries apart by blank lines; '#' lines are comments; in
// values "\n" is a line break and "\\" a backslash. Every riddle from 0 to
// count - 1 must be there, in order. On a fault, `error` names the file,
// the riddle and what is wrong, and `out` is left untouched.
bool parseRiddleContent(const std::string& text, const std::string& fileName, int count, std::vector<RiddleEntry>& out,
                        std::string& error);

// Loads the file into the riddle tables, all or nothing.
bool loadRiddleTables(const std::string& path, std::string& error);

// The riddle as one JSON object on one line.
std::string riddleAsJson(const RiddleEntry& riddle);
// Every riddle of the tables, one JSON object a line.
std::string riddleTablesAsJsonLines();
