#pragma once
// Boards written as text for the board tests, and a random source whose draws a test scripts.
#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "framework/log/ZLogger.h"
#include "game/rules/board/BoardRandom.h"
#include "game/rules/board/BoardTileConfigDataSet.h"
#include "game/rules/board/BoardTileGrid.h"
#include "support/framework/LogLines.h"

namespace boardtest {

// Rows are written top row first, so the text reads as the board looks. Tokens are separated by spaces:
// R G B Y P O are plain tiles; a second letter makes a special tile of that colour: h horizontal arrow,
// v vertical arrow, b bomb, t thunder ("Rh", "Bv"); "." leaves the cell empty.
BoardTileGrid Grid(const std::vector<std::string_view>& rows, const BoardTileConfigDataSet& kinds,
                   BoardTileState state = BoardTileState::Idle);
// The same notation back, top row first, one string per row.
std::vector<std::string> Ascii(const BoardTileGrid& grid);

// A line of three or more of one colour anywhere, found by walking every row and column.
bool HasLine(const BoardTileGrid& grid);
// The first (tile cell, neighbour cell) whose exchange puts the moved tile into a line of three, found by
// really exchanging the two colours and measuring the runs through the neighbour's cell.
bool BruteForceFirstMove(const BoardTileGrid& grid, BoardTileIndexData& from, BoardTileIndexData& to);

// The game's log channels as shipped while it lives, with the named ones switched on so a test can read
// their lines among the logger's kept lines.
using testing_support::LogChannels;

// Draws fixed in advance: each call must ask for the expected bounds, and gets the scripted value. Calls
// with hi <= lo draw nothing, as the real source.
class ScriptedRandom final : public BoardRandomSource {
public:
    struct Draw {
        int Lo, Hi, Value;
    };
    explicit ScriptedRandom(std::string name) : _name(std::move(name)) {}
    void Expect(std::initializer_list<Draw> draws) {
        _draws.insert(_draws.end(), draws.begin(), draws.end());
    }
    int Range(int lo, int hi) override;
    bool Done() const { return _draws.empty(); }

private:
    std::string _name;
    std::deque<Draw> _draws;
};

}  // namespace boardtest
