#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The persistent key-value store: bool, int and float values in one text
// file under the save folder. flush() writes a new file beside the old one,
// syncs it and renames it into place, keeping the previous good file as
// "<name>.bak"; so a kill at any moment leaves either the old or the new
// contents. A damaged file is reported on standard error and the last good
// copy (or nothing) is used instead; the damaged file is kept beside it as
// "<name>.damaged" (or "<name>.damaged.N") before the first save replaces it.
// A file that is there but cannot be read (permissions, a read error, a
// folder in its place) makes the store unusable: problem() says why, and
// flush() refuses to write over it.
//
// File format, one entry a line, sorted by key, then a closing line:
//     # settings store
//     appFirstLaunch bool false
//     unlockBlockNum int 2
//     appVersion float 0
//     end 3 1a2b3c4d
// "end" carries the entry count and a CRC-32 of every line before it.
class SettingsStore {
public:
    enum class Type { Bool, Int, Float };

    // The store of the running program; configure() picks its folder first.
    static SettingsStore* getInstance();
    static void configure(const std::string& folder);
    static void destroyInstance();
    // Called after every successful save (the browser build copies the save
    // folder to the page's lasting storage then).
    static void setSavedHook(std::function<void()> hook);

    explicit SettingsStore(const std::string& folder);

    bool getBoolForKey(const std::string& key, bool fallback = false) const;
    int getIntegerForKey(const std::string& key, int fallback = 0) const;
    float getFloatForKey(const std::string& key, float fallback = 0) const;
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    // Writes the file now. False (and a message) when it could not be written.
    bool flush();
    // Why the saved file cannot be used, or "" when it can.
    const std::string& problem() const { return problem_; }

    // "key=value" lines, sorted by key.
    std::vector<std::string> dump() const;
    // Sets a value from text, typed like the stored key (a new key: bool for
    // true/false, int for whole numbers, float otherwise). Numbers are read
    // strictly ("3", "-2", "0.5"; no spaces, no '+'). False on bad text.
    bool setFromText(const std::string& key, const std::string& text);

    const std::string& path() const { return path_; }
    static const char* fileName() { return "settings.txt"; }

private:
    struct Value {
        Type type;
        std::string text;
    };

    void set(const std::string& key, Type type, const std::string& text);
    bool load();
    // False with what is wrong in `why` for a damaged file.
    bool parse(const std::string& contents, std::map<std::string, Value>& out, std::string& why) const;
    std::string serialise() const;

    std::string folder_;
    std::string path_;
    std::map<std::string, Value> values_;
    std::string problem_;
    std::vector<std::pair<std::string, std::string>> damaged_;  // where to keep it, its bytes
};

}  // namespace engine
