/*
 * Builds the table of keys per story file on the first call and hands out that same table
 * afterwards. The opening's keys are listed by hand, while the chapters' are counted up by
 * steps().
 */
#include "story/SpokenLines.h"

#include <algorithm>

namespace {
// Steps 1 to `last` of a chapter script, but those that show no line.
std::vector<std::string> steps(int last, std::initializer_list<int> silent) {
    std::vector<std::string> keys;
    for (int step = 1; step <= last; ++step)
        if (std::find(silent.begin(), silent.end(), step) == silent.end()) keys.push_back(std::to_string(step));
    return keys;
}
}  // namespace

const std::vector<SpokenLines>& spokenLines() {
    // For example, steps(62, {5, 11}) gives "1" to "62" without "5" and "11", which is 60 keys.
    static const std::vector<SpokenLines> lines = {
        {"opening", {"prologue", "3", "6", "7", "8", "9"}},
        {"story00", steps(74, {4, 7, 11, 17})},
        {"story01", steps(62, {5, 11})},
        {"story02", steps(46, {9, 31})},
        {"story03", steps(57, {5})},
        {"story04", steps(108, {65, 69, 79, 97, 102})},
    };
    return lines;
}
