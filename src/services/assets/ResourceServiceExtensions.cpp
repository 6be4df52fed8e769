/*
 * Forwards typed lookups to the service, copies templates into the scene, and maps scene names to
 * the groups they need. The InstantiateGameObject templates in the header all end in Instantiate,
 * which finds the template and places the copy, and then pick the component from its result. The
 * service is passed in on every call and no state is kept here.
 */
#include "services/assets/ResourceServiceExtensions.h"

#include "engine/core/Console.h"
#include "engine/core/Transform.h"
#include "services/assets/MainKey.h"
#include "services/scenes/SceneName.h"

namespace app {

// The name comes first here but the key comes first in GetAsset. Both are strings, so a swapped
// pair still compiles and merely looks up the wrong thing; the same holds for the lookups below.
engine::SpritePtr ResourceServiceExtensions::GetSprite(ResourceService& service, const std::string& assetName,
                                                       const std::string& mainKey) {
    return service.GetAsset<engine::SpriteAsset>(mainKey, assetName);
}

engine::ObjectTemplatePtr ResourceServiceExtensions::GetGameObject(ResourceService& service,
                                                                   const std::string& assetName,
                                                                   const std::string& mainKey) {
    return service.GetAsset<engine::ObjectTemplate>(mainKey, assetName);
}

std::shared_ptr<const engine::MaterialAsset> ResourceServiceExtensions::GetMaterial(
    ResourceService& service, const std::string& assetName, const std::string& mainKey) {
    return service.GetAsset<engine::MaterialAsset>(mainKey, assetName);
}

std::shared_ptr<const engine::TextAsset> ResourceServiceExtensions::GetTextAsset(ResourceService& service,
                                                                                 const std::string& assetName,
                                                                                 const std::string& mainKey) {
    return service.GetAsset<engine::TextAsset>(mainKey, assetName);
}

std::shared_ptr<const engine::ScriptableAsset> ResourceServiceExtensions::GetScriptableObject(
    ResourceService& service, const std::string& assetName, const std::string& mainKey,
    const std::string& typeName) {
    auto asset = service.GetAsset<engine::ScriptableAsset>(mainKey, assetName);
    // The lookup checks only that the asset is a scriptable one; the type name it carries is
    // compared here, and a mismatch gives the same null as a missing asset.
    return asset && asset->type() == typeName ? asset : nullptr;
}

// The placement decides which of the other arguments are read: with Parent the position, rotation
// and scale are ignored, and with Position the parent is. Callers fill the unread ones with null
// or empty values.
engine::GameObject* ResourceServiceExtensions::Instantiate(ResourceService& service,
                                                           const std::string& assetName,
                                                           const std::string& mainKey, Placement placement,
                                                           engine::Transform* parent, engine::Vec3 position,
                                                           engine::Quat rotation, engine::Vec3 scale) {
    engine::ObjectTemplatePtr found = GetGameObject(service, assetName, mainKey);
    if (!found) {
        engine::Console::Error("ResourceServiceExtensions: InstantiateGameObject: no template '" + assetName +
                               "' in the group '" + mainKey + "'");
        return nullptr;
    }
    switch (placement) {
        case Placement::Origin:
            return found->Instantiate(engine::Vec3{0, 0, 0});
        case Placement::Parent:
            return found->Instantiate(parent);
        case Placement::Position:
            return found->Instantiate(position);
        case Placement::PositionRotation:
            return found->Instantiate(position, rotation);
        case Placement::PositionScale: {
            engine::GameObject* copy = found->Instantiate(position);
            // The scale can only be set on a finished copy, so a null copy is passed through
            // untouched.
            if (copy)
                copy->transform().SetLocalScale(scale);
            return copy;
        }
    }
    // Reached only by a value outside the enumeration, since each declared placement returns
    // above.
    return nullptr;
}

void ResourceServiceExtensions::LoadResourcePack(ResourceService& service, const std::string& activeScene) {
    if (activeScene == SceneName::Init)
        service.LoadGroup(MainKey::Init);
    else if (activeScene == SceneName::Lobby)
        service.LoadGroup(MainKey::Lobby);
    else if (activeScene == SceneName::Game)
        service.LoadGroup(MainKey::Game);
}

// The scene's own group is kept, not loaded; that is the work of LoadResourcePack. For the lobby
// scene this releases Init and Game, and for a scene that is none of the three it releases all
// three. The common groups are never touched here, so they stay loaded across scene changes.
void ResourceServiceExtensions::ReleaseAllResourcePacksExcept(ResourceService& service,
                                                              const std::string& activeScene) {
    if (activeScene != SceneName::Init)
        service.ReleaseGroup(MainKey::Init);
    if (activeScene != SceneName::Lobby)
        service.ReleaseGroup(MainKey::Lobby);
    if (activeScene != SceneName::Game)
        service.ReleaseGroup(MainKey::Game);
}

}  // namespace app
