/*
 * Builds the object tree of the scene's pools: one root, a child object per pool, and the
 * container component on the root that holds pointers to them. Each pool gets a copy function,
 * which it calls to make its items, and a starting count. Build only wires things together; the
 * container's Init must run afterwards before Instance or the lookups by colour give anything.
 */
#include "presentation/board/pools/GameScenePools.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "services/assets/MainKey.h"

namespace {

// Makes a pool on an object of its own under the parent. The count is a starting size and not a
// limit, because shouldExpand is set.
template <class TItem>
GamePoolBehaviour<TItem>* MakePool(engine::Transform* parent, const std::string& name, int count,
                                   std::function<engine::GameObject*()> copy) {
    auto data = std::make_shared<framework::ObjectPoolData>();
    data->objectToPool = std::move(copy);
    data->amountToPool = count;
    data->shouldExpand = true;
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    return object->AddComponent<GamePoolBehaviour<TItem>>(std::move(data));
}

// Prefers the template found in the game's assets and builds the tile in code when there is none.
engine::GameObject* TileViewCopy() {
    engine::ObjectTemplatePtr found =
        engine::ObjectTemplates::Find(app::MainKey::Game, presentation::BoardTileView::TemplateName);
    return found ? found->Instantiate() : presentation::BoardTileView::BuildTemplate(nullptr);
}

}  // namespace

GamePoolContainer* GameScenePools::Build(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("GamePoolContainer", parent);
    GamePoolContainer::Pools pools;
    engine::Transform* at = &root->transform();
    pools.boardTilePool = MakePool<presentation::BoardTileView>(at, "BoardTilePool", kBoardTiles,
                                                                [] { return TileViewCopy(); });
    pools.matchVFXPool = MakePool<BoardTileMatchVFXUI>(at, "MatchVFXPool", kMatchVFX,
                                                       [] { return BoardTileMatchVFXUI::BuildTemplate(); });
    // Slot i must hold the pools of kColors[i], because the container's InitPools pairs the two by
    // index. The lambdas capture the colour by value, as a pool that grows calls its copy function
    // long after this loop has ended.
    for (std::size_t i = 0; i < GamePoolContainer::kColors.size(); ++i) {
        const BoardTileColorType color = GamePoolContainer::kColors[i];
        const std::string suffix = std::to_string(static_cast<int>(color));
        pools.trailVFXPools[i] =
            MakePool<BoardTileTrailVFXUI>(at, "TrailVFXPool" + suffix, kTrailsPerColor,
                                          [color] { return BoardTileTrailVFXUI::BuildTemplate(color); });
        pools.defaultBlastVFXPools[i] =
            MakePool<BoardTileBlastVFXUI>(at, "DefaultTileBlastVFXPool" + suffix, kBlastsPerColor,
                                          [color] { return BoardTileBlastVFXUI::BuildTemplate(color); });
        pools.boosterTileBlastVFXPools[i] =
            MakePool<BoosterTileBlastVFXUI>(at, "BoosterTileBlastVFXPool" + suffix, kBoosterBlastsPerColor,
                                            [color] { return BoosterTileBlastVFXUI::BuildTemplate(color); });
    }
    return root->AddComponent<GamePoolContainer>(pools);
}
