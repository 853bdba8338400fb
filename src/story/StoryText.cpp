/*
 * Reads the story files into one map, by file and then by key, and answers lookups from it. load
 * must succeed before line can find text. It parses and checks each file in a local map first, and
 * the lookups see the new texts only when the whole set has passed.
 */
#include "story/StoryText.h"

#include <map>
#include <sstream>

#include "data/ContentText.h"
#include "engine/base/Log.h"
#include "story/SpokenLines.h"

namespace {
using Lines = std::map<std::string, std::string>;

std::map<std::string, Lines>& texts() {
    static std::map<std::string, Lines> all;
    return all;
}

// "12 Hello" gives key "12" and text "Hello": the first space ends the key and later ones belong
// to the text. Skipped lines still count, so an error shows the number an editor shows. On failure
// `out` may be partly filled.
bool readLines(const std::string& path, Lines& out, std::string& error) {
    std::string contents;
    if (!readContentFile(path, contents, error)) return false;
    std::istringstream in(contents);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::string where = path + ":" + std::to_string(number) + ": ";
        const size_t space = line.find(' ');
        if (space == 0 || space == std::string::npos || space + 1 >= line.size()) {
            error = where + "expected \"KEY TEXT\"";
            return false;
        }
        const std::string key = line.substr(0, space);
        std::string text;
        if (!unescapeContentText(line.substr(space + 1), text)) {
            error = where + "bad escape in " + key;
            return false;
        }
        if (!out.emplace(key, text).second) {
            error = where + "key " + key + " appears twice";
            return false;
        }
    }
    return true;
}

bool hasEveryLine(const std::string& path, const Lines& lines, const std::vector<std::string>& keys,
                  std::string& error) {
    for (const std::string& key : keys) {
        if (lines.count(key)) continue;
        // An all-digit key is reported as "step 12", a named one just as "prologue".
        const bool step = key.find_first_not_of("0123456789") == std::string::npos;
        error = path + ": has no line for " + (step ? "step " : "") + key + " (its script shows one there)";
        return false;
    }
    return true;
}

// line returns a reference, so its fallback needs a string that outlives the call.
const std::string& empty() {
    static const std::string none;
    return none;
}
}  // namespace

namespace StoryText {

bool load(const std::string& folder, std::string& error) {
    std::map<std::string, Lines> loaded;
    for (const SpokenLines& file : spokenLines()) {
        const std::string path = folder + "/" + file.file + ".txt";
        if (!readLines(path, loaded[file.file], error) || !hasEveryLine(path, loaded[file.file], file.keys, error))
            return false;
    }
    // Replaces the old maps, so references that line returned earlier must not be used after a
    // successful load.
    texts() = std::move(loaded);
    return true;
}

bool has(const std::string& file, const std::string& key) {
    auto found = texts().find(file);
    return found != texts().end() && found->second.count(key) != 0;
}

const std::string& line(const std::string& file, const std::string& key) {
    auto found = texts().find(file);
    if (found != texts().end()) {
        auto text = found->second.find(key);
        if (text != found->second.end()) return text->second;
    }
    engine::logError("no story line " + file + " " + key);
    return empty();
}

// The number becomes plain decimal text: step 7 finds "7", not "07".
const std::string& line(const std::string& file, int step) { return line(file, std::to_string(step)); }

}  // namespace StoryText
