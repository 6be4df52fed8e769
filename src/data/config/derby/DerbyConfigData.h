#pragma once
// One derby: its mode, scenery, entry conditions, rounds, the racers' start settings and, linked when the
// configuration loads, its theme colours, trophy rewards and (normal mode) board. A family told apart by
// "GameMode" (written by name); only Normal has a record type.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/config/derby/DerbyEnums.h"
#include "data/config/derby/DerbyThemeConfigData.h"
#include "data/config/derby/RacerStartConfigData.h"
#include "data/config/derby/RoundConfigData.h"
#include "data/config/horse/HorseEnums.h"
#include "data/config/reward/RewardData.h"
#include "framework/data/ZJsonFwd.h"

class BoardScriptableConfigDataObject;

// Final standing (1 for the winner) to the trophies it earns, in JSON member order; standings without
// an entry earn none.
using TrophyRewardConfigMap = std::vector<std::pair<int, int>>;

class DerbyConfigData {
public:
    virtual ~DerbyConfigData() = default;

    std::string Id;
    // Each member below is written by name unless said otherwise.
    ::GameMode GameMode = ::GameMode::Normal;
    ::DerbyMode DerbyMode = ::DerbyMode::Sprint;
    // The scenery; also selects the theme.
    ::EnvironmentType EnvironmentType = ::EnvironmentType::Day;
    // The computer racers appear as horses rated at least this.
    int RequiredOverallHorseRating = 0;
    // Written as numbers: the classes the player's active horse must be of to enter.
    std::vector<HorseClass> AllowedHorseClassList;
    // In race order; never empty.
    std::vector<RoundConfigDataPtr> RoundConfigDataList;
    // The rewards by final standing: the last round's rewards (the same records). Written, never read:
    // the constructor derives it.
    std::vector<RewardDataPtr> RewardDataList;
    // May be empty.
    std::vector<RacerStartConfigDataPtr> RacerStartConfigDataList;
    // The sum of the rounds' race distances. Not in JSON.
    int TotalRaceDistance = 0;
    // Links made when the configuration loads (not in JSON); absent when nothing matched.
    std::shared_ptr<const ::DerbyThemeConfigData> DerbyThemeConfigData;
    std::shared_ptr<const TrophyRewardConfigMap> TrophyRewardConfig;

    void InjectDerbyThemeConfigData(std::shared_ptr<const ::DerbyThemeConfigData> theme) {
        DerbyThemeConfigData = std::move(theme);
    }
    void InjectTrophyRewardConfig(std::shared_ptr<const TrophyRewardConfigMap> trophyRewardConfig) {
        TrophyRewardConfig = std::move(trophyRewardConfig);
    }

    virtual void ToJson(framework::Json& j) const;

protected:
    // Derives the rewards and the total distance; a derby without rounds cannot be built (throws).
    DerbyConfigData(std::string id, ::GameMode gameMode, ::DerbyMode derbyMode,
                    ::EnvironmentType environmentType,
                    std::vector<RacerStartConfigDataPtr> racerStartConfigDataList,
                    int requiredOverallHorseRating, std::vector<HorseClass> allowedHorseClassList,
                    std::vector<RoundConfigDataPtr> roundConfigDataList);
};

class NormalModeDerbyConfigData final : public DerbyConfigData {
public:
    NormalModeDerbyConfigData(std::string id, ::DerbyMode derbyMode, ::EnvironmentType environmentType,
                              std::vector<RacerStartConfigDataPtr> racerStartConfigDataList,
                              int requiredOverallHorseRating, std::vector<HorseClass> allowedHorseClassList,
                              std::vector<RoundConfigDataPtr> roundConfigDataList, std::string boardId);

    // The Id of an authored board.
    std::string BoardId;
    // Linked when the configuration loads (not in JSON); absent when no board has BoardId.
    std::shared_ptr<const BoardScriptableConfigDataObject> BoardConfigData;

    void InjectBoardConfigData(std::shared_ptr<const BoardScriptableConfigDataObject> board) {
        BoardConfigData = std::move(board);
    }

    void ToJson(framework::Json& j) const override;
    // Also for a member declared with this very type, read without looking at "GameMode".
    static std::shared_ptr<NormalModeDerbyConfigData> FromJson(const framework::Json& j);
};

using DerbyConfigDataPtr = std::shared_ptr<DerbyConfigData>;

void to_json(framework::Json& j, const DerbyConfigData& derby);
