#pragma once
// Keeps one game at a time on a player's data folder: two running side by side would write over each
// other's saves. The lock is the system's advisory lock on a file in the folder, held for the life of
// the process; the system releases it when the process ends in any way, a crash included, so a stale
// lock file never keeps the player out.
#include <string>

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "stridemix.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the folder's lock; false (with a message naming the folder and, when known, the process
    // holding it) when another process holds it or the lock file cannot be made.
    bool Acquire(const std::string& folder, std::string* error = nullptr);
    void Release();
    bool Held() const { return _fd >= 0; }

private:
    int _fd = -1;
};

}  // namespace engine
