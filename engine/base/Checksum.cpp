/*
 * Feeds a buffer to zlib's crc32 in pieces, because zlib takes a uInt length and size_t can be
 * wider; empty input gives 0.
 */
#include "engine/base/Checksum.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace engine {

uint32_t crc32Of(const void* data, size_t size) {
    uLong crc = crc32(0L, Z_NULL, 0);
    const auto* bytes = static_cast<const Bytef*>(data);
    while (size > 0) {
        const uInt chunk = static_cast<uInt>(std::min<size_t>(size, UINT_MAX));
        crc = crc32(crc, bytes, chunk);
        bytes += chunk;
        size -= chunk;
    }
    return static_cast<uint32_t>(crc);
}

}  // namespace engine
