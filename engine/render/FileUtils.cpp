/*
 * Finds the existing regular file behind an asset name, trying the search folders in order and
 * then the name by itself.
 */
#include "engine/render/FileUtils.h"

#include <sys/stat.h>

namespace engine {

namespace {
bool isRegularFile(const std::string& path) {
    // stat follows symbolic links, so a link to a regular file passes while a directory does not.
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

std::string FileUtils::fullPathFor(const std::string& name) const {
    if (name.empty()) return "";
    if (name[0] == '/') return isRegularFile(name) ? name : "";
    for (const std::string& folder : searchPaths_) {
        std::string path = folder.empty() ? name : folder + "/" + name;
        if (isRegularFile(path)) return path;
    }
    return isRegularFile(name) ? name : "";
}

}  // namespace engine
