/*
 * Stores the stable as JSON and fits it to the authored horses when it is injected. Reading the
 * text fills the list and the active id; OnUpdateDataCollection then adjusts the purchase flags of
 * old copies, and OnInjectDataCollection drops, links and adds horses before it resolves the
 * active one. ActiveHorseData is derived from ActiveHorseId, so code that changes one has to
 * change the other. The purchase and unlock methods save at once, while ActivateHorse leaves
 * saving to its caller.
 */
#include "data/save/horse/HorseDataRepository.h"

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/ScriptableConfigRepositoryContainer.h"
#include "data/config/asset/HorseScriptableConfigDataRepository.h"
#include "data/config/horse/HorseConfigDataRepository.h"
#include "data/config/json/ConfigJson.h"
#include "engine/core/Console.h"

using framework::Json;
using framework::ZJson;

namespace {
// Linear search in list order, so with duplicate ids the earlier horse wins. Entries are
// dereferenced unchecked: the list must hold no null.
std::shared_ptr<HorseItemData> Find(const std::vector<std::shared_ptr<HorseItemData>>& list,
                                    const std::string& id) {
    for (const auto& horse : list)
        if (horse->Id == id)
            return horse;
    return nullptr;
}

// New conditions copied from the configured starting ones: the default list for the starting horse, the
// list of its rarity for any other.
std::vector<std::shared_ptr<HorseConditionData>> InitialConditions(const std::string& typeName,
                                                                   const HorseScriptableConfigData& horse) {
    std::vector<std::shared_ptr<HorseConditionData>> out;
    // Without a configuration the templates stay null and take the same path as a rarity that has
    // no list.
    const auto* config = ConfigRepositoryContainer::Instance().HorseConfig();
    const std::vector<HorseConditionData>* templates = nullptr;
    if (config)
        templates = horse.IsDefault ? &config->GetDefaultHorseInitialConditionDataList()
                                    : config->GetHorseInitialConditionDataList(horse.Rarity);
    // Missing templates are reported but do not stop the load. A list that exists but is empty
    // gives no conditions and no message.
    if (!templates) {
        engine::Console::Error(
            "[" + typeName +
            "] - OnInjectDataCollection: no starting conditions are configured for the horse \"" + horse.Id +
            "\"; it joins the stable without conditions");
        return out;
    }
    // Each horse gets its own condition objects, so raising or lowering a value changes neither
    // the configured template nor another horse.
    for (const auto& t : *templates)
        out.push_back(std::make_shared<HorseConditionData>(t.Condition, t.Value, t.ValueLimit));
    return out;
}
}  // namespace

void to_json(Json& j, const HorseDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    // The id alone is written for the active horse; the pointer is looked up again from it after
    // loading.
    j["ActiveHorseId"] = c.ActiveHorseId;
    j["HorseDataList"] = ConfigJson::WriteAll(c.HorseDataList);
}

void from_json(const Json& j, HorseDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    // A null or missing id leaves the field untouched, which is empty in a new collection.
    if (const Json* active = ZJson::Find(j, "ActiveHorseId"); active && !active->is_null())
        ZJson::Read(j, "ActiveHorseId", c.ActiveHorseId);
    ConfigJson::ReadRecords(j, "HorseDataList", c.HorseDataList);
}

std::shared_ptr<HorseItemData> HorseDataRepository::GetActiveHorseData() const {
    return DataCollection()->ActiveHorseData;
}

std::shared_ptr<HorseItemData> HorseDataRepository::GetHorseData(const std::string& id) const {
    return Find(DataCollection()->HorseDataList, id);
}

const std::vector<std::shared_ptr<HorseItemData>>& HorseDataRepository::GetHorseDataList() const {
    return DataCollection()->HorseDataList;
}

void HorseDataRepository::SetAllowPurchaseHorse(const std::string& id, bool allowPurchase) {
    auto horse = GetHorseData(id);
    if (!horse)
        return;
    // The setter raises the horse's event, so its listeners run before the save.
    horse->SetAllowPurchase(allowPurchase);
    Save();
}

void HorseDataRepository::UnlockHorse(const std::string& id) {
    auto horse = GetHorseData(id);
    if (!horse)
        return;
    // Ownership is independent of the purchase flag, which keeps its value here.
    horse->SetIsOwned(true);
    Save();
}

void HorseDataRepository::ActivateHorse(const std::string& id) {
    auto horse = GetHorseData(id);
    auto& c = *DataCollection();
    if (!horse || (c.ActiveHorseData && c.ActiveHorseData->Id == horse->Id))
        return;
    // Id and pointer change together: the id is what gets saved, the pointer is what
    // GetActiveHorseData returns.
    c.ActiveHorseId = horse->Id;
    c.ActiveHorseData = horse;
}

HorseDataRepository::CollectionPtr HorseDataRepository::OnUpdateDataCollection(
    const CollectionPtr& /*localDataCollection*/, const CollectionPtr& persistentDataCollection) {
    // Version 1 let the store sell horses nobody had unlocked for sale.
    if (!persistentDataCollection->Version || persistentDataCollection->Version->empty() ||
        *persistentDataCollection->Version == "1") {
        // The old purchase flag is overwritten by ownership. A horse with AllowPurchase true and
        // IsOwned false ends with false; an owned one ends with true.
        for (const auto& horse : persistentDataCollection->HorseDataList)
            horse->SetAllowPurchase(horse->IsOwned);
        // Marks the copy as upgraded. Without it a later load would repeat the loop and withdraw
        // permissions granted since through SetAllowPurchaseHorse.
        persistentDataCollection->Version = "2";
    }
    return persistentDataCollection;
}

void HorseDataRepository::OnInjectDataCollection(const CollectionPtr& collection) {
    // Stands in when there is no authored repository, so the loops below need no null check.
    static const std::vector<HorseScriptableConfigDataPtr> none;
    const auto* authored = ScriptableConfigRepositoryContainer::Instance().HorseScriptableConfig();
    const auto& records = authored ? authored->GetHorseConfigDataList() : none;
    auto& list = collection->HorseDataList;

    // Removal comes first, so each horse left has a record to link and the active id is checked
    // against current horses alone. Saved a, b, c with authored b, c, d leaves b, c; the loop
    // below then appends d.
    std::erase_if(list, [&records](const std::shared_ptr<HorseItemData>& horse) {
        for (const auto& record : records)
            if (record->Id == horse->Id)
                return false;
        return true;
    });
    for (const auto& record : records) {
        if (auto horse = Find(list, record->Id)) {
            // A horse already in the stable keeps its saved ownership, purchase flag, name and
            // conditions; the link is set anew and just the empty parts are filled.
            horse->SetConfigData(record);
            // The packaged stable lists some horses ahead of time (not yet for sale) without conditions.
            if (horse->HorseConditionDataList.empty())
                horse->HorseConditionDataList = InitialConditions(TypeName(), *record);
            if (horse->Name.empty())
                horse->Name = record->DefaultName;
            continue;
        }
        // A newly authored horse may be bought at once, and it is owned from the start if it is
        // the default one.
        list.push_back(std::make_shared<HorseItemData>(record->Id, record->DefaultName, true,
                                                       record->IsDefault,
                                                       InitialConditions(TypeName(), *record), record));
    }

    // No active horse, or one that is no longer in the stable: the starting horse runs.
    if (collection->ActiveHorseId.empty() || !Find(list, collection->ActiveHorseId)) {
        // Stays empty when no record is marked as default; with several, the first one is taken.
        std::string fallback;
        for (const auto& record : records)
            if (record->IsDefault) {
                fallback = record->Id;
                break;
            }
        if (!collection->ActiveHorseId.empty() && !fallback.empty())
            engine::Console::Warning("[" + TypeName() + "] - OnInjectDataCollection: the active horse \"" +
                                     collection->ActiveHorseId + "\" is no longer in the stable; \"" +
                                     fallback + "\" becomes active");
        // With no default horse to fall back on, an unknown id is kept as it is and the lookup
        // below yields no active horse.
        if (!fallback.empty() || collection->ActiveHorseId.empty())
            collection->ActiveHorseId = fallback;
    }
    // Must come last, because it needs both the final list and the final id.
    collection->ActiveHorseData = Find(list, collection->ActiveHorseId);
}
