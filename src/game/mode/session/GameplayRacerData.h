#pragma once
// A racer in one round's race: its lane and standing, how far and how long it has run, what its last step
// moved it, where it stands in the world, its horse and booster and the blast travels still pushing it.
// The player's racer and the computer racers derive from it; a computer racer also carries its identity in
// the derby, its moves in the round and its configuration.
#include <memory>
#include <string>
#include <vector>

#include "data/config/MinMaxComponent.h"
#include "data/config/ai/AIConfigData.h"
#include "data/config/derby/DerbyEnums.h"
#include "engine/core/Math.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "game/mode/session/AIRacerRoundData.h"
#include "game/mode/session/GameplayHorseData.h"
#include "game/mode/session/RaceBoosterData.h"
#include "game/mode/session/RacerBlastTravelData.h"

class GameplayRacerData;

struct RacerFinishedEventArgs : framework::ZEventArgs {
    explicit RacerFinishedEventArgs(GameplayRacerData* racerData) : RacerData(racerData) {}
    GameplayRacerData* RacerData;
};

class GameplayRacerData {
public:
    virtual ~GameplayRacerData() = default;
    GameplayRacerData(const GameplayRacerData&) = delete;
    GameplayRacerData& operator=(const GameplayRacerData&) = delete;

    framework::ZEvent<GameplayRacerData*, const RacerFinishedEventArgs&> RacerFinishedEvent;
    framework::ZEvent<GameplayRacerData*, const framework::ZEventArgs&> RacerStandingChangedEvent;
    const ::RacerType RacerType;
    // 1-based; box 1 has the top lane.
    int StartingBoxPosition;
    // 1 leads.
    int Standing;
    float TotalDistanceTravelled;
    // Seconds; frozen at the exact finishing time once the racer finishes.
    float TotalElapsedDuration;
    float LastElapsedDuration = 0.001f;
    float LastMovedBaseDistance = 0;
    float LastMovedBlastDistance = 0;
    engine::Vec3 Position;
    bool DidFinish = false;
    RaceBoosterDataPtr BoosterData;
    GameplayHorseDataPtr HorseData;
    std::vector<RacerBlastTravelDataPtr> BlastTravelDataList;
    bool IsEliminated = false;

    float LastMovedDistance() const { return LastMovedBaseDistance + LastMovedBlastDistance; }

    // Announced only when the standing changes.
    void SetStanding(int standing);
    void SetTotalDistanceTravelled(float value) { TotalDistanceTravelled = value; }
    void SetTotalElapsedDuration(float value) { TotalElapsedDuration = value; }
    void SetLastElapsedDuration(float value) { LastElapsedDuration = value; }
    void SetLastMovedBaseDistance(float value) { LastMovedBaseDistance = value; }
    void SetLastMovedBlastDistance(float value) { LastMovedBlastDistance = value; }
    void SetPosition(engine::Vec3 position) { Position = position; }
    void SetIsEliminated(bool isEliminated) { IsEliminated = isEliminated; }
    void SetDidFinish(bool didFinish);
    void AddTravelData(RacerBlastTravelDataPtr blastTravelData) {
        BlastTravelDataList.push_back(std::move(blastTravelData));
    }
    void RemoveTravelData(const RacerBlastTravelData* blastTravelData);

protected:
    // Places the racer at the start of its lane in the layout of that racer count.
    GameplayRacerData(::RacerType racerType, int startingBoxPosition, int standing,
                      float totalDistanceTravelled, float totalElapsedDuration,
                      RaceBoosterDataPtr boosterData, GameplayHorseDataPtr horseData, int racerCount);
};

using GameplayRacerDataPtr = std::shared_ptr<GameplayRacerData>;

class GameplayPlayerRacerData final : public GameplayRacerData {
public:
    GameplayPlayerRacerData(int startingBoxPosition, int standing, float totalDistanceTravelled,
                            float totalElapsedDuration, RaceBoosterDataPtr boosterData,
                            GameplayHorseDataPtr horseData, int racerCount)
        : GameplayRacerData(::RacerType::Player, startingBoxPosition, standing, totalDistanceTravelled,
                            totalElapsedDuration, std::move(boosterData), std::move(horseData), racerCount) {}
};

class GameplayAIRacerData : public GameplayRacerData {
public:
    // A new text at the derby's start, carried into later rounds.
    const std::string Id;
    std::shared_ptr<AIRacerRoundData> RoundData;
    const std::shared_ptr<const AIConfigData> ConfigData;

protected:
    GameplayAIRacerData(int startingBoxPosition, int standing, float totalDistanceTravelled,
                        float totalElapsedDuration, RaceBoosterDataPtr boosterData,
                        GameplayHorseDataPtr horseData, int racerCount, std::string id,
                        std::shared_ptr<AIRacerRoundData> aiRacerRoundData,
                        std::shared_ptr<const AIConfigData> configData)
        : GameplayRacerData(::RacerType::AI, startingBoxPosition, standing, totalDistanceTravelled,
                            totalElapsedDuration, std::move(boosterData), std::move(horseData), racerCount),
          Id(std::move(id)),
          RoundData(std::move(aiRacerRoundData)),
          ConfigData(std::move(configData)) {}
};

class GameplayAINormalModeRacerData final : public GameplayAIRacerData {
public:
    // The blast-length ranges come from the configuration's band for the derby number.
    GameplayAINormalModeRacerData(int startingBoxPosition, int standing, float totalDistanceTravelled,
                                  float totalElapsedDuration, RaceBoosterDataPtr boosterData,
                                  GameplayHorseDataPtr horseData, int racerCount, std::string id,
                                  std::shared_ptr<AIRacerRoundData> aiRacerRoundData,
                                  std::shared_ptr<const AINormalModeConfigData> configData, int derbyCount)
        : GameplayAIRacerData(startingBoxPosition, standing, totalDistanceTravelled, totalElapsedDuration,
                              std::move(boosterData), std::move(horseData), racerCount, std::move(id),
                              std::move(aiRacerRoundData), configData),
          BlastLengthRollLimitWhileBehindOfPlayer(
              configData->GetBlastLengthRollLimitWhileBehindOfPlayer(derbyCount)),
          BlastLengthRollLimitWhileInFrontOfPlayer(
              configData->GetBlastLengthRollLimitWhileInFrontOfPlayer(derbyCount)) {}

    const AINormalModeConfigData& TypedConfigData() const {
        return static_cast<const AINormalModeConfigData&>(*ConfigData);
    }

    // The range a move's length is rolled from while placed behind the player, and while ahead.
    MinMaxComponent BlastLengthRollLimitWhileBehindOfPlayer;
    MinMaxComponent BlastLengthRollLimitWhileInFrontOfPlayer;
};
