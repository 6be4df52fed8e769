#pragma once
// The computer racers. A family told apart by "GameMode" (written by name); only Normal has a record type.
#include <memory>
#include <string>
#include <vector>

#include "data/config/BoosterType.h"
#include "data/config/MinMaxComponent.h"
#include "data/config/ai/AIBoosterUseConfigData.h"
#include "data/config/derby/DerbyEnums.h"
#include "framework/data/ZJsonFwd.h"

class AIConfigData {
public:
    virtual ~AIConfigData() = default;

    std::string Id;
    ::GameMode GameMode = ::GameMode::Normal;
    // A horse kind id carried by the record; the racer's looks are chosen elsewhere.
    std::string HorseId;
    // Seconds: the racer's wait before each of its moves is drawn from it.
    MinMaxComponent InputDurationRollLimit;
    // The racer's stamina at the start of a derby is drawn from it.
    MinMaxComponent PossibleStaminaGap;

    virtual void ToJson(framework::Json& j) const;

protected:
    AIConfigData(std::string id, ::GameMode gameMode, std::string horseId,
                 MinMaxComponent inputDurationRollLimit, MinMaxComponent possibleStaminaGap);
};

// One band of a racer by the player's count of derbies run, LowerDerbyNumber to HigherDerbyNumber
// included.
class AIDerbyBasedConfigData {
public:
    AIDerbyBasedConfigData() = default;
    AIDerbyBasedConfigData(int lowerDerbyNumber, int higherDerbyNumber,
                           MinMaxComponent blastLengthRollLimitWhileBehindOfPlayer,
                           MinMaxComponent blastLengthRollLimitWhileInFrontOfPlayer,
                           std::vector<::BoosterType> allowedBoosterTypeList);

    int LowerDerbyNumber = 0;
    int HigherDerbyNumber = 0;
    MinMaxComponent BlastLengthRollLimitWhileBehindOfPlayer;
    MinMaxComponent BlastLengthRollLimitWhileInFrontOfPlayer;
    // Written as numbers.
    std::vector<::BoosterType> AllowedBoosterTypeList;
};

using AIDerbyBasedConfigDataPtr = std::shared_ptr<AIDerbyBasedConfigData>;

class AINormalModeConfigData final : public AIConfigData {
public:
    AINormalModeConfigData(std::string id, std::string horseId, MinMaxComponent inputDurationRollLimit,
                           MinMaxComponent possibleStaminaGap, ::Difficulty difficulty,
                           std::vector<AIDerbyBasedConfigDataPtr> aiDerbyBasedConfigDataList);

    // Written by name; the derby manager picks racers by it.
    ::Difficulty Difficulty = ::Difficulty::VeryEasy;
    // At least one band.
    std::vector<AIDerbyBasedConfigDataPtr> AIDerbyBasedConfigDataList;
    // The racer's booster plan, linked when the configuration loads (not in JSON); empty when none matched.
    std::vector<AIDerbyBasedBoosterUseConfigDataPtr> AIDerbyBasedBoosterUseConfigDataList;

    // The band for derbyCount: the first band when the count is below it, else the first band holding
    // the count, else the last band. None when the racer has no bands.
    const AIDerbyBasedConfigData* GetDerbyBasedConfigData(int derbyCount) const;
    MinMaxComponent GetBlastLengthRollLimitWhileBehindOfPlayer(int derbyCount) const;
    MinMaxComponent GetBlastLengthRollLimitWhileInFrontOfPlayer(int derbyCount) const;
    // A uniformly random entry (the shared generator) of the band's allowed boosters; Firecrackers when
    // the band allows none.
    ::BoosterType GetRandomAllowedBoosterType(int derbyCount) const;

    // The round plans of the first plan entry of that mode; none when there is none.
    const std::vector<std::shared_ptr<AIRoundBasedBoosterUseConfigData>>*
    GetAIRoundBasedBoosterUseConfigDataList(::DerbyMode derbyMode) const;
    // Then the first round plan of that round Id, or none.
    std::shared_ptr<const AIRoundBasedBoosterUseConfigData> GetAIRoundBasedBoosterUseConfigData(
        ::DerbyMode derbyMode, const std::string& roundId) const;

    void InjectAIDerbyBasedBoosterUseConfigDataList(std::vector<AIDerbyBasedBoosterUseConfigDataPtr> list) {
        AIDerbyBasedBoosterUseConfigDataList = std::move(list);
    }

    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<AINormalModeConfigData> FromJson(const framework::Json& j);
};

using AIConfigDataPtr = std::shared_ptr<AIConfigData>;

void to_json(framework::Json& j, const AIDerbyBasedConfigData& band);
void from_json(const framework::Json& j, AIDerbyBasedConfigData& band);
void to_json(framework::Json& j, const AIConfigData& racer);
