/*
 * Builds, empties and checks an authored layout, and judges whether a run-time board's colour
 * shares leave room for a line of three. CreateNewBoard takes its sizes from DimensionsData, so
 * those must be set first, and its slots stay null until a caller fills them. CanHoldAMove ignores
 * the layout and works from the dimensions and shares alone.
 */
#include "data/config/board/BoardScriptableConfigDataObject.h"

#include <algorithm>
#include <cmath>

void BoardRowConfigData::CreateRow(int size) {
    Size = size;
    // A negative size gives an empty array while Size keeps the negative number, so ClearRow has
    // to clamp it again.
    BoardTileConfigDataArray.assign(static_cast<std::size_t>(std::max(0, size)), nullptr);
    ClearRow();
}

void BoardRowConfigData::ClearRow() {
    // Size and the array are public and can drift apart, so the loop stops at the smaller of the
    // two.
    auto n =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(0, Size)), BoardTileConfigDataArray.size());
    for (std::size_t i = 0; i < n; ++i)
        BoardTileConfigDataArray[i] = nullptr;
}

BoardScriptableConfigDataObject::BoardScriptableConfigDataObject()
    : TileColorTypePercentage{{BoardTileColorType::Red, 18.0f},    {BoardTileColorType::Green, 18.0f},
                              {BoardTileColorType::Blue, 10.0f},   {BoardTileColorType::Yellow, 18.0f},
                              {BoardTileColorType::Purple, 18.0f}, {BoardTileColorType::Orange, 18.0f}} {}

void BoardScriptableConfigDataObject::CreateNewBoard() {
    BoardRowConfigDataArray.clear();
    for (int c = 0; c < DimensionsData.ColumnCount; ++c)
        BoardRowConfigDataArray.emplace_back(DimensionsData.RowCount);
}

void BoardScriptableConfigDataObject::Clear() {
    auto n = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, DimensionsData.ColumnCount)),
                                   BoardRowConfigDataArray.size());
    for (std::size_t c = 0; c < n; ++c)
        BoardRowConfigDataArray[c].ClearRow();
}

bool BoardScriptableConfigDataObject::IsLayoutComplete(std::string* problem) const {
    auto fail = [&](std::string text) {
        if (problem)
            *problem = std::move(text);
        return false;
    };
    const int columns = DimensionsData.ColumnCount, rows = DimensionsData.RowCount;
    if (columns <= 0 || rows <= 0)
        return fail("the board is " + std::to_string(columns) + "x" + std::to_string(rows));
    // Only a shortage is a problem: surplus columns, like surplus slots below, are accepted and
    // not looked at.
    if (static_cast<int>(BoardRowConfigDataArray.size()) < columns)
        return fail("the layout has " + std::to_string(BoardRowConfigDataArray.size()) + " columns of " +
                    std::to_string(columns));
    for (int c = 0; c < columns; ++c) {
        const auto& slots = BoardRowConfigDataArray[static_cast<std::size_t>(c)].BoardTileConfigDataArray;
        if (static_cast<int>(slots.size()) < rows)
            return fail("column " + std::to_string(c) + " has " + std::to_string(slots.size()) +
                        " slots of " + std::to_string(rows));
        for (int r = 0; r < rows; ++r)
            if (!slots[static_cast<std::size_t>(r)])
                return fail("the slot at column " + std::to_string(c) + ", row " + std::to_string(r) +
                            " is empty");
    }
    return true;
}

int BoardScriptableConfigDataObject::GeneratedTileCount(float share) const {
    const float cells = static_cast<float>(DimensionsData.ColumnCount * DimensionsData.RowCount);
    // Share 18 on an 8x8 board is 11.52 cells and gives 12; share 10 is 6.4 and gives 6. Each
    // colour is rounded alone, so the counts need not add up to the number of cells.
    return static_cast<int>(std::nearbyint(share / 100.0f * cells));
}

bool BoardScriptableConfigDataObject::CanHoldAMove(std::string* problem) const {
    const int columns = DimensionsData.ColumnCount, rows = DimensionsData.RowCount;
    // One long side is enough: 2x3 passes this test, 2x2 does not.
    if (columns < 3 && rows < 3) {
        if (problem)
            *problem = "a " + std::to_string(columns) + "x" + std::to_string(rows) +
                       " board has no side of three tiles, so no line and no move can exist on it";
        return false;
    }
    int most = 0;
    // With the default shares a 3x3 board gives at most 18 percent of 9, or 1.62, rounded to 2,
    // and is refused; 4x4 gives 2.88, rounded to 3, and passes.
    for (const auto& [color, share] : TileColorTypePercentage)
        most = std::max(most, GeneratedTileCount(share));
    if (most < 3) {
        if (problem)
            *problem = "on a " + std::to_string(columns) + "x" + std::to_string(rows) +
                       " board its colour shares give no colour more than " + std::to_string(most) +
                       " tiles, so no line of three and no move can exist on it";
        return false;
    }
    return true;
}
