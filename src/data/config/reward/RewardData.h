#pragma once
// The base of every reward record and its kinds. Rewards appear in configuration lists (a round's and a
// derby's rewards by standing, the trophy road's levels) as records of their concrete kinds, told apart
// by "Type" (written by name). The concrete kinds join the reward family of JsonSubtypeHelper as they are
// added; until a kind has its record there, a list naming it fails its collection's load.
#include <memory>
#include <vector>

#include "framework/core/ZEnum.h"
#include "framework/data/ZJsonFwd.h"

enum class RewardType {
    Currency = 0,
    Energy = 1,
    Horse = 2,
    HorsePurchase = 3,
    HorseCondition = 4,
    GameplayBooster = 5,
    BoosterItem = 6,
    DerbyMode = 7,
    Feature = 8,
    AvatarSet = 9,
};

template <>
struct framework::ZEnumTable<RewardType> {
    static constexpr ZEnumEntry<RewardType> entries[] = {
        {RewardType::Currency, "Currency"},
        {RewardType::Energy, "Energy"},
        {RewardType::Horse, "Horse"},
        {RewardType::HorsePurchase, "HorsePurchase"},
        {RewardType::HorseCondition, "HorseCondition"},
        {RewardType::GameplayBooster, "GameplayBooster"},
        {RewardType::BoosterItem, "BoosterItem"},
        {RewardType::DerbyMode, "DerbyMode"},
        {RewardType::Feature, "Feature"},
        {RewardType::AvatarSet, "AvatarSet"},
    };
};

class RewardData {
public:
    virtual ~RewardData() = default;

    // Set by each kind's constructor to its own kind.
    RewardType Type = RewardType::Currency;

    // The record's JSON: "Type" by name, then the kind's own members.
    virtual void ToJson(framework::Json& j) const;

protected:
    RewardData() = default;
};

using RewardDataPtr = std::shared_ptr<RewardData>;

void to_json(framework::Json& j, const RewardData& reward);
