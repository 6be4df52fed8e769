#include "app/assets/GroupAssetSource.h"

#include "app/services/ServiceContainer.h"
#include "framework/log/ZLogger.h"

namespace app {

namespace {
IGroupAssetSource* g_override = nullptr;
}

IGroupAssetSource* GroupAssetSource::Current() {
    if (g_override)
        return g_override;
    ServiceContainer* services = ServiceContainer::Instance();
    if (!services || !services->Resource())
        return nullptr;
    return dynamic_cast<IGroupAssetSource*>(services->Resource());
}

void GroupAssetSource::SetOverride(IGroupAssetSource* source) {
    g_override = source;
}

engine::AssetPtr GroupAssetSource::Fetch(engine::AssetKind kind, const std::string& assetName,
                                         const std::string& mainKey) {
    IGroupAssetSource* source = Current();
    if (!source) {
        framework::ZLogger::Log("GroupAssetSource: no resource service answers for " + mainKey + "/" + assetName,
                                "AddressablesLog", framework::LogLevel::Warning);
        return nullptr;
    }
    return source->GetGroupAsset(kind, assetName, mainKey);
}

}  // namespace app
