#pragma once

#include <sys/types.h>

#include <filesystem>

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

}  // namespace platform
