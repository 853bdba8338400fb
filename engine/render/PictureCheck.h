#pragma once

#include <cstddef>
#include <string>

namespace engine {

// The largest picture the engine decodes, in pixels a side: what every GPU
// we aim at takes as one texture.
constexpr int kMaxPictureSide = 4096;

// What a PNG or JPEG file's structure says, read without decoding a pixel:
// its size from the header, and whether it is whole (a PNG's chunks all fit
// and end in IEND; a JPEG starts with SOI, has a frame header and ends with
// EOI). Files cut short or with absurd sizes are refused here, before a
// decoder can spin on them or allocate for them.
struct PictureCheck {
    bool ok = false;
    int width = 0;
    int height = 0;
    std::string error;  // "is cut short", "is not a PNG or JPEG picture", ...
};
PictureCheck checkPicture(const unsigned char* bytes, size_t size);
inline PictureCheck checkPicture(const std::string& bytes) {
    return checkPicture(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

}  // namespace engine
