/*
 * Shows a copy of a tile's picture and flies it to a target point, after which the object destroys
 * itself. OnShow places and dresses the object from its data but leaves both visuals off, so it
 * has to run before PlayStormTileVFX, which switches them on and starts the flight.
 */
#include "presentation/board/boosters/GameplayBoosterStormTileVFXUI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "managers/presentation/PresentationConfig.h"

void GameplayBoosterStormTileVFXUI::OnShow() {
    if (_parts.imgBoardTile)
        _parts.imgBoardTile->gameObject().SetActive(false);
    if (_parts.goStormTileVFX)
        _parts.goStormTileVFX->SetActive(false);
    if (!Data())
        return;
    transform().SetPosition(Data()->Position);
    if (_parts.imgBoardTile) {
        _parts.imgBoardTile->SetSprite(Data()->BoardTileImage);
        _parts.imgBoardTile->transform().SetLocalScale(Data()->TileScale);
        _parts.imgBoardTile->SetSortingLayerName(PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME);
    }
}

void GameplayBoosterStormTileVFXUI::PlayStormTileVFX() {
    if (_parts.imgBoardTile)
        _parts.imgBoardTile->gameObject().SetActive(true);
    if (_parts.goStormTileVFX)
        _parts.goStormTileVFX->SetActive(true);
    if (!Data())
        return;
    // With Delay 0.2 and Duration 0.5 the copy stands still until 0.2 s and arrives at 0.7 s.
    engine::Sequence::Create()
        .Insert(Data()->Delay, engine::Tweens::Move(transform(), Data()->TargetPosition, Data()->Duration)
                                   .SetEase(engine::Ease::InQuad))
        .OnComplete([this] {
            // Hide goes first because it still needs the object that Destroy then ends.
            Hide();
            engine::GameObject::Destroy(&gameObject());
        })
        .SetTarget(this);
}
