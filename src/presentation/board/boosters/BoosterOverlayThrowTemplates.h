#pragma once
// The object templates of the overlays that throw their piece from the booster button, registered in the
// group "Game": the dice king's die and its lightning strikes, the duck with its bubble pop and water
// splash, the fantasy four's rocket bundle, and the firecrackers with their explosions. Drawn with the
// baked "Image_BoosterFx_*" art and the thunder tile's bolt. Registering again changes nothing.
#include "engine/core/Math.h"

struct BoosterOverlayThrowTemplates {
    static void Register();

    // Where the overlays' markers stand on the play screen, in world units: the top of each throw and
    // where it lands, and the point the firecracker launcher climbs to. The booster button sits in the
    // progress panel along the top of the screen, at its left; the throws come out from under the panel,
    // cross the race and land just above the board.
    static constexpr engine::Vec3 kDicePathMiddle{0.4f, 5.6f, 0};
    static constexpr engine::Vec3 kDicePathEnd{0, 1.8f, 0};
    static constexpr engine::Vec3 kDuckPathMiddle{0.6f, 5.4f, 0};
    static constexpr engine::Vec3 kDuckPathEnd{-0.6f, 1.6f, 0};
    static constexpr engine::Vec3 kFirecrackersUpPathEnd{0.6f, 5.8f, 0};
};
