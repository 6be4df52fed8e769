/*
 * Keeps the player's boosters in step with the configured ones. OnUpdateDataCollection lays the
 * saved counts and unlocks over the packaged defaults, and OnInjectDataCollection repairs counts,
 * adds an item for each configured kind that lacks one, links items to their config records, sorts
 * them and saves. Both read the booster config through ConfigRepositoryContainer, so that
 * container has to be loaded before this repository. The active booster is held twice: its type is
 * what gets saved, and the item pointer is derived from it.
 */
#include "data/save/booster/BoosterDataRepository.h"

#include <algorithm>

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/booster/BoosterConfigDataRepository.h"
#include "data/config/json/ConfigJson.h"
#include "data/config/json/JsonSubtypeConverter.h"
#include "data/save/json/SaveJsonSubtypeHelper.h"
#include "engine/core/Console.h"
#include "framework/data/EnumCodec.h"

using framework::Json;
using framework::ZJson;

namespace {
const std::vector<BoosterConfigDataPtr>& ConfiguredBoosters() {
    static const std::vector<BoosterConfigDataPtr> none;
    const auto* config = ConfigRepositoryContainer::Instance().BoosterConfig();
    return config ? config->GetBoosterConfigDataArray() : none;
}

// The first match wins and null means the kind is absent. Entries are read without a null check,
// so the list must hold none.
BoosterItemDataPtr FindKind(const std::vector<BoosterItemDataPtr>& list, BoosterType kind) {
    for (const auto& item : list)
        if (item->BoosterType == kind)
            return item;
    return nullptr;
}

bool IsConfigured(BoosterType kind) {
    for (const auto& config : ConfiguredBoosters())
        if (config->BoosterType == kind)
            return true;
    return false;
}

// Finds the typed item of the record's kind, or adds a new one, and links it to the record.
template <class TItem>
void Complete(std::vector<BoosterItemDataPtr>& list, const BoosterConfigDataPtr& config) {
    // An item of the right kind but another class fails the cast and counts as missing, so a new
    // typed item is added.
    BoosterItemDataPtr item = std::dynamic_pointer_cast<TItem>(FindKind(list, TItem::Kind));
    if (!item) {
        // Only firecrackers start with a count above the others' zero and with the flag set. This
        // applies to newly made items alone: a player whose saved firecrackers stand at 0 keeps 0.
        const bool firstRun = TItem::Kind == BoosterType::Firecrackers;
        item = std::make_shared<TItem>(
            config->Id, firstRun ? BoosterDataRepository::kFirstRunFirecrackersCount : 0, firstRun,
            std::dynamic_pointer_cast<const typename TItem::ConfigType>(config));
        list.push_back(item);
    }
    item->UpdateConfigData(config);
}

void Complete(std::vector<BoosterItemDataPtr>& list, const BoosterConfigDataPtr& config) {
    // Turns the runtime kind into the item class. A kind without a case gets no item, so a new
    // booster type needs its own line here.
    switch (config->BoosterType) {
        case BoosterType::Firecrackers:
            return Complete<FirecrackersBoosterItemData>(list, config);
        case BoosterType::Duck:
            return Complete<DuckBoosterItemData>(list, config);
        case BoosterType::ColorHaze:
            return Complete<ColorHazeBoosterItemData>(list, config);
        case BoosterType::Bomb:
            return Complete<BombBoosterItemData>(list, config);
        case BoosterType::FantasyFour:
            return Complete<FantasyFourBoosterItemData>(list, config);
        case BoosterType::TNT:
            return Complete<TNTBoosterItemData>(list, config);
        case BoosterType::Storm:
            return Complete<StormBoosterItemData>(list, config);
        case BoosterType::Arsenal:
            return Complete<ArsenalBoosterItemData>(list, config);
        case BoosterType::BuffaloRush:
            return Complete<BuffaloRushBoosterItemData>(list, config);
        case BoosterType::Paintball:
            return Complete<PaintballBoosterItemData>(list, config);
        case BoosterType::DiceKing:
            return Complete<DiceKingBoosterItemData>(list, config);
        case BoosterType::Kraken:
            return Complete<KrakenBoosterItemData>(list, config);
    }
}
}  // namespace

void to_json(Json& j, const BoosterDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    // Only the type is written; ActiveBoosterItemData is found again from it on injection.
    j["ActiveBoosterType"] = ZJson::ByName(c.ActiveBoosterType);
    j["BoosterItemDataList"] = ConfigJson::WriteAll(c.BoosterItemDataList);
}

void from_json(const Json& j, BoosterDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    ZJson::Read(j, "ActiveBoosterType", c.ActiveBoosterType);
    // The converter picks the item class for each entry, which the typed casts in Complete rely
    // on.
    SaveJsonSubtypeHelper::BoosterItemDataConverter().ReadList(j, "BoosterItemDataList",
                                                               c.BoosterItemDataList);
}

const std::vector<BoosterItemDataPtr>& BoosterDataRepository::GetBoosterItemDataList() const {
    return DataCollection()->BoosterItemDataList;
}

// Null when the active type has no item in the list.
BoosterItemDataPtr BoosterDataRepository::GetActiveBoosterItemData() const {
    return DataCollection()->ActiveBoosterItemData;
}

BoosterItemDataPtr BoosterDataRepository::GetBoosterItemData(BoosterType boosterType) const {
    return FindKind(DataCollection()->BoosterItemDataList, boosterType);
}

void BoosterDataRepository::UnlockBoosterItem(const std::string& boosterItemId) {
    // Changes the first item with this id; an unknown id changes nothing. The method does not call
    // Save itself.
    for (const auto& item : DataCollection()->BoosterItemDataList)
        if (item->Id == boosterItemId) {
            item->UpdateIsUnlocked(true);
            return;
        }
}

void BoosterDataRepository::ActivateBoosterItem(BoosterType boosterType) {
    auto item = GetBoosterItemData(boosterType);
    // A kind without an item leaves the former booster active.
    if (!item)
        return;
    // Item and type change together, since the getter reads one and the save writes the other.
    // IsUnlocked is not checked here.
    DataCollection()->ActiveBoosterItemData = item;
    DataCollection()->ActiveBoosterType = item->BoosterType;
}

BoosterDataRepository::CollectionPtr BoosterDataRepository::OnUpdateDataCollection(
    const CollectionPtr& localDataCollection, const CollectionPtr& persistentDataCollection) {
    auto& list = localDataCollection->BoosterItemDataList;
    for (const auto& saved : persistentDataCollection->BoosterItemDataList) {
        // Saved items of kinds no longer configured are dropped. With no booster config at all
        // that means each saved item, hence the need to load the config first.
        if (!IsConfigured(saved->BoosterType))
            continue;
        if (auto item = FindKind(list, saved->BoosterType)) {
            // Only the count and the unlock are taken over; the item's other fields keep their
            // packaged values. If the save holds a kind twice, with counts 3 and 5, the later one
            // wins and the count ends at 5.
            item->UpdateCount(saved->Count);
            item->UpdateIsUnlocked(saved->IsUnlocked);
        } else {
            list.push_back(saved);
        }
    }
    // An active type that is no longer configured is ignored, and the packaged default stays
    // active.
    if (IsConfigured(persistentDataCollection->ActiveBoosterType))
        localDataCollection->ActiveBoosterType = persistentDataCollection->ActiveBoosterType;
    return localDataCollection;
}

void BoosterDataRepository::OnInjectDataCollection(const CollectionPtr& collection) {
    auto& list = collection->BoosterItemDataList;
    // A count below zero can only come from a damaged or edited save: using a booster stops at zero.
    for (const auto& item : list)
        if (item && item->Count < 0) {
            engine::Console::Warning("[BoosterDataRepository] The saved count " +
                                     std::to_string(item->Count) + " of the booster " +
                                     framework::EnumCodec::NameOrNumber(item->BoosterType) +
                                     " is below zero; it is set to 0");
            item->UpdateCount(0);
        }
    for (const auto& config : ConfiguredBoosters())
        Complete(list, config);
    // Looked up after the completion loop, because the active item may have just been added there.
    // Sorting later moves only shared pointers, so this one stays valid.
    collection->ActiveBoosterItemData = FindKind(list, collection->ActiveBoosterType);

    // Ladder order; an item whose kind is not configured has no rank and goes last, never in the way of
    // the others.
    std::vector<BoosterItemDataPtr> ordered = list;
    // Needs the config links made above, as rank and tier come from them. Items given as (rank 2,
    // tier 1), no rank, (1, 3), (1, 2) end up as (1, 2), (1, 3), (2, 1), no rank.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const BoosterItemDataPtr& a, const BoosterItemDataPtr& b) {
                         const auto* ra = a->ConfigData && a->ConfigData->RankConfigData
                                              ? a->ConfigData->RankConfigData.get()
                                              : nullptr;
                         const auto* rb = b->ConfigData && b->ConfigData->RankConfigData
                                              ? b->ConfigData->RankConfigData.get()
                                              : nullptr;
                         // True only when the first has a rank and the second has none. Two items
                         // without rank compare as equal, which keeps the ordering valid for the
                         // sort and leaves them in their former order.
                         if (!ra || !rb)
                             return ra && !rb;
                         if (ra->Rank != rb->Rank)
                             return ra->Rank < rb->Rank;
                         return ra->Tier < rb->Tier;
                     });
    collection->BoosterItemDataList = std::move(ordered);
    // Stores the zeroed counts, added items and new order at once. During
    // RepositoryContainer::Launch this write falls inside the shared transaction.
    Save();
}
