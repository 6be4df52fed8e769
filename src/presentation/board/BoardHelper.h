#pragma once
// Where the board's cells lie and how large they are drawn, and the blast timeline that the board and its
// effects both play. The board rules keep their own helper of the same name for moves and colour counts;
// this one, in the presentation's namespace, holds only what the views need.
//
// Cells are sized and placed from the sprite of a named object template of the game scene's group
// (100 pixels to the world unit). Positions are worked out in the board area's own space, centred on it,
// and handed back in world space, so a board area drawn smaller to fit the screen keeps cells and gaps
// in proportion; at the area's natural size the two are the same.
#include <span>
#include <string>
#include <vector>

#include "data/config/MinMaxComponent.h"
#include "data/config/board/BoardScriptableConfigDataObject.h"
#include "engine/core/Math.h"
#include "game/rules/match/MatchGroupData.h"
#include "presentation/board/BlastTileSequenceData.h"

namespace engine {
class Transform;
}

namespace presentation {

struct BoardHelper {
    // World size of a cell at tile scale 1.
    static constexpr float _defaultTileSize = 1.6f;
    // Gap between two neighbouring cells.
    static constexpr float _defaultOffset = 0.195f;
    // Cells (and gaps) in a line that still fit at scale 1: 7 x 1.6 + 6 x 0.195 = 12.37 world units.
    static constexpr int _maxTileCountWithDefaultTileSize = 7;
    static constexpr int _maxOffsetCountWithDefaultTileSize = 6;
    static constexpr float _maxLineSize = 12.37f;
    static constexpr float _boardFrameTotalPaddingSize = 0.45f;
    static constexpr float _boardBackgroundTotalPaddingSize = 0.3f;
    static constexpr float _boardMaskTotalPaddingSize = 0.6f;
    static constexpr float _defaultMaskSize = 0.64f;

    static float GetTileDefaultOffset() { return _defaultOffset; }

    // ---- Cell scale, measured on the background cell's or the tile's template
    static engine::Vec3 GetTileBackgroundScale(int columnCount, int rowCount);
    static engine::Vec3 CalculateTileBackgroundScale(int columnCount, int rowCount);
    static engine::Vec3 GetTileScale(int columnCount, int rowCount);
    static engine::Vec3 CalculateTileScale(int columnCount, int rowCount);
    // The rule on a cell of `cellSize` world units: 1 while a line of cells and gaps fits 12.37 units,
    // otherwise the cells shrink (the gaps keep their size) so that the longer line fits; a square board
    // goes by its columns.
    static engine::Vec3 CalculateCellScale(engine::Vec2 cellSize, int columnCount, int rowCount);

    // ---- Cell position. Column and row numbers count from 1, row 1 at the bottom.
    static engine::Vec2 GetTileBackgroundPosition(int columnNumber, int rowNumber, engine::Vec3 squareScale,
                                                  const engine::Transform& boardTileAreaTransform,
                                                  int columnCount, int rowCount);
    static engine::Vec2 GetTilePosition(int columnNumber, int rowNumber, engine::Vec3 squareScale,
                                        const engine::Transform& boardTileAreaTransform, int columnCount,
                                        int rowCount);
    // The rule on a cell of `cellSize` world units: an odd line has its middle cell on the centre, an even
    // one has the centre in the gap between its two middle cells.
    static engine::Vec2 CalculateCellPosition(engine::Vec2 cellSize, int columnNumber, int rowNumber,
                                              engine::Vec3 squareScale,
                                              const engine::Transform& boardTileAreaTransform,
                                              int columnCount, int rowCount);
    // The same measured from a centre at the origin, in the board area's own units.
    static engine::Vec2 CellOffset(engine::Vec2 cellSize, int columnNumber, int rowNumber,
                                   engine::Vec3 squareScale, int columnCount, int rowCount);

    // World size of the first sprite among the template's objects in the game scene's group; the default
    // cell (1.6 x 1.6) when the template or its sprite is missing (logged), so a board still lays out.
    static engine::Vec2 MeasureTemplateSprite(const std::string& templateName);

    // ---- Sizes of the board's frame, background and mask around cells of tile scale t
    static engine::Vec2 GetBoardFrameSize(engine::Vec3 tileScale,
                                          const BoardDimensionsConfigData& dimensions);
    static engine::Vec2 GetBoardFrameSize(engine::Vec3 tileScale, int columnCount, int rowCount);
    static engine::Vec2 GetBoardBackgroundSize(engine::Vec3 tileScale,
                                               const BoardDimensionsConfigData& dimensions);
    static engine::Vec2 GetBoardBackgroundSize(engine::Vec3 tileScale, int columnCount, int rowCount);
    static engine::Vec2 GetBoardMaskSize(engine::Vec3 tileScale, const BoardDimensionsConfigData& dimensions);
    static engine::Vec2 GetBoardMaskSize(engine::Vec3 tileScale, int columnCount, int rowCount);

    // Smallest and largest row (column) among the tiles; (2147483647, 0) for none.
    static MinMaxComponent GetMinMaxRowIndex(std::span<const BoardTileData> tiles);
    static MinMaxComponent GetMinMaxColumnIndex(std::span<const BoardTileData> tiles);

    // One entry per blasted tile, group after group, each group's tiles in order; nothing is sorted or
    // merged, so a tile two groups blast has two entries.
    static std::vector<BlastTileSequenceData> GetBlastTileSequenceDataList(
        const std::vector<MatchGroupData>& matchGroupDataList);

    // The sound of a special-tile combination; empty for every other blast.
    static std::string GetSpecialTileMatchSfxName(BlastType blastType);
};

}  // namespace presentation
