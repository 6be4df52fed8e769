/*
 * Builds the managers and leads them through their phases by walking one list of raw pointers,
 * while the unique pointers beside it own the objects. The first container to wake becomes the
 * shared instance and listens for application pauses; a later one destroys its own game object.
 * Init fills the list that the other phases walk, so before it they find no manager to call.
 */
#include "managers/core/AppManagerContainer.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "managers/analytics/AnalyticsManager.h"
#include "managers/booster/BoosterManager.h"
#include "managers/core/EventBusManager.h"
#include "managers/currency/CurrencyManager.h"
#include "managers/derby/DerbyManager.h"
#include "managers/energy/EnergyManager.h"
#include "managers/horse/HorseManager.h"
#include "managers/popup/PopupManager.h"
#include "managers/profile/ProfileManager.h"
#include "managers/reward/RewardManager.h"
#include "managers/session/SessionManager.h"
#include "managers/slot/SlotManager.h"
#include "managers/store/StoreManager.h"
#include "managers/timer/TimerManager.h"
#include "managers/tooltip/ToolTipManager.h"
#include "managers/trophy/TrophyManager.h"
#include "managers/tutorial/TutorialManager.h"

// Constructor and destructor are defined here because the header only forward-declares the
// managers, and their unique pointers need the complete types to delete them.
AppManagerContainer::AppManagerContainer() = default;

AppManagerContainer::~AppManagerContainer() {
    DisconnectPause();
    // A duplicate container that goes away must not clear the instance in use, hence the
    // comparison here and in OnDestroy.
    if (s_instance == this)
        s_instance = nullptr;
}

void AppManagerContainer::Awake() {
    if (s_instance && s_instance != this) {
        engine::GameObject::Destroy(&gameObject());
        // Returning before the connection leaves the duplicate with id 0, so it never reports a
        // pause a second time.
        return;
    }
    s_instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    _pauseConnection =
        engine::Application::pauseChanged().Connect([this](bool paused) { OnApplicationPause(paused); });
}

void AppManagerContainer::OnDestroy() {
    DisconnectPause();
    if (s_instance == this)
        s_instance = nullptr;
}

// Runs from both OnDestroy and the destructor; resetting the id to 0 makes the second call do
// nothing. The connected handler captures this, so it has to be gone before the container is.
void AppManagerContainer::DisconnectPause() {
    if (!_pauseConnection)
        return;
    engine::Application::pauseChanged().Disconnect(_pauseConnection);
    _pauseConnection = 0;
}

void AppManagerContainer::OnApplicationPause(bool paused) {
    // The connection is made in Awake, so a pause can arrive before Init has created the session
    // manager.
    if (!_session)
        return;
    if (paused)
        _session->SendSessionEndEvent();
    else
        _session->SendSessionStartEvent();
}

void AppManagerContainer::Init() {
    _isAllManagersReady = false;
    CreateManagers();
    BuildManagers();
}

void AppManagerContainer::Launch() {
    BeginManagers();
    RegisterManagers();
    _isAllManagersReady = true;
}

void AppManagerContainer::DeInit() {
    UnRegisterManagers();
    EndManagers();
}

void AppManagerContainer::ReBegin() {
    // The list is walked only after the wait, so if Init runs again earlier in the frame, the new
    // managers get the call.
    StartCoroutine([this]() -> engine::Routine {
        co_await engine::WaitForEndOfFrame{};
        ReBeginManagers();
    });
}

void AppManagerContainer::CreateManagers() {
    // The previous set (if any) goes first: a manager never outlives the list that named it.
    _managerList.clear();
    _eventBus = std::make_unique<EventBusManager>();
    _analytics = std::make_unique<AnalyticsManager>();
    _session = std::make_unique<SessionManager>();
    _popup = std::make_unique<PopupManager>();
    _toolTip = std::make_unique<ToolTipManager>();
    _timer = std::make_unique<TimerManager>();
    _profile = std::make_unique<ProfileManager>();
    _currency = std::make_unique<CurrencyManager>();
    _energy = std::make_unique<EnergyManager>();
    _slot = std::make_unique<SlotManager>();
    _trophy = std::make_unique<TrophyManager>();
    _booster = std::make_unique<BoosterManager>();
    _derby = std::make_unique<DerbyManager>();
    _horse = std::make_unique<HorseManager>();
    _store = std::make_unique<StoreManager>();
    _reward = std::make_unique<RewardManager>();
    _tutorial = std::make_unique<TutorialManager>();
    // This order decides every phase, including the closing ones: UnRegister and End also run from
    // the event bus to the tutorial, not in reverse. A new manager must be added here as well, or
    // it is created but never built.
    _managerList = {_eventBus.get(), _analytics.get(), _session.get(),  _popup.get(),  _toolTip.get(),
                    _timer.get(),    _profile.get(),   _currency.get(), _energy.get(), _slot.get(),
                    _trophy.get(),   _booster.get(),   _derby.get(),    _horse.get(),  _store.get(),
                    _reward.get(),   _tutorial.get()};
}

void AppManagerContainer::BuildManagers() {
    for (auto* manager : _managerList)
        manager->Build();
}

void AppManagerContainer::BeginManagers() {
    for (auto* manager : _managerList)
        manager->Begin();
}

void AppManagerContainer::RegisterManagers() {
    for (auto* manager : _managerList)
        manager->Register();
}

void AppManagerContainer::UnRegisterManagers() {
    for (auto* manager : _managerList)
        manager->UnRegister();
}

void AppManagerContainer::EndManagers() {
    for (auto* manager : _managerList)
        manager->End();
}

void AppManagerContainer::ReBeginManagers() {
    for (auto* manager : _managerList)
        manager->ReBegin();
}
