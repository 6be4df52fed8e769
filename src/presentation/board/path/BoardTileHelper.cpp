#include "presentation/board/path/BoardTileHelper.h"

#include <algorithm>
#include <cmath>

namespace presentation {

namespace {

using engine::Vec2;
using engine::Vec3;

// Points closer than this are the same point (the same corner reached from two tiles' lists).
constexpr float kSamePoint = 1e-4f;

bool IsSelected(const std::vector<BoardTileData>& selected, int column, int row) {
    return std::any_of(selected.begin(), selected.end(), [&](const BoardTileData& t) {
        return t.IndexData.ColumnIndex == column && t.IndexData.RowIndex == row;
    });
}

bool Same(const Vec3& a, const Vec3& b) {
    return std::fabs(a.x - b.x) < kSamePoint && std::fabs(a.y - b.y) < kSamePoint &&
           std::fabs(a.z - b.z) < kSamePoint;
}

// The corners, in the order of a tile's list, by the side they face: -1 left or below, +1 right or above.
struct Corner {
    int dx, dy;
};
constexpr Corner kCorners[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};

// 0: the cell above (top corners) or below (bottom corners) is selected, so the outline runs on
// straight. -0.5: only the diagonal cell is selected, so the corner bends out towards it. 0.5: neither,
// and the cell at the side is not selected either, so the corner is rounded. 0 otherwise.
float CornerFactor(const BoardTileData& tile, const std::vector<BoardTileData>& selected, Corner corner) {
    const int c = tile.IndexData.ColumnIndex, r = tile.IndexData.RowIndex;
    if (IsSelected(selected, c, r + corner.dy))
        return 0;
    if (IsSelected(selected, c + corner.dx, r + corner.dy))
        return -0.5f;
    if (!IsSelected(selected, c + corner.dx, r))
        return 0.5f;
    return 0;
}

float Sign(float v) {
    return static_cast<float>((v > 0) - (v < 0));
}

// Chains points into a loop from the first one, always to the nearest left (the earliest on ties),
// until the nearest is too far; the loop is closed on its first point.
std::vector<Vec3> Chain(std::vector<Vec3>& remaining) {
    std::vector<Vec3> loop{remaining.front()};
    remaining.erase(remaining.begin());
    while (!remaining.empty()) {
        std::size_t nearest = 0;
        float best = (remaining[0] - loop.back()).Length();
        for (std::size_t i = 1; i < remaining.size(); ++i) {
            const float d = (remaining[i] - loop.back()).Length();
            if (d < best) {
                best = d;
                nearest = i;
            }
        }
        if (best >= BoardTileHelper::kChainDistance)
            break;
        loop.push_back(remaining[nearest]);
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(nearest));
    }
    loop.push_back(loop.front());
    return loop;
}

}  // namespace

BoardTileHelper::Outline BoardTileHelper::GetSelectionArea(const BoardTileData& tile,
                                                           const std::vector<BoardTileData>& selected,
                                                           float tileDefaultOffset) {
    const float w = selectionInitialSize.x + tileDefaultOffset;
    const float h = selectionInitialSize.y + tileDefaultOffset;
    const float cx = tile.Position.x, cy = tile.Position.y;
    Outline points;
    points.reserve(kTileAreaPointCount);
    points.push_back({cx + w / 2, cy, 0});
    points.push_back({cx - w / 2, cy, 0});
    points.push_back({cx, cy - h / 2, 0});
    points.push_back({cx, cy + h / 2, 0});
    for (const Corner& corner : kCorners) {
        const float f = CornerFactor(tile, selected, corner);
        const float a = std::fabs(f), s = Sign(f);
        for (int i = 0; i < kCornerPointCount; ++i) {
            const float t = static_cast<float>(i) * engine::kPi / 22.0f;
            // The top-left corner's arc, mirrored onto the corner's sides.
            const float x = w / 2 * (1 - a * (1 - std::cos(t)));
            const float y = h / 2 * (1 - s * a * (1 - std::sin(t)));
            points.push_back(
                {cx + static_cast<float>(corner.dx) * x, cy + static_cast<float>(corner.dy) * y, 0});
        }
    }
    points.resize(kTileAreaPointCount, Vec3{0, 0, 0});
    return points;
}

std::pair<BoardTileHelper::Outline, std::vector<BoardTileHelper::Outline>>
BoardTileHelper::GetSelectionAreaListTuple(const std::vector<BoardTileData>& boardTileDataList,
                                           float tileDefaultOffset) {
    const float w = selectionInitialSize.x + tileDefaultOffset;
    const float h = selectionInitialSize.y + tileDefaultOffset;
    std::vector<Vec3> kept;
    std::vector<Vec3> joined;
    for (const BoardTileData& tile : boardTileDataList) {
        const int c = tile.IndexData.ColumnIndex, r = tile.IndexData.RowIndex;
        // A square corner stays on the outline where the shape turns there: neither the diagonal cell
        // nor both cells beside the corner are selected.
        for (const Corner& corner : kCorners) {
            const bool diagonal = IsSelected(boardTileDataList, c + corner.dx, r + corner.dy);
            const bool both = IsSelected(boardTileDataList, c + corner.dx, r) &&
                              IsSelected(boardTileDataList, c, r + corner.dy);
            if (!diagonal && !both)
                kept.push_back({tile.Position.x + static_cast<float>(corner.dx) * w / 2,
                                tile.Position.y + static_cast<float>(corner.dy) * h / 2, 0});
        }
        Outline area = GetSelectionArea(tile, boardTileDataList, tileDefaultOffset);
        // A side that meets a selected cell has no midpoint on the outline (right, left, bottom, top).
        const bool sides[] = {
            IsSelected(boardTileDataList, c + 1, r), IsSelected(boardTileDataList, c - 1, r),
            IsSelected(boardTileDataList, c, r - 1), IsSelected(boardTileDataList, c, r + 1)};
        for (int side = 3; side >= 0; --side)
            if (sides[side])
                area.erase(area.begin() + side);
        joined.insert(joined.end(), area.begin(), area.end());
    }

    // A point met again is inside the shape and cancels out, unless it is a corner the shape turns on.
    std::vector<Vec3> outline;
    for (const Vec3& point : joined) {
        auto found =
            std::find_if(outline.begin(), outline.end(), [&](const Vec3& p) { return Same(p, point); });
        if (found == outline.end())
            outline.push_back(point);
        else if (std::none_of(kept.begin(), kept.end(), [&](const Vec3& k) { return Same(k, point); }))
            outline.erase(found);
    }
    std::stable_sort(outline.begin(), outline.end(),
                     [](const Vec3& a, const Vec3& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });

    std::pair<Outline, std::vector<Outline>> result;
    if (outline.empty())
        return result;
    result.first = Chain(outline);
    while (!outline.empty())
        result.second.push_back(Chain(outline));
    return result;
}

engine::Vec2 BoardTileHelper::GetSelectionTiling(int verticesCount) {
    return {static_cast<float>(verticesCount) / static_cast<float>(kTilingVertexCount) * 2.0f, 0};
}

}  // namespace presentation
