/*
 * Wraps the POSIX file calls and builds a folder lock and whole-file replacement on top of them.
 * ReplaceFile clears leftovers, lets its callback fill a temporary file, syncs it, renames it over
 * the target and syncs the folder; that order is what keeps a half-written file from taking the
 * target's name. Its own steps go through FileOps(), so a replaced implementation sees them, while
 * the lock calls the system directly.
 */
#include "platform/file_ops.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <string>

#include "platform/services.h"

namespace platform {

// O_CLOEXEC keeps the descriptor out of programs started later. The mode matters only when the
// flags create a file.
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

// EINTR is reported only when nothing was transferred, so the retry cannot write bytes twice. A
// short count is returned as it is, and the caller has to write the rest.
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
    // The parent path of a bare file name is empty, which means the working folder here.
    const int fd =
        Open(folder.empty() ? std::filesystem::path(".") : folder, O_RDONLY | O_DIRECTORY, 0);
    if (fd < 0) return -1;
    const int result = ::fsync(fd);
    // Closing may change errno, so the sync's own error is kept for the caller.
    const int error = errno;
    ::close(fd);
    errno = error;
    return result;
}

CFolderLock::~CFolderLock()
{
    if (fd >= 0) {
        ::close(fd);  // releases the lock
    }
}

bool CFolderLock::Lock(const std::filesystem::path& folder)
{
    if (fd >= 0) {
        return true;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const int opened =
        ::open((folder / "tavlora.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (opened < 0) {
        return true;
    }
    int locked;
    do {
        locked = ::flock(opened, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Read before the close can change errno. Other failures, such as a file system without
        // flock, answer true although Held() stays false.
        const bool heldElsewhere = errno == EWOULDBLOCK;
        ::close(opened);
        return !heldElsewhere;
    }
    // The lock lasts as long as this descriptor stays open.
    fd = opened;
    return true;
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& target)
{
    std::filesystem::path temporary = target;
    temporary += "." + std::to_string(::getpid()) + ".tmp";
    return temporary;
}

void RemoveStaleTemporaries(const std::filesystem::path& target)
{
    const std::string file = target.filename().string();
    const std::string prefix = file + ".";
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        bool stale = name == file + ".tmp";  // as earlier versions named it
        // The length test makes sure something stands between prefix and suffix: "a.pro.12.tmp"
        // has 12 characters, less 6 and 4 leaves "12".
        if (!stale && name.starts_with(prefix) && name.ends_with(".tmp") &&
            name.size() > prefix.size() + 4) {
            const std::string_view number =
                std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 4);
            int pid = 0;
            // Signal 0 sends nothing and only asks whether the process exists. EPERM means that it
            // does, so only ESRCH marks the file as stale.
            const auto [end, problem] =
                std::from_chars(number.data(), number.data() + number.size(), pid);
            // Only a process number that names no process any more: another copy's file
            // (or this process's own, being written) stays.
            stale = problem == std::errc() && end == number.data() + number.size() && pid > 0 &&
                    ::kill(pid, 0) != 0 && errno == ESRCH;
        }
        if (stale) FileOps().Unlink(entry.path());
    }
}

bool ReplaceFile(const std::filesystem::path& target,
                 const std::function<bool(const std::filesystem::path& temporary)>& write)
{
    IFileOps& files = FileOps();
    RemoveStaleTemporaries(target);
    const std::filesystem::path temporary = TemporaryPathFor(target);
    // A file with this process's own number survives the cleanup above, since that number is
    // alive; it can be left from an earlier process that had the same number.
    files.Unlink(temporary);
    bool written = write(temporary);
    if (written) {
        // All of the new file reaches the disk before it takes the old one's place.
        const int fd = files.Open(temporary, O_RDONLY, 0);
        written = fd >= 0 && files.Sync(fd) == 0;
        // Close comes first in the expression so that the descriptor is released even when the
        // sync failed.
        if (fd >= 0) written = files.Close(fd) == 0 && written;
    }
    if (!written || files.Rename(temporary, target) != 0) {
        files.Unlink(temporary);
        return false;
    }
    return files.SyncFolder(target.parent_path()) == 0;
}

}  // namespace platform
