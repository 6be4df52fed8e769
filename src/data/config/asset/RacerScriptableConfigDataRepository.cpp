/*
 * Finds one asset in a folder's manifest, deserialises it and keeps it for GetRacerConfigData. A
 * folder without that asset is no error: the getter then returns null, so its callers must check.
 * An asset that is listed but cannot be converted does stop the load.
 */
#include "data/config/asset/RacerScriptableConfigDataRepository.h"

#include <stdexcept>

#include "framework/data/AuthoredAssetFolder.h"
#include "framework/data/ZDataConverterJson.h"

using framework::AuthoredAssetFolder;

RacerScriptableConfigDataRepository::CollectionPtr RacerScriptableConfigDataRepository::OnLoadDataCollection(
    const std::string& path) {
    auto c = std::make_shared<RacerScriptableConfigDataRepositoryCollection>();
    for (const auto& entry : AuthoredAssetFolder::ReadManifest(path, _root)) {
        // Type and name must both match, so a record of the same type under another name is passed
        // over.
        if (entry.Type != kRacerType || entry.Name != kRacerAssetName)
            continue;
        std::string text = AuthoredAssetFolder::ReadAsset(path, entry.Name, _root);
        framework::ZDataConverterJson converter;
        try {
            c->RacerConfigData = converter.Deserialize<RacerScriptableConfigDataObject>(text);
        } catch (const framework::DataConvertDeSerializeFailException& e) {
            throw std::runtime_error(AuthoredAssetFolder::AssetLabel(path, entry.Name) + ": " + e.what() +
                                     " (" + e.Detail() + ")");
        }
        // Turns a null result into an error, so null in the collection means only that the asset
        // is not listed.
        if (!c->RacerConfigData)
            throw std::runtime_error(AuthoredAssetFolder::AssetLabel(path, entry.Name) +
                                     ": the asset is empty");
        break;
    }
    return c;
}

std::shared_ptr<const RacerScriptableConfigDataObject>
RacerScriptableConfigDataRepository::GetRacerConfigData() const {
    return _dataCollection->RacerConfigData;
}
