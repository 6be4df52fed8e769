/*
 * Runs the five asset groups through one adapter over one store. OnBegin picks the store,
 * registers the groups, attaches the handlers and starts the adapter, whose events then come back
 * here: an initialized common group is loaded at once, and ready and failed are passed on to this
 * service's own listeners. Scene groups wait for a LoadGroup call. _resourceAdapter is null before
 * OnBegin and after OnDestroy, so the calls made from outside test it.
 */
#include "services/assets/ResourceService.h"

#include "engine/assets/AssetRecords.h"
#include "engine/core/Console.h"
#include "framework/log/LoggerFactory.h"
#include "framework/log/ZLogger.h"
#include "services/ServiceContainer.h"
#include "services/assets/MainKey.h"

namespace app {

namespace {
void ServiceLog(const std::string& text) {
    framework::ZLogger::Log(text, framework::LoggerFactory::SERVICE_LOG, framework::LogLevel::Log);
}
}  // namespace

// An existing adapter makes a second call do nothing, which is why RetryDownloads drops the
// adapter before it calls this again.
void ResourceService::OnBegin() {
    if (_resourceAdapter)
        return;
    framework::ZTimerService* timers = _timers;
    if (!timers)
        if (ServiceContainer* services = ServiceContainer::Instance())
            timers = services->Timer();
    // A store given through SetAssetStore wins over the main one. Both are only borrowed; the
    // fallback below is the one store this service owns.
    engine::AssetStore* store = _store ? _store : engine::AssetStore::Main();
    if (!store) {
        // Nobody set up a store: the baked groups next to the executable.
        _ownStore = std::make_unique<engine::AssetStore>(engine::AssetStore::DefaultSettings());
        store = _ownStore.get();
    }
    _activeStore = store;
    _resourceAdapter = std::make_unique<AddressableAssetAdapter>(store, timers);
    AddGroups();
    // Our store answers within the call, so listen before the groups start.
    AddEvents();
    _resourceAdapter->Init();
}

// RetryDownloads and InstantiateTemplate write out the same five keys, so a new group must be
// added there too, or it is neither checked for a retry nor searched for templates.
void ResourceService::AddGroups() {
    for (const std::string* key :
         {&MainKey::LocalCommon, &MainKey::RemoteCommon, &MainKey::Init, &MainKey::Lobby, &MainKey::Game})
        _resourceAdapter->AddGroup(*key);
}

void ResourceService::AddEvents() {
    _resourceAdapter->AssetDownloadStartedEvent.Add(this, &ResourceService::OnAssetDownloadStarted);
    _resourceAdapter->AssetDownloadProgressEvent.Add(this, &ResourceService::OnAssetDownloadProgress);
    _resourceAdapter->AssetDownloadSpeedUpdatedEvent.Add(this, &ResourceService::OnAssetDownloadSpeedUpdated);
    _resourceAdapter->AssetGroupInitializedEvent.Add(this, &ResourceService::OnAssetGroupInitialized);
    _resourceAdapter->ReadyEvent.Add(this, &ResourceService::OnAdapterReady);
    _resourceAdapter->AssetGroupsFailedEvent.Add(this, &ResourceService::OnAssetGroupsFailed);
}

// Mirrors AddEvents line for line; a handler added there needs its removal here. It can run twice
// on one adapter, from OnEnd and then from OnDestroy.
void ResourceService::RemoveEvents() {
    if (!_resourceAdapter)
        return;
    _resourceAdapter->AssetDownloadStartedEvent.Remove(this, &ResourceService::OnAssetDownloadStarted);
    _resourceAdapter->AssetDownloadProgressEvent.Remove(this, &ResourceService::OnAssetDownloadProgress);
    _resourceAdapter->AssetDownloadSpeedUpdatedEvent.Remove(this,
                                                            &ResourceService::OnAssetDownloadSpeedUpdated);
    _resourceAdapter->AssetGroupInitializedEvent.Remove(this, &ResourceService::OnAssetGroupInitialized);
    _resourceAdapter->ReadyEvent.Remove(this, &ResourceService::OnAdapterReady);
    _resourceAdapter->AssetGroupsFailedEvent.Remove(this, &ResourceService::OnAssetGroupsFailed);
}

void ResourceService::OnEnd() {
    if (!_resourceAdapter)
        return;
    // The groups are released while the handlers are still attached. The adapter itself lives on
    // until OnDestroy.
    _resourceAdapter->ReleaseAllGroups();
    RemoveEvents();
}

void ResourceService::OnDestroy() {
    RemoveEvents();
    // The adapter was built on a raw pointer to the store, so it goes before the store that
    // _ownStore may hold.
    _resourceAdapter.reset();
    _ownStore.reset();
    _activeStore = nullptr;
}

void ResourceService::OnAssetGroupInitialized(AddressableAssetAdapter*,
                                              const AssetGroupInitializedEventArgs& e) {
    if (e.MainKey() == MainKey::LocalCommon || e.MainKey() == MainKey::RemoteCommon)
        _resourceAdapter->LoadGroup(e.MainKey());
}

void ResourceService::OnAdapterReady(AddressableAssetAdapter*, const framework::ZEventArgs&) {
    // Set before the event is raised, so a listener that asks IsReady gets true. From here on
    // RetryDownloads returns false.
    _isReady = true;
    framework::ZExtensions::Raise(ResourcesReadyEvent, this, framework::ZEventArgs{});
    ServiceLog("(ResourceService - OnAdapterReady)");
}

void ResourceService::OnAssetGroupsFailed(AddressableAssetAdapter*, const AssetGroupsFailedEventArgs& e) {
    framework::ZExtensions::Raise(ResourcesFailedEvent, this, e);
}

bool ResourceService::RetryDownloads() {
    if (!_resourceAdapter || _isReady)
        return false;
    // A group the store could not find at all is looked up again from the start.
    bool missing = false;
    // A group counts as missing when it is uninitialized, has no failed download and has none of
    // its asset kinds initialized. One with 2 kinds initialized does not count, and one with a
    // failed download is left to RetryFailedDownloads below.
    for (const std::string* key :
         {&MainKey::LocalCommon, &MainKey::RemoteCommon, &MainKey::Init, &MainKey::Lobby, &MainKey::Game})
        if (AddressableAssetGroup* group = _resourceAdapter->GetGroup(*key);
            group && !group->IsInitialized() && !group->HasFailedDownload() &&
            group->InitializedAssetTypeCount() == 0)
            missing = true;
    // One missing group is enough to rebuild the adapter with all five groups. The adapter must be
    // null by the time OnBegin runs, or OnBegin would return at once.
    if (missing) {
        RemoveEvents();
        _resourceAdapter.reset();
        _ownStore.reset();
        OnBegin();
        return true;
    }
    return _resourceAdapter->RetryFailedDownloads();
}

void ResourceService::LoadGroup(const std::string& mainKey) {
    if (_resourceAdapter && !_resourceAdapter->IsGroupLoaded(mainKey))
        _resourceAdapter->LoadGroup(mainKey);
    ServiceLog("(ResourceService - " + mainKey + " Loaded.)");
    // Asked again after the load, so the console line appears only when the adapter reports the
    // group as loaded.
    if (_resourceAdapter && _resourceAdapter->IsGroupLoaded(mainKey))
        engine::Console::Log("ResourceService: " + mainKey + " loaded");
}

// Works from the group's locations, so the group has to be registered but need not be loaded yet.
// Sprite and atlas locations go into one list, and the paths of common images still without a
// texture into a second.
void ResourceService::PrefetchGroupImages(const std::string& mainKey) {
    AddressableAssetGroup* group = _resourceAdapter ? _resourceAdapter->GetGroup(mainKey) : nullptr;
    if (!group || !_activeStore)
        return;
    std::vector<engine::AssetLocation> images = group->Locations(engine::AssetKind::Sprite);
    const auto& atlases = group->Locations(engine::AssetKind::SpriteAtlas);
    images.insert(images.end(), atlases.begin(), atlases.end());
    // The common groups stay loaded from scene to scene, and the next scene's views cut sprites from
    // their images too: an image none of them has shown yet has no texture and decodes along, rather
    // than in the frame that builds the scene.
    std::vector<std::string> commonImages;
    auto untextured = [&](const std::shared_ptr<const engine::ImageFile>& image) {
        if (image && !image->rendererData())
            commonImages.push_back(image->path());
    };
    for (const std::string* key : {&MainKey::LocalCommon, &MainKey::RemoteCommon}) {
        // When the group asked for is itself a common one, its images are already in the first
        // list, so it is passed over here.
        if (*key == mainKey || !_resourceAdapter->IsGroupLoaded(*key))
            continue;
        AddressableAssetGroup* common = _resourceAdapter->GetGroup(*key);
        if (!common)
            continue;
        // Items give their asset as a base pointer; one that does not cast to the expected type is
        // skipped. Sprites that share an untextured image add its path once each.
        for (const auto& item : common->Items(engine::AssetKind::SpriteAtlas))
            if (auto atlas = std::dynamic_pointer_cast<const engine::SpriteAtlasAsset>(item->GetAssetBase()))
                untextured(atlas->image());
        for (const auto& item : common->Items(engine::AssetKind::Sprite))
            if (auto sprite = std::dynamic_pointer_cast<const engine::SpriteAsset>(item->GetAssetBase()))
                untextured(sprite->image());
    }
    _activeStore->PrefetchImages(images, commonImages);
}

void ResourceService::ReleaseGroup(const std::string& mainKey) {
    if (_resourceAdapter && _resourceAdapter->IsGroupLoaded(mainKey)) {
        _resourceAdapter->ReleaseGroup(mainKey);
        engine::Console::Log("ResourceService: " + mainKey + " released");
    }
}

void ResourceService::ReleaseAllGroups() {
    if (_resourceAdapter)
        _resourceAdapter->ReleaseAllGroups();
}

engine::GameObject* ResourceService::InstantiateTemplate(const std::string& templateName,
                                                         engine::Transform* parent) {
    // Only loaded groups are searched, and the first match ends the search: a name held by both
    // Remote_Common and Lobby gives the Remote_Common template. An item with the right name whose
    // asset is not an object template does not stop the search.
    if (_resourceAdapter)
        for (const std::string* key :
             {&MainKey::LocalCommon, &MainKey::RemoteCommon, &MainKey::Init, &MainKey::Lobby, &MainKey::Game})
            if (_resourceAdapter->IsGroupLoaded(*key))
                if (AddressableAssetGroup* group = _resourceAdapter->GetGroup(*key))
                    for (const auto& item : group->Items(engine::AssetKind::GameObject))
                        if (item->GetData().Name == templateName)
                            if (auto t = std::dynamic_pointer_cast<const engine::ObjectTemplate>(
                                    item->GetAssetBase()))
                                return t->Instantiate(parent);
    engine::Console::Error("ResourceService: no loaded group holds the template '" + templateName + "'");
    return nullptr;
}

}  // namespace app
