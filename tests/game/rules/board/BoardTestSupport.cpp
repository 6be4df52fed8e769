/*
 * Turns text boards into grids and back, and supplies slow reference answers and scripted draws
 * for checking the board rules. Grid splits each row into tokens and looks up a tile kind for
 * each, while Ascii walks a grid the other way, so a test can compare boards as strings. HasLine
 * and BruteForceFirstMove reduce a grid to colour numbers, with -1 for a cell without a coloured
 * tile. ScriptedRandom replays queued draws in order. Bad input is mostly reported as a non-fatal
 * test failure, after which a fallback value lets the test run on.
 */
#include "game/rules/board/BoardTestSupport.h"

#include <sstream>

#include "framework/log/LoggerFactory.h"

namespace boardtest {
namespace {
// A letter's position is the numeric value of its colour, for parsing and printing alike, so the
// order must match BoardTileColorType: index 2 is 'B'.
const char kColorLetters[] = "RGBYPO";

BoardTileColorType ColorOf(char letter) {
    for (int i = 0; i < kBoardTileColorTypeCount; ++i)
        if (kColorLetters[i] == letter)
            return static_cast<BoardTileColorType>(i);
    ADD_FAILURE() << "unknown colour letter " << letter;
    return BoardTileColorType::Red;
}

// Needs a token of at least one character, which Tokens guarantees, and never sees "." because
// Grid skips it first.
BoardTileConfigDataPtr KindOf(std::string_view token, const BoardTileConfigDataSet& kinds) {
    BoardTileColorType color = ColorOf(token[0]);
    if (token.size() == 1)
        return kinds.GetDefaultTileConfigData(color);
    switch (token[1]) {
        case 'h':
            return kinds.GetArrowTileConfigData(color, BoardTileArrowType::Horizontal);
        case 'v':
            return kinds.GetArrowTileConfigData(color, BoardTileArrowType::Vertical);
        case 'b':
            return kinds.GetBombTileConfigData(color);
        case 't':
            return kinds.GetThunderTileConfigData(color);
    }
    ADD_FAILURE() << "unknown tile token " << token;
    return nullptr;
}

// The tokens are views into the row's text, so that text must outlive them.
std::vector<std::string_view> Tokens(std::string_view row) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < row.size()) {
        while (i < row.size() && row[i] == ' ')
            ++i;
        std::size_t start = i;
        while (i < row.size() && row[i] != ' ')
            ++i;
        // Trailing spaces leave start at the end of the row, and no empty token may be added for
        // them.
        if (i > start)
            tokens.push_back(row.substr(start, i - start));
    }
    return tokens;
}

// HasLine also asks for cells past the edge and relies on At returning null there.
int ColorAt(const BoardTileGrid& grid, int c, int r) {
    const BoardTileData* tile = grid.At(c, r);
    return tile && tile->ConfigData ? static_cast<int>(tile->ConfigData->TileColorType) : -1;
}

// Counts the cells matching (c, r) in one direction, leaving out (c, r) itself. The grid is
// indexed column first and needs at least one column.
int Run(const std::vector<std::vector<int>>& colors, int c, int r, int dc, int dr) {
    const int columns = static_cast<int>(colors.size()), rows = static_cast<int>(colors[0].size());
    int k = colors[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)], n = 0;
    for (int x = c + dc, y = r + dr; x >= 0 && y >= 0 && x < columns && y < rows &&
                                     colors[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] == k;
         x += dc, y += dr)
        ++n;
    return n;
}
}  // namespace

BoardTileGrid Grid(const std::vector<std::string_view>& rows, const BoardTileConfigDataSet& kinds,
                   BoardTileState state) {
    std::vector<std::vector<std::string_view>> lines;
    for (auto row : rows)
        lines.push_back(Tokens(row));
    const int rowCount = static_cast<int>(lines.size());
    const int columnCount = rowCount ? static_cast<int>(lines[0].size()) : 0;
    BoardTileGrid grid(columnCount, rowCount);
    for (int line = 0; line < rowCount; ++line) {
        const int r = rowCount - 1 - line;
        // The first line sets the width. A shorter line fails here and leaves its missing cells
        // empty; surplus tokens are dropped.
        EXPECT_EQ(static_cast<int>(lines[static_cast<std::size_t>(line)].size()), columnCount) << "row " << r;
        for (int c = 0; c < columnCount && c < static_cast<int>(lines[static_cast<std::size_t>(line)].size());
             ++c) {
            std::string_view token = lines[static_cast<std::size_t>(line)][static_cast<std::size_t>(c)];
            if (token == ".")
                continue;
            grid.Emplace(c, r, "t" + std::to_string(c) + "_" + std::to_string(r), KindOf(token, kinds),
                         BoardTileIndexData(c, r), state);
        }
    }
    return grid;
}

std::vector<std::string> Ascii(const BoardTileGrid& grid) {
    std::vector<std::string> rows;
    for (int r = grid.RowCount() - 1; r >= 0; --r) {
        std::string row;
        for (int c = 0; c < grid.ColumnCount(); ++c) {
            if (c)
                row += ' ';
            const BoardTileData* tile = grid.At(c, r);
            // A tile without config data prints like an empty cell.
            if (!tile || !tile->ConfigData) {
                row += '.';
                continue;
            }
            row += kColorLetters[static_cast<int>(tile->ConfigData->TileColorType)];
            switch (tile->ConfigData->TileType) {
                case BoardTileType::Default:
                    break;
                case BoardTileType::Arrow:
                    row += AsArrow(tile->ConfigData.get())->ArrowType == BoardTileArrowType::Vertical ? 'v'
                                                                                                      : 'h';
                    break;
                case BoardTileType::Bomb:
                    row += 'b';
                    break;
                case BoardTileType::Thunder:
                    row += 't';
                    break;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// Looking only right and up is enough, since every line is met at its leftmost or lowest cell.
bool HasLine(const BoardTileGrid& grid) {
    for (int c = 0; c < grid.ColumnCount(); ++c)
        for (int r = 0; r < grid.RowCount(); ++r) {
            int k = ColorAt(grid, c, r);
            // Without this, three empty cells in a row would match each other as -1.
            if (k < 0)
                continue;
            if (ColorAt(grid, c + 1, r) == k && ColorAt(grid, c + 2, r) == k)
                return true;
            if (ColorAt(grid, c, r + 1) == k && ColorAt(grid, c, r + 2) == k)
                return true;
        }
    return false;
}

// The scan order is part of the result: columns from the left, rows from the bottom, then the
// order of dirs. When nothing is found, from and to stay untouched.
bool BruteForceFirstMove(const BoardTileGrid& grid, BoardTileIndexData& from, BoardTileIndexData& to) {
    const int columns = grid.ColumnCount(), rows = grid.RowCount();
    std::vector<std::vector<int>> colors(static_cast<std::size_t>(columns),
                                         std::vector<int>(static_cast<std::size_t>(rows)));
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            colors[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = ColorAt(grid, c, r);
    const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            int k = colors[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
            if (k < 0)
                continue;
            for (auto& d : dirs) {
                int x = c + d[0], y = r + d[1];
                if (x < 0 || y < 0 || x >= columns || y >= rows)
                    continue;
                int& there = colors[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
                int& here = colors[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
                if (there == k)
                    continue;
                std::swap(here, there);
                // Two matches plus the moved tile make three. In a top row "R R G R", moving the
                // last R left gives a run of 2 to its left and 0 to its right, where the G now
                // stands.
                bool line = Run(colors, x, y, 1, 0) + Run(colors, x, y, -1, 0) >= 2 ||
                            Run(colors, x, y, 0, 1) + Run(colors, x, y, 0, -1) >= 2;
                // Undone before the result is used, so the next exchange starts from the original
                // colours.
                std::swap(here, there);
                if (line) {
                    from = {c, r};
                    to = {x, y};
                    return true;
                }
            }
        }
    return false;
}

int ScriptedRandom::Range(int lo, int hi) {
    // An empty range must leave the queue alone, or later draws would shift.
    if (hi <= lo)
        return lo;
    if (_draws.empty()) {
        ADD_FAILURE() << _name << ": unexpected draw [" << lo << ", " << hi << ")";
        return lo;
    }
    Draw draw = _draws.front();
    _draws.pop_front();
    // A mismatch in bounds is reported, but the draw is already used up and its value is still
    // returned.
    EXPECT_EQ(lo, draw.Lo) << _name << ": bounds of a draw";
    EXPECT_EQ(hi, draw.Hi) << _name << ": bounds of a draw";
    return draw.Value;
}

}  // namespace boardtest
