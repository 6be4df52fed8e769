/*
 * Ties each material to a fixed asset name and group key, so that views need to know neither. The
 * getters all go through Load, which asks GroupAssetSource again on every call; nothing is cached
 * here.
 */
#include "services/assets/MaterialResourceProvider.h"

#include "services/assets/GroupAssetSource.h"
#include "services/assets/LookupNames.h"

namespace app {

using Material = MaterialResourceProvider::Material;

namespace {
Material Load(const std::string& assetName, const char* mainKey) {
    return GroupAssetSource::GetMaterial(assetName, mainKey);
}
}  // namespace

Material MaterialResourceProvider::GetReelBlurMaterial() {
    return Load("ReelItemBlurMaterial", lookup::Lobby);
}
Material MaterialResourceProvider::GetBoardTileSelectionMaterial() {
    return Load("BoardTileSelectionMaterial", lookup::Game);
}
Material MaterialResourceProvider::GetBoosterOverlayMaterial() {
    return Load("BoosterOverlayMaterial", lookup::Game);
}
std::vector<Material> MaterialResourceProvider::GetGameplayRacerSkeletonGlowMaterialArray(int materialCount) {
    std::vector<Material> materials;
    // A count of 3 asks for the names ending in 0, 1 and 2; a missing material still takes its
    // place, so indices stay aligned.
    for (int i = 0; i < materialCount; ++i)
        materials.push_back(Load("Material_Gameplay_Racer_Skeleton_Glow_" + std::to_string(i), lookup::Game));
    return materials;
}

}  // namespace app
