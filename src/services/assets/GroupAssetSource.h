#pragma once
// Where the game's lookups fetch an asset of an asset group by its name: the resource service of the
// service container (through its typed lookups), or a source a test or tool puts in its place. A
// request that cannot be answered gives null; the service writes the reason.
#include <memory>
#include <string>

#include "engine/assets/AssetKind.h"
#include "engine/assets/AssetRecords.h"

namespace app {

class IGroupAssetSource {
public:
    virtual ~IGroupAssetSource() = default;
    // Sprites: a single sprite of the group, else a sprite in one of its loaded atlases. Authored data
    // assets only when of typeName.
    virtual engine::AssetPtr GetGroupAsset(engine::AssetKind kind, const std::string& assetName,
                                           const std::string& mainKey, const std::string& typeName) = 0;
};

struct GroupAssetSource {
    // Tests and tools; null gives the container's resource service back.
    static void SetOverride(IGroupAssetSource* source);

    static engine::SpritePtr GetSprite(const std::string& assetName, const std::string& mainKey);
    static std::shared_ptr<const engine::MaterialAsset> GetMaterial(const std::string& assetName,
                                                                    const std::string& mainKey);
    static std::shared_ptr<const engine::ScriptableAsset> GetScriptableObject(const std::string& assetName,
                                                                              const std::string& mainKey,
                                                                              const std::string& typeName);
};

}  // namespace app
