/*
 * Holds the starting conditions of new horses and the stamina bands, and checks them as they load.
 * HorseCalculator takes the bands through GetHorseStatusConfigData. The checks report problems
 * without calling ThrowIfRejected, and they also go through the separately loaded horse assets to
 * see that the rarities in use have conditions.
 */
#include "data/config/horse/HorseConfigDataRepository.h"

#include "data/config/ConfigValidation.h"
#include "data/config/ScriptableConfigRepositoryContainer.h"
#include "data/config/asset/HorseScriptableConfigDataRepository.h"
#include "data/config/json/ConfigJson.h"

using framework::Json;
using framework::ZJson;

void to_json(Json& j, const HorseConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    j["DefaultHorseInitialConditionDataList"] =
        ConfigJson::WriteValues(c.DefaultHorseInitialConditionDataList);
    // Each rarity's value is itself a list, so the map writer is given a function that writes one
    // list.
    j["HorseInitialConditionDataDict"] = ZJson::WriteMap(
        c.HorseInitialConditionDataDict,
        [](const std::vector<HorseConditionData>& list) { return ConfigJson::WriteValues(list); });
    j["HorseStatusConfigData"] = ConfigJson::Write(c.HorseStatusConfigData);
}

void from_json(const Json& j, HorseConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    ZJson::Read(j, "DefaultHorseInitialConditionDataList", c.DefaultHorseInitialConditionDataList);
    if (const Json* dict = ZJson::Find(j, "HorseInitialConditionDataDict"); dict && !dict->is_null()) {
        // An error inside the map is raised again with the member's name in front, so the message
        // tells where in the collection the bad data sits.
        try {
            c.HorseInitialConditionDataDict = ZJson::ReadMap<Rarity, std::vector<HorseConditionData>>(*dict);
        } catch (const std::exception& e) {
            ZJson::Fail(std::string("\"HorseInitialConditionDataDict\": ") + e.what());
        }
    }
    ConfigJson::ReadRecord(j, "HorseStatusConfigData", c.HorseStatusConfigData);
    // A null record becomes an empty one, because the load check and HorseCalculator both
    // dereference it. With no bands, every stamina counts as VeryGood.
    if (!c.HorseStatusConfigData)
        c.HorseStatusConfigData = std::make_shared<HorseStatusConfigData>();
}

// Gives a reference into the loaded collection, not a copy, so it must not outlive that
// collection.
const std::vector<HorseConditionData>& HorseConfigDataRepository::GetDefaultHorseInitialConditionDataList()
    const {
    return DataCollection()->DefaultHorseInitialConditionDataList;
}

const std::vector<HorseConditionData>* HorseConfigDataRepository::GetHorseInitialConditionDataList(
    Rarity rarity) const {
    // The map is a vector of pairs, so the first entry of a rarity wins. The returned pointer
    // reaches into the collection and shares its lifetime.
    for (const auto& [key, list] : DataCollection()->HorseInitialConditionDataDict)
        if (key == rarity)
            return &list;
    return nullptr;
}

std::shared_ptr<const HorseStatusConfigData> HorseConfigDataRepository::GetHorseStatusConfigData() const {
    return DataCollection()->HorseStatusConfigData;
}

namespace {
// Runs for the default list and for each rarity's list, with id naming the list in the messages.
// An empty list counts as having no Carrot.
void CheckConditions(ConfigValidation& check, const std::string& id,
                     const std::vector<HorseConditionData>& list) {
    bool hasCarrot = false;
    for (const auto& condition : list) {
        hasCarrot = hasCarrot || condition.Condition == HorseConditionType::Carrot;
        check.CheckRange("Initial conditions", id,
                         "the ValueLimit of " + std::string(framework::EnumCodec::Name(condition.Condition)),
                         condition.ValueLimit);
    }
    // CalculateHorseStamina gives 0 for such a list.
    if (!hasCarrot)
        check.Problem("Initial conditions", id, "there is no Carrot condition, so no stamina");
}
}  // namespace

void HorseConfigDataRepository::OnInjectDataCollection(const CollectionPtr& collection) {
    ConfigValidation check(TypeName());
    CheckConditions(check, "Default", collection->DefaultHorseInitialConditionDataList);
    for (const auto& [rarity, list] : collection->HorseInitialConditionDataDict)
        CheckConditions(check, std::string(framework::EnumCodec::Name(rarity)), list);
    for (const auto& [status, band] : collection->HorseStatusConfigData->HorseStatusCalculationConfig)
        check.CheckRange("Status band", framework::EnumCodec::Name(status), "the band", band);
    // Every authored horse that is not the starting one takes its conditions by rarity.
    if (const auto* horses = ScriptableConfigRepositoryContainer::Instance().HorseScriptableConfig()) {
        // Skipped when the container has no horse repository, so this check needs the horse assets
        // to be loaded first.
        for (const auto& horse : horses->GetHorseConfigDataList()) {
            if (horse->IsDefault)
                continue;
            // Problems are reported per horse, not per rarity: two Epic horses without an Epic
            // entry give two.
            bool found = false;
            for (const auto& entry : collection->HorseInitialConditionDataDict)
                found = found || entry.first == horse->Rarity;
            if (!found)
                check.Problem("Horse", horse->Id,
                              "no initial conditions are configured for its rarity " +
                                  std::string(framework::EnumCodec::Name(horse->Rarity)));
        }
    }
}
