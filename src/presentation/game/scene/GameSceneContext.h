#pragma once
// What the game scene's screens reach beyond themselves: the derby's game-mode manager, the event bus the
// board rules and the game mode publish on, sounds and haptics, the tutorial, the popup manager, the
// player's stored choices and the records a card looks up. The game uses the running application's
// (ApplicationGameSceneContext); a test puts its own in place while it lives (GameSceneContext::Scope).
#include <memory>
#include <string>

#include "data/config/asset/HorseScriptableConfigData.h"
#include "data/save/booster/BoosterItemData.h"
#include "data/save/horse/HorseItemData.h"
#include "framework/core/IEventBusService.h"
#include "framework/core/IZLayer.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "services/haptics/HapticPreset.h"

class DerbyConfigData;
class NormalModeData;
class NormalModeManager;
class PopupManager;
class TutorialActionData;
class TutorialManager;
class TrophyLevelData;

class IGameSceneContext {
public:
    virtual ~IGameSceneContext() = default;

    // The derby being played; none outside the game scene.
    virtual NormalModeManager* NormalMode() = 0;
    // None when the application has no bus (the screens then hear nothing of the board rules).
    virtual framework::IEventBusService* EventBus() = 0;

    virtual void PlaySound(const std::string& clipName) = 0;
    virtual void StopSound(const std::string& clipName) = 0;
    virtual void ResetAudioGroup(const std::string& settingsName) = 0;
    virtual void PlayHaptic(app::HapticPreset preset) = 0;

    // Some tutorial part is not complete.
    virtual bool IsTutorialActive() = 0;
    // A tutorial part is current and ready or in progress.
    virtual bool IsTutorialPartCurrent() = 0;
    virtual bool IsCoreTutorialComplete() = 0;
    virtual void InvokeTutorialPartAction(std::shared_ptr<TutorialActionData> action) = 0;
    virtual void InvokeTutorialStepAction(std::shared_ptr<TutorialActionData> action) = 0;

    // The application's request to catch the race up after time away (seconds away); none without one.
    virtual framework::ZEvent<float>* FastForwardRequestedEvent() = 0;

    virtual PopupManager* Popup() = 0;
    virtual int GetPreferenceInt(const std::string& key, int defaultValue) = 0;

    virtual std::shared_ptr<const HorseScriptableConfigData> GetHorseConfigData(const std::string& id) = 0;
    // The player's horse and booster items; none when the id names none.
    virtual std::shared_ptr<const HorseItemData> FindHorseItem(const std::string& id) = 0;
    virtual std::shared_ptr<const BoosterItemData> FindBoosterItem(const std::string& id) = 0;

    // The round result overlay's checkered flag moves the derby's round cycle on, and the booster panel's
    // button uses the player's booster: through the derby's game-mode manager unless a test records them.
    virtual void OnCheckeredFlagOpened();
    virtual void OnCheckeredFlagClosedMiddle();
    virtual void OnCheckeredFlagClosed();
    virtual bool AllowActivateBooster();
    virtual void ActivateBooster();
    // A once-only first-time-user analytics event.
    virtual void SendFirstTimeUserEvent(const std::string& eventName);

    // What the results screen and the end-of-derby heads-up display read and ask for: the player's gold
    // and trophies, the trophy road's current level, the tutorial's finer states, the curtain, the way
    // home and the next derby's popup, and the derby's finishing events. Through the application unless a
    // test answers them.
    virtual std::shared_ptr<NormalModeData> CurrentDerby();
    virtual int GoldBalance();
    virtual int TotalTrophyCount();
    virtual std::shared_ptr<TrophyLevelData> CurrentTrophyLevel();
    virtual bool IsCoreTutorialInProgress();
    virtual bool IsStoreFreeRewardPartWaiting();
    virtual void SkipTutorialWaitStep();
    virtual TutorialManager* Tutorial();
    virtual bool IsTransitionActive();
    // Raised first thing in every scene change; none without the application's presentation layer.
    virtual framework::ZEvent<framework::IZLayer*, const framework::ZEventArgs&>*
    PresentationStateChangeStartedEvent();
    virtual void ReturnToLobby();
    virtual void ShowPlayLevelPopup(std::shared_ptr<const DerbyConfigData> derbyConfigData);
    virtual framework::ZEvent<>* FinishedRacerListUpdatedEvent();
    virtual framework::ZEvent<>* AllRacersFinishedEvent();
};

// The running application's parts, each asked for when it is needed.
class ApplicationGameSceneContext final : public IGameSceneContext {
public:
    NormalModeManager* NormalMode() override;
    framework::IEventBusService* EventBus() override;
    void PlaySound(const std::string& clipName) override;
    void StopSound(const std::string& clipName) override;
    void ResetAudioGroup(const std::string& settingsName) override;
    void PlayHaptic(app::HapticPreset preset) override;
    bool IsTutorialActive() override;
    bool IsTutorialPartCurrent() override;
    bool IsCoreTutorialComplete() override;
    void InvokeTutorialPartAction(std::shared_ptr<TutorialActionData> action) override;
    void InvokeTutorialStepAction(std::shared_ptr<TutorialActionData> action) override;
    framework::ZEvent<float>* FastForwardRequestedEvent() override { return _fastForward; }
    // The game scene's host hands over the event it raises.
    void SetFastForwardRequestedEvent(framework::ZEvent<float>* event) { _fastForward = event; }
    PopupManager* Popup() override;
    int GetPreferenceInt(const std::string& key, int defaultValue) override;
    std::shared_ptr<const HorseScriptableConfigData> GetHorseConfigData(const std::string& id) override;
    std::shared_ptr<const HorseItemData> FindHorseItem(const std::string& id) override;
    std::shared_ptr<const BoosterItemData> FindBoosterItem(const std::string& id) override;

private:
    framework::ZEvent<float>* _fastForward = nullptr;
};

struct GameSceneContext {
    // The context in use: a test's while its scope lives, else the application's.
    static IGameSceneContext& Current();
    // The application's context, whatever a test has put in place.
    static ApplicationGameSceneContext& Application();

    class Scope {
    public:
        explicit Scope(IGameSceneContext& context);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        IGameSceneContext* _previous;
    };
};
