#pragma once
// The outline drawn around the tiles of a dragged path: one rounded shape around the selected tiles,
// and the outlines of any holes inside it. Each tile brings an outline of its own (its edge midpoints and
// a quarter arc per corner); the tiles' outlines are merged into one, the points inside the shape cancel
// out, and what is left is chained into loops.
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "game/rules/board/BoardTileData.h"

namespace presentation {

struct BoardTileHelper {
    // A tile's outline at offset 0; the board's gap between cells comes on top.
    static constexpr engine::Vec2 selectionInitialSize{1.2f, 1.2f};
    // Points of one tile's outline: four edge midpoints, twelve per corner, the rest at the origin.
    static constexpr int kTileAreaPointCount = 96;
    static constexpr int kCornerPointCount = 12;
    // Neighbouring points closer than this belong to the same loop.
    static constexpr float kChainDistance = 1.0f;
    // The point count of one tile's closed outline, over which the outline's texture repeats twice.
    static constexpr int kTilingVertexCount = 53;

    using Outline = std::vector<engine::Vec3>;

    // One tile's outline among the selected tiles: right, left, bottom and top midpoints, then the
    // corners top-left, top-right, bottom-right, bottom-left, then the origin up to 96 points.
    static Outline GetSelectionArea(const BoardTileData& tile, const std::vector<BoardTileData>& selected,
                                    float tileDefaultOffset);
    // The outer outline as a closed loop (its first point repeated at the end), and the inner ones.
    static std::pair<Outline, std::vector<Outline>> GetSelectionAreaListTuple(
        const std::vector<BoardTileData>& boardTileDataList, float tileDefaultOffset);
    static engine::Vec2 GetSelectionTiling(int verticesCount);
};

}  // namespace presentation
