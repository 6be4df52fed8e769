/*
 * Fills the cells column by column, giving each a colour that completes no line with the cells
 * already placed, then looks for a swap that would make a line. A fresh board starts over from the
 * same colour counts when an attempt fails, while a reshuffle mixes the old special tiles in and
 * falls back to a fresh board when it cannot go on. Both paths write the shared scratch fields,
 * and BuildGrid turns these into tiles, so the plain kinds must be loaded and a fill completed
 * before it runs. Because of that scratch, one generator cannot serve two calls at the same time.
 */
#include "game/rules/board/Match3BoardGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Console.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/board/BoardHelper.h"
#include "game/rules/board/BoardTileIds.h"

namespace {
std::string BoardName(const BoardScriptableConfigDataObject& asset) {
    return "(Board: " + asset.Id + ")";
}
}  // namespace

// The lookup is kept by reference, so it must outlive the generator.
Match3BoardGenerator::Match3BoardGenerator(const IBoardTileConfigDataLookup& tiles, BoardRandom random)
    : _tiles(tiles), _random(random) {}

// Each share is rounded by itself, so the counts need not add up to the number of cells: five
// shares of 20 on 64 cells give 12.8, rounded to 13 each, 65 in all. The fills treat the counts as
// weights and do not rely on an exact total.
BoardColorCountMap Match3BoardGenerator::GetFreshColorCounts(const BoardScriptableConfigDataObject& asset) {
    BoardColorCountMap counts;
    for (const auto& [color, share] : asset.TileColorTypePercentage)
        counts.Set(color, asset.GeneratedTileCount(share));
    return counts;
}

bool Match3BoardGenerator::LoadPlainKinds(const BoardColorCountMap& counts) {
    // Cleared first so that a colour used by an earlier board does not keep its kind here. A slot
    // left null marks a colour the fills must not place.
    _plainKinds.fill(nullptr);
    bool any = false;
    for (const auto& entry : counts) {
        auto& kind = _plainKinds[static_cast<std::size_t>(entry.Color)];
        kind = _tiles.GetDefaultTileConfigData(entry.Color);
        if (kind) {
            any = true;
        } else {
            engine::Console::Error("Match3BoardGenerator: no plain tile kind of colour " +
                                   std::string(ToString(entry.Color)) + "; the colour is left out");
        }
    }
    return any;
}

// Answers an index into `counts`, not a colour. With counts 5, 3, 2 and candidates 0 and 2, x runs
// from 0 to 9: 0 to 4 give index 0, 5 and 6 give index 2, and 7 to 9 fall through to the even
// pick. At least one candidate is required.
int Match3BoardGenerator::SelectTileColorType(const int* candidates, int candidateCount,
                                              const BoardColorCountMap& counts) {
    // Weighted by every colour's count, not only the candidates': the share of colours that may not go here
    // falls through to an even pick among those that may.
    int x = _random.EngineRange.Range(0, counts.Sum());
    for (int i = 0; i < candidateCount; ++i) {
        int count = counts[candidates[i]].Value;
        // A count at or below zero, which a reshuffle can reach, does not win for an x of zero or
        // more; subtracting a negative count then raises x for the candidates after it.
        if (x < count)
            return candidates[i];
        x -= count;
    }
    return candidates[_random.SharedPick.Range(0, candidateCount)];
}

bool Match3BoardGenerator::AnyDrawFits(int column, int row, const int* plainColors, int plainColorCount,
                                       int plainLeft, const BoardColorCountMap& counts) const {
    // Each special tile left has its own place in the reshuffle's draw, so one that fits is
    // enough.
    for (const PossibleTileData& special : _specials)
        if (!_field.CompletesLine(column, row, static_cast<std::uint8_t>(special.TileColorType)))
            return true;
    // A plain tile comes out of the draw while plain tiles are left (or when nothing else can).
    if (plainLeft > 0 || _specials.empty()) {
        // Every colour the weighted draw can give, walking each x it may draw as SelectTileColorType does.
        const int sum = counts.Sum();
        // Bits here stand for indices into `counts`, not for colours. With counts 2, 0, 1, all of
        // them candidates, x of 0 or 1 reaches index 0 and x of 2 reaches index 2, while index 1
        // cannot come out.
        unsigned reachable = 0;
        bool fallsThrough = false;
        // At least one pass is made even when the counts sum to zero or less; x of 0 then finds no
        // positive count and falls through, which makes every plain colour possible.
        for (int x0 = 0; x0 < std::max(1, sum) && !fallsThrough; ++x0) {
            int x = x0;
            bool found = false;
            for (int i = 0; i < plainColorCount && !found; ++i) {
                const int count = counts[plainColors[i]].Value;
                if (x < count) {
                    reachable |= 1u << static_cast<unsigned>(plainColors[i]);
                    found = true;
                } else {
                    x -= count;
                }
            }
            fallsThrough = !found;
        }
        for (int i = 0; i < plainColorCount; ++i)
            if ((fallsThrough || (reachable & (1u << static_cast<unsigned>(plainColors[i])))) &&
                !_field.CompletesLine(column, row, static_cast<std::uint8_t>(counts[plainColors[i]].Color)))
                return true;
    }
    return false;
}

// Makes one attempt. On false the field and the cell kinds are still completely filled, which lets
// the caller keep the last attempt.
bool Match3BoardGenerator::TryFreshColors(const BoardScriptableConfigDataObject& asset,
                                          const BoardColorCountMap& start) {
    const int columns = asset.DimensionsData.ColumnCount, rows = asset.DimensionsData.RowCount;
    BoardColorCountMap counts = start;
    _field.Reset(columns, rows);
    _cellKinds.resize(static_cast<std::size_t>(columns * rows));
    // Every generated tile is plain: the type counts hold Default alone, yet the type is still drawn.
    int defaultCount = columns * rows;
    bool lineForced = false;
    // Colours that have a plain kind, as a bit per colour.
    unsigned usable = 0;
    for (const auto& entry : counts)
        if (_plainKinds[static_cast<std::size_t>(entry.Color)])
            usable |= 1u << static_cast<unsigned>(entry.Color);
    int candidates[kBoardTileColorTypeCount];
    unsigned colorBits[kBoardTileColorTypeCount];
    const int colorCount = counts.Count();
    for (int i = 0; i < colorCount; ++i)
        colorBits[i] = 1u << static_cast<unsigned>(counts[i].Color);
    int sum = counts.Sum();
    std::size_t cell = 0;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r, ++cell) {
            // `usable` is not zero here, since the caller goes on only when LoadPlainKinds found a
            // kind; the fallback below therefore always leaves a colour to place.
            unsigned allowed = usable & ~_field.LineColors(c, r);
            if (allowed == 0) {
                // Every colour completes a line here (a board of two colours or fewer): place one anyway and
                // try the whole board again.
                lineForced = true;
                allowed = usable;
            }
            // The result is dropped, but the call moves the EngineRange sequence on; without it
            // the same sequence would give different colours from here on.
            _random.EngineRange.Range(0, defaultCount);
            // SelectTileColorType's draw over the allowed colours, with the sum of the counts kept as they go
            // down instead of added up again for every cell; the candidates are gathered only for the even
            // pick, when the draw falls through.
            int x = _random.EngineRange.Range(0, sum);
            int pick = -1;
            for (int i = 0; i < colorCount; ++i) {
                if (!(allowed & colorBits[i]))
                    continue;
                if (x < counts[i].Value) {
                    pick = i;
                    break;
                }
                x -= counts[i].Value;
            }
            if (pick < 0) {
                int n = 0;
                for (int i = 0; i < colorCount; ++i)
                    if (allowed & colorBits[i])
                        candidates[n++] = i;
                pick = candidates[_random.SharedPick.Range(0, n)];
            }
            // The count stops at zero and the sum falls only by what the count really lost: 4
            // becomes 3 and takes 1 off the sum, 0 stays 0 and takes nothing. This keeps `sum`
            // equal to the total of the counts.
            const int left = std::max(0, counts[pick].Value - 1);
            sum -= counts[pick].Value - left;
            counts[pick].Value = left;
            if (defaultCount > 0)
                --defaultCount;
            auto color = counts[pick].Color;
            _field.Set(c, r, static_cast<std::uint8_t>(color));
            _cellKinds[cell] = static_cast<int>(color);
        }
    }
    BoardTileIndexData from, to;
    // A forced line fails the attempt without searching for a move.
    return !lineForced && _field.FindFirstMove(from, to);
}

// Must walk columns then rows exactly as the fills do, because _cellKinds is read with a running
// index and holds no coordinates.
BoardTileGrid Match3BoardGenerator::BuildGrid(BoardTileState state) {
    const int columns = _field.ColumnCount(), rows = _field.RowCount();
    BoardTileGrid grid(columns, rows);
    std::size_t cell = 0;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r, ++cell) {
            // Values below kBoardTileColorTypeCount are colours; that constant plus 2, for
            // instance, means the third special tile placed.
            int kind = _cellKinds[cell];
            const BoardTileConfigDataPtr& config =
                kind < kBoardTileColorTypeCount
                    ? _plainKinds[static_cast<std::size_t>(kind)]
                    : _placedSpecialKinds[static_cast<std::size_t>(kind - kBoardTileColorTypeCount)];
            grid.Emplace(c, r, NewBoardTileId(), config, BoardTileIndexData(c, r), state);
        }
    }
    return grid;
}

BoardTileGrid Match3BoardGenerator::GenerateBoard(const BoardScriptableConfigDataObject& asset,
                                                  BoardTileState state) {
    const int columns = asset.DimensionsData.ColumnCount, rows = asset.DimensionsData.RowCount;
    if (columns <= 0 || rows <= 0) {
        engine::Console::Error("Match3BoardGenerator: GenerateBoard: the board is " +
                               std::to_string(columns) + "x" + std::to_string(rows) + " " + BoardName(asset));
        return BoardTileGrid(columns, rows);
    }
    const BoardColorCountMap start = GetFreshColorCounts(asset);
    if (!LoadPlainKinds(start)) {
        engine::Console::Error(
            "Match3BoardGenerator: GenerateBoard: no colour of the board has a plain tile kind " +
            BoardName(asset));
        return BoardTileGrid(columns, rows);
    }
    // Each attempt gets the same starting counts, but the random sources carry on from where they
    // stopped, so the attempts differ.
    for (int attempt = 0; attempt < kMaxBoardAttempts; ++attempt)
        if (TryFreshColors(asset, start))
            return BuildGrid(state);
    engine::Console::Error(
        "Match3BoardGenerator: GenerateBoard: no board without a line and with a move after " +
        std::to_string(kMaxBoardAttempts) + " attempts; the last one is kept " + BoardName(asset));
    // The scratch still holds the last attempt in full, so the caller gets a playable size of
    // board even though it may hold a line or lack a move.
    return BuildGrid(state);
}

BoardTileConfigDataPtr Match3BoardGenerator::SpecialKind(const PossibleTileData& special) const {
    BoardTileConfigDataPtr kind;
    // A tile without configuration is treated as Default, so nothing is looked up and its null
    // configuration is handed back.
    switch (special.ConfigData ? special.ConfigData->TileType : BoardTileType::Default) {
        case BoardTileType::Arrow:
            kind = _tiles.GetArrowTileConfigData(special.TileColorType,
                                                 AsArrow(special.ConfigData.get())->ArrowType);
            break;
        case BoardTileType::Bomb:
            kind = _tiles.GetBombTileConfigData(special.TileColorType);
            break;
        case BoardTileType::Thunder:
            kind = _tiles.GetThunderTileConfigData(special.TileColorType);
            break;
        case BoardTileType::Default:
            break;
    }
    // The kind the tile had is the same kind, unless the loaded set lacks it.
    return kind ? kind : special.ConfigData;
}

// Each cell draws from the tiles still to be placed, special and plain together, and draws again
// while the result would complete a line. Leaving by any fallback drops the special tiles.
BoardTileGrid Match3BoardGenerator::GenerateBoard(const BoardData& board, BoardTileState state) {
    if (!board.ConfigData) {
        engine::Console::Error("Match3BoardGenerator: GenerateBoard: the board has no asset");
        return BoardTileGrid();
    }
    const BoardScriptableConfigDataObject& asset = *board.ConfigData;
    const int columns = asset.DimensionsData.ColumnCount, rows = asset.DimensionsData.RowCount;
    if (columns <= 0 || rows <= 0)
        return GenerateBoard(asset, state);

    // Only kind and colour are kept; the old cells are forgotten, and `board` itself is not
    // changed.
    _specials.clear();
    for (const BoardTileData* tile : board.CurrentTileDataArray.Cells())
        if (tile && tile->IsSpecial())
            _specials.emplace_back(tile->ConfigData, tile->TileColorType());

    BoardColorCountMap counts = GetFreshColorCounts(asset);
    // The fresh overload loads the kinds again, reports the failure and answers the grid without
    // tiles.
    if (!LoadPlainKinds(counts))
        return GenerateBoard(asset, state);
    int plainColors[kBoardTileColorTypeCount];
    int plainColorCount = 0;
    for (int i = 0; i < counts.Count(); ++i)
        if (_plainKinds[static_cast<std::size_t>(counts[i].Color)])
            plainColors[plainColorCount++] = i;

    // From here plainLeft plus the specials left equals the cells still to fill: 81 cells with 4
    // specials start at 77 plain, and each cell uses up one of either.
    int plainLeft = columns * rows - static_cast<int>(_specials.size());
    _placedSpecialKinds.clear();
    _field.Reset(columns, rows);
    _cellKinds.resize(static_cast<std::size_t>(columns * rows));
    std::size_t cell = 0;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r, ++cell) {
            int special = -1;
            BoardTileColorType color{};
            for (int tries = 0;; ++tries) {
                // Tested for equality so that this costlier check runs once per cell at most, and
                // only after a run of misses.
                if (tries == kCellDrawsBeforeCheck &&
                    !AnyDrawFits(c, r, plainColors, plainColorCount, plainLeft, counts)) {
                    // Near the end of a board the tiles left can all be of colours that complete a line
                    // here (the counts of a reshuffle run out, so its plain draw is nearly fixed): drawing
                    // again would never end. A fresh board replaces the reshuffle, as when it has no move.
                    engine::Console::Log("Match3BoardGenerator: GenerateBoard: no tile left fits column " +
                                         std::to_string(c) + ", row " + std::to_string(r) +
                                         "; a fresh board replaces the reshuffle " + BoardName(asset));
                    return GenerateBoard(asset, state);
                }
                if (tries == kMaxCellRedraws) {
                    // Some tile fits, yet this many draws missed it: the random source is broken.
                    engine::Console::Error(
                        "Match3BoardGenerator: GenerateBoard: no tile fits column " + std::to_string(c) +
                        ", row " + std::to_string(r) + " after " + std::to_string(kMaxCellRedraws) +
                        " draws; a fresh board replaces the reshuffle " + BoardName(asset));
                    return GenerateBoard(asset, state);
                }
                // Every tile left weighs the same: with 2 specials and 10 plain tiles, 0 and 1
                // pick a special and 2 to 11 a plain tile, whose colour is then drawn by weight.
                int i = _random.EngineRange.Range(0, plainLeft + static_cast<int>(_specials.size()));
                if (i < static_cast<int>(_specials.size())) {
                    special = i;
                    color = _specials[static_cast<std::size_t>(i)].TileColorType;
                } else {
                    special = -1;
                    color = counts[SelectTileColorType(plainColors, plainColorCount, counts)].Color;
                }
                if (!_field.CompletesLine(c, r, static_cast<std::uint8_t>(color)))
                    break;
            }
            // Unlike a fresh board, the counts here may go below zero.
            if (int i = counts.IndexOf(color); i >= 0)
                counts[i].Value -= 1;
            if (special >= 0) {
                // The size is read before the push below, so it is the index the new kind will
                // get.
                _cellKinds[cell] = kBoardTileColorTypeCount + static_cast<int>(_placedSpecialKinds.size());
                _placedSpecialKinds.push_back(SpecialKind(_specials[static_cast<std::size_t>(special)]));
                // Erased only after SpecialKind has read the entry; the special can then not be
                // placed twice.
                _specials.erase(_specials.begin() + special);
            } else {
                _cellKinds[cell] = static_cast<int>(color);
                --plainLeft;
            }
            _field.Set(c, r, static_cast<std::uint8_t>(color));
        }
    }
    BoardTileIndexData from, to;
    if (!_field.FindFirstMove(from, to))
        return GenerateBoard(asset, state);
    return BuildGrid(state);
}

// The old grid is ignored, so special tiles do not carry over; the reshuffle that keeps them is
// the GenerateBoard overload taking a board.
BoardTileGrid Match3BoardGenerator::RegenerateBoardWithPossibleMoves(
    const BoardScriptableConfigDataObject& asset, const BoardTileGrid&, BoardTileState state) {
    return GenerateBoard(asset, state);
}

bool Match3BoardGenerator::HasPossibleMoves(const BoardTileGrid& grid) {
    return BoardHelper::FindValidSelectedAndSwitchedTiles(grid).first != nullptr;
}
