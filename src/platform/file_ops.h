#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>

namespace platform {

// The file system calls under the text files: open, read, write, seek, sync, close, rename and
// unlink, with POSIX meaning (a negative answer with errno set on failure). Tests replace them
// to inject failures: a full disk, a short write, a failing sync or a refused rename.
class IFileOps {
public:
    virtual ~IFileOps() = default;
    virtual int Open(const std::filesystem::path& path, int flags, mode_t mode) = 0;
    virtual ssize_t Read(int fd, void* buffer, size_t size) = 0;
    virtual ssize_t Write(int fd, const void* buffer, size_t size) = 0;
    virtual off_t Seek(int fd, off_t offset, int whence) = 0;
    virtual int Sync(int fd) = 0;
    virtual int Close(int fd) = 0;
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int Unlink(const std::filesystem::path& path) = 0;
    // Makes a rename in the folder durable.
    virtual int SyncFolder(const std::filesystem::path& folder) = 0;
};

class CPosixFileOps : public IFileOps {
public:
    int Open(const std::filesystem::path& path, int flags, mode_t mode) override;
    ssize_t Read(int fd, void* buffer, size_t size) override;
    ssize_t Write(int fd, const void* buffer, size_t size) override;
    off_t Seek(int fd, off_t offset, int whence) override;
    int Sync(int fd) override;
    int Close(int fd) override;
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int Unlink(const std::filesystem::path& path) override;
    int SyncFolder(const std::filesystem::path& folder) override;
};

// An exclusive lock on a folder, held while the object lives: a lock file in the folder,
// locked with flock. A second holder (another copy of the program, or another object here)
// does not get it until the first one is gone; a copy that crashed holds nothing.
class CFolderLock {
public:
    CFolderLock() = default;
    ~CFolderLock();
    CFolderLock(const CFolderLock&) = delete;
    CFolderLock& operator=(const CFolderLock&) = delete;

    // Creates the folder when it is missing. Answers false only when another holder has the
    // lock; a folder where no lock file can be made (read-only, missing) holds no lock and
    // answers true, since nothing can be written there by anyone.
    bool Lock(const std::filesystem::path& folder);
    bool Held() const { return fd >= 0; }

private:
    int fd = -1;
};

// Where a file being replaced is written first: beside it, named for this process
// ("<file>.<process id>.tmp"), so that two copies of the program never write the same one.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);

// Removes the temporary files of target that nobody is writing: those of processes that are
// gone, and "<file>.tmp" as earlier versions named them. A running copy's file is left.
void RemoveStaleTemporaries(const std::filesystem::path& target);

// Replaces target whole or not at all: write puts the new contents into the temporary file it
// is given; that file is synced, renamed over target and the folder synced. Answers false when
// a step failed (the temporary file is removed; target is the old file unless only the last
// sync failed, when the new one may not yet be safe on the disk).
bool ReplaceFile(const std::filesystem::path& target,
                 const std::function<bool(const std::filesystem::path& temporary)>& write);

}  // namespace platform
