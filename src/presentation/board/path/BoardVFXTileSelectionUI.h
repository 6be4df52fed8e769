#pragma once
// The outline around the tiles of a dragged path: the outer loop on the component's own line, and one
// child line per hole in the shape. Refresh redraws it from the selected tiles; an empty selection draws
// nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "framework/core/ZBehaviour.h"
#include "framework/core/ZBehaviourData.h"
#include "game/rules/board/BoardTileData.h"

namespace engine {
class LineRenderer;
class Renderer;
}  // namespace engine

namespace presentation {

class BoardVFXTileSelectionUIData final : public framework::ZBehaviourData {
public:
    explicit BoardVFXTileSelectionUIData(std::vector<BoardTileData> selectedBoardTileDataList)
        : SelectedBoardTileDataList(std::move(selectedBoardTileDataList)) {}
    // The selected path, in the order it was dragged.
    std::vector<BoardTileData> SelectedBoardTileDataList;
};

class BoardVFXTileSelectionUI final : public framework::ZBehaviour<BoardVFXTileSelectionUIData> {
public:
    static constexpr const char* MaterialName = "BoardTileSelectionMaterial";
    static constexpr const char* ChildSuffix = "_Child";

    void SetParts(engine::LineRenderer* lineRenderer, engine::Renderer* tileSelectionRenderer) {
        _lineRenderer = lineRenderer;
        _tileSelectionRenderer = tileSelectionRenderer;
    }
    engine::LineRenderer* LineRenderer() const { return _lineRenderer; }
    const std::shared_ptr<engine::Material>& SelectionMaterial() const { return _tileSelectionMaterial; }
    // The lines of the holes, as the last refresh made them.
    const std::vector<engine::LineRenderer*>& InnerLines() const { return _innerLines; }

    void ClearSelections();
    void SetSortingLayer(const std::string& sortingLayer);

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    void ClearInnerLines();

    engine::LineRenderer* _lineRenderer = nullptr;
    engine::Renderer* _tileSelectionRenderer = nullptr;
    std::shared_ptr<engine::Material> _tileSelectionMaterial;
    engine::MaterialPropertyBlock _tileSelectionPropertyBlock;
    std::vector<engine::LineRenderer*> _innerLines;
};

}  // namespace presentation
