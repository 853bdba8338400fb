#include "story/StoryText.h"

#include <fstream>
#include <map>
#include <sstream>

#include "data/ContentText.h"
#include "engine/base/Log.h"

namespace {
using Lines = std::map<std::string, std::string>;
const char* const kFiles[] = {"opening", "story00", "story01", "story02", "story03", "story04"};

std::map<std::string, Lines>& texts() {
    static std::map<std::string, Lines> all;
    return all;
}

bool readLines(const std::string& path, Lines& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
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

const std::string& empty() {
    static const std::string none;
    return none;
}
}  // namespace

namespace StoryText {

bool load(const std::string& folder, std::string& error) {
    std::map<std::string, Lines> loaded;
    for (const char* file : kFiles)
        if (!readLines(folder + "/" + file + ".txt", loaded[file], error)) return false;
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

const std::string& line(const std::string& file, int step) { return line(file, std::to_string(step)); }

}  // namespace StoryText
