/*
 * Takes one group from lookup to use: Init fills the location lists, Launch fetches what is
 * missing, LoadAllAssetsAsync wraps the loaded assets in items, and ReleaseAll hands them back.
 * The per-kind arrays share one index, so a kind's locations, download, loaded list and items sit
 * in the same slot. Launch and the provider's completion reports both feed a single counter of
 * kinds on the device, and the group announces itself once that counter covers all slots. Init has
 * to come before Launch, because sizes, downloads and loads all work from the locations it stores.
 */
#include "services/assets/AddressableAssetGroup.h"

#include "engine/core/Console.h"

namespace app {

AddressableAssetGroup::AddressableAssetGroup(std::string mainKey, AddressableAssetResourceProvider& provider)
    : _mainKey(std::move(mainKey)), _resourceProvider(&provider) {}

// The provider outlives the group, so a handler left on its events would point at a destroyed
// object.
AddressableAssetGroup::~AddressableAssetGroup() {
    UnsubscribeProvider();
}

// The enum value itself is the array index, so the kinds have to keep values that fit the six
// slots; most callers index without a check.
std::size_t AddressableAssetGroup::Slot(engine::AssetKind kind) {
    return static_cast<std::size_t>(kind);
}

void AddressableAssetGroup::Log(const std::string& text) const {
    framework::ZLogger::Log(text, framework::LoggerFactory::ADDRESSABLES_LOG, framework::LogLevel::Log);
}

// A kind outside the six slots gets a shared empty list. It is static because the function returns
// a reference, which must stay valid after the call.
const std::vector<engine::AssetLocation>& AddressableAssetGroup::Locations(engine::AssetKind kind) const {
    static const std::vector<engine::AssetLocation> none;
    return Slot(kind) < 6 ? _resourceLocationListTypeMap[Slot(kind)] : none;
}

const std::vector<std::unique_ptr<IAddressableAssetItem>>& AddressableAssetGroup::Items(
    engine::AssetKind kind) const {
    static const std::vector<std::unique_ptr<IAddressableAssetItem>> none;
    return Slot(kind) < 6 ? _assetItemListTypeMap[Slot(kind)] : none;
}

// A failing kind doesn't stop the loop, so the remaining kinds still get their locations. With
// several failures, error ends up holding the reason of the last one; on success it is left
// untouched.
bool AddressableAssetGroup::Init(std::string* error) {
    bool found = true;
    for (engine::AssetKind kind : AddressableHelper::GetAddressableItemTypes()) {
        std::string why;
        _resourceLocationListTypeMap[Slot(kind)] =
            _resourceProvider->LoadResourceLocationsAsync(_mainKey, kind, &why);
        if (!why.empty()) {
            found = false;
            if (error)
                *error = why;
        }
    }
    return found;
}

// A package here is one kind with bytes left to fetch, not one asset or file. If two kinds need
// 500 and 20 bytes and the rest 0, this gives 2 while GetTotalDownloadSize gives 520.
int AddressableAssetGroup::GetTotalDownloadablePackageCount() {
    int count = 0;
    for (engine::AssetKind kind : AddressableHelper::GetAddressableItemTypes())
        if (_resourceProvider->GetDownloadSizeAsync(_resourceLocationListTypeMap[Slot(kind)]) > 0)
            ++count;
    return count;
}

std::int64_t AddressableAssetGroup::GetTotalDownloadSize() {
    std::int64_t total = 0;
    for (engine::AssetKind kind : AddressableHelper::GetAddressableItemTypes())
        total += _resourceProvider->GetDownloadSizeAsync(_resourceLocationListTypeMap[Slot(kind)]);
    return total;
}

// The flag keeps the handlers on the provider at most once. Registered twice, one completion
// report could count two finished kinds and the retry path could not call this freely.
void AddressableAssetGroup::SubscribeProvider() {
    if (_subscribed)
        return;
    _subscribed = true;
    _resourceProvider->OnAssetDownloadCompletedEvent.Add(this,
                                                         &AddressableAssetGroup::OnAssetDownloadCompleted);
    _resourceProvider->OnAssetDownloadFailedEvent.Add(this, &AddressableAssetGroup::OnAssetDownloadFailed);
}

void AddressableAssetGroup::UnsubscribeProvider() {
    if (!_subscribed)
        return;
    _subscribed = false;
    _resourceProvider->OnAssetDownloadCompletedEvent.Remove(this,
                                                            &AddressableAssetGroup::OnAssetDownloadCompleted);
    _resourceProvider->OnAssetDownloadFailedEvent.Remove(this, &AddressableAssetGroup::OnAssetDownloadFailed);
}

// Subscribing has to come first. When every kind is already on the device, the last pass of the
// loop completes the group and unsubscribes it again, so the initialized event may be raised
// before this returns.
void AddressableAssetGroup::Launch() {
    SubscribeProvider();
    for (engine::AssetKind kind : AddressableHelper::GetAddressableItemTypes())
        DownloadResourceAsync(kind);
}

void AddressableAssetGroup::DownloadResourceAsync(engine::AssetKind kind) {
    const std::string prefix = "AddressableAssetGroup: DownloadResourceAsync: Key: " + _mainKey + " - " +
                               std::string(engine::AssetKindName(kind));
    const std::int64_t size =
        _resourceProvider->GetDownloadSizeAsync(_resourceLocationListTypeMap[Slot(kind)]);
    Log(prefix + ": Download Size: " + std::to_string(size) + ")");
    if (size <= 0) {
        Log(prefix + ": Completed");
        // The mark goes in before the count, which does not check for itself whether a kind was
        // counted already. It also hides a failed download that may still sit in the slot after a
        // retry.
        _counted[Slot(kind)] = true;
        CountKindOnDevice();
        return;
    }
    Log(prefix + ": Downloading...AddressableAssetResourceProvider)");
    // Drops the failed download of an earlier try before the provider is called, so a handler that
    // runs during that call cannot mistake the old one for the new.
    _downloads[Slot(kind)] = nullptr;
    _downloads[Slot(kind)] =
        _resourceProvider->DownloadResourceAsync(_resourceLocationListTypeMap[Slot(kind)], _mainKey);
}

// Every group hears the reports of the shared provider, hence the key check. Each report counts at
// most one kind: if two downloads have finished when the first report arrives, it counts the
// earlier in kind order and the second report counts the other.
void AddressableAssetGroup::OnAssetDownloadCompleted(AddressableAssetResourceProvider*,
                                                     const AssetDownloadCompletedEventArgs& e) {
    if (e.MainKey != _mainKey)
        return;
    // The report names only the group; the finished download of a kind not yet counted is the one.
    for (engine::AssetKind kind : AddressableHelper::GetAddressableItemTypes()) {
        const std::size_t s = Slot(kind);
        const auto& d = _downloads[s];
        if (!_counted[s] && d && d->GetDownloadStatus().state == engine::DownloadState::Succeeded) {
            _counted[s] = true;
            CountKindOnDevice();
            return;
        }
    }
}

// Only logs. The failed download stays in its slot, uncounted, and that is what HasFailedDownload
// and RetryFailedDownloads look for.
void AddressableAssetGroup::OnAssetDownloadFailed(AddressableAssetResourceProvider*,
                                                  const AssetDownloadFailedEventArgs& e) {
    if (e.MainKey != _mainKey)
        return;
    Log("AddressableAssetGroup: DownloadResourceAsync: Key: " + _mainKey + ": Failed! (" + e.Reason + ")");
}

bool AddressableAssetGroup::HasFailedDownload() const {
    for (std::size_t s = 0; s < 6; ++s)
        if (!_counted[s] && _downloads[s] &&
            _downloads[s]->GetDownloadStatus().state == engine::DownloadState::Failed)
            return true;
    return false;
}

// Kinds already counted or still running are left alone, so the counter keeps its value and only
// the missing kinds are added. The size is asked again for each retried kind; if nothing is left
// to fetch by then, the kind counts at once.
bool AddressableAssetGroup::RetryFailedDownloads() {
    bool any = false;
    for (engine::AssetKind kind : AddressableHelper::GetAddressableItemTypes()) {
        const std::size_t s = Slot(kind);
        if (!_counted[s] && _downloads[s] &&
            _downloads[s]->GetDownloadStatus().state == engine::DownloadState::Failed) {
            any = true;
            SubscribeProvider();
            DownloadResourceAsync(kind);
        }
    }
    return any;
}

void AddressableAssetGroup::CountKindOnDevice() {
    ++_initializedAssetTypeCount;
    if (AllowGroupInitialized())
        GroupInitialized();
}

// The array size, six, is the target. With four kinds present at Launch the counter stands at 4,
// and the two completions take it to 5 and then 6, where this turns true. The first condition
// keeps the announcement from being repeated.
bool AddressableAssetGroup::AllowGroupInitialized() const {
    return !_isInitialized &&
           _initializedAssetTypeCount >= static_cast<int>(_resourceLocationListTypeMap.size());
}

void AddressableAssetGroup::GroupInitialized() {
    UnsubscribeProvider();
    // Set before the event is raised, so a listener that asks IsInitialized or loads the group
    // from its handler sees the finished state.
    _isInitialized = true;
    Log("AddressableAssetGroup: GroupInitialized: Key: " + _mainKey);
    framework::ZExtensions::Raise(OnAssetGroupInitializedEvent, this,
                                  AssetGroupInitializedEventArgs(_mainKey));
}

void AddressableAssetGroup::LoadAllAssetsAsync() {
    for (engine::AssetKind kind : AddressableHelper::GetAddressableItemTypes())
        LoadAssetsAsync(kind);
    // Means that a load of every kind was tried, not that each gave a list; a kind without one is
    // only logged.
    _isLoaded = true;
}

void AddressableAssetGroup::LoadAssetsAsync(engine::AssetKind kind) {
    const std::string prefix = "AddressableAssetGroup: LoadAssetsAsync: Key: " + _mainKey + " - " +
                               std::string(engine::AssetKindName(kind));
    auto list = _resourceProvider->LoadAssetsAsync(_resourceLocationListTypeMap[Slot(kind)]);
    if (list) {
        CreateAssetItems(kind, *list);
        Log(prefix + ": Completed!");
    } else {
        Log(prefix + ": assetList null");
    }
    // The list is stored as the provider gave it, because Release must hand back that same list.
    // It is moved only after the items were built from it.
    _loadedAssetLists[Slot(kind)] = std::move(list);
}

void AddressableAssetGroup::CreateAssetItems(engine::AssetKind kind,
                                             const std::vector<engine::AssetPtr>& assets) {
    std::vector<std::unique_ptr<IAddressableAssetItem>> items;
    for (const engine::AssetPtr& asset : assets)
        if (auto item = CreateAssetItem(kind, asset))
            items.push_back(std::move(item));
    _assetItemListTypeMap[Slot(kind)] = std::move(items);
}

// The item is typed by kind, and a failed cast leaves it holding a null asset although its name is
// set. A missing asset gives an item without a name, which FindItem cannot match. An atlas item
// calls OnAtlasLoaded from its constructor, so its sprites are findable before the item joins the
// list.
std::unique_ptr<IAddressableAssetItem> AddressableAssetGroup::CreateAssetItem(engine::AssetKind kind,
                                                                              const engine::AssetPtr& asset) {
    AddressableAssetItemData data(_mainKey, kind,
                                  asset ? std::optional<std::string>(asset->name()) : std::nullopt);
    switch (kind) {
        case engine::AssetKind::SpriteAtlas:
            return std::make_unique<AddressableAssetItemSpriteAtlas>(
                std::dynamic_pointer_cast<const engine::SpriteAtlasAsset>(asset), std::move(data),
                [this](const std::vector<engine::SpritePtr>& sprites) { OnAtlasLoaded(sprites); });
        case engine::AssetKind::Sprite:
            return std::make_unique<AddressableAssetItemSprite>(
                std::dynamic_pointer_cast<const engine::SpriteAsset>(asset), std::move(data));
        case engine::AssetKind::GameObject:
            return std::make_unique<AddressableAssetItemGameObject>(
                std::dynamic_pointer_cast<const engine::ObjectTemplate>(asset), std::move(data));
        case engine::AssetKind::Material:
            return std::make_unique<AddressableAssetItemMaterial>(
                std::dynamic_pointer_cast<const engine::MaterialAsset>(asset), std::move(data));
        case engine::AssetKind::TextAsset:
            return std::make_unique<AddressableAssetItemTextAsset>(
                std::dynamic_pointer_cast<const engine::TextAsset>(asset), std::move(data));
        case engine::AssetKind::ScriptableObject:
            return std::make_unique<AddressableAssetItemScriptableObject>(
                std::dynamic_pointer_cast<const engine::ScriptableAsset>(asset), std::move(data));
        default:
            return nullptr;
    }
}

void AddressableAssetGroup::OnAtlasLoaded(const std::vector<engine::SpritePtr>& sprites) {
    for (const engine::SpritePtr& sprite : sprites) {
        if (!sprite)
            continue;
        // The first sprite of a name stays, so with two atlases that share a name the load order
        // decides which one is found.
        if (_spritesUnderAtlasesNameMap.count(sprite->name())) {
            Log("AddressableAssetGroup: OnAtlasLoaded: Key: " + _mainKey + " Sprite: " + sprite->name() +
                " - Sprite already added!");
            continue;
        }
        _spritesUnderAtlasesNameMap.emplace(sprite->name(), sprite);
    }
}

engine::AssetPtr AddressableAssetGroup::FindItem(engine::AssetKind kind, const std::string& assetName) const {
    // The test for a name comes first because reading an empty optional is undefined. The scan is
    // linear and ends at the first match, even if that item's asset is null.
    for (const auto& item : _assetItemListTypeMap[Slot(kind)])
        if (item->GetData().Name && *item->GetData().Name == assetName)
            return item->GetAssetBase();
    if (kind == engine::AssetKind::Sprite)
        if (auto found = _spritesUnderAtlasesNameMap.find(assetName);
            found != _spritesUnderAtlasesNameMap.end())
            return found->second;
    return nullptr;
}

// Atlas sprites live in their own map, outside the item lists, so they need clearing separately;
// otherwise lookups would go on finding them after the release.
void AddressableAssetGroup::ReleaseAll() {
    for (engine::AssetKind kind : AddressableHelper::GetAddressableItemTypes()) {
        Release(kind);
        if (kind == engine::AssetKind::SpriteAtlas)
            _spritesUnderAtlasesNameMap.clear();
    }
    _isLoaded = false;
}

void AddressableAssetGroup::Release(engine::AssetKind kind) {
    auto& loaded = _loadedAssetLists[Slot(kind)];
    // A kind that was never loaded has no list, so the provider is not called for it and releasing
    // twice does no harm here. The list must go back before the reset destroys it.
    if (loaded)
        _resourceProvider->Release(*loaded);
    loaded.reset();
    _assetItemListTypeMap[Slot(kind)].clear();
    Log("AddressableAssetGroup: Release: Key: " + _mainKey + " - " +
        std::string(engine::AssetKindName(kind)));
}

}  // namespace app
