/*
 * Runs commands through the shell, captures their output, and reads and writes whole files.
 * runProgram puts the game's binary before the arguments and hands over to runCommand. Each word
 * is quoted there, so spaces and shell symbols reach the program unchanged.
 */
#include "support/Program.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {
std::string quote(const std::string& arg) {
    std::string out = "'";
    // A single quote can't stand inside single quotes, so it closes the string, adds an escaped
    // quote and reopens: a'b becomes 'a'\''b'.
    for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}
}  // namespace

ProgramResult runProgram(const std::vector<std::string>& args, bool withErrors) {
    std::vector<std::string> command = {VELMORA_BINARY};
    command.insert(command.end(), args.begin(), args.end());
    return runCommand(command, withErrors);
}

ProgramResult runCommand(const std::vector<std::string>& words, bool withErrors) {
    std::string command;
    for (const std::string& word : words) command += (command.empty() ? "" : " ") + quote(word);
    command += withErrors ? " 2>&1" : " 2>/dev/null";
    ProgramResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
    const int status = pclose(pipe);
    // A shell that did not exit normally gives -1, the same as a failed popen.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}
