#pragma once

#include <cerrno>
#include <string>

#include "platform/file_ops.h"

// The real file calls, except that one chosen call fails the way a full disk, a broken
// device or a refused rename makes it fail. Only calls on files whose path ends in ".tmp"
// (the temporary file of a safe save) count for Open and Write, so reading is untouched.
class CFaultyFileOps : public platform::CPosixFileOps {
public:
    enum class Fault { None, Open, ShortWriteThenFull, NoSpace, Sync, Close, Rename, SyncFolder };

    int Open(const std::filesystem::path& path, int flags, mode_t mode) override
    {
        const bool temporary = path.extension() == ".tmp";
        if (fault == Fault::Open && temporary) {
            errno = EACCES;
            return -1;
        }
        const int fd = CPosixFileOps::Open(path, flags, mode);
        if (temporary) temporaryFd = fd;
        return fd;
    }
    ssize_t Write(int fd, const void* buffer, size_t size) override
    {
        if (fd == temporaryFd) {
            if (fault == Fault::NoSpace) {
                errno = ENOSPC;
                return -1;
            }
            if (fault == Fault::ShortWriteThenFull) {
                // Half of the first write reaches the disk, then the disk is full.
                if (wroteShort) {
                    errno = ENOSPC;
                    return -1;
                }
                wroteShort = true;
                return CPosixFileOps::Write(fd, buffer, size / 2);
            }
        }
        return CPosixFileOps::Write(fd, buffer, size);
    }
    int Sync(int fd) override
    {
        if (fault == Fault::Sync && fd == temporaryFd) {
            errno = EIO;
            return -1;
        }
        return CPosixFileOps::Sync(fd);
    }
    int Close(int fd) override
    {
        const int result = CPosixFileOps::Close(fd);
        if (fault == Fault::Close && fd == temporaryFd) {
            errno = EIO;
            return -1;
        }
        return result;
    }
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        if (fault == Fault::Rename) {
            errno = EXDEV;
            return -1;
        }
        return CPosixFileOps::Rename(from, to);
    }
    int SyncFolder(const std::filesystem::path& folder) override
    {
        if (fault == Fault::SyncFolder) {
            errno = EIO;
            return -1;
        }
        return CPosixFileOps::SyncFolder(folder);
    }

    Fault fault = Fault::None;
    int temporaryFd = -1;
    bool wroteShort = false;
};
