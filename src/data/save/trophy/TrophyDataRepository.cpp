/*
 * Keeps the saved trophy record in step with the configured road. The load hook makes sure there
 * is a record, links its levels and saves, while the version hook only raises the ForceUpdate flag
 * on an old record. The rebuild itself waits until RebuildTrophyData is called, which needs the
 * linked configuration to refill the road. The claimed levels it answers can then go to
 * GetUnlockRewardDataList, which picks the rewards that may be granted again.
 */
#include "data/save/trophy/TrophyDataRepository.h"

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/economy/TrophyConfigDataRepository.h"
#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

namespace {
std::shared_ptr<const TrophyConfigData> Road() {
    // Without a trophy configuration the road is null: new records then get no levels, and linking
    // clears the levels' configuration.
    const auto* config = ConfigRepositoryContainer::Instance().TrophyConfig();
    return config ? config->GetTrophyConfigData() : nullptr;
}
}  // namespace

void to_json(Json& j, const TrophyDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    j["TrophyData"] = c.TrophyData ? Json(*c.TrophyData) : Json(nullptr);
}

void from_json(const Json& j, TrophyDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    ZJson::Read(j, "TrophyData", c.TrophyData);
}

TrophyDataPtr TrophyDataRepository::CreateTrophyData() const {
    std::vector<TrophyLevelDataPtr> levels;
    if (const auto road = Road())
        for (const auto& level : road->TrophyLevelConfigDataList)
            levels.push_back(std::make_shared<TrophyLevelData>(level->Id, 0, false));
    return std::make_shared<TrophyData>(0, std::move(levels), false);
}

void TrophyDataRepository::Link(TrophyData& trophyData) {
    const auto road = Road();
    for (const auto& level : trophyData.TrophyLevelDataList)
        level->InjectTrophyLevelConfigData(road ? road->GetTrophyLevelConfigData(level->Id) : nullptr);
}

void TrophyDataRepository::SetTrophyData(TrophyDataPtr trophyData) {
    DataCollection()->TrophyData = std::move(trophyData);
    // A null record can be stored too; there is then nothing to link, but the save still happens.
    if (DataCollection()->TrophyData)
        Link(*DataCollection()->TrophyData);
    Save();
}

std::vector<TrophyLevelDataPtr> TrophyDataRepository::RebuildTrophyData() {
    const auto old = GetTrophyData();
    if (!old || !old->ForceUpdate)
        return {};
    // Filled before it is stored, so the player's store never holds the fresh record without its total.
    auto rebuilt = CreateTrophyData();
    // Linking must come before the filling, because IncreaseTrophy passes over levels without a
    // configuration and the total would be lost.
    Link(*rebuilt);
    // The answer is dropped on purpose of the rule that old rewards are not handed out again; the
    // claimed levels are gathered from the road below.
    rebuilt->IncreaseTrophy(old->TotalTrophyCount);
    // The fresh record has ForceUpdate false, so storing it also ends the request and a second
    // call answers an empty list.
    SetTrophyData(rebuilt);
    std::vector<TrophyLevelDataPtr> claimed;
    for (const auto& level : rebuilt->TrophyLevelDataList)
        if (level->IsClaimed)
            claimed.push_back(level);
    return claimed;
}

std::vector<RewardDataPtr> TrophyDataRepository::GetUnlockRewardDataList(
    const std::vector<TrophyLevelDataPtr>& levels) {
    std::vector<RewardDataPtr> unlocks;
    for (const auto& level : levels) {
        if (!level->ConfigData)
            continue;
        for (const auto& reward : level->ConfigData->RewardDataList) {
            if (!reward)
                continue;
            switch (reward->Type) {
                case RewardType::Horse:
                case RewardType::HorsePurchase:
                case RewardType::DerbyMode:
                case RewardType::Feature:
                case RewardType::AvatarSet:
                    unlocks.push_back(reward);
                    break;
                default:
                    break;
            }
        }
    }
    return unlocks;
}

TrophyDataRepository::CollectionPtr TrophyDataRepository::OnUpdateDataCollection(
    const CollectionPtr& /*localDataCollection*/, const CollectionPtr& persistentDataCollection) {
    auto& saved = *persistentDataCollection;
    const std::string version = saved.Version.value_or("");
    if (version.empty() || version == "1") {
        // Without a record there is nothing to rebuild: the load creates a fresh one.
        if (saved.TrophyData)
            saved.TrophyData->SetForceUpdate(true);
        // The new version keeps a later load from raising the flag again, while the flag itself
        // stays in the record until the rebuild.
        saved.Version = "2";
    }
    return persistentDataCollection;
}

void TrophyDataRepository::OnInjectDataCollection(const CollectionPtr& collection) {
    // The record is created before the linking, which needs one to work on.
    if (!collection->TrophyData)
        collection->TrophyData = CreateTrophyData();
    Link(*collection->TrophyData);
    Save();
}
