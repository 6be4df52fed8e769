#pragma once
// The object templates of the kraken, paintball, storm and TNT overlays, registered in the group
// "Game": the overlays "GameplayBoosterOverlay_Kraken", "_Paintball", "_Storm" and "_TNT" and the effect
// objects they make (the kraken's arms and its caught tiles, the paint balls and their splashes, the
// storm and the tiles it sucks in, the stick of TNT), drawn with the baked "Image_BoosterFx_*" art.
// Registering again changes nothing.
#include "engine/core/Math.h"
#include "presentation/board/BoardLayout.h"

struct BoosterOverlayTemplatesB {
    static void Register();

    // Where the overlays stand on the play screen, in world units.
    // The octopus pops up over the middle of the board, whose edge its arms reach for.
    static constexpr engine::Vec3 kOctopusShow = BoardLayout::kBoardAreaPosition;
    // The paint gun fires from above the board's middle, so its sweep over the board turns clockwise
    // from the right-hand tiles to the left-hand ones.
    static constexpr engine::Vec3 kPaintGunFiringPoint{0, 1.9f, 0};
};
