/*
 * Moves the player's trophy count along a road of levels, hands out the rewards of levels that
 * fill, and answers which level unlocks a given mode, feature, horse, booster or avatar set.
 * Changes go to the repository's record, are saved, and are then announced through one shared
 * argument object. The unlock questions share a single search that takes a matching function for
 * the kind of reward. Two further passes bring the profile's and horses' lock states in line with
 * the road: one around a rebuild of the road, the other from the claimed flags alone.
 */
#include "managers/trophy/TrophyManager.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <fmt/format.h>

#include "data/config/FeatureType.h"
#include "data/config/reward/RewardData.h"
#include "data/save/RepositoryContainer.h"
#include "data/save/profile/ProfileData.h"
#include "data/save/trophy/TrophyDataRepository.h"
#include "framework/core/ZExtensions.h"
#include "framework/log/ZLogger.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/horse/HorseManager.h"
#include "managers/popup/PopupManager.h"
#include "managers/popup/PopupName.h"
#include "managers/profile/ProfileManager.h"
#include "managers/reward/RewardManager.h"
#include "managers/trophy/TrophyProgressPopupData.h"

using framework::ZExtensions;
using framework::ZLogger;

namespace {
constexpr const char* kChannel = "ManagerLog";
const char* kTypeName = "TrophyManager";

using RewardMatch = std::function<bool(const RewardData&)>;

TrophyDataRepository* Repository() {
    return RepositoryContainer::Instance().Trophy();
}

// Asked for on each use and not stored; callers check it and the manager they need for null.
AppManagerContainer* Container() {
    return AppManagerContainer::Instance();
}

// The first level, in road order, with a reward that matches; none when no level has one.
TrophyLevelDataPtr FirstLevelGranting(const TrophyData* trophyData, const RewardMatch& match) {
    // Callers may pass the pointer of an absent record, which reads as a road with no matching
    // level.
    if (!trophyData)
        return nullptr;
    for (const auto& level : trophyData->TrophyLevelDataList) {
        if (!level || !level->ConfigData)
            continue;
        for (const auto& reward : level->ConfigData->RewardDataList)
            if (reward && match(*reward))
                return level;
    }
    return nullptr;
}

// Both the type tag and the real class must agree; a reward with the right tag but another class
// gives null and so does not match.
template <class TReward>
const TReward* As(const RewardData& reward, RewardType type) {
    return reward.Type == type ? dynamic_cast<const TReward*>(&reward) : nullptr;
}

RewardMatch GrantsDerbyMode(DerbyMode mode) {
    return [mode](const RewardData& reward) {
        const auto* r = As<DerbyModeRewardData>(reward, RewardType::DerbyMode);
        return r && r->DerbyMode == mode;
    };
}

RewardMatch GrantsFeature(FeatureType feature) {
    return [feature](const RewardData& reward) {
        const auto* r = As<FeatureRewardData>(reward, RewardType::Feature);
        return r && r->FeatureType == feature;
    };
}

RewardMatch GrantsHorsePurchase(const std::string& horseId) {
    // The id is copied into the function, so the match does not depend on the caller's string
    // staying alive.
    return [horseId](const RewardData& reward) {
        const auto* r = As<HorsePurchaseRewardData>(reward, RewardType::HorsePurchase);
        return r && r->HorseId == horseId;
    };
}

RewardMatch GrantsBooster(BoosterType boosterType) {
    return [boosterType](const RewardData& reward) {
        const auto* r = As<BoosterItemRewardData>(reward, RewardType::BoosterItem);
        return r && r->BoosterType == boosterType;
    };
}

RewardMatch GrantsAvatarSet(const std::string& avatarSetId) {
    return [avatarSetId](const RewardData& reward) {
        const auto* r = As<AvatarSetRewardData>(reward, RewardType::AvatarSet);
        return r && r->AvatarSetId == avatarSetId;
    };
}

// Unlocked when no level holds it back, or the first level that grants it is claimed.
bool IsUnlockedOnRoad(const TrophyData* trophyData, const RewardMatch& match) {
    // No granting level means unlocked, and so would a null record, so callers make sure there is
    // a record first. When several levels grant the same thing, only the first one's claimed flag
    // counts.
    const auto level = FirstLevelGranting(trophyData, match);
    return !level || level->IsClaimed;
}

int RequiredTotal(const TrophyLevelDataPtr& level) {
    return level && level->ConfigData ? level->ConfigData->RequiredTotalTrophyCount : 0;
}

}  // namespace

// Reads the record from the repository on each call, and gives null when there is no repository.
std::shared_ptr<TrophyData> TrophyManager::TrophyData() const {
    auto* repository = Repository();
    return repository ? repository->GetTrophyData() : nullptr;
}

void TrophyManager::Save() const {
    if (auto* repository = Repository())
        repository->Save();
}

// The argument object is reused for each event. Setters must run before this call, and a field
// that is not set keeps the value of an earlier event.
void TrophyManager::RaiseTrophyUpdated() {
    ZExtensions::Raise(TrophyUpdatedEvent, this, *_trophyUpdatedEventArgs);
}

void TrophyManager::LogIncrease() const {
    // Looks up the current level afresh, so after a level fills this can report another level than
    // the one the event's counts describe.
    const auto data = TrophyData();
    const auto current = data ? data->GetCurrentTrophyLevelData() : nullptr;
    ZLogger::Log(fmt::format("[{0}] - IncreaseTrophy - TotalTrophyCount: {1} - CurrentTrophyLevel: {2} - "
                             "CurrentTrophyCount: {3}",
                             kTypeName, data ? data->TotalTrophyCount : 0,
                             current ? current->Id : std::string(), current ? current->TrophyCount : 0),
                 kChannel);
}

// ---- The road ------------------------------------------------------------------------------------------

void TrophyManager::IncreaseTrophy(int trophyCount, bool withAnim) {
    const auto data = TrophyData();
    const auto level = data ? data->GetCurrentTrophyLevelData() : nullptr;
    // Without a current level nothing is added, saved or announced.
    if (!level)
        return;
    auto& args = *_trophyUpdatedEventArgs;
    // Taken before the increase, which may change this level's count.
    args.SetPreviousTrophyCount(level->TrophyCount);

    // A negative count would lower the total below what the road holds.
    const auto filled = data->IncreaseTrophy(std::max(0, trophyCount));
    // The new total is saved before the rewards are handed out.
    Save();

    // Each level fills once, so its rewards go out once; always animated, whatever the caller asked.
    if (auto* container = Container(); container && container->Reward()) {
        for (const auto& done : filled)
            if (done->ConfigData)
                container->Reward()->GiveReward(done->ConfigData->RewardDataList, true);
    } else if (!filled.empty()) {
        // Warns only when levels filled and their rewards could not be given; if none filled, a
        // missing reward manager makes no difference.
        ZLogger::Log(fmt::format("[{0}] - IncreaseTrophy - RewardManager is NULL!", kTypeName), kChannel,
                     framework::LogLevel::Warning);
    }

    args.SetTotalTrophyCount(data->TotalTrophyCount);
    // Read from the level that was current at the start, even if it has filled since, so the
    // previous and current counts describe the same level.
    args.SetCurrentTrophyCount(level->TrophyCount);
    // The number of levels filled by this one call: an increase that fills two levels reports 2.
    args.SetCompletedLevelCount(static_cast<int>(filled.size()));
    args.SetPlayAnimation(withAnim);
    RaiseTrophyUpdated();
    LogIncrease();
}

void TrophyManager::DecreaseTrophy(int trophyCount, bool withAnim) {
    const auto data = TrophyData();
    if (!data)
        return;
    // The record does the arithmetic; this method hands out and takes back no rewards itself.
    data->DecreaseTrophy(trophyCount);
    Save();
    _trophyUpdatedEventArgs->SetTotalTrophyCount(data->TotalTrophyCount);
    _trophyUpdatedEventArgs->SetPlayAnimation(withAnim);
    RaiseTrophyUpdated();
}

void TrophyManager::UpdateTrophy(int trophyCount, bool withAnim) {
    const auto data = TrophyData();
    if (!data)
        return;
    // Hands the given count to the record. Unlike IncreaseTrophy, this path gives no level
    // rewards, even if the new total passes several levels.
    data->UpdateTrophy(trophyCount);
    Save();
    _trophyUpdatedEventArgs->SetTotalTrophyCount(data->TotalTrophyCount);
    _trophyUpdatedEventArgs->SetPlayAnimation(withAnim);
    RaiseTrophyUpdated();
}

// ---- Unlocks -------------------------------------------------------------------------------------------

void TrophyManager::TrophyDataForceUpdate() {
    auto* repository = Repository();
    const auto data = TrophyData();
    // The rebuild runs only for a record that carries the ForceUpdate flag; otherwise the road and
    // the lock states stay as they are.
    if (!repository || !data || !data->ForceUpdate)
        return;
    auto* container = Container();
    // The profile and the horses may be absent independently; each missing one skips its own
    // locking step while the rebuild still goes ahead.
    auto* profile = container ? container->Profile() : nullptr;
    auto* horses = container ? container->Horse() : nullptr;

    // Everything the road holds back starts locked; the rebuilt road unlocks it again.
    if (profile) {
        // Asks only whether some level grants the mode, not whether that level is claimed. A mode
        // from an already claimed level therefore turns Inactive here and waits for its reward to
        // be given again below, while a mode no level grants is Active at once.
        for (const DerbyMode mode : ZExtensions::GetEnumArray<DerbyMode>())
            profile->SetDerbyModeState(mode, FirstLevelGranting(data.get(), GrantsDerbyMode(mode))
                                                 ? DerbyModeState::Inactive
                                                 : DerbyModeState::Active);
        for (const FeatureType feature : ZExtensions::GetEnumArray<FeatureType>())
            profile->SetFeatureState(feature, FirstLevelGranting(data.get(), GrantsFeature(feature))
                                                  ? FeatureState::Inactive
                                                  : FeatureState::Active);
    }
    if (horses) {
        for (const auto& horse : horses->HorseDataList()) {
            if (!horse)
                continue;
            // An owned horse stays allowed whatever the road says. One that is not owned is
            // allowed here only if no level grants its purchase.
            horses->SetAllowPurchaseHorse(
                horse->Id, horse->IsOwned || !FirstLevelGranting(data.get(), GrantsHorsePurchase(horse->Id)));
        }
    }

    // The rebuilt road hands out again only what unlocks something: the gold, energy, boosters and
    // carrots of its levels reached the player when the levels first filled.
    const auto claimed = repository->RebuildTrophyData();
    // Has to come after the locking loops; in the other order they would set back to Inactive what
    // these rewards unlock.
    if (container && container->Reward())
        container->Reward()->GiveReward(TrophyDataRepository::GetUnlockRewardDataList(claimed), true);

    // Fetched again instead of reusing the earlier pointer, so the event reports the record as it
    // stands after the rebuild.
    const auto rebuilt = TrophyData();
    const auto first =
        rebuilt && !rebuilt->TrophyLevelDataList.empty() ? rebuilt->TrophyLevelDataList.front() : nullptr;
    auto& args = *_trophyUpdatedEventArgs;
    // The event describes the road from its start: a previous count of 0, the first level's count,
    // and all levels claimed by the rebuild as completed. With an empty road or no record the
    // first level's count falls back to 0.
    args.SetPreviousTrophyCount(0);
    args.SetTotalTrophyCount(rebuilt ? rebuilt->TotalTrophyCount : 0);
    args.SetCurrentTrophyCount(first ? first->TrophyCount : 0);
    args.SetCompletedLevelCount(static_cast<int>(claimed.size()));
    // The rebuild is announced without animation, although its rewards are given with it.
    args.SetPlayAnimation(false);
    RaiseTrophyUpdated();
    LogIncrease();
}

// Sets each lock state from the road's claimed flags. It gives no rewards, raises no event of its
// own and leaves the road alone, so a second run over an unchanged road sets the same states.
void TrophyManager::TrophyDataIntegrity() {
    const auto data = TrophyData();
    if (!data)
        return;
    auto* container = Container();
    if (auto* profile = container ? container->Profile() : nullptr) {
        // Three cases: a mode whose first granting level is claimed becomes Active, one whose
        // level is still unclaimed becomes Inactive, and one that no level grants becomes Active.
        // The features below follow the same rule.
        for (const DerbyMode mode : ZExtensions::GetEnumArray<DerbyMode>())
            profile->SetDerbyModeState(mode, IsUnlockedOnRoad(data.get(), GrantsDerbyMode(mode))
                                                 ? DerbyModeState::Active
                                                 : DerbyModeState::Inactive);
        for (const FeatureType feature : ZExtensions::GetEnumArray<FeatureType>())
            profile->SetFeatureState(feature, IsUnlockedOnRoad(data.get(), GrantsFeature(feature))
                                                  ? FeatureState::Active
                                                  : FeatureState::Inactive);
    }
    if (auto* horses = container ? container->Horse() : nullptr) {
        for (const auto& horse : horses->HorseDataList()) {
            if (!horse)
                continue;
            // Owning the horse is enough; otherwise the first level that grants its purchase must
            // be claimed, or there must be no such level.
            horses->SetAllowPurchaseHorse(
                horse->Id, horse->IsOwned || IsUnlockedOnRoad(data.get(), GrantsHorsePurchase(horse->Id)));
        }
    }
}

// ---- Unlock thresholds ---------------------------------------------------------------------------------

int TrophyManager::GetBoosterUnlockTrophyCount(BoosterType boosterType) const {
    const auto data = TrophyData();
    // The first granting level sets the threshold: if a booster appears at totals of 120 and 300,
    // the result is 120. A missing record is passed on as null and ends in the not-found case.
    const auto level = FirstLevelGranting(data.get(), GrantsBooster(boosterType));
    // The readable name is used for the log lines only, not for the search.
    const std::string key = ZExtensions::GetDescriptionFromEnum(boosterType);
    if (!level) {
        ZLogger::Log(
            fmt::format("[{0}] - GetBoosterUnlockTrophyCount - BoosterType: {1} - TrophyLevelData Not Found!",
                        kTypeName, key),
            kChannel);
        // A result of 0 means either that no level grants the booster or that its level requires 0
        // trophies; only the log tells them apart.
        return 0;
    }
    ZLogger::Log(
        fmt::format("[{0}] - GetBoosterUnlockTrophyCount - BoosterType: {1} - RequiredTotalTrophyCount: {2}",
                    kTypeName, key, RequiredTotal(level)),
        kChannel);
    return RequiredTotal(level);
}

int TrophyManager::GetGameModeUnlockTrophyCount(DerbyMode derbyMode) const {
    const auto data = TrophyData();
    // Searches for the mode's reward whether or not its level is claimed, so the threshold stays
    // available after the mode has been unlocked.
    const auto level = FirstLevelGranting(data.get(), GrantsDerbyMode(derbyMode));
    const std::string key = ZExtensions::GetDescriptionFromEnum(derbyMode);
    if (!level) {
        ZLogger::Log(
            fmt::format("[{0}] - GetGameModeUnlockTrophyCount - DerbyMode: {1} - TrophyLevelData Not Found!",
                        kTypeName, key),
            kChannel);
        // As with boosters, 0 also covers a mode that is not on the road, which IsUnlockedOnRoad
        // treats as open from the start.
        return 0;
    }
    ZLogger::Log(
        fmt::format("[{0}] - GetGameModeUnlockTrophyCount - DerbyMode: {1} - RequiredTotalTrophyCount: {2}",
                    kTypeName, key, RequiredTotal(level)),
        kChannel);
    return RequiredTotal(level);
}

int TrophyManager::GetHorsePurchaseTrophyCount(const std::string& horseId) const {
    const auto data = TrophyData();
    // Matches on the exact horse id. An unknown id ends like a horse the road does not hold back,
    // with 0.
    const auto level = FirstLevelGranting(data.get(), GrantsHorsePurchase(horseId));
    if (!level) {
        ZLogger::Log(std::string("[") + kTypeName + "] - GetHorsePurchaseTrophyCount - HorseId: " + horseId +
                         " - TrophyLevelData Not Found!",
                     kChannel);
        return 0;
    }
    ZLogger::Log(
        fmt::format("[{0}] - GetHorsePurchaseTrophyCount - HorseId: {1} - RequiredTotalTrophyCount: {2}",
                    kTypeName, horseId, RequiredTotal(level)),
        kChannel);
    return RequiredTotal(level);
}

int TrophyManager::GetAvatarSetUnlockTrophyCount(const std::string& avatarSetId) const {
    const auto data = TrophyData();
    // Avatar sets are looked up here only for their threshold; the two passes that set lock states
    // do not handle them.
    const auto level = FirstLevelGranting(data.get(), GrantsAvatarSet(avatarSetId));
    if (!level) {
        ZLogger::Log(std::string("[") + kTypeName + "] - GetAvatarSetUnlockTrophyCount - AvatarSetId: " +
                         avatarSetId + " - TrophyLevelData Not Found!",
                     kChannel);
        // No granting level gives 0, so a caller comparing the total with this result finds the
        // set within reach.
        return 0;
    }
    ZLogger::Log(
        fmt::format(
            "[{0}] - GetAvatarSetUnlockTrophyCount - AvatarSetId: {1} - RequiredTotalTrophyCount: {2}",
            kTypeName, avatarSetId, RequiredTotal(level)),
        kChannel);
    return RequiredTotal(level);
}

// ---- Popup ---------------------------------------------------------------------------------------------

void TrophyManager::ShowTrophyProgressPopup(framework::PopupType popupType, bool allowSnapToTrophyLevel,
                                            const std::string& snapToTrophyId) {
    auto* container = Container();
    // Without a popup manager the request is logged and dropped, not kept for later.
    if (!container || !container->Popup()) {
        ZLogger::Log(fmt::format("[{0}] - ShowTrophyProgressPopup - PopupManager is NULL!", kTypeName),
                     kChannel, framework::LogLevel::Warning);
        return;
    }
    // Carries the snap choice and the level id to the popup as given; the id is not checked
    // against the road here.
    auto data = std::make_shared<TrophyProgressPopupData>(allowSnapToTrophyLevel, snapToTrophyId);
    container->Popup()->Show(PopupManager::CreatePopupConfigData(PopupName::TROPHYPROGRESS_POPUP_NAME,
                                                                 popupType, std::move(data), false));
}
