#pragma once
// What the asset provider, the groups and the adapter report while the groups come onto the device.
#include <cstdint>
#include <string>

#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"

namespace app {

struct AssetDownloadStartedEventArgs : framework::ZEventArgs {
    std::string MainKey;
    int CurrentPackNo = 0;
    int TotalPackCount = 0;
};

struct AssetDownloadProgressEventArgs : framework::ZEventArgs {
    std::string MainKey;
    std::int64_t TotalDownloadSize = 0;
    std::int64_t TotalDownloadedBytes = 0;
};

struct AssetDownloadSpeedUpdatedEventArgs : framework::ZEventArgs {
    float DownloadByteSpeed = 0;
};

struct AssetDownloadCompletedEventArgs : framework::ZEventArgs {
    std::string MainKey;
};

// A download that ended without its content: the server could not be reached, it stalled or a file
// arrived damaged. The group stays uninitialised until the download is tried again.
struct AssetDownloadFailedEventArgs : framework::ZEventArgs {
    std::string MainKey;
    std::string Reason;
};

struct AssetGroupInitializedEventArgs : framework::ZEventArgs {
    explicit AssetGroupInitializedEventArgs(std::string mainKey) : _mainKey(std::move(mainKey)) {}
    const std::string& MainKey() const { return _mainKey; }

private:
    std::string _mainKey;
};

}  // namespace app
