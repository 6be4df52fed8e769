#pragma once
// The game around a derby, answered from the application managers, the services and the repositories
// for the game mode's modules. Every answer is read at the moment of the call, so it follows a manager
// container or service container made after this adapter.
#include "framework/core/ZEventSubscription.h"
#include "game/mode/session/IGameplayModeEnvironment.h"

class TimerManager;
class TutorialManager;

namespace app {

class GameModeEnvironment final : public IGameplayModeEnvironment {
public:
    GameModeEnvironment();
    GameModeEnvironment(const GameModeEnvironment&) = delete;
    GameModeEnvironment& operator=(const GameModeEnvironment&) = delete;

    framework::ZEvent<>& HeartbeatTickedEvent() override { return _heartbeat; }
    std::shared_ptr<framework::ZTimer> CreateTimer(const std::string& id) override;
    void ClearTimer(const std::string& id, bool dispatchEvent) override;
    bool IsRaceActive() const override;
    bool IsCoreTutorialComplete() const override;
    framework::ZEvent<>& CoreTutorialDerbyStartStepStartedEvent() override { return _tutorialDerbyStart; }
    void PlayAudio(const std::string& audioDataName) override;
    void PlayHaptic(engine::HapticsPreset preset) override;
    float GetSavedActiveHorseStamina() const override;
    void SetActiveHorseStamina(int stamina, bool save) override;
    bool AllowSaveRepositories() const override;
    void SaveRepositories() override;
    int GetRaceCount() const override;
    int GetCurrentDerbyTotalRaceDistance() const override;
    std::shared_ptr<const RacerScriptableConfigDataObject> GetRacerConfigData() const override;
    std::vector<std::shared_ptr<const DefaultBoardTileScriptableConfigData>> GetDefaultTileConfigDataList()
        const override;
    std::vector<BoosterConfigDataPtr> GetBoosterConfigDataList() const override;
    framework::IEventBusService& EventBus() override;
    std::shared_ptr<IGameplayFirstTimeUserEvents> FirstTimeUserEvents() override;

private:
    framework::ZEvent<> _heartbeat;
    framework::ZEvent<> _tutorialDerbyStart;
    // On the managers that were in place when this adapter was made; released with it, or emptied when
    // those managers go first.
    framework::ZEventSubscription _tick;
    framework::ZEventSubscription _stepStart;
};

}  // namespace app
