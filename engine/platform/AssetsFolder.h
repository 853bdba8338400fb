#pragma once

#include <string>
#include <vector>

namespace engine {

struct LaunchOptions;

// The places an asset folder is looked for, in order, when none is given:
// "assets" beside the program (a build tree), PREFIX/share/PROGRAM/assets
// for a program in PREFIX/bin (an install, wherever it was moved to), then
// the install's data folder fixed when the program was built.
std::vector<std::string> assetsFolderCandidates(const std::string& programFolder, const std::string& programName,
                                                const std::string& installedDataDir);

// The folder --assets named, or the first candidate that exists. Empty, with
// what was tried in `error`, when there is none.
std::string findAssetsFolder(const LaunchOptions& options, std::string& error);

// Search paths for an asset folder: pictures, audio, then the folder itself.
void useAssetsFolder(const std::string& folder);

}  // namespace engine
