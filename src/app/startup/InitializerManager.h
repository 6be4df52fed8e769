#pragma once
// Runs the start-up. It makes the thirteen steps once and links them into two chains: the pre-init
// phase starts the platform services (permissions, the app back end, the remote configuration, gaming
// services, session recording, the social SDK, attribution, analytics), the init phase the layers
// (infrastructure, data, notifications, application, presentation). After each step it reports the
// loading progress (5 up to 70, then 100 with "Ready!"), and when the presentation step has reported
// it announces that the start-up is complete.
//
// For a reset the same steps are linked the other way and run as a de-initialisation: the layer side
// first (presentation down to infrastructure), then analytics, permissions and the remote
// configuration.
#include <memory>
#include <utility>
#include <vector>

#include "app/startup/IInitializer.h"
#include "app/startup/InitializerInfo.h"
#include "engine/core/Component.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"

namespace app {

class InitializerManager : public engine::Component, public IInitializerManager {
public:
    using ReadyEvent = framework::ZEvent<InitializerManager*, const InitializerReadyEventArgs&>;
    using ManagerReadyEvent = framework::ZEvent<InitializerManager*, const InitializerManagerReadyEventArgs&>;
    using ResetEvent = framework::ZEvent<InitializerManager*, const framework::ZEventArgs&>;

    InitializerManager();
    ~InitializerManager() override;

    static InitializerManager* Instance() { return s_instance; }

    ReadyEvent InitializerReadyEvent;
    ManagerReadyEvent InitializerManagerReadyEvent;
    ResetEvent InitializerManagerResetEvent;

    void StartPreInitPhase();
    void StartPreDeInitPhase();

    void OnInitializerReady(IInitializer& initializer) override;
    void OnInitializerReset(IInitializer& initializer) override;

    // The steps in their start-up order.
    std::vector<IInitializer*> Initializers() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void CreateInitializers();
    const InitializerInfo* ProcessInfoOf(const IInitializer& initializer) const;

    static inline InitializerManager* s_instance = nullptr;

    std::unique_ptr<IInitializer> _permissionsInitializer;
    std::unique_ptr<IInitializer> _appBackendInitializer;
    std::unique_ptr<IInitializer> _remoteConfigInitializer;
    std::unique_ptr<IInitializer> _gameServicesInitializer;
    std::unique_ptr<IInitializer> _sessionRecorderInitializer;
    std::unique_ptr<IInitializer> _socialSdkInitializer;
    std::unique_ptr<IInitializer> _attributionInitializer;
    std::unique_ptr<IInitializer> _analyticsInitializer;
    std::unique_ptr<IInitializer> _infrastructureLayerInitializer;
    std::unique_ptr<IInitializer> _dataLayerInitializer;
    std::unique_ptr<IInitializer> _mobileNotificationsInitializer;
    std::unique_ptr<IInitializer> _applicationLayerInitializer;
    std::unique_ptr<IInitializer> _presentationLayerInitializer;

    IInitializer* _phasePreInitStartInitializer = nullptr;
    IInitializer* _phasePreInitCompleteInitializer = nullptr;
    IInitializer* _phaseInitStartInitializer = nullptr;
    IInitializer* _phaseInitCompleteInitializer = nullptr;
    IInitializer* _phasePreDeInitStartInitializer = nullptr;
    IInitializer* _phasePreDeInitCompleteInitializer = nullptr;
    IInitializer* _phaseDeInitStartInitializer = nullptr;
    IInitializer* _phaseDeInitCompleteInitializer = nullptr;

    std::vector<std::pair<const IInitializer*, InitializerInfo>> _loadingProcessValueDict;
};

}  // namespace app
