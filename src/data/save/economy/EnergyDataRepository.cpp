/*
 * Looks up, stores and completes the player's energy records, with the energy configuration
 * deciding which kinds are needed. OnUpdateDataCollection rebuilds the list from the configured
 * kinds, and OnInjectDataCollection repairs values, adds absent kinds, links each configured
 * kind's record and saves. Records are matched by kind, the first match winning.
 */
#include "data/save/economy/EnergyDataRepository.h"

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/economy/EnergyConfigDataRepository.h"
#include "data/config/json/ConfigJson.h"
#include "engine/core/Console.h"
#include "framework/data/EnumCodec.h"

using framework::Json;

namespace {
const std::vector<std::shared_ptr<EnergyConfigData>>& ConfiguredEnergies() {
    // Static because the function returns a reference, which a local empty list would leave
    // dangling.
    static const std::vector<std::shared_ptr<EnergyConfigData>> none;
    const auto* config = ConfigRepositoryContainer::Instance().EnergyConfig();
    return config ? config->GetEnergyConfigDataList() : none;
}

std::shared_ptr<EnergyData> Find(const std::vector<std::shared_ptr<EnergyData>>& list, EnergyType type) {
    for (const auto& energy : list)
        if (energy->Type == type)
            return energy;
    return nullptr;
}
}  // namespace

void to_json(Json& j, const EnergyDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    j["EnergyDataList"] = ConfigJson::WriteAll(c.EnergyDataList);
}

void from_json(const Json& j, EnergyDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    ConfigJson::ReadRecords(j, "EnergyDataList", c.EnergyDataList);
}

std::shared_ptr<EnergyData> EnergyDataRepository::GetEnergyData(EnergyType energyType) const {
    return Find(DataCollection()->EnergyDataList, energyType);
}

const std::vector<std::shared_ptr<EnergyData>>& EnergyDataRepository::GetEnergyDataList() const {
    return DataCollection()->EnergyDataList;
}

std::shared_ptr<EnergyData> EnergyDataRepository::CreateEnergyData(
    const std::shared_ptr<const EnergyConfigData>& config) {
    // The earliest date-time as refill start puts the first refill date far in the past, whatever
    // ordinary period is configured.
    auto energy =
        std::make_shared<EnergyData>(config->Type, config->InitialValue, framework::UtcDateTime::MinValue());
    energy->Config = config;
    return energy;
}

// The packaged default supplies only the version here; kinds and starting values come from the
// configuration.
EnergyDataRepository::CollectionPtr EnergyDataRepository::OnUpdateDataCollection(
    const CollectionPtr& localDataCollection, const CollectionPtr& persistentDataCollection) {
    auto rebuilt = std::make_shared<EnergyDataRepositoryCollection>();
    for (const auto& config : ConfiguredEnergies()) {
        // A kind configured twice gets one record, from its first entry.
        if (Find(rebuilt->EnergyDataList, config->Type))
            continue;
        // The saved object itself moves into the new list, so its refill start is kept. Its Config
        // is not set here; OnInjectDataCollection links it.
        auto energy = Find(persistentDataCollection->EnergyDataList, config->Type);
        if (!energy)
            energy = CreateEnergyData(config);
        // Writing the value back to itself applies the floor of 0: -4 becomes 0 and 7 stays 7. It
        // also raises the update event.
        energy->UpdateValue(energy->Value);
        rebuilt->EnergyDataList.push_back(std::move(energy));
    }
    rebuilt->Version = localDataCollection->Version;
    return rebuilt;
}

void EnergyDataRepository::OnInjectDataCollection(const CollectionPtr& collection) {
    // Energy below zero can only come from a damaged or edited save: spending stops at zero.
    for (const auto& energy : collection->EnergyDataList)
        if (energy->Value < 0) {
            engine::Console::Warning("[EnergyDataRepository] The saved " +
                                     framework::EnumCodec::NameOrNumber(energy->Type) + " energy " +
                                     std::to_string(energy->Value) + " is below zero; it is set to 0");
            energy->UpdateValue(0);
        }
    // Runs over the configuration, so a record of a kind that is not configured stays in the list
    // without a link.
    for (const auto& config : ConfiguredEnergies()) {
        auto energy = Find(collection->EnergyDataList, config->Type);
        if (!energy) {
            energy = CreateEnergyData(config);
            collection->EnergyDataList.push_back(energy);
        }
        // Needed for records read from JSON, which carry no link; until then NextFillDate gives
        // the maximum date and IsEnergyFull is false.
        energy->Config = config;
    }
    // Comes last so that the repaired values and added records are part of what is saved.
    Save();
}
