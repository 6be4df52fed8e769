#pragma once
// The one holder of the seventeen application managers, kept across scene loads. It creates them,
// drives every phase of their lives in one fixed order (the order of the accessors below), tells
// whether they are all up, and turns the application's pause and resume into the end and the start of
// an analytics session.
//
//   Init:    not ready; create all, then Build all.
//   Launch:  Begin all, then Register all (so an event raised while they begin reaches no manager),
//            then ready.
//   DeInit:  UnRegister all, then End all. The managers and the ready flag stay as they are until the
//            next Init replaces them.
//   ReBegin: at the end of the frame, ReBegin all.
//
// Launch, DeInit and ReBegin expect Init to have run.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "framework/core/IZManager.h"

class EventBusManager;
class AnalyticsManager;
class SessionManager;
class PopupManager;
class ToolTipManager;
class TimerManager;
class ProfileManager;
class CurrencyManager;
class EnergyManager;
class SlotManager;
class TrophyManager;
class BoosterManager;
class DerbyManager;
class HorseManager;
class StoreManager;
class RewardManager;
class TutorialManager;

class AppManagerContainer : public engine::Component {
public:
    AppManagerContainer();
    ~AppManagerContainer() override;

    // The container in use; null before one has woken.
    static AppManagerContainer* Instance() { return s_instance; }

    void Init();
    void Launch();
    void DeInit();
    void ReBegin();

    // False from the start of Init until the end of Launch.
    bool IsAllManagersReady() const { return _isAllManagersReady; }

    // Null before the first Init.
    EventBusManager* EventBus() const { return _eventBus.get(); }
    AnalyticsManager* Analytics() const { return _analytics.get(); }
    SessionManager* Session() const { return _session.get(); }
    PopupManager* Popup() const { return _popup.get(); }
    ToolTipManager* ToolTip() const { return _toolTip.get(); }
    TimerManager* Timer() const { return _timer.get(); }
    ProfileManager* Profile() const { return _profile.get(); }
    CurrencyManager* Currency() const { return _currency.get(); }
    EnergyManager* Energy() const { return _energy.get(); }
    SlotManager* Slot() const { return _slot.get(); }
    TrophyManager* Trophy() const { return _trophy.get(); }
    BoosterManager* Booster() const { return _booster.get(); }
    DerbyManager* Derby() const { return _derby.get(); }
    HorseManager* Horse() const { return _horse.get(); }
    StoreManager* Store() const { return _store.get(); }
    RewardManager* Reward() const { return _reward.get(); }
    TutorialManager* Tutorial() const { return _tutorial.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    // The phases walk this list, which CreateManagers fills in the fixed order.
    std::vector<framework::IZManager<>*>& ManagerList() { return _managerList; }
    virtual void CreateManagers();

    // The application went to the background (true) or came back (false).
    void OnApplicationPause(bool paused);

private:
    void BuildManagers();
    void BeginManagers();
    void RegisterManagers();
    void UnRegisterManagers();
    void EndManagers();
    void ReBeginManagers();
    void DisconnectPause();

    static inline AppManagerContainer* s_instance = nullptr;
    bool _isAllManagersReady = false;
    engine::Signal<bool>::Id _pauseConnection = 0;
    std::vector<framework::IZManager<>*> _managerList;

    std::unique_ptr<EventBusManager> _eventBus;
    std::unique_ptr<AnalyticsManager> _analytics;
    std::unique_ptr<SessionManager> _session;
    std::unique_ptr<PopupManager> _popup;
    std::unique_ptr<ToolTipManager> _toolTip;
    std::unique_ptr<TimerManager> _timer;
    std::unique_ptr<ProfileManager> _profile;
    std::unique_ptr<CurrencyManager> _currency;
    std::unique_ptr<EnergyManager> _energy;
    std::unique_ptr<SlotManager> _slot;
    std::unique_ptr<TrophyManager> _trophy;
    std::unique_ptr<BoosterManager> _booster;
    std::unique_ptr<DerbyManager> _derby;
    std::unique_ptr<HorseManager> _horse;
    std::unique_ptr<StoreManager> _store;
    std::unique_ptr<RewardManager> _reward;
    std::unique_ptr<TutorialManager> _tutorial;
};
