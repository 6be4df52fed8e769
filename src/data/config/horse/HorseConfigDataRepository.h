#pragma once
// The collection "HorseConfig": the conditions new horses start with and the stamina bands of the forms.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/config/horse/HorseConditionData.h"
#include "data/config/horse/HorseEnums.h"
#include "data/config/horse/HorseStatusConfigData.h"
#include "framework/data/ZJsonFwd.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

using HorseInitialConditionDataMap = std::vector<std::pair<Rarity, std::vector<HorseConditionData>>>;

class HorseConfigDataRepositoryCollection : public framework::ZRepositoryDataCollection {
public:
    // What the starting horse gets when it first joins the player's collection.
    std::vector<HorseConditionData> DefaultHorseInitialConditionDataList;
    // What any other new horse gets, by its rarity (keys by name).
    HorseInitialConditionDataMap HorseInitialConditionDataDict;
    std::shared_ptr<::HorseStatusConfigData> HorseStatusConfigData =
        std::make_shared<::HorseStatusConfigData>();
};

void to_json(framework::Json& j, const HorseConfigDataRepositoryCollection& c);
void from_json(const framework::Json& j, HorseConfigDataRepositoryCollection& c);

class HorseConfigDataRepository : public framework::ZRepositorySingle<HorseConfigDataRepositoryCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

    const std::vector<HorseConditionData>& GetDefaultHorseInitialConditionDataList() const;
    // None when the rarity has no entry.
    const std::vector<HorseConditionData>* GetHorseInitialConditionDataList(Rarity rarity) const;
    std::shared_ptr<const HorseStatusConfigData> GetHorseStatusConfigData() const;

protected:
    std::string OnGetPath() override { return "Data/Config/Serializable/"; }
    // Logs condition lists a horse could not be given and bands or ranges upside down.
    void OnInjectDataCollection(const CollectionPtr& collection) override;
};
