/*
 * Owns the start-up steps and drives them through four phases, two for starting and two for a
 * reset. Within a phase the steps call one another through their successor links. The last step of
 * a phase has no successor; the manager hears its report and starts the next phase or raises the
 * closing event. Awake makes the steps, so it has to run before either phase is started. The phase
 * pointers must agree with the links, or a phase would end without the next one beginning.
 */
#include "app/startup/InitializerManager.h"

#include "app/startup/AnalyticsInitializer.h"
#include "app/startup/AppBackendInitializer.h"
#include "app/startup/AttributionInitializer.h"
#include "app/startup/GameServicesInitializer.h"
#include "app/startup/LayerInitializers.h"
#include "app/startup/MobileNotificationsInitializer.h"
#include "app/startup/PermissionsInitializer.h"
#include "app/startup/RemoteConfigInitializer.h"
#include "app/startup/SessionRecorderInitializer.h"
#include "app/startup/SocialSdkInitializer.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "framework/log/LoggerFactory.h"
#include "framework/log/ZLogger.h"

namespace app {
namespace {
void Phase(const char* text) {
    engine::Console::Log(std::string("<color=yellow>InitializerManager: ") + text + "</color>");
}
}  // namespace

InitializerManager::InitializerManager() = default;
InitializerManager::~InitializerManager() = default;

void InitializerManager::Awake() {
    // The search finds this object too, so a count above 1 means another manager exists. The
    // newcomer leaves before it claims s_instance or makes any steps.
    if (engine::GameObject::FindObjectsOfType<InitializerManager>(true).size() > 1) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    s_instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    CreateInitializers();
}

void InitializerManager::OnDestroy() {
    // A duplicate that Awake turned away never became s_instance, so its end must not clear the
    // pointer to the manager that stays.
    if (s_instance == this)
        s_instance = nullptr;
}

// The order of the lines matters: each get() passed as a successor needs its pointer filled
// already. Moving a step above its successor would hand it null and cut the chain there.
void InitializerManager::CreateInitializers() {
    // The init chain, from its end, so each step is made with its successor.
    _presentationLayerInitializer = std::make_unique<PresentationLayerInitializer>(nullptr, this);
    _applicationLayerInitializer =
        std::make_unique<ApplicationLayerInitializer>(_presentationLayerInitializer.get(), this);
    _mobileNotificationsInitializer =
        std::make_unique<MobileNotificationsInitializer>(_applicationLayerInitializer.get(), this);
    _dataLayerInitializer =
        std::make_unique<DataLayerInitializer>(_mobileNotificationsInitializer.get(), this);
    _infrastructureLayerInitializer =
        std::make_unique<InfrastructureLayerInitializer>(_dataLayerInitializer.get(), this);
    // The pre-init chain.
    _analyticsInitializer = std::make_unique<AnalyticsInitializer>(nullptr, this);
    _attributionInitializer = std::make_unique<AttributionInitializer>(_analyticsInitializer.get(), this);
    _socialSdkInitializer = std::make_unique<SocialSdkInitializer>(_attributionInitializer.get(), this);
    _sessionRecorderInitializer =
        std::make_unique<SessionRecorderInitializer>(_socialSdkInitializer.get(), this);
    _gameServicesInitializer =
        std::make_unique<GameServicesInitializer>(_sessionRecorderInitializer.get(), this);
    _remoteConfigInitializer =
        std::make_unique<RemoteConfigInitializer>(_gameServicesInitializer.get(), this);
    _appBackendInitializer = std::make_unique<AppBackendInitializer>(_remoteConfigInitializer.get(), this);
    _permissionsInitializer = std::make_unique<PermissionsInitializer>(_appBackendInitializer.get(), this);

    // Each pair marks the ends of one phase. Pre-init runs from permissions to analytics, whose
    // successor is null, so the manager has to carry on from there. The de-init pairs fit the
    // links only after StartPreDeInitPhase has turned them round.
    _phasePreInitStartInitializer = _permissionsInitializer.get();
    _phasePreInitCompleteInitializer = _analyticsInitializer.get();
    _phaseInitStartInitializer = _infrastructureLayerInitializer.get();
    _phaseInitCompleteInitializer = _presentationLayerInitializer.get();
    _phasePreDeInitStartInitializer = _presentationLayerInitializer.get();
    _phasePreDeInitCompleteInitializer = _infrastructureLayerInitializer.get();
    _phaseDeInitStartInitializer = _analyticsInitializer.get();
    _phaseDeInitCompleteInitializer = _remoteConfigInitializer.get();

    // Keyed by the step's address and read when the step has finished: 40 means analytics is done,
    // not that it is running. A step without an entry would still run but raise no progress event.
    _loadingProcessValueDict = {
        {_permissionsInitializer.get(), {5, "Permissions"}},
        {_appBackendInitializer.get(), {10, "App back end"}},
        {_remoteConfigInitializer.get(), {15, "Remote configuration"}},
        {_gameServicesInitializer.get(), {20, "Gaming services"}},
        {_sessionRecorderInitializer.get(), {25, "Session recording"}},
        {_socialSdkInitializer.get(), {30, "Social"}},
        {_attributionInitializer.get(), {35, "Attribution"}},
        {_analyticsInitializer.get(), {40, "Analytics"}},
        {_infrastructureLayerInitializer.get(), {45, "Services and assets"}},
        {_dataLayerInitializer.get(), {50, "Game data"}},
        {_mobileNotificationsInitializer.get(), {60, "Notifications"}},
        {_applicationLayerInitializer.get(), {70, "Game managers"}},
        {_presentationLayerInitializer.get(), {100, "Ready!"}},
    };
}

std::vector<IInitializer*> InitializerManager::Initializers() const {
    // The manager keeps ownership of these pointers; before Awake has made the steps they are all
    // null.
    return {_permissionsInitializer.get(),         _appBackendInitializer.get(),
            _remoteConfigInitializer.get(),        _gameServicesInitializer.get(),
            _sessionRecorderInitializer.get(),     _socialSdkInitializer.get(),
            _attributionInitializer.get(),         _analyticsInitializer.get(),
            _infrastructureLayerInitializer.get(), _dataLayerInitializer.get(),
            _mobileNotificationsInitializer.get(), _applicationLayerInitializer.get(),
            _presentationLayerInitializer.get()};
}

const InitializerInfo* InitializerManager::ProcessInfoOf(const IInitializer& initializer) const {
    // Compares addresses, not names. The result points into the vector, so it holds only until the
    // vector is filled again.
    for (const auto& [step, info] : _loadingProcessValueDict)
        if (step == &initializer)
            return &info;
    return nullptr;
}

void InitializerManager::StartPreInitPhase() {
    Phase("StartPhase: PreInit");
    // Comes back as soon as a step has to wait for an answer; the rest of the chain then runs from
    // that answer's callback.
    if (_phasePreInitStartInitializer)
        _phasePreInitStartInitializer->Init();
}

void InitializerManager::OnInitializerReady(IInitializer& initializer) {
    framework::ZLogger::Log("InitializerManager - OnInitializerReady - Initializer: " + initializer.Name(),
                            framework::LoggerFactory::INITIALIZER_LOG);
    // Progress goes out before the next phase starts, since that phase may run to its end inside
    // the Init call below. The other way round, analytics' 40 could arrive after presentation's
    // 100.
    if (const InitializerInfo* info = ProcessInfoOf(initializer))
        framework::ZExtensions::Raise(InitializerReadyEvent, this, InitializerReadyEventArgs(*info));
    if (&initializer == _phasePreInitCompleteInitializer) {
        Phase("CompletePhase: PreInit");
        Phase("StartPhase: Init");
        // Runs inside the InitNext of the analytics step. Its own successor is null, so nothing is
        // started a second time when control returns there.
        if (_phaseInitStartInitializer)
            _phaseInitStartInitializer->Init();
    }
    // If the whole init phase finished inside the call above, this was already true in the nested
    // call for the presentation step. Here the step is still analytics, so the event is raised
    // once.
    if (&initializer == _phaseInitCompleteInitializer) {
        Phase("CompletePhase: Init");
        framework::ZExtensions::Raise(InitializerManagerReadyEvent, this, InitializerManagerReadyEventArgs{});
    }
}

void InitializerManager::StartPreDeInitPhase() {
    Phase("StartPhase: PreDeInit");
    // The relinking must be complete before the first DeInit, because a step that finishes at once
    // follows its link straight away. Five steps outside this run keep their start-up links, as
    // nothing here leads to them.
    _presentationLayerInitializer->UpdateNextInitializer(_applicationLayerInitializer.get());
    _applicationLayerInitializer->UpdateNextInitializer(_mobileNotificationsInitializer.get());
    _mobileNotificationsInitializer->UpdateNextInitializer(_dataLayerInitializer.get());
    _dataLayerInitializer->UpdateNextInitializer(_infrastructureLayerInitializer.get());
    _infrastructureLayerInitializer->UpdateNextInitializer(nullptr);
    // Analytics ended the pre-init chain and had no successor; now it leads to permissions, which
    // skips the app back end it pointed to before.
    _analyticsInitializer->UpdateNextInitializer(_permissionsInitializer.get());
    _permissionsInitializer->UpdateNextInitializer(_remoteConfigInitializer.get());
    // From the start-up this step still points at gaming services, so the link is cleared to end
    // the run here.
    _remoteConfigInitializer->UpdateNextInitializer(nullptr);
    if (_phasePreDeInitStartInitializer)
        _phasePreDeInitStartInitializer->DeInit();
}

void InitializerManager::OnInitializerReset(IInitializer& initializer) {
    framework::ZLogger::Log("InitializerManager - OnInitializerReset - Initializer: " + initializer.Name(),
                            framework::LoggerFactory::INITIALIZER_LOG);
    // Infrastructure closes the layer side. Its link is null by now, so the manager starts the
    // second half with analytics, just as it joins the two start-up phases.
    if (&initializer == _phasePreDeInitCompleteInitializer) {
        Phase("CompletePhase: PreDeInit");
        Phase("StartPhase: DeInit");
        if (_phaseDeInitStartInitializer)
            _phaseDeInitStartInitializer->DeInit();
    }
    if (&initializer == _phaseDeInitCompleteInitializer) {
        Phase("CompletePhase: DeInit");
        framework::ZExtensions::Raise(InitializerManagerResetEvent, this, framework::ZEventArgs{});
    }
}

}  // namespace app
