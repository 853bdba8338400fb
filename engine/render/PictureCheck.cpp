/*
 * Judges PNG and JPEG bytes by walking their chunks or segments, without decoding pixels. The
 * opening bytes choose the format, a walker steps from length field to length field until it has
 * the dimensions, and a shared last step refuses empty or oversized pictures. Both walkers keep
 * their position within the buffer and compare lengths with the bytes remaining, so the unsigned
 * subtractions cannot wrap. PNG checksums are not compared here.
 */
#include "engine/render/PictureCheck.h"

#include <cstdint>
#include <cstring>

namespace engine {

namespace {
uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
unsigned bigEndian16(const unsigned char* p) { return (unsigned(p[0]) << 8) | unsigned(p[1]); }

PictureCheck refused(const std::string& why) {
    PictureCheck check;
    check.error = why;
    return check;
}

PictureCheck sized(uint32_t width, uint32_t height) {
    // Works on unsigned values, so a huge 32-bit PNG width is refused before the casts to int
    // below.
    if (width == 0 || height == 0) return refused("has no pixels");
    if (width > kMaxPictureSide || height > kMaxPictureSide)
        return refused("is " + std::to_string(width) + "x" + std::to_string(height) + " pixels, more than " +
                       std::to_string(kMaxPictureSide) + " a side");
    PictureCheck check;
    check.ok = true;
    check.width = static_cast<int>(width);
    check.height = static_cast<int>(height);
    return check;
}

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Chunks: length (4), type (4), data, CRC (4); the first is IHDR, the last IEND.
PictureCheck checkPng(const unsigned char* bytes, size_t size) {
    // Skips the signature. IHDR then has its type at 12, width at 16 and height at 20, and its 13
    // data bytes put the next chunk at 8 + 12 + 13 = 33.
    size_t at = 8;
    bool first = true;
    uint32_t width = 0, height = 0;
    while (true) {
        if (size - at < 12) return refused("is cut short (a PNG chunk runs past the end of the file)");
        const uint32_t length = bigEndian32(bytes + at);
        const unsigned char* type = bytes + at + 4;
        // Comparing with what remains, rather than adding to the position, cannot overflow even
        // for a length near 4 GB.
        if (length > size - at - 12) return refused("is cut short (a PNG chunk runs past the end of the file)");
        if (first) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) return refused("has no PNG header (IHDR)");
            width = bigEndian32(bytes + at + 8);
            height = bigEndian32(bytes + at + 12);
            first = false;
        }
        at += 12 + length;
        // The type pointer still refers to the chunk just stepped over. The size is judged here,
        // once the chunks are known to fit; bytes after IEND are not looked at.
        if (std::memcmp(type, "IEND", 4) == 0) return sized(width, height);
    }
}

// Markers: FF xx, most followed by a 2-byte length that counts itself; the
// frame header (SOF0..SOF15 but DHT, JPG and DAC) holds the size. Entropy-
// coded data follows SOS up to EOI at the file's end.
PictureCheck checkJpeg(const unsigned char* bytes, size_t size) {
    if (size < 4 || bytes[size - 2] != 0xFF || bytes[size - 1] != 0xD9)
        return refused("is cut short (a JPEG must end with its end marker)");
    // Starts after the two-byte SOI marker. Each pass moves forward by at least one byte, so the
    // loop ends.
    size_t at = 2;
    while (true) {
        if (size - at < 4 || bytes[at] != 0xFF) return refused("has a damaged JPEG marker");
        const unsigned char marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // markers without a length
            at += 2;
            continue;
        }
        const unsigned length = bigEndian16(bytes + at + 2);
        // The length includes its own two bytes but not the marker: a segment at 2 with length 16
        // is followed by a marker at 20.
        if (length < 2 || length > size - at - 2) return refused("is cut short (a JPEG segment runs past the end)");
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 8) return refused("has a damaged JPEG frame header");
            // After marker, length and one precision byte, the height comes before the width,
            // hence the offsets 7 and 5. The minimum length of 8 keeps both inside the segment.
            return sized(bigEndian16(bytes + at + 7), bigEndian16(bytes + at + 5));
        }
        // The walk must stop at SOS, because the coded data after it is not made of segments with
        // lengths.
        if (marker == 0xDA || marker == 0xD9) return refused("has no JPEG frame header");
        at += 2 + length;
    }
}
}  // namespace

PictureCheck checkPicture(const unsigned char* bytes, size_t size) {
    if (size == 0) return refused("is empty");
    // Each size test precedes the byte comparison so that a short file is not read past its end.
    if (size >= 8 && std::memcmp(bytes, kPngSignature, 8) == 0) return checkPng(bytes, size);
    if (size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return checkJpeg(bytes, size);
    return refused("is not a PNG or JPEG picture");
}

}  // namespace engine
