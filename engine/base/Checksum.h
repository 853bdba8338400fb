#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// CRC-32 as zlib, gzip and PNG compute it (Python's zlib.crc32 agrees).
uint32_t crc32Of(const void* data, size_t size);
inline uint32_t crc32Of(const std::string& data) { return crc32Of(data.data(), data.size()); }

}  // namespace engine
