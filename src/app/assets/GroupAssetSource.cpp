/*
 * Looks up sprites, materials and scriptable objects of an asset group by name and hands them back
 * as their concrete types. Each getter goes through Fetch, which asks Current for a source and
 * casts the answer. A missing source, a missing asset and an asset of another type all come out as
 * null, so callers need a single check.
 */
#include "app/assets/GroupAssetSource.h"

#include "app/services/ServiceContainer.h"
#include "framework/log/ZLogger.h"

namespace app {

namespace {
// Borrowed, not owned: whoever sets it must keep it alive until SetOverride is called with null.
IGroupAssetSource* g_override = nullptr;

IGroupAssetSource* Current(const std::string& assetName, const std::string& mainKey) {
    if (g_override)
        return g_override;
    ServiceContainer* services = ServiceContainer::Instance();
    // The cast gives null both when there is no resource service and when the service does not
    // implement the interface; either way the warning below is logged.
    auto* source = services ? dynamic_cast<IGroupAssetSource*>(services->Resource()) : nullptr;
    if (!source)
        framework::ZLogger::Log("GroupAssetSource: no resource service answers for " + mainKey + "/" + assetName,
                                "AddressablesLog", framework::LogLevel::Warning);
    return source;
}

template <class T>
std::shared_ptr<const T> Fetch(engine::AssetKind kind, const std::string& assetName, const std::string& mainKey,
                               const std::string& typeName = {}) {
    IGroupAssetSource* source = Current(assetName, mainKey);
    return source ? std::dynamic_pointer_cast<const T>(source->GetGroupAsset(kind, assetName, mainKey, typeName))
                  : nullptr;
}
}  // namespace

void GroupAssetSource::SetOverride(IGroupAssetSource* source) {
    g_override = source;
}

engine::SpritePtr GroupAssetSource::GetSprite(const std::string& assetName, const std::string& mainKey) {
    return Fetch<engine::SpriteAsset>(engine::AssetKind::Sprite, assetName, mainKey);
}

std::shared_ptr<const engine::MaterialAsset> GroupAssetSource::GetMaterial(const std::string& assetName,
                                                                          const std::string& mainKey) {
    return Fetch<engine::MaterialAsset>(engine::AssetKind::Material, assetName, mainKey);
}

std::shared_ptr<const engine::ScriptableAsset> GroupAssetSource::GetScriptableObject(const std::string& assetName,
                                                                                    const std::string& mainKey,
                                                                                    const std::string& typeName) {
    auto asset = Fetch<engine::ScriptableAsset>(engine::AssetKind::ScriptableObject, assetName, mainKey, typeName);
    // The cast in Fetch proves only that this is some ScriptableAsset, so the recorded type name
    // is compared too: asking for type "A" and receiving an asset of type "B" gives null.
    return asset && asset->type() == typeName ? asset : nullptr;
}

}  // namespace app
