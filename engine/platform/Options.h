#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// A flag of the program's own (not the engine's), for --help and parsing.
struct ExtraFlag {
    std::string name;  // "--list-riddles"
    std::string help;
};

struct LaunchOptions {
    std::string programName = "game";
    std::string title = "game";
    std::string saveDir;           // empty: the user's data folder
    std::string assetsDir;         // empty: found beside the program or in the install
    std::string installedDataDir;  // the install's data folder, fixed at build time
    std::string icon;              // the window's icon: a picture among the assets, or empty
    int frameWidth = 1080;
    int frameHeight = 1920;
    float windowScale = 0;  // 0: fit the desktop
    bool headless = false;
    std::string script;
    std::string trace;
    bool dumpSave = false;
    std::vector<std::pair<std::string, std::string>> sets;
    std::vector<std::string> extraFlags;  // the ExtraFlag names given
    std::vector<std::string> adNames;     // the program's ad units, which script lines may name
};

enum class ParseOutcome { Run, Help, Error };

// Parses the engine's options; `error` says what was wrong.
ParseOutcome parseOptions(const std::vector<std::string>& args, const std::vector<ExtraFlag>& extra,
                          LaunchOptions& options, std::string& error);
std::string usageText(const LaunchOptions& options, const std::vector<ExtraFlag>& extra);

}  // namespace engine
