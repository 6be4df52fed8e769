#pragma once
// Offsets in reference canvas pixels by which views move content off the screen's edges and out of
// its unsafe strips (notches, rounded corners): where the visible edge lies against the 1080 x 1920
// reference frame (positive up and right), and where the safe area's edge lies. They read the main
// camera's size, so ask them after the scene's camera behaviour has fitted it.
#include "engine/render/Rect.h"

namespace app {

struct UIHelper {
    // What the offsets are computed from.
    struct View {
        float orthographicSize = 9.6f;
        float screenWidth = 1080;
        float screenHeight = 1920;
        engine::Rect safeArea{0, 0, 1080, 1920};
        // The current main camera (9.6 without one), screen and safe area.
        static View Current();
    };

    static float GetTopOffset() { return GetTopOffset(View::Current()); }
    static float GetBottomOffset() { return GetBottomOffset(View::Current()); }
    static float GetRightOffset() { return GetRightOffset(View::Current()); }
    static float GetLeftOffset() { return GetLeftOffset(View::Current()); }
    static float GetTopSafeOffset() { return GetTopSafeOffset(View::Current()); }
    static float GetBottomSafeOffset() { return GetBottomSafeOffset(View::Current()); }
    static float GetRightSafeOffset() { return GetRightSafeOffset(View::Current()); }
    static float GetLeftSafeOffset() { return GetLeftSafeOffset(View::Current()); }

    static float GetTopOffset(const View& v);
    static float GetBottomOffset(const View& v);
    static float GetRightOffset(const View& v);
    static float GetLeftOffset(const View& v);
    static float GetTopSafeOffset(const View& v);
    static float GetBottomSafeOffset(const View& v);
    static float GetRightSafeOffset(const View& v);
    static float GetLeftSafeOffset(const View& v);

    // The visible height and width in reference pixels.
    static float VisibleHeight(const View& v) { return 2 * v.orthographicSize * 100; }
    static float VisibleWidth(const View& v) { return VisibleHeight(v) * v.screenWidth / v.screenHeight; }
};

}  // namespace app
