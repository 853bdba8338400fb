/*
 * Takes the save folder's lock in the constructor without waiting and releases it by closing the
 * descriptor. A failure is left in busy_ and error_ rather than thrown.
 */
#include "engine/store/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

SaveFolderLock::SaveFolderLock(const std::string& folder) {
    ::mkdir(folder.c_str(), 0700);
    const std::string path = folder + "/" + fileName();
    // O_CLOEXEC keeps the descriptor, and the lock that goes with it, out of programs started by
    // this process.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
        error_ = "cannot use the save folder " + folder + ": " + path + ": " + std::strerror(errno);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        busy_ = errno == EWOULDBLOCK;
        error_ = busy_ ? "the game is already running (another copy uses the save folder " + folder + ")"
                       : "cannot lock the save folder " + folder + ": " + std::strerror(errno);
        ::close(fd_);
        fd_ = -1;
    }
}

SaveFolderLock::~SaveFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
