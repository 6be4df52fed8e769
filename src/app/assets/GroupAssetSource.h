#pragma once
// Where the game's lookups fetch an asset of an asset group by its name: the resource service of the
// service container when it answers such requests, or a source a test or tool puts in its place.
// A request the source cannot answer gives null; the source writes the reason.
#include <string>

#include "engine/assets/AssetKind.h"
#include "engine/assets/AssetRecords.h"

namespace app {

class IGroupAssetSource {
public:
    virtual ~IGroupAssetSource() = default;
    // Sprites: a single sprite of the group, else a sprite in one of its loaded atlases.
    virtual engine::AssetPtr GetGroupAsset(engine::AssetKind kind, const std::string& assetName,
                                           const std::string& mainKey) = 0;
};

struct GroupAssetSource {
    // The source in use: the override when one is set, else the container's resource service if it is
    // a source, else none.
    static IGroupAssetSource* Current();
    // Tests and tools; null gives the container's service back.
    static void SetOverride(IGroupAssetSource* source);

    // The asset of that kind, or null (also when there is no source or the asset is of another type;
    // the missing source is reported on "AddressablesLog").
    template <class T>
    static std::shared_ptr<const T> Get(engine::AssetKind kind, const std::string& assetName,
                                        const std::string& mainKey) {
        return std::dynamic_pointer_cast<const T>(Fetch(kind, assetName, mainKey));
    }

private:
    static engine::AssetPtr Fetch(engine::AssetKind kind, const std::string& assetName,
                                  const std::string& mainKey);
};

}  // namespace app
