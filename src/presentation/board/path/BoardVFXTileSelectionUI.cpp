/*
 * Draws the border of the selected tiles, turning the point loops from BoardTileHelper into line
 * renderers. OnShow fetches the shared material, and OnRefresh then rebuilds the drawing from the
 * current data each time. The outer loop reuses the one line given in SetParts, while the lines
 * for holes are destroyed and made anew, so pointers taken from InnerLines last only until the
 * next refresh or clear.
 */
#include "presentation/board/path/BoardVFXTileSelectionUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "presentation/board/BoardHelper.h"
#include "presentation/board/path/BoardTileHelper.h"

namespace presentation {

namespace {

constexpr const char* kTiling = "_Tiling";
constexpr const char* kLastSelectionOffset = "_LastSelectionOffset";
constexpr const char* kLastSelectionPosition = "_LastSelectionPosition";

engine::Vec4 Tiling(std::size_t points) {
    const engine::Vec2 t = BoardTileHelper::GetSelectionTiling(static_cast<int>(points));
    return {t.x, t.y, 0, 0};
}

}  // namespace

void BoardVFXTileSelectionUI::OnShow() {
    // The outline's look is shared by every outline; made here when the group brought none.
    _tileSelectionMaterial = engine::Material::Find(MaterialName);
    // Registering the new material under the same name lets the next outline's Find return it
    // instead of making another.
    if (!_tileSelectionMaterial) {
        _tileSelectionMaterial = std::make_shared<engine::Material>(MaterialName);
        engine::Material::Register(_tileSelectionMaterial);
    }
    _tileSelectionPropertyBlock = engine::MaterialPropertyBlock{};
    _tileSelectionMaterial->SetFloat(kLastSelectionOffset, BoardHelper::GetTileDefaultOffset());
    if (_lineRenderer)
        _lineRenderer->SetSharedMaterial(_tileSelectionMaterial);
}

void BoardVFXTileSelectionUI::OnRefresh() {
    const auto& data = Data();
    if (!data || data->SelectedBoardTileDataList.empty()) {
        ClearSelections();
        return;
    }
    const auto& tiles = data->SelectedBoardTileDataList;
    auto [outer, inner] =
        BoardTileHelper::GetSelectionAreaListTuple(tiles, BoardHelper::GetTileDefaultOffset());
    if (_lineRenderer)
        _lineRenderer->SetPositions(outer);
    // The tiling depends on this outline's point count, so it goes into the property block and not
    // into the material, which other outlines share.
    if (_tileSelectionRenderer) {
        _tileSelectionPropertyBlock.SetVector(kTiling, Tiling(outer.size()));
        _tileSelectionRenderer->SetPropertyBlock(_tileSelectionPropertyBlock);
    }
    // The last tile dragged. The early return above guarantees that the list has one.
    if (_tileSelectionMaterial)
        _tileSelectionMaterial->SetVector(kLastSelectionPosition,
                                          {tiles.back().Position.x, tiles.back().Position.y, 0, 0});

    // Runs before the check on the outer line, so the holes of the previous shape go even when no
    // new ones can be drawn.
    ClearInnerLines();
    if (!_lineRenderer)
        return;
    for (auto& loop : inner) {
        engine::GameObject* child =
            engine::GameObject::Create(_lineRenderer->gameObject().name() + ChildSuffix, &transform());
        auto* line = child->AddComponent<engine::LineRenderer>();
        line->CopySettingsFrom(*_lineRenderer);
        line->useWorldSpace = _lineRenderer->useWorldSpace;
        line->SetSharedMaterial(_tileSelectionMaterial);
        engine::MaterialPropertyBlock block;
        // Reads the loop's size before SetPositions below moves its points away.
        block.SetVector(kTiling, Tiling(loop.size()));
        line->SetPropertyBlock(block);
        line->SetPositions(std::move(loop));
        _innerLines.push_back(line);
    }
}

void BoardVFXTileSelectionUI::ClearSelections() {
    ClearInnerLines();
    if (_lineRenderer)
        _lineRenderer->SetPositions({});
}

void BoardVFXTileSelectionUI::ClearInnerLines() {
    for (engine::LineRenderer* line : _innerLines)
        engine::GameObject::Destroy(&line->gameObject());
    _innerLines.clear();
}

void BoardVFXTileSelectionUI::SetSortingLayer(const std::string& sortingLayer) {
    if (_lineRenderer)
        _lineRenderer->SetSortingLayerName(sortingLayer);
    for (engine::LineRenderer* line : _innerLines)
        line->SetSortingLayerName(sortingLayer);
}

}  // namespace presentation
