#include "platform/file_ops.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {

int CPosixFileOps::Open(const std::filesystem::path& path, int flags, mode_t mode)
{
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

ssize_t CPosixFileOps::Read(int fd, void* buffer, size_t size)
{
    ssize_t count;
    do {
        count = ::read(fd, buffer, size);
    } while (count < 0 && errno == EINTR);
    return count;
}

ssize_t CPosixFileOps::Write(int fd, const void* buffer, size_t size)
{
    ssize_t count;
    do {
        count = ::write(fd, buffer, size);
    } while (count < 0 && errno == EINTR);
    return count;
}

off_t CPosixFileOps::Seek(int fd, off_t offset, int whence)
{
    return ::lseek(fd, offset, whence);
}

int CPosixFileOps::Sync(int fd)
{
    return ::fsync(fd);
}

int CPosixFileOps::Close(int fd)
{
    return ::close(fd);
}

int CPosixFileOps::Rename(const std::filesystem::path& from, const std::filesystem::path& to)
{
    return std::rename(from.c_str(), to.c_str());
}

int CPosixFileOps::Unlink(const std::filesystem::path& path)
{
    return ::unlink(path.c_str());
}

int CPosixFileOps::SyncFolder(const std::filesystem::path& folder)
{
    const int fd =
        Open(folder.empty() ? std::filesystem::path(".") : folder, O_RDONLY | O_DIRECTORY, 0);
    if (fd < 0) return -1;
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    errno = error;
    return result;
}

}  // namespace platform
