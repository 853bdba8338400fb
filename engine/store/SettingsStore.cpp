#include "engine/store/SettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"

namespace engine {

namespace {
std::unique_ptr<SettingsStore>& theStore() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}
std::string& configuredFolder() {
    static std::string folder = ".";
    return folder;
}

uint32_t crc32(const std::string& data) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : data) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

const char* typeName(SettingsStore::Type type) {
    switch (type) {
        case SettingsStore::Type::Bool: return "bool";
        case SettingsStore::Type::Int: return "int";
        case SettingsStore::Type::Float: return "float";
    }
    return "?";
}

bool validKey(const std::string& key) {
    if (key.empty()) return false;
    for (unsigned char c : key)
        if (c <= ' ' || c == '=' || c == '#' || c >= 0x7F) return false;
    return true;
}

bool parseBool(const std::string& text, bool& out) {
    if (text == "true")
        out = true;
    else if (text == "false")
        out = false;
    else
        return false;
    return true;
}

bool parseInt(const std::string& text, long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0' && out >= INT32_MIN && out <= INT32_MAX;
}

bool parseFloat(const std::string& text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return *end == '\0' && std::isfinite(out);
}

bool validValue(SettingsStore::Type type, const std::string& text) {
    bool b;
    long l;
    float f;
    switch (type) {
        case SettingsStore::Type::Bool: return parseBool(text, b);
        case SettingsStore::Type::Int: return parseInt(text, l);
        case SettingsStore::Type::Float: return parseFloat(text, f);
    }
    return false;
}

std::string formatFloat(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", value);
    return buffer;
}

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream contents;
    contents << in.rdbuf();
    out = contents.str();
    return true;
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes a whole file and syncs it to the disk.
bool writeSynced(const std::string& path, const std::string& data) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool written = writeAll(fd, data) && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return written;
}

std::function<void()>& savedHook() {
    static std::function<void()> hook;
    return hook;
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

SettingsStore* SettingsStore::getInstance() {
    auto& store = theStore();
    if (!store) store.reset(new SettingsStore(configuredFolder()));
    return store.get();
}

void SettingsStore::configure(const std::string& folder) {
    configuredFolder() = folder;
    theStore().reset();
}

void SettingsStore::destroyInstance() { theStore().reset(); }

SettingsStore::SettingsStore(const std::string& folder) : folder_(folder), path_(folder + "/" + fileName()) { load(); }

bool SettingsStore::parse(const std::string& contents, std::map<std::string, Value>& out) const {
    if (contents.empty() || contents.back() != '\n') return false;  // cut short
    std::istringstream lines(contents);
    std::string line;
    std::string covered;  // every line before "end", for the checksum
    size_t count = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("end ", 0) == 0) {
            unsigned long expectedCount = 0;
            unsigned long expectedCrc = 0;
            char extra = 0;
            if (std::sscanf(line.c_str(), "end %lu %lx%c", &expectedCount, &expectedCrc, &extra) != 2) return false;
            std::string rest;
            if (std::getline(lines, rest) && !rest.empty()) return false;  // nothing may follow
            return expectedCount == count && expectedCrc == crc32(covered);
        }
        covered += line;
        covered += '\n';
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string key, type, text, extra;
        if (!(fields >> key >> type >> text) || (fields >> extra)) return false;
        Value value;
        if (type == "bool")
            value.type = Type::Bool;
        else if (type == "int")
            value.type = Type::Int;
        else if (type == "float")
            value.type = Type::Float;
        else
            return false;
        if (!validKey(key) || !validValue(value.type, text)) return false;
        value.text = text;
        out[key] = value;
        ++count;
    }
    return false;  // no closing line: cut short
}

bool SettingsStore::load() {
    values_.clear();
    std::string contents;
    const bool haveMain = readFile(path_, contents);
    std::map<std::string, Value> parsed;
    if (haveMain && parse(contents, parsed)) {
        values_ = std::move(parsed);
        return true;
    }
    const std::string backup = path_ + ".bak";
    std::string backupContents;
    const bool haveBackup = readFile(backup, backupContents);
    if (haveMain) logError("settings file " + path_ + " is damaged; using the last good copy");
    parsed.clear();
    if (haveBackup && parse(backupContents, parsed)) {
        values_ = std::move(parsed);
        return true;
    }
    if (haveMain || haveBackup) logError("no good copy of the settings in " + folder_ + "; starting afresh");
    return false;
}

std::string SettingsStore::serialise() const {
    std::string body = "# settings store\n";
    for (const auto& [key, value] : values_) body += key + " " + typeName(value.type) + " " + value.text + "\n";
    char end[64];
    std::snprintf(end, sizeof end, "end %zu %08x\n", values_.size(), crc32(body));
    return body + end;
}

bool SettingsStore::flush() {
    ::mkdir(folder_.c_str(), 0700);
    const std::string temp = path_ + ".tmp";
    if (!writeSynced(temp, serialise())) {
        logError("cannot write settings to " + temp + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // The current file becomes the last good copy (a hard link, so the main
    // name never goes missing; a copy where links are not supported, as in
    // the browser's file system), then the new file takes its name.
    const std::string backup = path_ + ".bak";
    std::string current;
    std::map<std::string, Value> check;
    if (readFile(path_, current) && parse(current, check)) {
        const std::string backupTemp = backup + ".tmp";
        ::unlink(backupTemp.c_str());
        if (::link(path_.c_str(), backupTemp.c_str()) == 0 || writeSynced(backupTemp, current))
            ::rename(backupTemp.c_str(), backup.c_str());
        else
            ::unlink(backupTemp.c_str());
    }
    if (::rename(temp.c_str(), path_.c_str()) != 0) {
        logError("cannot replace " + path_ + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(folder_);
    if (savedHook()) savedHook()();
    return true;
}

void SettingsStore::setSavedHook(std::function<void()> hook) { savedHook() = std::move(hook); }

void SettingsStore::set(const std::string& key, Type type, const std::string& text) {
    if (!validKey(key)) {
        logError("refusing settings key '" + key + "'");
        return;
    }
    Trace::event("store-set", key, text);
    values_[key] = Value{type, text};
}

bool SettingsStore::getBoolForKey(const std::string& key, bool fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    bool value = fallback;
    if (found->second.type == Type::Bool) parseBool(found->second.text, value);
    return value;
}

int SettingsStore::getIntegerForKey(const std::string& key, int fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    long l = 0;
    float f = 0;
    if (found->second.type == Type::Int && parseInt(found->second.text, l)) return static_cast<int>(l);
    if (found->second.type == Type::Float && parseFloat(found->second.text, f)) return static_cast<int>(f);
    return fallback;
}

float SettingsStore::getFloatForKey(const std::string& key, float fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    long l = 0;
    float f = 0;
    if (found->second.type == Type::Float && parseFloat(found->second.text, f)) return f;
    if (found->second.type == Type::Int && parseInt(found->second.text, l)) return static_cast<float>(l);
    return fallback;
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) {
    set(key, Type::Bool, value ? "true" : "false");
}

void SettingsStore::setIntegerForKey(const std::string& key, int value) { set(key, Type::Int, std::to_string(value)); }

void SettingsStore::setFloatForKey(const std::string& key, float value) { set(key, Type::Float, formatFloat(value)); }

std::vector<std::string> SettingsStore::dump() const {
    std::vector<std::string> lines;
    for (const auto& [key, value] : values_) lines.push_back(key + "=" + value.text);
    return lines;
}

bool SettingsStore::setFromText(const std::string& key, const std::string& text) {
    if (!validKey(key)) return false;
    Type type;
    auto found = values_.find(key);
    if (found != values_.end()) {
        type = found->second.type;
    } else {
        long l;
        bool b;
        type = parseBool(text, b) ? Type::Bool : parseInt(text, l) ? Type::Int : Type::Float;
    }
    if (!validValue(type, text)) return false;
    if (type == Type::Float) {
        float f = 0;
        parseFloat(text, f);
        set(key, type, formatFloat(f));
    } else {
        set(key, type, text);
    }
    return true;
}

}  // namespace engine
