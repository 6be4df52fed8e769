#pragma once
// The board on the play screen: three containers, for the background squares, the tiles (whose world
// position is the board's centre) and the board's effect items. The view draws nothing itself; the board
// controller fills the containers.
//
// The object template "BoardView" of the game scene's group stands the board where it belongs on the
// play screen, in the lower part under the race, drawn at the board area's scale.
#include "framework/mvc/ZView.h"
#include "presentation/board/board/BoardModel.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BoardView final : public framework::ZView<BoardModel, BoardModelData> {
public:
    static constexpr const char* TemplateName = "BoardView";

    // Adds the template to the game scene's group (once).
    static void RegisterTemplate();
    static engine::GameObject* BuildTemplate();

    void SetParts(engine::Transform* backgroundParent, engine::Transform* tilesParent,
                  engine::Transform* vfxItemParent) {
        _transformBoardTilesBackgroundParent = backgroundParent;
        _transformBoardTilesParent = tilesParent;
        _transformBoardTilesVFXItemParent = vfxItemParent;
    }
    engine::Transform* TransformBoardTilesBackgroundParent() const {
        return _transformBoardTilesBackgroundParent;
    }
    engine::Transform* TransformBoardTilesParent() const { return _transformBoardTilesParent; }
    engine::Transform* TransformBoardTilesVFXItemParent() const { return _transformBoardTilesVFXItemParent; }

protected:
    void OnShow() override {}
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    engine::Transform* _transformBoardTilesBackgroundParent = nullptr;
    engine::Transform* _transformBoardTilesParent = nullptr;
    engine::Transform* _transformBoardTilesVFXItemParent = nullptr;
};
