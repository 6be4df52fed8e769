#pragma once
// The computer racers' booster plans: for a racer (by Id), per derby mode and per round, on which of its
// moves it uses its booster. Each roll entry gives one move number drawn from its range when the round
// is set up.
#include <memory>
#include <string>
#include <vector>

#include "data/config/derby/DerbyEnums.h"
#include "framework/data/ZJsonFwd.h"

class AIRoundBasedBoosterUseRollConfigData {
public:
    AIRoundBasedBoosterUseRollConfigData() = default;
    AIRoundBasedBoosterUseRollConfigData(std::string id, int lowerRollCount, int higherRollCount)
        : Id(std::move(id)), LowerRollCount(lowerRollCount), HigherRollCount(higherRollCount) {}

    std::string Id;
    // The move number is drawn from LowerRollCount to HigherRollCount, both included.
    int LowerRollCount = 0;
    int HigherRollCount = 0;
};

class AIRoundBasedBoosterUseConfigData {
public:
    AIRoundBasedBoosterUseConfigData() = default;
    AIRoundBasedBoosterUseConfigData(
        std::string id,
        std::vector<std::shared_ptr<AIRoundBasedBoosterUseRollConfigData>> boosterUseRollConfigDataList)
        : Id(std::move(id)), BoosterUseRollConfigDataList(std::move(boosterUseRollConfigDataList)) {}

    // The Id of a round of the derby.
    std::string Id;
    std::vector<std::shared_ptr<AIRoundBasedBoosterUseRollConfigData>> BoosterUseRollConfigDataList;
};

class AIDerbyBasedBoosterUseConfigData {
public:
    AIDerbyBasedBoosterUseConfigData() = default;
    AIDerbyBasedBoosterUseConfigData(
        ::DerbyMode derbyMode,
        std::vector<std::shared_ptr<AIRoundBasedBoosterUseConfigData>> aiRoundBasedBoosterUseConfigDataList)
        : DerbyMode(derbyMode),
          AIRoundBasedBoosterUseConfigDataList(std::move(aiRoundBasedBoosterUseConfigDataList)) {}

    // Written as a number.
    ::DerbyMode DerbyMode = ::DerbyMode::Sprint;
    std::vector<std::shared_ptr<AIRoundBasedBoosterUseConfigData>> AIRoundBasedBoosterUseConfigDataList;
};

using AIDerbyBasedBoosterUseConfigDataPtr = std::shared_ptr<AIDerbyBasedBoosterUseConfigData>;

class AIBoosterUseConfigData {
public:
    AIBoosterUseConfigData() = default;
    AIBoosterUseConfigData(
        std::string id, ::Difficulty difficulty,
        std::vector<AIDerbyBasedBoosterUseConfigDataPtr> aiDerbyBasedBoosterUseConfigDataList)
        : Id(std::move(id)),
          Difficulty(difficulty),
          AIDerbyBasedBoosterUseConfigDataList(std::move(aiDerbyBasedBoosterUseConfigDataList)) {}

    // The Id of the racer the plan serves.
    std::string Id;
    // Written as a number.
    ::Difficulty Difficulty = ::Difficulty::VeryEasy;
    std::vector<AIDerbyBasedBoosterUseConfigDataPtr> AIDerbyBasedBoosterUseConfigDataList;
};

using AIBoosterUseConfigDataPtr = std::shared_ptr<AIBoosterUseConfigData>;

void to_json(framework::Json& j, const AIRoundBasedBoosterUseRollConfigData& roll);
void from_json(const framework::Json& j, AIRoundBasedBoosterUseRollConfigData& roll);
void to_json(framework::Json& j, const AIRoundBasedBoosterUseConfigData& round);
void from_json(const framework::Json& j, AIRoundBasedBoosterUseConfigData& round);
void to_json(framework::Json& j, const AIDerbyBasedBoosterUseConfigData& derby);
void from_json(const framework::Json& j, AIDerbyBasedBoosterUseConfigData& derby);
void to_json(framework::Json& j, const AIBoosterUseConfigData& plan);
void from_json(const framework::Json& j, AIBoosterUseConfigData& plan);
