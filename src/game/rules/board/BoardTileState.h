/*
 * Lists the phases a tile passes through while a move is resolved, and pairs each with its text
 * for lookup by name.
 */
#pragma once
#include <string_view>

#include "framework/core/ZEnum.h"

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

/* The pairs are written out by hand, so a state added above needs its own entry here. */
template <>
struct framework::ZEnumTable<BoardTileState> {
    static constexpr ZEnumEntry<BoardTileState> entries[] = {
        {BoardTileState::Spawning, "Spawning"},
        {BoardTileState::Shifting, "Shifting"},
        {BoardTileState::Idle, "Idle"},
        {BoardTileState::Selected, "Selected"},
        {BoardTileState::Verified, "Verified"},
        {BoardTileState::Blasted, "Blasted"},
        {BoardTileState::ConvertToSpecialTile, "ConvertToSpecialTile"},
        {BoardTileState::ColorChanged, "ColorChanged"},
    };
};

std::string_view ToString(BoardTileState state);
