/*
 * Loads content text strictly: readContentFile() hands a file's text on only after it has passed
 * the empty, UTF-8 and final line break checks. unescapeContentText() separately resolves
 * backslash escapes in a string.
 */
#include "data/ContentText.h"

#include <algorithm>

#include "engine/base/FileRead.h"

bool unescapeContentText(const std::string& raw, std::string& out) {
    out.clear();
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out += raw[i];
            continue;
        }
        // A backslash as the last character has nothing to escape and fails; `out` then holds the
        // part decoded so far.
        if (++i >= raw.size()) return false;
        if (raw[i] == 'n')
            out += '\n';
        else if (raw[i] == '\\')
            out += '\\';
        else
            return false;
    }
    return true;
}

int firstBadUtf8Line(const std::string& text) {
    int line = 1;
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length: 0xC3 shifted right by 5 is 6, so 2 bytes. A
        // stray continuation byte such as 0x80 matches no case and gives 0.
        const int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return line;
        for (int k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return line;
        if (b == '\n') ++line;
        i += length;
    }
    return 0;
}

bool readContentFile(const std::string& path, std::string& text, std::string& error) {
    const engine::FileRead file = engine::readRegularFile(path, 4 << 20);
    if (!file.ok) {
        error = path + ": cannot be read: " + file.error;
        return false;
    }
    // Must come before back() below, which is undefined on an empty string.
    if (file.bytes.empty()) {
        error = path + ": is empty";
        return false;
    }
    if (const int line = firstBadUtf8Line(file.bytes)) {
        error = path + ":" + std::to_string(line) + ": is not valid UTF-8";
        return false;
    }
    if (file.bytes.back() != '\n') {
        const int lines = 1 + static_cast<int>(std::count(file.bytes.begin(), file.bytes.end(), '\n'));
        error = path + ":" + std::to_string(lines) + ": ends inside a line (is the file cut short?)";
        return false;
    }
    text = file.bytes;
    return true;
}
