#pragma once

#include <string>
#include <vector>

namespace engine {

// Resolves asset names ("back_btn.png", "fonts/ui.otf") against a list of
// search folders, first match wins.
class FileUtils {
public:
    static FileUtils& instance();

    void setSearchPaths(std::vector<std::string> paths) { searchPaths_ = std::move(paths); }
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    // The full path of an existing file, or "" when none of the folders has it.
    std::string fullPathFor(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathFor(name).empty(); }

private:
    std::vector<std::string> searchPaths_;
};

}  // namespace engine
