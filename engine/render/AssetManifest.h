#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The list of every asset a program ships, with each file's size and CRC-32,
// one entry a line ('#' starts a comment):
//     back_btn.png 1874 5e0b1c2d
//     fonts/ui.otf 2134016 0a1b2c3d
// Names are found through the asset search folders (FileUtils).
struct ManifestEntry {
    std::string name;
    uint64_t size = 0;
    uint32_t crc = 0;
};

// False with "FILE:LINE: what" in `error` on a malformed manifest.
bool parseAssetManifest(const std::string& text, const std::string& fileName, std::vector<ManifestEntry>& out,
                        std::string& error);
std::string manifestLine(const ManifestEntry& entry);

// Checks every asset the manifest names, all or nothing, before anything
// decodes one: the file is there and has the size and checksum the manifest
// records, and a picture (.png, .jpg) is whole and of a size the engine
// draws (read from its header, no pixel decoded). On the first fault,
// `error` names the file and what is wrong.
bool checkAssets(const std::string& manifestPath, std::string& error);

}  // namespace engine
