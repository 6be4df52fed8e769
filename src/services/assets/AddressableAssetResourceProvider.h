#pragma once
// The one place where the game's asset delivery talks to the asset store. Every group asks it for
// locations, download sizes, downloads and loads; each running download is followed once per frame by
// a routine on the persistent routine host, which reports its start, its progress and its end.
//
// Loads block until the store has finished, so a group's load is complete when the call returns.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "services/assets/AssetDownloadEventArgs.h"

namespace app {

class AddressableAssetResourceProvider {
public:
    using StartedEvent =
        framework::ZEvent<AddressableAssetResourceProvider*, const AssetDownloadStartedEventArgs&>;
    using ProgressEvent =
        framework::ZEvent<AddressableAssetResourceProvider*, const AssetDownloadProgressEventArgs&>;
    using CompletedEvent =
        framework::ZEvent<AddressableAssetResourceProvider*, const AssetDownloadCompletedEventArgs&>;
    using FailedEvent =
        framework::ZEvent<AddressableAssetResourceProvider*, const AssetDownloadFailedEventArgs&>;

    // The store must outlive the provider; none: the store in use (engine::AssetStore::Main()).
    explicit AddressableAssetResourceProvider(engine::AssetStore* store = nullptr);
    ~AddressableAssetResourceProvider();
    AddressableAssetResourceProvider(const AddressableAssetResourceProvider&) = delete;
    AddressableAssetResourceProvider& operator=(const AddressableAssetResourceProvider&) = delete;

    StartedEvent OnAssetDownloadStartedEvent;
    ProgressEvent OnAssetDownloadProgressEvent;
    CompletedEvent OnAssetDownloadCompletedEvent;
    FailedEvent OnAssetDownloadFailedEvent;

    engine::AssetStore* Store() const { return _store; }

    // Empty when the label has none of that kind; a label the store cannot find at all also gives the
    // reason in error.
    std::vector<engine::AssetLocation> LoadResourceLocationsAsync(const std::string& labelName,
                                                                  engine::AssetKind kind,
                                                                  std::string* error = nullptr);
    std::vector<engine::AssetLocation> LoadResourceLocationsAsync(const std::vector<std::string>& labelNames,
                                                                  engine::AssetKind kind);
    std::int64_t GetDownloadSizeAsync(const std::vector<engine::AssetLocation>& locations);
    // Starts fetching the locations and follows the download frame by frame under mainKey. The
    // handle lets the caller see how it ended.
    std::shared_ptr<const engine::AssetDownload> DownloadResourceAsync(
        const std::vector<engine::AssetLocation>& locations, const std::string& mainKey);
    // Blocking; none when anything could not be loaded.
    std::optional<std::vector<engine::AssetPtr>> LoadAssetsAsync(
        const std::vector<engine::AssetLocation>& locations, const std::function<void()>& onAssetLoaded = {});
    void Release(const std::vector<engine::AssetPtr>& assets);
    void Clear(const std::vector<engine::AssetLocation>& locations);

    // Download routines still following a download.
    int RunningDownloadCount() const { return _running; }

private:
    engine::Routine DownloadResourceRoutine(std::shared_ptr<const engine::AssetDownload> handle,
                                            std::string mainKey);
    // One frame of a download; false once it has ended (and was reported).
    bool StepDownload(const engine::AssetDownload& handle, const std::string& mainKey);

    engine::AssetStore* _store;
    int _running = 0;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace app
