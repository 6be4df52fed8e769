#pragma once
// One background square of the board: its cell, whether it takes the dark or the light shade of the
// derby's theme, and where and how large it is drawn.
#include "engine/core/Math.h"
#include "framework/mvc/ZModelData.h"
#include "game/rules/board/BoardTileIndexData.h"

class BoardTileBackgroundModelData final : public framework::ZModelData {
public:
    BoardTileBackgroundModelData(BoardTileIndexData index, bool isDark, engine::Vec2 position,
                                 engine::Vec3 scale)
        : IndexData(index), Position(position), Scale(scale), IsDark(isDark) {}

    // Dark where column and row are both even or both odd, like a chessboard with cell (0, 0) dark.
    static bool IsDarkCell(int columnIndex, int rowIndex) { return (columnIndex % 2) == (rowIndex % 2); }

    BoardTileIndexData IndexData;
    // World position of the cell's centre.
    engine::Vec2 Position;
    // Local scale of the square.
    engine::Vec3 Scale;
    bool IsDark;
};
