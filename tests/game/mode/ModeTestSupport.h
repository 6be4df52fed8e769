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

}  // namespace modetest
