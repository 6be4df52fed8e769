#pragma once
// One asset group: every asset the store lists under the group's key, handled kind by kind in the fixed
// order of AddressableHelper. A group is looked up (Init), brought onto the device (Launch: a kind with
// nothing left to fetch counts at once, the others when their download reports its end), loaded whole
// (blocking), searched by name and released whole. IsInitialized never goes back once set.
//
// Every line goes to "AddressablesLog". A kind whose download fails is remembered, so that
// RetryFailedDownloads can fetch it again; until then the group stays uninitialised.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/log/LoggerFactory.h"
#include "framework/log/ZLogger.h"
#include "services/assets/AddressableAssetItem.h"
#include "services/assets/AddressableAssetResourceProvider.h"
#include "services/assets/AssetDownloadEventArgs.h"
#include "services/assets/MainKey.h"

namespace app {

class AddressableAssetGroup {
public:
    using InitializedEvent = framework::ZEvent<AddressableAssetGroup*, const AssetGroupInitializedEventArgs&>;

    // The provider is shared by all groups and must outlive them.
    AddressableAssetGroup(std::string mainKey, AddressableAssetResourceProvider& provider);
    ~AddressableAssetGroup();
    AddressableAssetGroup(const AddressableAssetGroup&) = delete;
    AddressableAssetGroup& operator=(const AddressableAssetGroup&) = delete;

    InitializedEvent OnAssetGroupInitializedEvent;

    const std::string& MainKey() const { return _mainKey; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsLoaded() const { return _isLoaded; }

    // Looks up the locations of every kind. False (with the reason) when the store cannot find the
    // group at all: it would never become initialised.
    bool Init(std::string* error = nullptr);
    int GetTotalDownloadablePackageCount();
    std::int64_t GetTotalDownloadSize();
    // Starts the download of every kind; returns once all are started.
    void Launch();
    // Fetches again the kinds whose download failed; false when none had.
    bool RetryFailedDownloads();
    bool HasFailedDownload() const;
    void LoadAllAssetsAsync();
    void ReleaseAll();

    // The first item of the kind with exactly that name; a sprite lookup also finds sprites packed in
    // the group's atlases (a single sprite of the same name wins). None, with a log line, otherwise.
    template <class T>
    std::shared_ptr<const T> GetAsset(const std::string& assetName) const;

    const std::vector<engine::AssetLocation>& Locations(engine::AssetKind kind) const;
    const std::vector<std::unique_ptr<IAddressableAssetItem>>& Items(engine::AssetKind kind) const;
    std::size_t AtlasSpriteCount() const { return _spritesUnderAtlasesNameMap.size(); }
    int InitializedAssetTypeCount() const { return _initializedAssetTypeCount; }

private:
    static std::size_t Slot(engine::AssetKind kind);
    void Log(const std::string& text) const;
    void DownloadResourceAsync(engine::AssetKind kind);
    void OnAssetDownloadCompleted(AddressableAssetResourceProvider* sender,
                                  const AssetDownloadCompletedEventArgs& e);
    void OnAssetDownloadFailed(AddressableAssetResourceProvider* sender,
                               const AssetDownloadFailedEventArgs& e);
    bool AllowGroupInitialized() const;
    void GroupInitialized();
    void CountKindOnDevice();
    void LoadAssetsAsync(engine::AssetKind kind);
    void CreateAssetItems(engine::AssetKind kind, const std::vector<engine::AssetPtr>& assets);
    std::unique_ptr<IAddressableAssetItem> CreateAssetItem(engine::AssetKind kind,
                                                           const engine::AssetPtr& asset);
    void OnAtlasLoaded(const std::vector<engine::SpritePtr>& sprites);
    void Release(engine::AssetKind kind);
    void SubscribeProvider();
    void UnsubscribeProvider();
    engine::AssetPtr FindItem(engine::AssetKind kind, const std::string& assetName) const;

    std::string _mainKey;
    bool _isInitialized = false;
    bool _isLoaded = false;
    AddressableAssetResourceProvider* _resourceProvider;
    // Per kind, in kind order: the locations, the items of what is loaded, the loaded list as the
    // store gave it (none while not loaded) and the download of the kind (while it runs or failed).
    std::array<std::vector<engine::AssetLocation>, 6> _resourceLocationListTypeMap;
    std::array<std::vector<std::unique_ptr<IAddressableAssetItem>>, 6> _assetItemListTypeMap;
    std::array<std::optional<std::vector<engine::AssetPtr>>, 6> _loadedAssetLists;
    std::array<std::shared_ptr<const engine::AssetDownload>, 6> _downloads;
    std::array<bool, 6> _counted{};
    std::unordered_map<std::string, engine::SpritePtr> _spritesUnderAtlasesNameMap;
    int _initializedAssetTypeCount = 0;
    bool _subscribed = false;
};

template <class T>
std::shared_ptr<const T> AddressableAssetGroup::GetAsset(const std::string& assetName) const {
    constexpr std::optional<engine::AssetKind> kind = AddressableKindOf<T>();
    if constexpr (!kind) {
        Log("AddressableAssetGroup: GetAsset: Key: " + _mainKey + " - " + typeid(T).name() +
            ": AssetList is NULL!");
        return nullptr;
    } else {
        if (auto found = std::dynamic_pointer_cast<const T>(FindItem(*kind, assetName)))
            return found;
        Log("AddressableAssetGroup: GetAsset: Key: " + _mainKey + " - " +
            std::string(engine::AssetKindName(*kind)) + ": " + assetName + " Asset is NULL!");
        return nullptr;
    }
}

}  // namespace app
