#pragma once
// The game's asset service: the packaged resources of the framework's service plus the five asset
// groups. The service container begins it before every other service and begins the others when it
// reports every group on the device. It loads the two common groups once they are there, loads and
// releases the scene groups as scenes come and go, and answers typed lookups by group key and name.
//
// A group that cannot come onto the device (missing, or a failed download) raises ResourcesFailedEvent;
// RetryDownloads tries again.
#include <memory>
#include <string>

#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "framework/mvc/IZObjectTemplateProvider.h"
#include "framework/services/ZResourceService.h"
#include "services/assets/AddressableAssetAdapter.h"

namespace framework {
class ZTimerService;
}

namespace app {

struct ResourceInitializedEventArgs : framework::ZEventArgs {};
struct ResourceActionDownloadEventArgs : framework::ZEventArgs {
    float Percentage = 0;
};
struct ResourceActionLoadEventArgs : framework::ZEventArgs {
    bool IsCompleted = false;
};

class ResourceService : public framework::ZResourceService, public framework::IZObjectTemplateProvider {
public:
    using ReadyEvent = framework::ZEvent<framework::IZService*, const framework::ZEventArgs&>;
    using FailedEvent = framework::ZEvent<framework::IZService*, const AssetGroupsFailedEventArgs&>;

    ReadyEvent ResourcesReadyEvent;
    FailedEvent ResourcesFailedEvent;
    bool IsReady() const { return _isReady; }

    // Where the groups come from and whose timers report the download; by default the store in use
    // and the service container's timer service.
    void SetAssetStore(engine::AssetStore* store) { _store = store; }
    void SetTimerService(framework::ZTimerService* timers) { _timers = timers; }

    void LoadGroup(const std::string& mainKey);
    void ReleaseGroup(const std::string& mainKey);
    void ReleaseAllGroups();
    bool RetryDownloads();
    template <class T>
    std::shared_ptr<const T> GetAsset(const std::string& mainKey, const std::string& assetName) const {
        return _resourceAdapter ? _resourceAdapter->GetAsset<T>(mainKey, assetName) : nullptr;
    }
    AddressableAssetAdapter* Adapter() const { return _resourceAdapter.get(); }

    // Templates by name for the framework's screen factory: the first group, in registration order,
    // that holds a loaded template of that name.
    engine::GameObject* InstantiateTemplate(const std::string& templateName,
                                            engine::Transform* parent) override;

protected:
    void OnBuild() override {}
    void OnBegin() override;
    void OnReBegin() override {}
    void OnEnd() override;
    void OnDestroy() override;

private:
    void AddGroups();
    void AddEvents();
    void RemoveEvents();
    void OnAssetDownloadStarted(AddressableAssetAdapter*, const AssetDownloadStartedEventArgs&) {}
    void OnAssetDownloadProgress(AddressableAssetAdapter*, const AssetDownloadProgressEventArgs&) {}
    void OnAssetDownloadSpeedUpdated(AddressableAssetAdapter*, const AssetDownloadSpeedUpdatedEventArgs&) {}
    void OnAssetGroupInitialized(AddressableAssetAdapter*, const AssetGroupInitializedEventArgs& e);
    void OnAdapterReady(AddressableAssetAdapter*, const framework::ZEventArgs&);
    void OnAssetGroupsFailed(AddressableAssetAdapter*, const AssetGroupsFailedEventArgs& e);

    std::unique_ptr<engine::AssetStore> _ownStore;
    std::unique_ptr<AddressableAssetAdapter> _resourceAdapter;
    engine::AssetStore* _store = nullptr;
    framework::ZTimerService* _timers = nullptr;
    bool _isReady = false;
};

}  // namespace app
