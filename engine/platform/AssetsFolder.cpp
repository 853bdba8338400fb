/*
 * Finds the folder with the game's pictures and sounds and points FileUtils at it.
 * findAssetsFolder() takes the folder given in the options or else tries the candidates in order;
 * its result is meant for useAssetsFolder(), and an empty one means error holds the reason.
 */
#include "engine/platform/AssetsFolder.h"

#include <SDL.h>
#include <sys/stat.h>

#include "engine/platform/Options.h"
#include "engine/render/FileUtils.h"

namespace engine {

namespace {
bool isFolder(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string programFolder() {
    char* base = SDL_GetBasePath();
    std::string folder = base ? base : "";
    // SDL allocated the path, so SDL must free it, after the copy; null is accepted.
    SDL_free(base);
    return folder;
}
}  // namespace

std::vector<std::string> assetsFolderCandidates(const std::string& programFolder, const std::string& programName,
                                                const std::string& installedDataDir) {
    std::vector<std::string> places;
    if (!programFolder.empty()) {
        std::string folder = programFolder;
        if (folder.back() != '/') folder += '/';
        places.push_back(folder + "assets");
        // With "/opt/bin" and "game" this gives "/opt/bin/../share/game/assets".
        places.push_back(folder + "../share/" + programName + "/assets");
    }
    if (!installedDataDir.empty()) places.push_back(installedDataDir + "/assets");
    return places;
}

std::string findAssetsFolder(const LaunchOptions& options, std::string& error) {
    if (!options.assetsDir.empty()) {
        // A folder named in the options is final: if it is missing, the search fails and does not
        // fall back to the candidates.
        if (isFolder(options.assetsDir)) return options.assetsDir;
        error = "no asset folder at " + options.assetsDir;
        return "";
    }
    const std::vector<std::string> places =
        assetsFolderCandidates(programFolder(), options.programName, options.installedDataDir);
    for (const std::string& place : places)
        if (isFolder(place)) return place;
    error = "no asset folder found (looked in";
    for (const std::string& place : places) error += " " + place;
    error += "); use --assets DIR";
    return "";
}

void useAssetsFolder(const std::string& folder) {
    FileUtils::instance().setSearchPaths({folder + "/images", folder + "/audio", folder});
}

}  // namespace engine
