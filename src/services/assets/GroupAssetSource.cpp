/*
 * Answers typed lookups of group assets by name. The public getters go through Fetch, which picks
 * the source: the override if one is set, else the container's resource service wrapped in a
 * ServiceSource. Ask then narrows the untyped record to the type wanted. The only state is
 * g_override, shared by all callers.
 */
#include "services/assets/GroupAssetSource.h"

#include "framework/log/ZLogger.h"
#include "services/ServiceContainer.h"
#include "services/assets/ResourceServiceExtensions.h"

namespace app {

namespace {
// Not owned: whoever sets it must keep the source alive until SetOverride(nullptr) or another
// source replaces it.
IGroupAssetSource* g_override = nullptr;

void ReportNoService(const std::string& assetName, const std::string& mainKey) {
    framework::ZLogger::Log("GroupAssetSource: no resource service answers for " + mainKey + "/" + assetName,
                            "AddressablesLog", framework::LogLevel::Warning);
}

// The container's resource service, as its own typed lookups see it.
class ServiceSource final : public IGroupAssetSource {
public:
    // Holds only a reference. Fetch builds one on the stack for a single request, so it is not
    // kept beyond the call.
    explicit ServiceSource(ResourceService& service) : _service(service) {}
    engine::AssetPtr GetGroupAsset(engine::AssetKind kind, const std::string& assetName,
                                   const std::string& mainKey, const std::string& typeName) override {
        switch (kind) {
            case engine::AssetKind::Sprite:
                return ResourceServiceExtensions::GetSprite(_service, assetName, mainKey);
            case engine::AssetKind::Material:
                return ResourceServiceExtensions::GetMaterial(_service, assetName, mainKey);
            case engine::AssetKind::ScriptableObject:
                return ResourceServiceExtensions::GetScriptableObject(_service, assetName, mainKey, typeName);
            // Kinds without a typed lookup here give null and no log line.
            default:
                return nullptr;
        }
    }

private:
    ResourceService& _service;
};

template <class T>
std::shared_ptr<const T> Ask(IGroupAssetSource& source, engine::AssetKind kind, const std::string& assetName,
                             const std::string& mainKey, const std::string& typeName) {
    // The cast turns a record of another type into null, so an override that answers with the
    // wrong kind cannot hand it to the caller.
    return std::dynamic_pointer_cast<const T>(source.GetGroupAsset(kind, assetName, mainKey, typeName));
}

template <class T>
std::shared_ptr<const T> Fetch(engine::AssetKind kind, const std::string& assetName,
                               const std::string& mainKey, const std::string& typeName = {}) {
    // An override replaces the service completely: when it answers null, the service is not asked.
    if (g_override)
        return Ask<T>(*g_override, kind, assetName, mainKey, typeName);
    // Looked up on each request, so a service that comes up later is found without any setup. The
    // warning below is for a missing service, not for a missing asset.
    ServiceContainer* services = ServiceContainer::Instance();
    if (services && services->Resource()) {
        ServiceSource source(*services->Resource());
        return Ask<T>(source, kind, assetName, mainKey, typeName);
    }
    ReportNoService(assetName, mainKey);
    return nullptr;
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

std::shared_ptr<const engine::ScriptableAsset> GroupAssetSource::GetScriptableObject(
    const std::string& assetName, const std::string& mainKey, const std::string& typeName) {
    auto asset =
        Fetch<engine::ScriptableAsset>(engine::AssetKind::ScriptableObject, assetName, mainKey, typeName);
    // The type is checked again because an override may ignore typeName: a request for
    // TextGradient answered with an asset of another type gives null.
    return asset && asset->type() == typeName ? asset : nullptr;
}

}  // namespace app
