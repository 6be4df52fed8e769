/*
 * Passes location lookups, size queries, loads and releases on to one asset store, and turns a
 * running download into events. DownloadResourceAsync starts the transfer, raises _running and
 * gives the host a routine; that routine announces the start and then calls StepDownload once per
 * frame until the download has ended. _running is shared by the three: raised once per routine,
 * lowered once where the routine sees the end. Without a store each call gives an empty, zero or
 * null result, or does nothing.
 */
#include "services/assets/AddressableAssetResourceProvider.h"

#include "engine/core/Console.h"
#include "framework/core/ZMono.h"

namespace app {

// The main store is looked up only here. If there is none at this moment, the provider stays
// without a store for its whole life, which is why the methods test _store.
AddressableAssetResourceProvider::AddressableAssetResourceProvider(engine::AssetStore* store)
    : _store(store ? store : engine::AssetStore::Main()) {}

// Destroying _alive is what stops routines still on the host: their weak pointers expire and the
// loop in DownloadResourceRoutine ends at its next check.
AddressableAssetResourceProvider::~AddressableAssetResourceProvider() = default;

std::vector<engine::AssetLocation> AddressableAssetResourceProvider::LoadResourceLocationsAsync(
    const std::string& labelName, engine::AssetKind kind, std::string* error) {
    if (!_store) {
        if (error)
            *error = "there is no asset store";
        return {};
    }
    return _store->LoadResourceLocations(labelName, kind, error);
}

std::vector<engine::AssetLocation> AddressableAssetResourceProvider::LoadResourceLocationsAsync(
    const std::vector<std::string>& labelNames, engine::AssetKind kind) {
    return _store ? _store->LoadResourceLocations(labelNames, kind) : std::vector<engine::AssetLocation>{};
}

std::int64_t AddressableAssetResourceProvider::GetDownloadSizeAsync(
    const std::vector<engine::AssetLocation>& locations) {
    return _store ? _store->GetDownloadSize(locations) : 0;
}

std::shared_ptr<const engine::AssetDownload> AddressableAssetResourceProvider::DownloadResourceAsync(
    const std::vector<engine::AssetLocation>& locations, const std::string& mainKey) {
    // No event is raised on this path; the null handle is the caller's only sign.
    if (!_store)
        return nullptr;
    auto handle = _store->DownloadDependencies(locations);
    framework::ZMono* host = framework::ZMono::Instance();
    if (!host) {
        // Nobody could follow the download, and a group waiting for it would wait for ever.
        engine::Console::Error(
            "AddressableAssetResourceProvider: DownloadResourceAsync: no routine host for " + mainKey);
        AssetDownloadFailedEventArgs failed;
        failed.MainKey = mainKey;
        failed.Reason = "no routine host";
        framework::ZExtensions::Raise(OnAssetDownloadFailedEvent, this, failed);
        return handle;
    }
    // Straight on the host: a download goes on while the scene-change curtain is up.
    ++_running;
    // _running is raised before this call because the routine lowers it itself, possibly on its
    // first step.
    host->StartCoroutine(DownloadResourceRoutine(handle, mainKey));
    return handle;
}

bool AddressableAssetResourceProvider::StepDownload(const engine::AssetDownload& handle,
                                                    const std::string& mainKey) {
    const engine::DownloadStatus& status = handle.GetDownloadStatus();
    if (status.state == engine::DownloadState::Failed) {
        --_running;  // over before anyone hears of it
        engine::Console::Error("AddressableAssetResourceProvider: download of " + mainKey +
                               " failed: " + status.error);
        AssetDownloadFailedEventArgs failed;
        failed.MainKey = mainKey;
        failed.Reason = status.error;
        framework::ZExtensions::Raise(OnAssetDownloadFailedEvent, this, failed);
        return false;
    }
    // Both conditions must hold. With 500 of 500 bytes in but the state not yet Succeeded, this
    // frame still reports progress; a download of 0 bytes completes as soon as its state says so.
    if (status.totalBytes - status.downloadedBytes <= 0 && status.state == engine::DownloadState::Succeeded) {
        --_running;
        AssetDownloadCompletedEventArgs completed;
        completed.MainKey = mainKey;
        framework::ZExtensions::Raise(OnAssetDownloadCompletedEvent, this, completed);
        return false;
    }
    AssetDownloadProgressEventArgs progress;
    progress.MainKey = mainKey;
    progress.TotalDownloadedBytes = handle.GetDownloadStatus().downloadedBytes;
    framework::ZExtensions::Raise(OnAssetDownloadProgressEvent, this, progress);
    return true;
}

// Handle and key are taken by value so that the coroutine frame owns them; references would dangle
// once DownloadResourceAsync has returned.
engine::Routine AddressableAssetResourceProvider::DownloadResourceRoutine(
    std::shared_ptr<const engine::AssetDownload> handle, std::string mainKey) {
    // Kept in the coroutine frame, so it can still be asked after the provider is gone. The loop
    // tests it before each StepDownload, which uses members.
    std::weak_ptr<const bool> alive = _alive;
    AssetDownloadStartedEventArgs started;
    started.MainKey = mainKey;
    framework::ZExtensions::Raise(OnAssetDownloadStartedEvent, this, started);
    // With nothing to follow, StepDownload never runs, so the count is taken back here.
    if (!handle) {
        --_running;
        co_return;
    }
    while (!alive.expired()) {
        if (!StepDownload(*handle, mainKey))
            break;
        co_await engine::NextFrame{};
    }
}

std::optional<std::vector<engine::AssetPtr>> AddressableAssetResourceProvider::LoadAssetsAsync(
    const std::vector<engine::AssetLocation>& locations, const std::function<void()>& onAssetLoaded) {
    if (!_store)
        return std::nullopt;
    // The callbacks come in a row after the whole load: three assets give three calls once the
    // third is in, and a failed load gives none.
    auto assets = _store->LoadAssets(locations);
    if (assets && onAssetLoaded)
        for (std::size_t i = 0; i < assets->size(); ++i)
            onAssetLoaded();
    return assets;
}

void AddressableAssetResourceProvider::Release(const std::vector<engine::AssetPtr>& assets) {
    if (_store)
        _store->Release(assets);
}

void AddressableAssetResourceProvider::Clear(const std::vector<engine::AssetLocation>& locations) {
    if (_store)
        _store->ClearCache(locations);
}

}  // namespace app
