/*
 * Builds configuration records for tests directly in code. Each builder allocates a new record
 * from a few parameters and fixed values, so a test can change one without affecting another.
 * Config and FakeServices in ManagerTestSupport.h answer their horse and booster queries from
 * Horse and BoosterConfig. These records are configuration, whereas RaceHorse and RoundOf in
 * GameplayModeTestSupport.h make the horse and round of a game in play.
 */
#pragma once
// Records the game-mode tests build by hand: booster configurations of every kind, horses with ratings,
// round configurations, and the log channels switched on so a test can read the lines.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/BoosterType.h"
#include "data/config/asset/HorseScriptableConfigData.h"
#include "data/config/booster/BoosterConfigData.h"
#include "data/config/derby/RoundConfigData.h"
#include "data/config/reward/RewardData.h"
#include "framework/log/LoggerFactory.h"
#include "framework/log/ZLogger.h"
#include "support/framework/LogLines.h"

namespace modetest {

// A configuration of the booster's own kind, charged by `count` red tiles.
std::shared_ptr<const BoosterConfigData> BoosterConfig(BoosterType type, int count = 10);

// A horse with the three ratings, a travel duration and a carrot cost of `consume` per derby mode.
std::shared_ptr<HorseScriptableConfigData> Horse(std::string id, int speed = 50, int acceleration = 50,
                                                 int overallRating = 50, int consume = 10);

// A default round with the given limits and rewards.
std::shared_ptr<RoundConfigData> Round(std::string id, int racerCount = 5, int raceDistance = 100,
                                       std::vector<PlayLimitConfigDataPtr> limits = {},
                                       std::vector<RewardDataPtr> rewards = {});
RewardDataPtr BoosterCharge(int value);
RewardDataPtr Gold(int value);

// The shipped channels, the named ones switched on, while it lives.
using testing_support::LogChannels;

// ---- definitions

inline std::shared_ptr<const BoosterConfigData> BoosterConfig(BoosterType type, int count) {
    auto rank = std::make_shared<BoosterRankConfigData>(StarRank::Bronze, 1);
    auto activation =
        std::make_shared<BoosterActivationRequirementsConfigData>(BoardTileColorType::Red, count);
    // The id holds the enum's number, so it changes when the enumerators are reordered; a test
    // does better to read it from the record than to spell it out.
    const std::string id = "id_booster_" + std::to_string(static_cast<int>(type));
    // Each kind needs its own class, since code that casts to the concrete type would get nothing
    // from a common record. There is no default label, so a compiler that checks enum switches can
    // point out an enumerator without a case.
    switch (type) {
        case BoosterType::Firecrackers:
            return std::make_shared<FirecrackersBoosterConfigData>(rank, id, "", "", "", 5, activation);
        case BoosterType::Duck:
            return std::make_shared<DuckBoosterConfigData>(rank, id, "", "", "", 0, activation);
        case BoosterType::ColorHaze:
            return std::make_shared<ColorHazeBoosterConfigData>(rank, id, "", "", "", 6, activation);
        case BoosterType::Bomb:
            return std::make_shared<BombBoosterConfigData>(rank, id, "", "", "", 3, 3, activation);
        case BoosterType::FantasyFour:
            return std::make_shared<FantasyFourBoosterConfigData>(rank, id, "", "", "", activation);
        case BoosterType::TNT:
            return std::make_shared<TNTBoosterConfigData>(rank, id, "", "", "", 4, 4, activation);
        case BoosterType::Storm:
            return std::make_shared<StormBoosterConfigData>(rank, id, "", "", "", 5, 5, activation);
        case BoosterType::Arsenal:
            return std::make_shared<ArsenalBoosterConfigData>(rank, id, "", "", "", MinMaxComponent(2, 4),
                                                              activation);
        case BoosterType::BuffaloRush:
            return std::make_shared<BuffaloRushBoosterConfigData>(rank, id, "", "", "",
                                                                  std::vector<int>{0, 1}, activation);
        case BoosterType::Paintball:
            return std::make_shared<PaintballBoosterConfigData>(rank, id, "", "", "", MinMaxComponent(3, 5),
                                                                activation);
        case BoosterType::DiceKing:
            return std::make_shared<DiceKingBoosterConfigData>(rank, id, "", "", "", MinMaxComponent(1, 6),
                                                               activation);
        case BoosterType::Kraken:
            return std::make_shared<KrakenBoosterConfigData>(rank, id, "", "", "", activation);
    }
    // Reached by a value with no case above; the caller gets null, not a plain configuration.
    return nullptr;
}

inline std::shared_ptr<HorseScriptableConfigData> Horse(std::string id, int speed, int acceleration,
                                                        int overallRating, int consume) {
    auto horse = std::make_shared<HorseScriptableConfigData>();
    // id is moved from here, so the next line has to read horse->Id; id itself then holds an
    // unspecified string. For "id_horse_player" the name becomes "Default id_horse_player".
    horse->Id = std::move(id);
    horse->DefaultName = "Default " + horse->Id;
    horse->HorseTravelData = TravelData(0, 4);
    // The overall rating is taken as given, not worked out from speed and acceleration, so a test
    // may set them at odds. Durability has no parameter and stays 50.
    horse->HorseOverallRating = overallRating;
    horse->HorseStatisticsDataList = {{HorseStatType::Speed, speed},
                                      {HorseStatType::Acceleration, acceleration},
                                      {HorseStatType::Durability, 50}};
    // The same cost is entered for these four modes. The list is written out by hand, so a further
    // mode would have no entry until it is added here.
    for (DerbyMode mode : {DerbyMode::Sprint, DerbyMode::GrandPrix, DerbyMode::Stake, DerbyMode::Furlong})
        horse->HorseCarrotConsumeData.push_back({mode, consume});
    return horse;
}

inline std::shared_ptr<RoundConfigData> Round(std::string id, int racerCount, int raceDistance,
                                              std::vector<PlayLimitConfigDataPtr> limits,
                                              std::vector<RewardDataPtr> rewards) {
    // The type and the wait of 3 are fixed; RoundConfig in GameplayModeTestSupport.h is the
    // builder for other types and waits.
    auto round = std::make_shared<RoundConfigData>(std::move(id), RoundType::Default, 3.0f, racerCount,
                                                   raceDistance, std::move(limits));
    // Rewards are not among the constructor's arguments here, so they are set afterwards. RoundOf
    // does not copy them into the reward list of the round it builds.
    round->RewardDataList = std::move(rewards);
    return round;
}

// Both reward builders return the common pointer type, so their results can stand together in the
// reward list given to Round.
inline RewardDataPtr BoosterCharge(int value) {
    return std::make_shared<GameplayBoosterRewardData>(value);
}

inline RewardDataPtr Gold(int value) {
    return std::make_shared<CurrencyRewardData>(CurrencyData(CurrencyType::Gold, value));
}

}  // namespace modetest
