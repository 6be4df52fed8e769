#pragma once
// Moves one round's racers along the track, once per frame: each racer runs at its horse's base pace,
// which falls as its stamina drains, plus the blast travels its tiles or moves gave it. Finishes are found
// with their exact crossing times, standings are kept, the race speeds up when the round fast-forwards,
// and the player's data is saved when the player's horse finishes. Rebuilt with each round's race.
//
// A step with no distance or no duration moves nothing, so nothing is ever divided by zero.
#include <memory>
#include <vector>

#include "data/config/derby/DerbyEnums.h"
#include "framework/core/ZModule.h"
#include "game/mode/session/GameplayRaceData.h"
#include "game/mode/session/GameplayRoundData.h"
#include "game/mode/session/IGameplayModeEnvironment.h"

struct RacerFinishedRaceEventArgs : framework::ZEventArgs {
    explicit RacerFinishedRaceEventArgs(GameplayRacerDataPtr racerData) : RacerData(std::move(racerData)) {}
    GameplayRacerDataPtr RacerData;
};

class GameplayRaceModuleData final : public framework::ZModuleData {
public:
    GameplayRaceModuleData(std::shared_ptr<GameplayRoundData> roundData,
                           std::shared_ptr<GameplayNormalModeRaceData> gameplayRaceData,
                           ::GameMode gameMode = ::GameMode::Normal)
        : RoundData(std::move(roundData)), RaceData(std::move(gameplayRaceData)), GameMode(gameMode) {}

    const std::shared_ptr<GameplayRoundData> RoundData;
    const std::shared_ptr<GameplayNormalModeRaceData> RaceData;
    // The derby's game mode; the player's stamina is mirrored onto the saved horse only in Normal.
    const ::GameMode GameMode;
    const std::shared_ptr<GameplayRaceStateData>& StateData() const { return RaceData->StateData; }
};

class GameplayRaceModule final : public framework::ZModule<GameplayRaceModuleData> {
public:
    using ModuleEvent = framework::ZEvent<void*, const framework::ZEventArgs&>;

    GameplayRaceModule(std::shared_ptr<GameplayRaceModuleData> data, IGameplayModeEnvironment& environment);
    ~GameplayRaceModule() override;

    framework::ZEvent<void*, const RacerFinishedRaceEventArgs&> RacerFinishedRaceEvent;
    ModuleEvent AllRacersFinishedEvent;

    const std::shared_ptr<GameplayNormalModeRaceData>& RaceData() const { return Data->RaceData; }
    const std::shared_ptr<GameplayRaceStateData>& StateData() const { return Data->StateData(); }
    float SpeedMultiplier() const { return _speedMultiplier; }

    // ---- Race state
    void ChangeState(RaceState state);
    void StartRace();
    // The others keep running after the player has finished.
    void EndRace();
    void InitiateRaceCycle() { ChangeState(RaceState::Begin); }
    void ActivateBeginState() { ChangeState(RaceState::Begin); }
    void ActivateInProgressState() { ChangeState(RaceState::InProgress); }
    void ActivateEndState() { ChangeState(RaceState::End); }
    void TerminateRaceCycle() { ChangeState(RaceState::None); }
    void ActivateNoneState() { ChangeState(RaceState::None); }

    // ---- Blast travels
    // One blasted tile's travel, when its trail reaches the player's horse.
    void ProcessGameplayAction(const RacerBlastTravelDataPtr& playerRacerBlastTravelData);
    void ProcessAIBlast(GameplayAIRacerData& aiRacerData,
                        const RacerBlastTravelDataPtr& aiRacerBlastTravelData);
    void AddRacerBlastTravelData(GameplayRacerData& racerData,
                                 const RacerBlastTravelDataPtr& blastTravelData) {
        racerData.AddTravelData(blastTravelData);
    }
    void RemoveRacerBlastTravelData(GameplayRacerData& racerData,
                                    const RacerBlastTravelData* blastTravelData) {
        racerData.RemoveTravelData(blastTravelData);
    }

    // ---- Movement
    bool AllowProcessRacerMovements() const;
    void ProcessRacerMovements(float elapsedTime);
    bool AllowFastForward() const;
    // One step with the whole time away.
    void FastForward(float fastForwardTime) { ProcessRacerMovements(fastForwardTime); }

    void SetSpeedMultiplierForFastForward() { _speedMultiplier = SpeedMultiplierForLastRacer(5.0f); }
    void SetSpeedMultiplierForTutorial() { _speedMultiplier = SpeedMultiplierForLastRacer(3.0f); }

protected:
    void OnBuild() override {}
    void OnBegin() override;
    void OnReBegin() override {}
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override {}

private:
    bool IsTutorial() const { return !_environment.IsCoreTutorialComplete(); }
    RoundState CurrentRoundState() const { return Data->RoundData->StateData->State; }
    bool IsRoundRunning() const;
    void ProcessAllRacerMovements(float elapsedTime);
    float ProcessBlastTravels(GameplayRacerData& racerData, float elapsedTime);
    void ProcessStaminaDrain(GameplayRacerData& racerData);
    void MirrorPlayerStamina();
    void ProcessRacerState();
    int CalculateRacerStanding(const GameplayRacerData& racerData, bool isFinishedNow);
    int FinishedRacerCount() const;
    float SpeedMultiplierForLastRacer(float travelDurationCount) const;
    void RemoveEvents();
    void OnRoundStateChanged(GameplayRoundStateData* sender, const GameplayRoundStateChangedEventArgs& args);

    IGameplayModeEnvironment& _environment;
    float _speedMultiplier = 1;
    std::vector<GameplayRacerDataPtr> _racerDataStandingList;
};
