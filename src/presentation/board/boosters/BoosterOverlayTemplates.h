#pragma once
// The object templates of the booster overlays, registered in the group "Game": the overlays named
// "GameplayBoosterOverlay_" and the booster's name (Arsenal, Bomb, BuffaloRush, ColorHaze) and the
// effect objects they make (cannonballs and their explosions, herds of buffaloes, the paint bucket and
// its splashes), drawn with the baked "Image_BoosterFx_*" art. The overlays stand in the world, over the
// board, which sits in the lower part of the play screen. Registering again changes nothing.
#include <memory>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

struct BoosterOverlayTemplates {
    static void Register();

    // Where the overlays stand on the play screen, in world units.
    static constexpr engine::Vec3 kCannonMuzzle{-2.4f, 3.5f, 0};
    static constexpr engine::Vec3 kBombStart{0, -4.0f, 0};
    static constexpr engine::Vec3 kBucketPathMiddle{0.9f, 4.2f, 0};
    static constexpr engine::Vec3 kBucketPathEnd{0, -3.4f, 0};

    // The skeletons the overlays animate: the cannon ("Appear", "Fire", "Idle") and a buffalo
    // ("Running").
    static std::shared_ptr<const engine::SkeletonData> CannonSkeleton();
    static std::shared_ptr<const engine::SkeletonData> BuffaloSkeleton();
};
