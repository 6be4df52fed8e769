// Special tiles set off by a group: an arrow's line, a bomb's area, a thunder's random tiles, and the
// chains through the special tiles those take.
#include <fmt/format.h>

#include "engine/core/Console.h"
#include "game/rules/match/MatchChecker.h"
#include "game/rules/match/ScratchList.h"

namespace {
// The kinds are final classes that fix their type, so the type tells the class.
const BombBoardTileScriptableConfigData* AsBomb(const BoardTileScriptableConfigData* kind) {
    return kind && kind->TileType == BoardTileType::Bomb
               ? static_cast<const BombBoardTileScriptableConfigData*>(kind)
               : nullptr;
}

const ThunderBoardTileScriptableConfigData* AsThunder(const BoardTileScriptableConfigData* kind) {
    return kind && kind->TileType == BoardTileType::Thunder
               ? static_cast<const ThunderBoardTileScriptableConfigData*>(kind)
               : nullptr;
}
}  // namespace

void MatchChecker::CheckSpecialTileMatchGroupData(const BoardTileData& originTileData,
                                                  const BoardTileGrid& boardTileDataArrayBeforeMatch,
                                                  std::size_t originMatchGroupIndex,
                                                  MatchGroupDataList& matchGroupDataList,
                                                  BlastedTileIdList& blastedTileIdList) {
    if (!BoardTileDataArray())
        return;
    const Check check{*BoardTileDataArray(), boardTileDataArrayBeforeMatch, matchGroupDataList,
                      blastedTileIdList, false};
    SetOff(check, originTileData, originMatchGroupIndex);
}

void MatchChecker::CheckSpecialTileMatchGroupDataBoosterAndAuto(
    const BoardTileData& originTileData, const BoardTileGrid& boardTileDataArrayBeforeMatch,
    std::size_t originMatchGroupIndex, MatchGroupDataList& matchGroupDataList,
    BlastedTileIdList& blastedTileIdList) {
    if (!BoardTileDataArray())
        return;
    const Check check{*BoardTileDataArray(), boardTileDataArrayBeforeMatch, matchGroupDataList,
                      blastedTileIdList, true};
    SetOff(check, originTileData, originMatchGroupIndex);
}

void MatchChecker::SetOff(const Check& check, const BoardTileData& originTileData, std::size_t parentIndex) {
    if (!originTileData.IsSpecial())
        return;
    // A tile that already heads a blast of its own has been set off. Heading a line (or, for cascades and
    // boosters, a booster hit) does not count: such a tile is set off as often as it is handed in.
    for (const MatchGroupData& group : check.Groups) {
        if (group.OriginTileData.Id != originTileData.Id)
            continue;
        const bool goesOn = group.BlastType == BlastType::Match ||
                            (check.BoosterAndAuto && group.BlastType == BlastType::Booster);
        if (!goesOn)
            return;
        break;
    }
    switch (originTileData.TileType()) {
        case BoardTileType::Arrow:
            CheckArrowSpecialTileMatchGroupData(check, originTileData, parentIndex);
            break;
        case BoardTileType::Bomb:
            CheckBombSpecialTileMatchGroupData(check, originTileData, parentIndex);
            break;
        case BoardTileType::Thunder:
            CheckThunderSpecialTileMatchGroupData(check, originTileData, parentIndex);
            break;
        case BoardTileType::Default:
            break;
    }
}

void MatchChecker::CheckArrowSpecialTileMatchGroupData(const Check& check,
                                                       const BoardTileData& originTileData,
                                                       std::size_t parentIndex) {
    const ArrowBoardTileScriptableConfigData* arrow = AsArrow(originTileData.ConfigData.get());
    if (!arrow)
        return;
    ScratchList<const BoardTileData*> tiles, before;
    WalkLine(check, arrow->ArrowType, originTileData.IndexData.ColumnIndex, originTileData.IndexData.RowIndex,
             *tiles, *before);
    AppendAndChain(check,
                   arrow->ArrowType == BoardTileArrowType::Horizontal ? BlastType::HorizontalArrow
                                                                      : BlastType::VerticalArrow,
                   originTileData, parentIndex, *tiles, *before);
}

void MatchChecker::CheckBombSpecialTileMatchGroupData(const Check& check, const BoardTileData& originTileData,
                                                      std::size_t parentIndex) {
    const BombBoardTileScriptableConfigData* bomb = AsBomb(originTileData.ConfigData.get());
    if (!bomb)
        return;
    ScratchList<const BoardTileData*> tiles, before;
    WalkBomb(check, originTileData.IndexData.ColumnIndex, originTileData.IndexData.RowIndex,
             bomb->AffectedHorizontalAreaSize, bomb->AffectedVerticalAreaSize, *tiles, *before);
    AppendAndChain(check, BlastType::Bomb, originTileData, parentIndex, *tiles, *before);
}

void MatchChecker::CheckThunderSpecialTileMatchGroupData(const Check& check,
                                                         const BoardTileData& originTileData,
                                                         std::size_t parentIndex) {
    const ThunderBoardTileScriptableConfigData* thunder = AsThunder(originTileData.ConfigData.get());
    if (!thunder)
        return;
    // Every cell but the thunder's own, in scan order.
    ScratchList<int> candidates;
    const int own =
        check.Board.CellIndex(originTileData.IndexData.ColumnIndex, originTileData.IndexData.RowIndex);
    for (int cell = 0; cell < check.Board.CellCount(); ++cell)
        if (cell != own)
            candidates->push_back(cell);
    ScratchList<const BoardTileData*> tiles, before;
    DrawThunder(check, originTileData, *candidates, thunder->BlastTileCount, *tiles, *before);
    AppendAndChain(check, BlastType::Thunder, originTileData, parentIndex, *tiles, *before);
}

void MatchChecker::AppendAndChain(const Check& check, BlastType blastType,
                                  const BoardTileData& originTileData, std::size_t parentIndex,
                                  TileList& tiles, TileList& tilesBeforeMatch) {
    // Chained groups start when their parent blasts the tile, so delays add up along a chain.
    const float delay = ParentDelay(check, parentIndex, originTileData.Id);
    // The origin may be a record of a group in the list; it is copied into the new group before the list
    // grows and not read afterwards.
    const std::size_t group =
        Append(check, MatchGroupData(blastType, originTileData, tiles, tilesBeforeMatch, delay, false));
    // Depth first: each special tile's whole chain comes before the next one's group.
    for (const BoardTileData* tile : tiles)
        if (tile->IsSpecial())
            SetOff(check, *tile, group);
}

void MatchChecker::WalkLine(const Check& check, BoardTileArrowType arrowType, int column, int row,
                            TileList& tiles, TileList& tilesBeforeMatch) {
    // The whole row or column, whatever the arrow's place in it.
    if (arrowType == BoardTileArrowType::Horizontal) {
        for (int c = 0; c < check.Board.ColumnCount(); ++c)
            if (c != column)
                TakeIfFree(check, c, row, tiles, tilesBeforeMatch);
    } else {
        for (int r = 0; r < check.Board.RowCount(); ++r)
            if (r != row)
                TakeIfFree(check, column, r, tiles, tilesBeforeMatch);
    }
}

void MatchChecker::WalkBomb(const Check& check, int column, int row, int horizontalAreaSize,
                            int verticalAreaSize, TileList& tiles, TileList& tilesBeforeMatch) {
    // Arms of half the area size (rounded down) on each side, then the four diagonal neighbours.
    const int h = horizontalAreaSize / 2, v = verticalAreaSize / 2;
    for (int d = 1; d <= h; ++d) {
        TakeIfFree(check, column - d, row, tiles, tilesBeforeMatch);
        TakeIfFree(check, column + d, row, tiles, tilesBeforeMatch);
    }
    for (int d = 1; d <= v; ++d) {
        TakeIfFree(check, column, row - d, tiles, tilesBeforeMatch);
        TakeIfFree(check, column, row + d, tiles, tilesBeforeMatch);
    }
    TakeIfFree(check, column + 1, row + 1, tiles, tilesBeforeMatch);
    TakeIfFree(check, column - 1, row + 1, tiles, tilesBeforeMatch);
    TakeIfFree(check, column + 1, row - 1, tiles, tilesBeforeMatch);
    TakeIfFree(check, column - 1, row - 1, tiles, tilesBeforeMatch);
}

void MatchChecker::WalkRing(const Check& check, int column, int row, TileList& tiles,
                            TileList& tilesBeforeMatch) {
    static constexpr int kRing[10][2] = {{-2, 0},  {2, 0}, {1, 2},  {-1, 2}, {1, -2},
                                         {-1, -2}, {2, 1}, {-2, 1}, {2, -1}, {-2, -1}};
    for (const auto& step : kRing)
        TakeIfFree(check, column + step[0], row + step[1], tiles, tilesBeforeMatch);
}

void MatchChecker::DrawThunder(const Check& check, const BoardTileData& thunderTileData,
                               std::vector<int>& candidateCells, int count, TileList& tiles,
                               TileList& tilesBeforeMatch) {
    BoardRandomSource& random = EngineRange();
    const auto cells = check.Board.Cells();
    for (int draw = 0; draw < count; ++draw) {
        if (candidateCells.empty()) {
            // More draws than cells to draw from: the thunder takes what there is.
            engine::Console::Error(fmt::format(
                "MatchChecker: the thunder at (ColumnIndex: {0} - RowIndex: {1}) has no cell left to draw "
                "after {2} of {3} draws",
                thunderTileData.IndexData.ColumnIndex, thunderTileData.IndexData.RowIndex, draw, count));
            return;
        }
        const int pick = random.Range(0, static_cast<int>(candidateCells.size()));
        if (pick < 0 || pick >= static_cast<int>(candidateCells.size()))
            continue;
        const BoardTileData* tile =
            cells[static_cast<std::size_t>(candidateCells[static_cast<std::size_t>(pick)])];
        // A draw on a tile that is blasted already is lost, and the cell may be drawn again.
        if (!tile || check.Blasted.Contains(tile->Id))
            continue;
        Record(check, *tile, tiles, tilesBeforeMatch);
        candidateCells.erase(candidateCells.begin() + pick);
    }
}
