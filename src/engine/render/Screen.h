#pragma once
// The screen as the game sees it: the logical 1080x1920 canvas, in pixels with the origin at the
// bottom-left corner and y going up. Pointer positions, camera viewports and the safe area all use
// these coordinates, whatever the window's size.
#include "engine/render/Rect.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct Screen {
    static int width();
    static int height();
    // The part of the screen clear of notches and rounded corners (the whole screen on the desktop).
    static Rect safeArea();
    static void SetSafeArea(Rect area);  // tests and tools
    static ScreenOrientation orientation() { return ScreenOrientation::Portrait; }
    static void Reset();

    // SDL's renderer coordinates run from the top: these convert a screen y to them and back.
    static float ToRendererY(float screenY) { return static_cast<float>(height()) - screenY; }
    static float FromRendererY(float rendererY) { return static_cast<float>(height()) - rendererY; }
};

}  // namespace engine
