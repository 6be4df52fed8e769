#pragma once
#include <string_view>

enum class BoardTileState {
    Spawning = 0,
    Shifting = 1,
    Idle = 2,
    Selected = 3,
    Verified = 4,
    Blasted = 5,
    ConvertToSpecialTile = 6,
    ColorChanged = 7,
};

std::string_view ToString(BoardTileState state);
