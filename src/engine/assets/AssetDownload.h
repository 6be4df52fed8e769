#pragma once
// A running download of a set of assets from the content server into the cache. The store moves it
// on every frame; callers poll its status (the game's download routine reads it once per frame).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class DownloadState { InProgress, Succeeded, Failed };

struct DownloadStatus {
    std::int64_t totalBytes = 0;
    std::int64_t downloadedBytes = 0;
    DownloadState state = DownloadState::InProgress;
    std::string error;  // why it failed (server unreachable, stalled, corrupt file)
    bool isDone() const { return state != DownloadState::InProgress; }
    float percent() const {
        return totalBytes <= 0 ? 1.0f : static_cast<float>(static_cast<double>(downloadedBytes) / totalBytes);
    }
};

class AssetDownload {
public:
    const std::string& group() const { return _group; }
    const DownloadStatus& GetDownloadStatus() const { return _status; }
    bool IsDone() const { return _status.isDone(); }

private:
    friend class AssetStore;
    struct File {
        std::string group;
        std::string file;
        std::int64_t bytes = 0;
        std::string hash;
        std::int64_t done = 0;
        bool finished = false;
    };
    std::string _group;
    DownloadStatus _status;
    std::vector<File> _files;
    std::size_t _current = 0;
    double _budget = 0;         // bytes allowed but not yet moved
    double _sinceProgress = 0;  // seconds without a byte arriving
};

}  // namespace engine
