#pragma once
// Where the board stands on the play screen. The screen shows 10.8 x 19.2 world units around the
// origin; the race fills the upper part and the board the lower. A line of cells takes 12.37 units
// whatever the board's size (the cells shrink for larger boards), so the board area is drawn at 0.8:
// its frame then spans 1026 of the screen's 1080 pixels, and it sits 425 pixels below the middle, clear
// of the bottom edge and of the race above.
#include "engine/core/Math.h"

struct BoardLayout {
    // The centre of the board area (the parent of the cells and tiles), in world units.
    static constexpr engine::Vec3 kBoardAreaPosition{0, -4.25f, 0};
    static constexpr float kBoardAreaScale = 0.8f;
};
