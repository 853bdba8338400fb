#pragma once

#include <string>
#include <vector>

// Runs the game's executable with arguments; gives its exit status and what
// it printed on standard output.
struct ProgramResult {
    int status = -1;
    std::string output;
};
// With `withErrors`, standard error is part of the output.
ProgramResult runProgram(const std::vector<std::string>& args, bool withErrors = false);
// Any command, its first word the program to run ("setpriv", ...).
ProgramResult runCommand(const std::vector<std::string>& command, bool withErrors = false);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
