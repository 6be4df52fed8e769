#pragma once
// What the derby's round, race and computer-racer modules ask of the game around them: the one-second
// heartbeat and the named timers of the timer manager, the tutorial's hold on the race, sounds and
// haptics, the player's saved horse and the save, the derby being played, and the gameplay event bus.
// The game mode sits below the managers, so the game-manager container answers this from them; tests
// answer it with a fake whose heartbeat and timers they step by hand.
#include <memory>
#include <string>
#include <vector>

#include "data/config/asset/RacerScriptableConfigDataObject.h"
#include "data/config/board/BoardTileScriptableConfigData.h"
#include "data/config/booster/BoosterConfigData.h"
#include "engine/platform/Haptics.h"
#include "framework/core/IEventBusService.h"
#include "framework/core/ZEvent.h"
#include "framework/services/ZTimer.h"
#include "game/rules/boosters/IGameplayFirstTimeUserEvents.h"

class IGameplayModeEnvironment {
public:
    virtual ~IGameplayModeEnvironment() = default;

    // ---- Time
    // Raised once a second of game time from application start; it never restarts with a round.
    virtual framework::ZEvent<>& HeartbeatTickedEvent() = 0;
    // The timer manager's timer with that id, made (stopped) when absent.
    virtual std::shared_ptr<framework::ZTimer> CreateTimer(const std::string& id) = 0;
    // Stops (its stop event only when asked) and drops the timer with that id; nothing when absent.
    virtual void ClearTimer(const std::string& id, bool dispatchEvent) = 0;
    // The timer manager's step: seconds of one heartbeat.
    static constexpr float TIMER_INTERVAL = 1.0f;

    // ---- Tutorial
    // False only while a tutorial step holds the race.
    virtual bool IsRaceActive() const = 0;
    virtual bool IsCoreTutorialComplete() const = 0;
    // Raised when a step of the Core tutorial part starts whose start action is the derby's start.
    virtual framework::ZEvent<>& CoreTutorialDerbyStartStepStartedEvent() = 0;

    // ---- Presentation services
    virtual void PlayAudio(const std::string& audioDataName) = 0;
    virtual void PlayHaptic(engine::HapticsPreset preset) = 0;

    // ---- Player data and the derby
    // The saved active horse's stamina (its carrot condition).
    virtual float GetSavedActiveHorseStamina() const = 0;
    // Sets the active horse's carrot condition, saving it only when asked.
    virtual void SetActiveHorseStamina(int stamina, bool save) = 0;
    virtual bool AllowSaveRepositories() const = 0;
    virtual void SaveRepositories() = 0;
    // The profile statistic of races run.
    virtual int GetRaceCount() const = 0;
    // The derby manager's current derby's whole race distance.
    virtual int GetCurrentDerbyTotalRaceDistance() const = 0;

    // ---- Configuration
    // The racer motion asset; none when it is not loaded.
    virtual std::shared_ptr<const RacerScriptableConfigDataObject> GetRacerConfigData() const = 0;
    // The plain tile kinds, in their repository's order.
    virtual std::vector<std::shared_ptr<const DefaultBoardTileScriptableConfigData>>
    GetDefaultTileConfigDataList() const = 0;
    // The configured boosters, in the configured (ladder) order.
    virtual std::vector<BoosterConfigDataPtr> GetBoosterConfigDataList() const = 0;

    virtual framework::IEventBusService& EventBus() = 0;

    // ---- Board rules and the tutorial
    // What the board rules ask of the tutorial and report to it and to the first-time-user analytics;
    // none plays the board without a tutorial.
    virtual std::shared_ptr<IGameplayFirstTimeUserEvents> FirstTimeUserEvents() { return nullptr; }
};
