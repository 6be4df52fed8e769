#pragma once
// Which material of which asset group a view draws with.
#include <vector>

#include "engine/assets/AssetRecords.h"

namespace app {

struct MaterialResourceProvider {
    using Material = std::shared_ptr<const engine::MaterialAsset>;

    static Material GetReelBlurMaterial();
    static Material GetBoardTileSelectionMaterial();
    static Material GetBoosterOverlayMaterial();
    // materialCount entries, the i-th "Material_Gameplay_Racer_Skeleton_Glow_<i>" (none where missing);
    // empty for a count below 1.
    static std::vector<Material> GetGameplayRacerSkeletonGlowMaterialArray(int materialCount);
};

}  // namespace app
