// Two special tiles switched with each other blast together: one combo group holding the two, then one or
// two parts (lines, bomb areas, thunder draws) around the cell where they meet, then the parts' chains.
#include <array>

#include "game/rules/match/MatchChecker.h"
#include "game/rules/match/ScratchList.h"

namespace {
// The cast is unchecked, so call this only for a tile known to be a bomb with its config set.
const BombBoardTileScriptableConfigData& BombOf(const BoardTileData& tile) {
    return static_cast<const BombBoardTileScriptableConfigData&>(*tile.ConfigData);
}

// As with BombOf, the tile must already be known to be a thunder; nothing here tests it.
int BlastTileCountOf(const BoardTileData& tile) {
    return static_cast<const ThunderBoardTileScriptableConfigData&>(*tile.ConfigData).BlastTileCount;
}
}  // namespace

void MatchChecker::CheckSpecialComboMatch(BoardTileData& selectedTileData, BoardTileData& switchedTileData,
                                          MatchGroupDataList& matchGroupDataList,
                                          const BoardTileGrid& boardTileDataArrayBeforeMatch,
                                          BlastedTileIdList& blastedTileIdList) {
    // Without a working board the call ends before the switched tile is moved or a group is added.
    if (!BoardTileDataArray())
        return;
    // The false picks the narrower guard of a switch: in the chains, a tile that already heads a
    // group goes on only if that group is a line.
    const Check check{*BoardTileDataArray(), boardTileDataArrayBeforeMatch, matchGroupDataList,
                      blastedTileIdList, false};
    // Both tiles blast from the selected tile's place.
    switchedTileData.Position = selectedTileData.Position;

    ScratchList<const BoardTileData*> tiles, before;
    // The two tiles are marked blasted before any part is walked, so no part or chain can take
    // them again. The selected tile goes first, which fixes their order in the combo group.
    ProcessBlastedTileData(check, selectedTileData.IndexData.ColumnIndex, selectedTileData.IndexData.RowIndex,
                           *tiles, *before);
    ProcessBlastedTileData(check, switchedTileData.IndexData.ColumnIndex, switchedTileData.IndexData.RowIndex,
                           *tiles, *before);
    const BlastType blastType = GetBlastType(selectedTileData.TileType(), switchedTileData.TileType());
    // The combo group has to be in the list before its parts, because each part's delay is looked
    // up in it by this index.
    const std::size_t combo = Append(check, MatchGroupData(blastType, selectedTileData, *tiles, *before,
                                                           GetDelay(*tiles, blastType), true));
    CheckSpecialComboTileMatchGroupData(check, blastType, selectedTileData, switchedTileData, combo);
}

// Builds the parts in a fixed order that depends on the combo's kind. Parts share one set of
// blasted tiles, so where two of them overlap the earlier part gets the tile. Special tiles that
// the parts take are only noted while walking and are set off at the end.
void MatchChecker::CheckSpecialComboTileMatchGroupData(const Check& check, BlastType blastType,
                                                       const BoardTileData& selectedTileData,
                                                       const BoardTileData& switchedTileData,
                                                       std::size_t originMatchGroupIndex) {
    // Every part is centred on the selected tile's new cell, the one the switched tile left.
    const int c = selectedTileData.IndexData.ColumnIndex, r = selectedTileData.IndexData.RowIndex;
    const int comboCell = check.Board.CellIndex(c, r);

    struct Part {
        // An index rather than a reference, since the list may reallocate as parts and chains are
        // appended.
        std::size_t Group = 0;
        // The special tiles the part took, in visiting order.
        std::vector<const BoardTileData*> SpecialTiles;
    };
    // No combo below makes more than two parts; a kind with a third would need a larger array, as
    // endPart does not check the bound.
    std::array<Part, 2> parts;
    std::size_t partCount = 0;

    ScratchList<const BoardTileData*> tiles, before;
    ScratchList<int> candidates;
    // The parts reuse the same lists, so they are emptied first or the second part would repeat
    // the first one's tiles.
    auto startPart = [&] {
        tiles->clear();
        before->clear();
    };
    // Each part is appended as soon as it is walked; the chains wait until all parts stand.
    auto endPart = [&](BlastType partType, const BoardTileData& origin, float delay) {
        Part& part = parts[partCount++];
        part.Group = Append(check, MatchGroupData(partType, origin, *tiles, *before, delay, false));
        for (const BoardTileData* tile : *tiles)
            if (tile->IsSpecial())
                part.SpecialTiles.push_back(tile);
    };
    // A part starts when the combo group blasts its origin: the combo's delay plus that tile's own
    // delay within the group.
    auto delayOf = [&](const BoardTileData& origin) {
        return ParentDelay(check, originMatchGroupIndex, origin.Id);
    };
    auto line = [&](BoardTileArrowType arrowType, const BoardTileData& origin, float delay) {
        startPart();
        WalkLine(check, arrowType, c, r, *tiles, *before);
        endPart(arrowType == BoardTileArrowType::Horizontal ? BlastType::HorizontalArrow
                                                            : BlastType::VerticalArrow,
                origin, delay);
    };
    // The origin heads the group while `sizes` supplies the area. Sizes are halved with rounding
    // down, so 3 reaches one cell to each side and 5 reaches two.
    auto area = [&](const BoardTileData& origin, const BoardTileData& sizes, float delay) {
        startPart();
        WalkBomb(check, c, r, BombOf(sizes).AffectedHorizontalAreaSize,
                 BombOf(sizes).AffectedVerticalAreaSize, *tiles, *before);
        endPart(BlastType::Bomb, origin, delay);
    };
    auto thunder = [&](const BoardTileData& origin, int count, float delay) {
        startPart();
        candidates->clear();
        // Only the combo cell is left out. The switched tile's cell stays a candidate, but that
        // tile is blasted already, so a draw on it is lost and the thunder takes one tile fewer.
        for (int cell = 0; cell < check.Board.CellCount(); ++cell)
            if (cell != comboCell)
                candidates->push_back(cell);
        DrawThunder(check, origin, *candidates, count, *tiles, *before);
        endPart(BlastType::Thunder, origin, delay);
    };
    // The tile of the given kind, the selected one asked first.
    auto pick = [&](BoardTileType type) -> const BoardTileData& {
        // Returns a reference to one of the two parameters, never a copy, because `other` tells
        // the tiles apart by address.
        return selectedTileData.TileType() == type ? selectedTileData : switchedTileData;
    };
    auto other = [&](const BoardTileData& tile) -> const BoardTileData& {
        return &tile == &selectedTileData ? switchedTileData : selectedTileData;
    };
    auto arrowTypeOf = [](const BoardTileData& tile) { return AsArrow(tile.ConfigData.get())->ArrowType; };

    switch (blastType) {
        case BlastType::PlusArrow:
            // A plus through the cell, whatever the two arrows point at.
            line(BoardTileArrowType::Horizontal, selectedTileData, delayOf(selectedTileData));
            // The selected arrow heads both lines and the switched arrow heads none. The lines
            // cross only at the combo cell, which both skip, so neither takes tiles from the
            // other.
            line(BoardTileArrowType::Vertical, selectedTileData, delayOf(selectedTileData));
            break;
        case BlastType::ArrowBomb: {
            const BoardTileData& arrow = pick(BoardTileType::Arrow);
            const BoardTileData& bomb = other(arrow);
            line(arrowTypeOf(arrow), arrow, delayOf(arrow));
            // The line has been walked already, so the bomb gets what is left. With a horizontal
            // arrow and a 3 by 3 area, the cells left and right of the centre belong to the line
            // and at most six remain.
            area(bomb, bomb, delayOf(bomb));
            break;
        }
        case BlastType::ArrowThunder: {
            const BoardTileData& arrow = pick(BoardTileType::Arrow);
            const BoardTileData& thunderTile = other(arrow);
            line(arrowTypeOf(arrow), arrow, delayOf(arrow));
            thunder(thunderTile, BlastTileCountOf(thunderTile), delayOf(thunderTile));
            break;
        }
        case BlastType::BombBomb: {
            // The selected bomb's area, then the ring around it for the switched one.
            const float delay = delayOf(selectedTileData);
            area(selectedTileData, selectedTileData, delay);
            startPart();
            // The ring has fixed offsets, so the switched bomb's own area sizes play no part.
            // Tiles that the first area took are skipped.
            WalkRing(check, c, r, *tiles, *before);
            endPart(BlastType::Bomb, switchedTileData, delay);
            break;
        }
        case BlastType::BombThunder: {
            const BoardTileData& bomb = pick(BoardTileType::Bomb);
            const BoardTileData& thunderTile = other(bomb);
            area(bomb, bomb, delayOf(bomb));
            // Drawing after the bomb's area means a draw that lands on a tile of that area is
            // lost.
            thunder(thunderTile, BlastTileCountOf(thunderTile), delayOf(thunderTile));
            break;
        }
        case BlastType::ThunderThunder: {
            // Two sets of draws, both with the selected thunder's count; the second set draws only among
            // tiles still standing.
            const int count = BlastTileCountOf(selectedTileData);
            const float delay = delayOf(selectedTileData);
            auto isComboTile = [&](const BoardTileData* tile) {
                return tile && (tile->Id == selectedTileData.Id || tile->Id == switchedTileData.Id);
            };
            const auto cells = check.Board.Cells();
            // On a full board of 64 cells with a count of 5, the first set draws from 62
            // candidates and takes 5 tiles, which leaves 57 candidates for the second.
            for (int set = 0; set < 2; ++set) {
                startPart();
                candidates->clear();
                for (int cell = 0; cell < check.Board.CellCount(); ++cell) {
                    const BoardTileData* tile = cells[static_cast<std::size_t>(cell)];
                    // Combo tiles are matched by id, so both their cells are left out. Empty cells
                    // stay in, and a draw on one is lost.
                    if (isComboTile(tile) || (set == 1 && tile && check.Blasted.Contains(tile->Id)))
                        continue;
                    candidates->push_back(cell);
                }
                const BoardTileData& origin = set == 0 ? selectedTileData : switchedTileData;
                DrawThunder(check, origin, *candidates, count, *tiles, *before);
                endPart(BlastType::Thunder, origin, delay);
            }
            break;
        }
        // The combo group stays in the list, without parts or chains.
        default:
            return;
    }

    // Chaining any earlier would let the first part's chain take tiles that belong to the second
    // part, and would change the order of the random draws. Each tile is set off with its own part
    // as parent, so its delay builds on that part's.
    for (std::size_t i = 0; i < partCount; ++i)
        for (const BoardTileData* tile : parts[i].SpecialTiles)
            SetOff(check, *tile, parts[i].Group);
}
