#pragma once
// Typed lookups of the asset groups, copies of their object templates, and the load and release of
// the scene groups as scenes change. The lookups take the asset's name first and the group's key
// second.
//
// A template that cannot be found is logged with its group and name and gives null: nothing is made.
// A copy whose root has no component of the asked type also gives null; the copy stays in the scene.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "services/assets/ResourceService.h"

namespace app {

struct ResourceServiceExtensions {
    static engine::SpritePtr GetSprite(ResourceService& service, const std::string& assetName,
                                       const std::string& mainKey);
    static engine::ObjectTemplatePtr GetGameObject(ResourceService& service, const std::string& assetName,
                                                   const std::string& mainKey);
    static std::shared_ptr<const engine::MaterialAsset> GetMaterial(ResourceService& service,
                                                                    const std::string& assetName,
                                                                    const std::string& mainKey);
    static std::shared_ptr<const engine::TextAsset> GetTextAsset(ResourceService& service,
                                                                 const std::string& assetName,
                                                                 const std::string& mainKey);
    // The authored asset when its type name is typeName; none when missing or of another type.
    static std::shared_ptr<const engine::ScriptableAsset> GetScriptableObject(ResourceService& service,
                                                                              const std::string& assetName,
                                                                              const std::string& mainKey,
                                                                              const std::string& typeName);

    // At the world origin with no rotation.
    template <class T>
    static T* InstantiateGameObject(ResourceService& service, const std::string& assetName,
                                    const std::string& mainKey) {
        return ComponentOf<T>(
            Instantiate(service, assetName, mainKey, Placement::Origin, nullptr, {}, {}, {}));
    }
    // Under parent, keeping the template's own local position, rotation and scale.
    template <class T>
    static T* InstantiateGameObject(ResourceService& service, const std::string& assetName,
                                    const std::string& mainKey, engine::Transform* parent) {
        return ComponentOf<T>(
            Instantiate(service, assetName, mainKey, Placement::Parent, parent, {}, {}, {}));
    }
    // At a world position with no rotation.
    template <class T>
    static T* InstantiateGameObject(ResourceService& service, const std::string& assetName,
                                    const std::string& mainKey, engine::Vec3 position) {
        return ComponentOf<T>(
            Instantiate(service, assetName, mainKey, Placement::Position, nullptr, position, {}, {}));
    }
    template <class T>
    static T* InstantiateGameObject(ResourceService& service, const std::string& assetName,
                                    const std::string& mainKey, engine::Vec3 position,
                                    engine::Quat rotation) {
        return ComponentOf<T>(Instantiate(service, assetName, mainKey, Placement::PositionRotation, nullptr,
                                          position, rotation, {}));
    }
    // At a world position with no rotation, then its local scale set.
    template <class T>
    static T* InstantiateGameObject(ResourceService& service, const std::string& assetName,
                                    const std::string& mainKey, engine::Vec3 position, engine::Vec3 scale) {
        return ComponentOf<T>(
            Instantiate(service, assetName, mainKey, Placement::PositionScale, nullptr, position, {}, scale));
    }

    // Loads the group of the scene (the init, lobby or game scene; any other loads nothing).
    static void LoadResourcePack(ResourceService& service, const std::string& activeScene);
    // Releases the groups of the other scenes (those not loaded are passed over).
    static void ReleaseAllResourcePacksExcept(ResourceService& service, const std::string& activeScene);

    enum class Placement { Origin, Parent, Position, PositionRotation, PositionScale };
    static engine::GameObject* Instantiate(ResourceService& service, const std::string& assetName,
                                           const std::string& mainKey, Placement placement,
                                           engine::Transform* parent, engine::Vec3 position,
                                           engine::Quat rotation, engine::Vec3 scale);

private:
    template <class T>
    static T* ComponentOf(engine::GameObject* copy) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return copy;
        else
            return copy ? copy->GetComponent<T>() : nullptr;
    }
};

}  // namespace app
