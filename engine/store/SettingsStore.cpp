/*
 * Keeps typed settings in memory as text and moves them to and from one checksummed file.
 * Constructing a store loads the main file, or the backup when the main one is missing or damaged.
 * The setters change only the map; flush() puts it on disk. Writing goes through set(), which
 * makes the same key and value checks as parse() does on reading. load() leaves two things for
 * flush(): problem_, which blocks saving, and damaged_, whose bytes must be written out first. The
 * instance, its folder and the saved hook are shared by the whole process.
 */
#include "engine/store/SettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>

#include "engine/base/Checksum.h"
#include "engine/base/FileRead.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Trace.h"

namespace engine {

namespace {
// A static inside a function is built on first use, so it does not depend on the order in which
// other globals are initialised.
std::unique_ptr<SettingsStore>& theStore() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}
std::string& configuredFolder() {
    static std::string folder = ".";
    return folder;
}

// These words go into the file and parse() compares against the same ones, so changing one makes
// existing files fail to parse.
const char* typeName(SettingsStore::Type type) {
    switch (type) {
        case SettingsStore::Type::Bool: return "bool";
        case SettingsStore::Type::Int: return "int";
        case SettingsStore::Type::Float: return "float";
    }
    return "?";
}

// The size limit given to each read of a settings file: 4 << 20 is 4194304 bytes, or 4 MiB.
constexpr size_t kMaxStoreBytes = 4 << 20;

// Every key and value the store writes must read back as written: no white
// space or control characters, and no key the reader takes for its closing line.
bool validKey(const std::string& key) {
    if (key.empty() || key == "end") return false;
    // A leading '#' would make parse() skip the entry as a comment, and '=' is what dump() puts
    // between key and value.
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

// long may be wider than int, so the range is held to 32 bits here and getIntegerForKey() can cast
// without loss; 2147483648 is refused.
bool parseInt(const std::string& text, long& out) {
    long long value = 0;
    if (!parseWholeNumber(text, value) || value < INT32_MIN || value > INT32_MAX) return false;
    out = static_cast<long>(value);
    return true;
}

bool parseFloat(const std::string& text, float& out) {
    double value = 0;
    // The range is checked while the value is still a double, because converting one too large for
    // a float is undefined. 1e39 is refused.
    if (!parseDecimal(text, value) || std::fabs(value) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(value);
    return true;
}

// Only whether the text parses matters here; the parsed value is dropped, since entries are stored
// as text.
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

// Nine significant digits are enough for any finite float to read back as exactly the same float.
std::string formatFloat(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", value);
    return buffer;
}

// write() may take only part of the data, so the loop goes on from what was accepted. A call
// interrupted by a signal is tried again; a result of 0 counts as failure, which keeps the loop
// from spinning.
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

std::function<void()>& savedHook() {
    static std::function<void()> hook;
    return hook;
}

// Syncing a file does not make its name durable; the rename lives in the folder, which needs its
// own sync. This is best effort: a failure is not reported.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes `data` to a new file `temp` and syncs it; false (and a message) on failure.
bool writeSynced(const std::string& temp, const std::string& data) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        logError("cannot write " + temp + ": " + std::strerror(errno));
        return false;
    }
    const bool written = writeAll(fd, data) && ::fsync(fd) == 0;
    // Saved at once, because close() may change errno before the message is built.
    const int writeError = errno;
    ::close(fd);
    if (!written) {
        logError("cannot write " + temp + ": " + std::strerror(writeError));
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

// Replaces `path` with `data` through "<path>.tmp", so it is never half written.
bool replaceFile(const std::string& path, const std::string& data) {
    // The temporary file sits in the same folder because rename() replaces a file in one step only
    // within one file system.
    const std::string temp = path + ".tmp";
    if (!writeSynced(temp, data)) return false;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        logError("cannot replace " + path + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

// lstat() does not follow links, so a symbolic link that points nowhere still counts as a name in
// use.
bool exists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// Where a damaged copy of `path` is kept: "<path>.damaged", or the first
// free "<path>.damaged.N" when an earlier one is there.
std::string freeDamagedName(const std::string& path) {
    const std::string base = path + ".damaged";
    if (!exists(base)) return base;
    for (int n = 2;; ++n) {
        const std::string name = base + "." + std::to_string(n);
        if (!exists(name)) return name;
    }
}
}  // namespace

SettingsStore* SettingsStore::getInstance() {
    auto& store = theStore();
    if (!store) store.reset(new SettingsStore(configuredFolder()));
    return store.get();
}

// Dropping the current store makes the next getInstance() load from the new folder. Pointers
// handed out earlier become invalid, and values not yet flushed are lost.
void SettingsStore::configure(const std::string& folder) {
    configuredFolder() = folder;
    theStore().reset();
}

void SettingsStore::destroyInstance() { theStore().reset(); }

SettingsStore::SettingsStore(const std::string& folder) : folder_(folder), path_(folder + "/" + fileName()) { load(); }

// Sets `why` ahead of each check, so whichever one fails returns with its reason already in place.
// On failure `out` may hold the entries read so far, so the caller must not use it.
bool SettingsStore::parse(const std::string& contents, std::map<std::string, Value>& out, std::string& why) const {
    why = "it is cut short";
    // A whole file ends in a newline; one that stops in the middle of a line is turned away here.
    if (contents.empty() || contents.back() != '\n') return false;
    std::istringstream lines(contents);
    std::string line;
    std::string covered;  // every line before "end", for the checksum
    size_t count = 0;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // The space matters: a key such as "endLevel" is an ordinary entry, not the closing line.
        if (line.rfind("end ", 0) == 0) {
            unsigned long expectedCount = 0;
            unsigned long expectedCrc = 0;
            char extra = 0;
            why = "line " + std::to_string(number) + " is not a whole closing line";
            // Exactly two conversions are wanted: fewer means a number is missing, and three means
            // `extra` caught something after the checksum.
            if (std::sscanf(line.c_str(), "end %lu %lx%c", &expectedCount, &expectedCrc, &extra) != 2) return false;
            std::string rest;
            why = "text follows its closing line";
            if (std::getline(lines, rest) && !rest.empty()) return false;
            why = "its entry count does not match";
            if (expectedCount != count) return false;
            why = "its checksum does not match";
            return expectedCrc == crc32Of(covered);
        }
        // Comments and blank lines count towards the checksum but not towards the entry count,
        // which matches what serialise() writes.
        covered += line;
        covered += '\n';
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string key, type, text, extra;
        why = "line " + std::to_string(number) + " is not \"KEY TYPE VALUE\"";
        // The second test refuses a fourth field, so "volume int 3 4" is damage rather than 3.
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
    why = "it is cut short (no closing line)";
    return false;
}

bool SettingsStore::load() {
    values_.clear();
    const std::string backup = path_ + ".bak";
    // Setting problem_ is what later stops flush() from replacing a file whose contents were never
    // seen.
    auto unreadable = [&](const std::string& path, const FileRead& file) {
        problem_ = "cannot read the saved progress " + path + ": " + file.error +
                   "; it is left as it is (make it readable, or move it away to start afresh)";
        return false;
    };
    // Loading writes nothing: the bytes wait in memory, with the name chosen now, until flush()
    // stores them.
    auto keepAside = [&](const std::string& path, const std::string& bytes) {
        damaged_.push_back({freeDamagedName(path), bytes});
        return " (kept as " + damaged_.back().first + ")";
    };
    const FileRead main = readRegularFile(path_, kMaxStoreBytes);
    // A missing file is normal and falls through to the backup; one that is there but cannot be
    // read ends the load.
    if (!main.ok && !main.missing) return unreadable(path_, main);
    std::string why;
    std::map<std::string, Value> parsed;
    if (main.ok && parse(main.bytes, parsed, why)) {
        values_ = std::move(parsed);
        return true;
    }
    const std::string mainState =
        main.ok ? path_ + " is damaged: " + why + keepAside(path_, main.bytes) : path_ + " is missing";
    const FileRead copy = readRegularFile(backup, kMaxStoreBytes);
    if (!copy.ok && !copy.missing) return unreadable(backup, copy);
    // A failed parse of the main file may have left entries behind, and they must not mix with the
    // backup's.
    parsed.clear();
    if (copy.ok && parse(copy.bytes, parsed, why)) {
        values_ = std::move(parsed);
        logError("settings file " + mainState + "; using the last good copy " + backup);
        return true;
    }
    if (copy.ok) {
        const std::string copyState = backup + " is damaged too: " + why + keepAside(backup, copy.bytes);
        logError("settings file " + mainState + ", and " + copyState + "; starting afresh");
    } else if (main.ok) {
        // When both files are missing, as on a first run, nothing is logged.
        logError("settings file " + mainState + ", and there is no good copy; starting afresh");
    }
    return false;
}

// The map gives the sorted order. The checksum is taken before the closing line is added, over the
// same bytes that parse() gathers in `covered`.
std::string SettingsStore::serialise() const {
    std::string body = "# settings store\n";
    for (const auto& [key, value] : values_) body += key + " " + typeName(value.type) + " " + value.text + "\n";
    char end[64];
    std::snprintf(end, sizeof end, "end %zu %08x\n", values_.size(), crc32Of(body));
    return body + end;
}

bool SettingsStore::flush() {
    if (!problem_.empty()) {
        logError("not saving: " + problem_);
        return false;
    }
    ::mkdir(folder_.c_str(), 0700);
    // Damaged files found at load are kept for recovery by hand before the
    // first save replaces them.
    for (auto it = damaged_.begin(); it != damaged_.end(); it = damaged_.erase(it))
        if (!replaceFile(it->first, it->second)) return false;
    // The new contents are complete and synced before any existing name is touched, so a failure
    // up to here leaves the main file and its backup as they were.
    const std::string temp = path_ + ".tmp";
    if (!writeSynced(temp, serialise())) return false;
    // The current file becomes the last good copy (a hard link, so the main
    // name never goes missing; a copy where links are not supported, as in
    // the browser's file system), then the new file takes its name.
    const std::string backup = path_ + ".bak";
    const FileRead current = readRegularFile(path_, kMaxStoreBytes);
    std::map<std::string, Value> check;
    std::string why;
    // Only a file that still parses may become the backup; otherwise a damaged main file would
    // push out the last good copy.
    if (current.ok && parse(current.bytes, check, why)) {
        // link() fails if its target exists, so a leftover from an interrupted save is removed
        // first. The backup gets its final name by rename, which leaves no moment without one.
        const std::string backupTemp = backup + ".tmp";
        ::unlink(backupTemp.c_str());
        if (::link(path_.c_str(), backupTemp.c_str()) == 0 || writeSynced(backupTemp, current.bytes))
            ::rename(backupTemp.c_str(), backup.c_str());
    }
    // This rename is the point where the save takes effect. Before it, a reader finds the old
    // contents under the main name.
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

// The single way into the map after loading. A refused entry is logged and the old value stays; an
// accepted one reaches the disk only at the next flush().
void SettingsStore::set(const std::string& key, Type type, const std::string& text) {
    if (!validKey(key) || !validValue(type, text)) {
        logError("refusing settings entry '" + key + "' = '" + text + "'");
        return;
    }
    Trace::event("store-set", key, text);
    values_[key] = Value{type, text};
}

// A key stored as int or float gives the fallback; numbers are not read as true or false.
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
    // Drops the fraction, so 2.9 gives 2, and clamps first because casting an out-of-range float
    // is undefined. INT32_MAX has no exact float; INT32_MAX - 127 is 2147483520, the largest float
    // below 2^31, so 3e9 gives that.
    if (found->second.type == Type::Float && parseFloat(found->second.text, f))
        return static_cast<int>(std::max<float>(INT32_MIN, std::min<float>(f, INT32_MAX - 127)));
    return fallback;
}

float SettingsStore::getFloatForKey(const std::string& key, float fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    long l = 0;
    float f = 0;
    if (found->second.type == Type::Float && parseFloat(found->second.text, f)) return f;
    // A float holds whole numbers exactly only up to 2^24, so larger stored ints may come back
    // rounded.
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

// A stored key keeps its type: "1" for a bool key is refused and the old value stays.
bool SettingsStore::setFromText(const std::string& key, const std::string& text) {
    if (!validKey(key)) return false;
    Type type;
    auto found = values_.find(key);
    if (found != values_.end()) {
        type = found->second.type;
    } else {
        long l;
        bool b;
        // Tried from strictest to loosest: "true" becomes bool, "3" int and "0.5" float. Text that
        // is none of these also lands on float and is refused by the check below.
        type = parseBool(text, b) ? Type::Bool : parseInt(text, l) ? Type::Int : Type::Float;
    }
    if (!validValue(type, text)) return false;
    // Stored as the setters would write it.
    float f = 0;
    long l = 0;
    // Parsing and formatting again gives one spelling for each number, so "1.50" is stored as
    // "1.5".
    if (type == Type::Float && parseFloat(text, f))
        set(key, type, formatFloat(f));
    else if (type == Type::Int && parseInt(text, l))
        set(key, type, std::to_string(l));
    else
        set(key, type, text);
    return true;
}

}  // namespace engine
