/*
 * Reads a regular file whole, up to a size limit, and reports failure in the result instead of
 * throwing its own errors. The file is opened first and checked through its descriptor, so the
 * checks concern the very file that is read.
 */
#include "engine/base/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {
FileRead failure(const std::string& why) {
    FileRead result;
    result.error = why;
    return result;
}

// Uses MiB only for whole multiples: 2097152 gives "2 MiB", 1500000 gives "1500000 bytes".
std::string sizeText(size_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}
}  // namespace

FileRead readRegularFile(const std::string& path, size_t maxBytes) {
    // O_NONBLOCK: opening a named pipe must not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        FileRead result = failure(errno == ENOENT ? "does not exist" : std::strerror(errno));
        result.missing = errno == ENOENT;
        return result;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        // The text is taken before close(), which may change errno.
        const std::string why = std::strerror(errno);
        ::close(fd);
        return failure(why);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return failure(S_ISDIR(info.st_mode) ? "is a folder, not a file" : "is not a regular file");
    }
    // Checked before the buffer is sized, so an oversized file costs no memory.
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        ::close(fd);
        return failure("is larger than " + sizeText(maxBytes));
    }
    FileRead result;
    result.bytes.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < result.bytes.size()) {
        const ssize_t n = ::read(fd, &result.bytes[done], result.bytes.size() - done);
        // A signal interrupted the read before any data came, so it is simply tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const std::string why = std::strerror(errno);
            ::close(fd);
            return failure(why);
        }
        if (n == 0) break;  // it shrank while we read
        done += static_cast<size_t>(n);
    }
    // Cuts off the unread tail if the file shrank; bytes added after fstat() are not read.
    result.bytes.resize(done);
    ::close(fd);
    result.ok = true;
    return result;
}

}  // namespace engine
