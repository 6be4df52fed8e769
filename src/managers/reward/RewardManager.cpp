/*
 * Turns a reward record into one call on the manager that owns the state it changes. In GiveReward
 * the record's Type selects a branch, the pointer is cast to the matching class, and the Grant
 * overload for that class fetches the manager from the container and calls it. Two flags carry the
 * outcome back and decide between a grant line in the log and a warning. Lists take the same path
 * element by element, except the currency list, which calls Grant directly.
 */
#include "managers/reward/RewardManager.h"

#include <fmt/format.h>

#include "framework/core/ZExtensions.h"
#include "framework/log/ZLogger.h"
#include "managers/booster/BoosterManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/currency/CurrencyManager.h"
#include "managers/energy/EnergyManager.h"
#include "managers/horse/HorseManager.h"
#include "managers/profile/ProfileManager.h"

using framework::ZExtensions;
using framework::ZLogger;

namespace {
constexpr const char* kChannel = "ManagerLog";
const char* kTypeName = "RewardManager";

// May be null, and so may the managers it hands out; each Grant tests both before use.
AppManagerContainer* Container() {
    return AppManagerContainer::Instance();
}

// Gives null when the object is of another class. Otherwise the result shares ownership with the
// original pointer, and its const keeps the grant from altering the record.
template <class T>
std::shared_ptr<const T> As(const RewardDataPtr& reward) {
    return std::dynamic_pointer_cast<const T>(reward);
}

// Serves both ways a grant can fail; the text in why tells them apart in the log.
void Refused(const RewardData& reward, const char* why) {
    ZLogger::Log(fmt::format("{0}: GiveReward: RewardType: {1} - {2}", kTypeName,
                             ZExtensions::GetDescriptionFromEnum(reward.Type), why),
                 kChannel, framework::LogLevel::Warning);
}
}  // namespace

// The figures come from the reward record, not from the manager, so they show what was asked for
// and not a resulting balance.
void RewardManager::LogGrant(const RewardData& reward) const {
    const std::string type = ZExtensions::GetDescriptionFromEnum(reward.Type);
    // The pointer form of dynamic_cast gives null for other kinds instead of throwing, and those
    // go on to the plain line below.
    if (const auto* currency = dynamic_cast<const CurrencyRewardData*>(&reward)) {
        ZLogger::Log(
            fmt::format("{0}: GiveReward: RewardType: {1} - CurrencyType: {2} - Value: {3}", kTypeName, type,
                        ZExtensions::GetDescriptionFromEnum(currency->CurrencyData.Type),
                        currency->CurrencyData.Value),
            kChannel);
        return;
    }
    ZLogger::Log(fmt::format("{0}: GiveReward: RewardType: {1}", kTypeName, type), kChannel);
}

// True means that the manager was there and has been called; it says nothing of how much was
// credited, since the manager applies its own bounds. The other Grant overloads follow the same
// rule.
bool RewardManager::Grant(const CurrencyRewardData& reward, bool withAnim) {
    auto* container = Container();
    if (!container || !container->Currency())
        return false;
    container->Currency()->IncreaseCurrency(reward.CurrencyData, withAnim);
    return true;
}

bool RewardManager::Grant(const EnergyRewardData& reward, bool withAnim) {
    auto* container = Container();
    if (!container || !container->Energy())
        return false;
    auto* energy = container->Energy();
    // IncreaseEnergy works on an energy record while the reward only names a type, so the record
    // is first looked up on the same manager.
    energy->IncreaseEnergy(energy->GetEnergyData(reward.EnergyType), reward.EnergyAmount, withAnim);
    return true;
}

bool RewardManager::Grant(const HorseRewardData& reward) {
    auto* container = Container();
    if (!container || !container->Horse())
        return false;
    container->Horse()->UnlockHorse(reward.HorseId);
    return true;
}

bool RewardManager::Grant(const HorsePurchaseRewardData& reward) {
    auto* container = Container();
    if (!container || !container->Horse())
        return false;
    // Allows the purchase of the horse, where the HorseRewardData overload unlocks it outright.
    container->Horse()->SetAllowPurchaseHorse(reward.HorseId, true);
    return true;
}

bool RewardManager::Grant(const HorseConditionRewardData& reward, bool withAnim) {
    auto* container = Container();
    if (!container || !container->Horse())
        return false;
    // The reward names no horse: the condition goes to whichever one is active at the moment of
    // the grant.
    container->Horse()->IncreaseActiveHorseCondition(reward.HorseConditionType, reward.HorseConditionValue,
                                                     withAnim);
    return true;
}

bool RewardManager::Grant(const BoosterItemRewardData& reward) {
    auto* container = Container();
    if (!container || !container->Booster())
        return false;
    // Booster counts never animate from a reward.
    container->Booster()->IncreaseBoosterItemAmount(reward.BoosterType, reward.BoosterItemCount, false);
    return true;
}

bool RewardManager::Grant(const DerbyModeRewardData& reward) {
    auto* container = Container();
    if (!container || !container->Profile())
        return false;
    // SetDerbyModeState raises the event and saves, so neither is done here. The same holds for
    // SetFeatureState below.
    container->Profile()->SetDerbyModeState(reward.DerbyMode, DerbyModeState::Active);
    return true;
}

bool RewardManager::Grant(const FeatureRewardData& reward) {
    auto* container = Container();
    if (!container || !container->Profile())
        return false;
    container->Profile()->SetFeatureState(reward.FeatureType, FeatureState::Active);
    return true;
}

bool RewardManager::Grant(const AvatarSetRewardData& reward) {
    auto* container = Container();
    if (!container || !container->Profile())
        return false;
    // A reward can only unlock: the state passed is fixed to true.
    container->Profile()->SetAvatarSetState(reward.AvatarSetId, true);
    return true;
}

// A null reward is skipped without a log line. Any other ends in exactly one branch of the switch,
// and the flags are judged after it.
void RewardManager::GiveReward(const RewardDataPtr& rewardData, bool withAnim) {
    if (!rewardData)
        return;
    bool granted = false;
    // Starts true because only a failed cast clears it, while granted starts false so that a
    // branch has to report success.
    bool matches = true;
    // Takes the cast record and the call to make with it. A Type of Energy on a HorseRewardData
    // object casts to null, so matches becomes false and the call is skipped. The record is held
    // by value, which keeps the reward alive until give returns.
    auto grant = [&](auto record, auto&& give) {
        if (!record) {
            matches = false;
            return;
        }
        granted = give(*record);
    };
    switch (rewardData->Type) {
        case RewardType::Currency:
            // The lambda receives the concrete class, which picks the Grant overload at compile
            // time. Branches whose overload takes no flag drop withAnim.
            grant(As<CurrencyRewardData>(rewardData), [&](const auto& r) { return Grant(r, withAnim); });
            break;
        case RewardType::Energy:
            grant(As<EnergyRewardData>(rewardData), [&](const auto& r) { return Grant(r, withAnim); });
            break;
        case RewardType::Horse:
            grant(As<HorseRewardData>(rewardData), [&](const auto& r) { return Grant(r); });
            break;
        case RewardType::HorsePurchase:
            grant(As<HorsePurchaseRewardData>(rewardData), [&](const auto& r) { return Grant(r); });
            break;
        case RewardType::HorseCondition:
            grant(As<HorseConditionRewardData>(rewardData),
                  [&](const auto& r) { return Grant(r, withAnim); });
            break;
        // Returns instead of breaking: with granted still false, a break would end in the warning
        // about a missing manager.
        case RewardType::GameplayBooster:
            // Acts only inside a race.
            return;
        case RewardType::BoosterItem:
            grant(As<BoosterItemRewardData>(rewardData), [&](const auto& r) { return Grant(r); });
            break;
        case RewardType::DerbyMode:
            grant(As<DerbyModeRewardData>(rewardData), [&](const auto& r) { return Grant(r); });
            break;
        case RewardType::Feature:
            grant(As<FeatureRewardData>(rewardData), [&](const auto& r) { return Grant(r); });
            break;
        case RewardType::AvatarSet:
            grant(As<AvatarSetRewardData>(rewardData), [&](const auto& r) { return Grant(r); });
            break;
    }
    // Tested before granted, because a failed cast leaves granted false as well and would
    // otherwise be reported as a missing manager.
    if (!matches) {
        Refused(*rewardData, "The record is not of its type");
        return;
    }
    if (!granted) {
        Refused(*rewardData, "No manager to grant it");
        return;
    }
    LogGrant(*rewardData);
}

// Each element goes to the single-reward overload, so a null or refused one does not stop those
// after it.
void RewardManager::GiveReward(const std::vector<RewardDataPtr>& rewardDataList, bool withAnim) {
    for (const auto& reward : rewardDataList)
        GiveReward(reward, withAnim);
}

void RewardManager::GiveReward(const std::vector<std::shared_ptr<CurrencyRewardData>>& rewards,
                               bool withAnim) {
    // The static type already fixes the class, so the cast and the switch are bypassed. That also
    // bypasses the null test in the single-reward overload, which is why it is repeated here.
    for (const auto& reward : rewards)
        if (reward)
            Grant(*reward, withAnim);
}

namespace {
// A vector of pointers to a derived class does not convert to a vector of pointers to its base,
// though each element does. The range constructor converts them one by one; the new vector shares
// the records instead of copying them, and null elements stay null.
template <class T>
std::vector<RewardDataPtr> Widen(const std::vector<std::shared_ptr<T>>& rewards) {
    return std::vector<RewardDataPtr>(rewards.begin(), rewards.end());
}
}  // namespace

// The widened list selects the RewardDataPtr overload, so this does not call itself. The typed
// overloads below work the same way.
void RewardManager::GiveReward(const std::vector<std::shared_ptr<EnergyRewardData>>& rewards, bool withAnim) {
    GiveReward(Widen(rewards), withAnim);
}
void RewardManager::GiveReward(const std::vector<std::shared_ptr<HorseRewardData>>& rewards, bool withAnim) {
    GiveReward(Widen(rewards), withAnim);
}
void RewardManager::GiveReward(const std::vector<std::shared_ptr<HorsePurchaseRewardData>>& rewards,
                               bool withAnim) {
    GiveReward(Widen(rewards), withAnim);
}
void RewardManager::GiveReward(const std::vector<std::shared_ptr<HorseConditionRewardData>>& rewards,
                               bool withAnim) {
    GiveReward(Widen(rewards), withAnim);
}
void RewardManager::GiveReward(const std::vector<std::shared_ptr<BoosterItemRewardData>>& rewards,
                               bool withAnim) {
    GiveReward(Widen(rewards), withAnim);
}
// Several modes in one list are set, announced and saved one at a time, in list order.
void RewardManager::GiveReward(const std::vector<std::shared_ptr<DerbyModeRewardData>>& rewards,
                               bool withAnim) {
    GiveReward(Widen(rewards), withAnim);
}
void RewardManager::GiveReward(const std::vector<std::shared_ptr<FeatureRewardData>>& rewards,
                               bool withAnim) {
    GiveReward(Widen(rewards), withAnim);
}
void RewardManager::GiveReward(const std::vector<std::shared_ptr<AvatarSetRewardData>>& rewards,
                               bool withAnim) {
    GiveReward(Widen(rewards), withAnim);
}
