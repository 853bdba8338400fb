#pragma once

#include <string>

namespace engine {

// One running copy per save folder: an exclusive lock on "<folder>/lock",
// held for as long as this object lives. The operating system drops it when
// the process ends, however it ends, so a crash never leaves it stuck.
class SaveFolderLock {
public:
    // Makes the folder if it is missing. After it, check held().
    explicit SaveFolderLock(const std::string& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Another process holds the lock.
    bool takenByAnother() const { return busy_; }
    // Why the lock is not held, for a message.
    const std::string& error() const { return error_; }

    static const char* fileName() { return "lock"; }

private:
    int fd_ = -1;
    bool busy_ = false;
    std::string error_;
};

}  // namespace engine
