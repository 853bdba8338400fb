/*
 * Reads a text manifest into entries and compares each named file on disk with what its entry
 * records. The check loads the manifest, parses it whole, resolves each name through the shared
 * search folders, then tests size, picture structure and checksum in that order. The first problem
 * ends the run and is reported with the file's path in front. Manifest and assets are both read
 * whole into memory under a byte limit.
 */
#include "engine/render/AssetManifest.h"

#include <cstdio>
#include <sstream>

#include "engine/base/Checksum.h"
#include "engine/base/FileRead.h"
#include "engine/base/Numbers.h"
#include "engine/render/FileUtils.h"
#include "engine/render/PictureCheck.h"

namespace engine {

namespace {
constexpr size_t kMaxManifestBytes = 1 << 20;
constexpr size_t kMaxAssetBytes = size_t(256) << 20;

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool isPicture(const std::string& name) { return endsWith(name, ".png") || endsWith(name, ".jpg"); }

// Takes exactly eight lowercase hex digits, so "5E0B1C2D" and "1c2d" are both refused. With the
// characters checked first, std::stoul cannot throw, and eight digits fit in 32 bits.
bool parseCrc(const std::string& text, uint32_t& out) {
    if (text.size() != 8) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    out = static_cast<uint32_t>(std::stoul(text, nullptr, 16));
    return true;
}

std::string hex(uint32_t value) {
    // Eight digits and the terminating zero.
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%08x", value);
    return buffer;
}

// What is wrong with the asset at `path`, or "".
std::string problemWith(const ManifestEntry& entry, const std::string& path) {
    const FileRead file = readRegularFile(path, kMaxAssetBytes);
    if (!file.ok) return file.error;
    if (file.bytes.empty()) return "is empty";
    // The cheap size comparison comes first, so a truncated file gets this plain message rather
    // than a checksum mismatch.
    if (file.bytes.size() != entry.size)
        return "is " + std::to_string(file.bytes.size()) + " bytes, the manifest says " + std::to_string(entry.size) +
               " (cut short, or not the file that was shipped)";
    // Runs ahead of the checksum so that a broken picture is described by its structure. It also
    // refuses a picture that matches the manifest but is too large to draw.
    if (isPicture(entry.name)) {
        const PictureCheck picture = checkPicture(file.bytes);
        if (!picture.ok) return picture.error;
    }
    const uint32_t crc = crc32Of(file.bytes);
    if (crc != entry.crc) return "is damaged: its checksum is " + hex(crc) + ", the manifest says " + hex(entry.crc);
    return "";
}
}  // namespace

bool parseAssetManifest(const std::string& text, const std::string& fileName, std::vector<ManifestEntry>& out,
                        std::string& error) {
    std::vector<ManifestEntry> entries;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // '#' counts in the first column alone; a line holding just spaces is not empty and fails
        // below as malformed.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, size, crc, extra;
        long long bytes = 0;
        ManifestEntry entry;
        // Reading a fourth word must fail, so a name containing a space is refused instead of
        // shifting the fields.
        if (!(fields >> name >> size >> crc) || (fields >> extra) || !parseWholeNumber(size, bytes) || bytes < 0 ||
            !parseCrc(crc, entry.crc)) {
            error = fileName + ":" + std::to_string(number) + ": expected \"NAME SIZE CRC32\", found \"" + line + "\"";
            return false;
        }
        entry.name = name;
        entry.size = static_cast<uint64_t>(bytes);
        entries.push_back(entry);
    }
    if (entries.empty()) {
        error = fileName + ": names no asset";
        return false;
    }
    // Assigned after the whole text has parsed, so a failure leaves the caller's list unchanged.
    out = std::move(entries);
    return true;
}

std::string manifestLine(const ManifestEntry& entry) {
    return entry.name + " " + std::to_string(entry.size) + " " + hex(entry.crc);
}

bool checkAssets(const std::string& manifestPath, std::string& error) {
    const FileRead manifest = readRegularFile(manifestPath, kMaxManifestBytes);
    if (!manifest.ok) {
        error = manifestPath + ": " + manifest.error;
        return false;
    }
    std::vector<ManifestEntry> entries;
    if (!parseAssetManifest(manifest.bytes, manifestPath, entries, error)) return false;
    for (const ManifestEntry& entry : entries) {
        std::string path = FileUtils::instance().fullPathFor(entry.name);
        std::string problem;
        // With no path found, the bare name stands in for it in the message, followed by the
        // folders searched.
        if (path.empty()) {
            path = entry.name;
            problem = "is missing (looked in";
            for (const std::string& folder : FileUtils::instance().searchPaths()) problem += " " + folder;
            problem += ")";
        } else {
            problem = problemWith(entry, path);
        }
        if (!problem.empty()) {
            error = path + ": " + problem;
            return false;
        }
    }
    return true;
}

}  // namespace engine
