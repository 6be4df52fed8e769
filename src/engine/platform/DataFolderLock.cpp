/*
 * Takes an exclusive flock on a file in the data folder and keeps the descriptor open in _fd for
 * as long as the lock is wanted. The holder writes its process id into the file, and an Acquire
 * that is refused reads it back for its message.
 */
#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace engine {

DataFolderLock::~DataFolderLock() {
    Release();
}

bool DataFolderLock::Acquire(const std::string& folder, std::string* error) {
    // A lock held from an earlier call is given up first, even if the new one then fails.
    Release();
    const std::string path = folder + "/" + kFileName;
    // O_CLOEXEC keeps a program started from the game from inheriting the descriptor, which would
    // hold the lock after the game ends.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error)
            *error = "cannot make the lock file '" + path + "': " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept before pread and close, which may overwrite errno.
        const int why = errno;
        std::string holder;
        char buffer[32] = {};
        const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
        if (n > 0) {
            holder = std::string(buffer, static_cast<std::size_t>(n));
            while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' '))
                holder.pop_back();
        }
        ::close(fd);
        if (error) {
            if (why == EWOULDBLOCK)
                *error = "the data folder '" + folder + "' is in use by another running game" +
                         (holder.empty() ? std::string() : " (process " + holder + ")") +
                         "; close it first, or pass another --data-dir";
            else
                *error = "cannot lock the data folder '" + folder + "': " + std::strerror(why);
        }
        return false;
    }
    // Who holds it, for the message of a second start; the lock itself is the flock, not this text.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first, or a shorter id would leave old digits behind: "123" and a newline over
    // "45678" would still end in the 8.
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // The text is only for the message; the lock holds without it.
    }
    _fd = fd;
    return true;
}

void DataFolderLock::Release() {
    if (_fd < 0)
        return;
    ::flock(_fd, LOCK_UN);
    ::close(_fd);
    _fd = -1;
}

}  // namespace engine
