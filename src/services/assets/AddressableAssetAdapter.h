#pragma once
// Owns the asset groups and their one provider, and is the only thing that drives them. At start-up it
// looks every group up, counts what has to be downloaded, launches all downloads at once, reports the
// progress (every 0.1 s) and the speed (every second) on the timer "AddressableAssetAdapter", and
// announces readiness once every group is on the device. Afterwards it loads, releases and searches
// groups by key, refusing with a line on "AddressablesLog" what a group's state does not allow.
//
// A group the store cannot find, or a download that fails, is announced by FailedEvent, so that the
// start-up can offer a retry (RetryFailedDownloads) instead of waiting for ever.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/services/ZTimer.h"
#include "services/assets/AddressableAssetGroup.h"
#include "services/assets/AddressableAssetResourceProvider.h"

namespace framework {
class ZTimerService;
}

namespace app {

struct AssetGroupsFailedEventArgs : framework::ZEventArgs {
    std::string MainKey;
    std::string Reason;
};

class AddressableAssetAdapter {
public:
    using PlainEvent = framework::ZEvent<AddressableAssetAdapter*, const framework::ZEventArgs&>;
    using StartedEvent = framework::ZEvent<AddressableAssetAdapter*, const AssetDownloadStartedEventArgs&>;
    using ProgressEvent = framework::ZEvent<AddressableAssetAdapter*, const AssetDownloadProgressEventArgs&>;
    using SpeedEvent = framework::ZEvent<AddressableAssetAdapter*, const AssetDownloadSpeedUpdatedEventArgs&>;
    using GroupInitializedEvent =
        framework::ZEvent<AddressableAssetAdapter*, const AssetGroupInitializedEventArgs&>;
    using FailedEvent = framework::ZEvent<AddressableAssetAdapter*, const AssetGroupsFailedEventArgs&>;

    // The store must outlive the adapter (none: the store in use); the timer service the progress
    // timer lives in (none: no progress or speed reports).
    explicit AddressableAssetAdapter(engine::AssetStore* store = nullptr,
                                     framework::ZTimerService* timers = nullptr);
    ~AddressableAssetAdapter();
    AddressableAssetAdapter(const AddressableAssetAdapter&) = delete;
    AddressableAssetAdapter& operator=(const AddressableAssetAdapter&) = delete;

    PlainEvent ReadyEvent;
    StartedEvent AssetDownloadStartedEvent;
    ProgressEvent AssetDownloadProgressEvent;
    SpeedEvent AssetDownloadSpeedUpdatedEvent;
    GroupInitializedEvent AssetGroupInitializedEvent;
    FailedEvent AssetGroupsFailedEvent;

    bool IsInitialized() const { return _isInitialized; }

    // Each key once; a second AddGroup of a key changes nothing.
    void AddGroup(const std::string& mainKey);
    void Init();
    // Fetches again whatever failed; false when nothing had.
    bool RetryFailedDownloads();

    AddressableAssetGroup* GetGroup(const std::string& mainKey) const;
    bool IsGroupExists(const std::string& mainKey) const { return GetGroup(mainKey) != nullptr; }
    bool IsGroupInitialized(const std::string& mainKey) const;
    bool IsGroupLoaded(const std::string& mainKey) const;
    void InitGroup(const std::string& mainKey);
    void LoadGroup(const std::string& mainKey);
    void LoadAllGroups();
    void ReleaseGroup(const std::string& mainKey);
    void ReleaseAllGroups();
    template <class T>
    std::shared_ptr<const T> GetAsset(const std::string& mainKey, const std::string& assetName) const;

    int GetTotalDownloadablePackageCount();
    std::int64_t GetTotalDownloadSize();
    int TotalDownloadablePackageCount() const { return _totalDownloadablePackageCount; }
    std::int64_t TotalDownloadSize() const { return _totalDownloadSize; }
    AddressableAssetResourceProvider& Provider() { return *_provider; }

private:
    static void Log(const std::string& text);
    void OnAssetDownloadStarted(AddressableAssetResourceProvider*, const AssetDownloadStartedEventArgs& e);
    void OnAssetDownloadProgress(AddressableAssetResourceProvider*, const AssetDownloadProgressEventArgs& e);
    void OnAssetDownloadFailed(AddressableAssetResourceProvider*, const AssetDownloadFailedEventArgs& e);
    void OnProgressTimerTick(framework::ZTimer*, float);
    void OnProgressTimerRestart(framework::ZTimer*, float);
    void OnGroupInitialized(AddressableAssetGroup* sender, const AssetGroupInitializedEventArgs& e);
    void StopProgressTimer();
    std::int64_t DownloadedSum() const;
    void Fail(const std::string& mainKey, const std::string& reason);

    std::vector<std::unique_ptr<AddressableAssetGroup>> _groupList;
    std::unique_ptr<AddressableAssetResourceProvider> _provider;
    std::vector<std::pair<std::string, std::int64_t>> _mainKeyDownloadedBytesMap;
    framework::ZTimerService* _timers;
    std::shared_ptr<framework::ZTimer> _progressTimer;
    bool _timerHandlersAdded = false;
    bool _isInitialized = false;
    bool _providerSubscribed = false;
    int _totalDownloadablePackageCount = 0;
    std::int64_t _totalDownloadSize = 0;
    int _currentDownloadingPackageNo = 0;
    std::int64_t _lastDownloadSpeedCalculatedByte = 0;
    std::int64_t _lastLoggedDownloadedBytes = -1;
};

template <class T>
std::shared_ptr<const T> AddressableAssetAdapter::GetAsset(const std::string& mainKey,
                                                           const std::string& assetName) const {
    AddressableAssetGroup* group = GetGroup(mainKey);
    if (!group) {
        Log("AddressableAssetAdapter: GetAsset: Group is NULL! (MainKey: " + mainKey + ")");
        return nullptr;
    }
    if (!group->IsInitialized()) {
        Log("AddressableAssetAdapter: GetAsset: Group is not initialized! (MainKey: " + mainKey + ")");
        return nullptr;
    }
    if (!group->IsLoaded()) {
        Log("AddressableAssetAdapter: GetAsset: Group is not loaded! (MainKey: " + mainKey + ")");
        return nullptr;
    }
    return group->GetAsset<T>(assetName);
}

}  // namespace app
