#pragma once
// A test screen with the interface kit's pieces, for eyeballing changes and for the golden image test:
// a canvas kept in a phone's safe area (the notch is simulated), bordered titles and a scalable icon
// text and price tag, a pager of three pages gliding from the first to the second (the first holds a
// recycling list of 500 rows behind a culling mask), and a row of kit buttons with an inverse mask
// that dims everything around the first one.
#include <string>

#include "engine/render/Rect.h"

namespace framework {

struct UIKitGallery {
    // A phone's safe area on the 1080 x 1920 screen: 120 pixels off the top, 80 off the bottom.
    static constexpr engine::Rect kPhoneSafeArea{0, 80, 1080, 1720};
    // Frames of 1/60 s the screen settles before the pager is asked for its second page, and the
    // frames of the glide drawn (it is about half way there).
    static constexpr int kSettleFrames = 20;
    static constexpr int kGlideFrames = 5;

    // Builds the screen in the active scene (a fresh world is expected).
    static void Build();
    // Sets the safe area, builds the screen, runs its frames and saves the canvas as a PNG. Needs an
    // open display.
    static bool RenderToPng(const std::string& path, std::string* error = nullptr,
                            engine::Rect safeArea = kPhoneSafeArea);
};

}  // namespace framework
