#pragma once
// Where the screen's safe area lies in the world, for overlays whose paths start above the screen or
// sit at its middle: measured through the main camera, or, with no camera (tests, tools without one),
// through the play screen's own framing of 10.8 x 19.2 units around the origin.
struct BoosterOverlayScreen {
    // The world y of the safe area's top edge.
    static float SafeAreaTopY();
    // The world x of the safe area's horizontal centre.
    static float SafeAreaCenterX();
};
