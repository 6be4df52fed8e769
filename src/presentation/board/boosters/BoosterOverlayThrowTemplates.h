#pragma once
// The object templates of the overlays that throw their piece from the booster button, registered in the
// group "Game": the dice king's die and its lightning strikes, the duck with its bubble pop and water
// splash, the fantasy four's rocket bundle, and the firecrackers with their explosions. Drawn with the
// baked "Image_BoosterFx_*" art and the thunder tile's bolt. Registering again changes nothing.
#include "engine/core/Math.h"

struct BoosterOverlayThrowTemplates {
    static void Register();

    // Where the overlays' markers stand on the play screen, in world units: the top of each throw and
    // where it lands, and the point the firecracker launcher climbs to. The booster button sits at the
    // screen's top left, above the race; the throws cross the top of the screen and land just above the
    // board.
    static constexpr engine::Vec3 kDicePathMiddle{0.4f, 8.6f, 0};
    static constexpr engine::Vec3 kDicePathEnd{0, 1.8f, 0};
    static constexpr engine::Vec3 kDuckPathMiddle{0.6f, 8.4f, 0};
    static constexpr engine::Vec3 kDuckPathEnd{-0.6f, 1.6f, 0};
    static constexpr engine::Vec3 kFirecrackersUpPathEnd{0.6f, 9.2f, 0};
};
