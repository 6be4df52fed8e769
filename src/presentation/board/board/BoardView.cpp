/*
 * Builds the object tree a board is made from, a placed and scaled root with three empty
 * containers, and registers that builder as a template. SetParts hands the containers' transforms
 * to the view, whose getters return null until then.
 */
#include "presentation/board/board/BoardView.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "presentation/board/BoardLayout.h"
#include "services/assets/MainKey.h"

namespace {

constexpr const char* kBackgroundParentName = "BoardTilesBackgroundParent";
constexpr const char* kTilesParentName = "BoardTilesParent";
constexpr const char* kVFXItemParentName = "BoardTilesVFXItemParent";

}  // namespace

engine::GameObject* BoardView::BuildTemplate() {
    engine::GameObject* root = engine::GameObject::Create(TemplateName);
    root->transform().SetPosition(BoardLayout::kBoardAreaPosition);
    // The containers inherit this scale, so local positions and sizes below them are in unscaled
    // board units.
    root->transform().SetLocalScale({BoardLayout::kBoardAreaScale, BoardLayout::kBoardAreaScale, 1});
    // All three share the board's centre, so squares, tiles and effects line up cell for cell.
    engine::GameObject* background = engine::GameObject::Create(kBackgroundParentName, &root->transform());
    engine::GameObject* tiles = engine::GameObject::Create(kTilesParentName, &root->transform());
    engine::GameObject* effects = engine::GameObject::Create(kVFXItemParentName, &root->transform());
    root->AddComponent<BoardView>()->SetParts(&background->transform(), &tiles->transform(),
                                              &effects->transform());
    return root;
}

void BoardView::RegisterTemplate() {
    // The first registration under this name stays; later calls return without touching it.
    if (engine::ObjectTemplates::Find(app::MainKey::Game, TemplateName))
        return;
    engine::ObjectTemplates::Register(app::MainKey::Game, TemplateName, [] { return BuildTemplate(); });
}
