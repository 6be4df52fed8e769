/*
 * Loads the horse list with one call to AuthoredAssetFolder::LoadAll and serves it from
 * _dataCollection, which must be in place before either getter runs.
 */
#include "data/config/asset/HorseScriptableConfigDataRepository.h"

#include "framework/data/AuthoredAssetFolder.h"

HorseScriptableConfigDataRepository::CollectionPtr HorseScriptableConfigDataRepository::OnLoadDataCollection(
    const std::string& path) {
    auto c = std::make_shared<HorseScriptableConfigDataRepositoryCollection>();
    c->HorseConfigDataList =
        framework::AuthoredAssetFolder::LoadAll<HorseScriptableConfigData>(path, kHorseType, _root);
    return c;
}

const std::vector<HorseScriptableConfigDataPtr>& HorseScriptableConfigDataRepository::GetHorseConfigDataList()
    const {
    return _dataCollection->HorseConfigDataList;
}

std::shared_ptr<const HorseScriptableConfigData> HorseScriptableConfigDataRepository::GetHorseConfigData(
    const std::string& id) const {
    // Linear scan that stops at the first equal id, so a later duplicate is reachable only through
    // the full list.
    for (const auto& horse : _dataCollection->HorseConfigDataList)
        if (horse->Id == id)
            return horse;
    return nullptr;
}
