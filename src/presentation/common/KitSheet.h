#pragma once
// A sheet of the whole interface kit on the 1080 x 1920 canvas, for looking at the kit in one place:
// the ribbon and header plates, the counters, the panel and the popup, every button role in its
// normal, pressed and disabled state, the bars at several values, the icons and the round buttons.
#include <string>

#include "presentation/common/KitFactory.h"

namespace presentation {

struct KitSheet {
    // Builds the sheet in the active scene (a fresh world is expected).
    static void Build(const KitFactory& kit);
    // Builds it, lets it settle a few frames and saves the canvas as a PNG. Needs an open display.
    static bool RenderToPng(const KitFactory& kit, const std::string& path, std::string* error = nullptr);
};

}  // namespace presentation
