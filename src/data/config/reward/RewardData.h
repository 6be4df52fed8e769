#pragma once
// The rewards: one thing the player can be given (gold, energy, a horse, the right to buy a horse,
// carrots for the active horse, a booster charge, booster items, a derby mode, a feature or an avatar
// set). Rewards are configured (derby rounds, trophy levels, the booster gift, store items, the tutorial
// derby) or made in code (slot prizes, scaled derby prizes), never saved, and never changed once made.
//
// In JSON a reward is an object whose "Type" (by name) names its kind; lists and members declared as
// RewardData are read through the reward family of JsonSubtypeHelper, which builds each kind through its
// constructor from the members of the same names. A reward without a known "Type" cannot be built and
// fails the collection that holds it.
#include <memory>
#include <string>
#include <vector>

#include "data/config/BoosterType.h"
#include "data/config/FeatureType.h"
#include "data/config/derby/DerbyEnums.h"
#include "data/config/economy/CurrencyData.h"
#include "data/config/economy/EconomyEnums.h"
#include "data/config/horse/HorseEnums.h"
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

class IRewardData {
public:
    virtual ~IRewardData() = default;
    virtual RewardType GetType() const = 0;
    virtual void SetType(RewardType type) = 0;
};

class RewardData : public IRewardData {
public:
    // Set by each kind's constructor to its own kind; readers test it, then use the record as that kind.
    // Written by name.
    RewardType Type = RewardType::Currency;

    RewardType GetType() const final { return Type; }
    void SetType(RewardType type) final { Type = type; }

    // The record's JSON: "Type", then the kind's own members.
    virtual void ToJson(framework::Json& j) const;

protected:
    RewardData() = default;
};

using RewardDataPtr = std::shared_ptr<RewardData>;

// Adds CurrencyData.Value to the player's balance of that currency.
class CurrencyRewardData final : public RewardData {
public:
    explicit CurrencyRewardData(::CurrencyData currencyData);

    // Its own amount, shared with nobody.
    ::CurrencyData CurrencyData;

    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<CurrencyRewardData> FromJson(const framework::Json& j);
};

// Adds EnergyAmount to the player's energy of that kind.
class EnergyRewardData final : public RewardData {
public:
    EnergyRewardData(::EnergyType energyType, int energyAmount);

    // Written as a number.
    ::EnergyType EnergyType = ::EnergyType::Slot;
    int EnergyAmount = 0;

    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<EnergyRewardData> FromJson(const framework::Json& j);
};

// The horse of that id becomes the player's.
class HorseRewardData final : public RewardData {
public:
    explicit HorseRewardData(std::string horseId);

    // Fixed by the constructor.
    std::string HorseId;

    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<HorseRewardData> FromJson(const framework::Json& j);
};

// The horse of that id may be bought from now on.
class HorsePurchaseRewardData final : public RewardData {
public:
    explicit HorsePurchaseRewardData(std::string horseId);

    // Fixed by the constructor.
    std::string HorseId;

    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<HorsePurchaseRewardData> FromJson(const framework::Json& j);
};

// Adds HorseConditionValue to that condition of the active horse (carrots).
class HorseConditionRewardData final : public RewardData {
public:
    HorseConditionRewardData(::HorseConditionType horseConditionType, int horseConditionValue);

    // Written as a number.
    ::HorseConditionType HorseConditionType = ::HorseConditionType::Carrot;
    int HorseConditionValue = 0;

    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<HorseConditionRewardData> FromJson(const framework::Json& j);
};

// Only in a round's rewards by standing: the starting charge of that racer's booster in the next round.
// Granting it does nothing.
class GameplayBoosterRewardData final : public RewardData {
public:
    explicit GameplayBoosterRewardData(int value);

    int Value = 0;

    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<GameplayBoosterRewardData> FromJson(const framework::Json& j);
};

// Adds BoosterItemCount items of that booster, unlocking it first when it is locked.
class BoosterItemRewardData final : public RewardData {
public:
    BoosterItemRewardData(::BoosterType boosterType, int boosterItemCount);

    // Written by name.
    ::BoosterType BoosterType = ::BoosterType::Firecrackers;
    int BoosterItemCount = 0;

    void ToJson(framework::Json& j) const override;
    // Also for a member declared with this very type (the booster gift), read without looking at "Type".
    static std::shared_ptr<BoosterItemRewardData> FromJson(const framework::Json& j);
};

// The derby mode becomes active in the profile.
class DerbyModeRewardData final : public RewardData {
public:
    explicit DerbyModeRewardData(::DerbyMode derbyMode);

    // Written by name.
    ::DerbyMode DerbyMode = ::DerbyMode::Sprint;

    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<DerbyModeRewardData> FromJson(const framework::Json& j);
};

// The feature becomes active in the profile.
class FeatureRewardData final : public RewardData {
public:
    explicit FeatureRewardData(::FeatureType featureType);

    // Written by name.
    ::FeatureType FeatureType = ::FeatureType::Multiplier;

    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<FeatureRewardData> FromJson(const framework::Json& j);
};

// The avatar set of that id becomes unlocked in the profile.
class AvatarSetRewardData final : public RewardData {
public:
    explicit AvatarSetRewardData(std::string avatarSetId);

    std::string AvatarSetId;

    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<AvatarSetRewardData> FromJson(const framework::Json& j);
};

void to_json(framework::Json& j, const RewardData& reward);
