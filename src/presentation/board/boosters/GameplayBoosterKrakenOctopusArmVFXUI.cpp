/*
 * Plays one octopus arm: it reaches from its start to a target, glows there for a while and is
 * then destroyed. Init has to run before PlayOctopusArmVFX, since it sets the place and angle the
 * reach starts from.
 */
#include "presentation/board/boosters/GameplayBoosterKrakenOctopusArmVFXUI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "managers/presentation/PresentationConfig.h"

void GameplayBoosterKrakenOctopusArmVFXUI::Init() {
    InitTransform();
    InitLayer();
}

void GameplayBoosterKrakenOctopusArmVFXUI::InitTransform() {
    if (!Data())
        return;
    transform().SetPosition(Data()->Position);
    transform().SetEulerAngles(Data()->Rotation);
}

void GameplayBoosterKrakenOctopusArmVFXUI::InitLayer() {
    // The arm reaches in under the tiles; only its glow lies over them.
    if (_parts.imgOctopusArm)
        _parts.imgOctopusArm->SetSortingLayerName(PresentationConfig::BOARD_TILE_BACK_SORTING_LAYER_NAME);
    if (_parts.imgGlowOctopusArm)
        _parts.imgGlowOctopusArm->SetSortingLayerName(
            PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME);
}

void GameplayBoosterKrakenOctopusArmVFXUI::PlayOctopusArmVFX() {
    GameplayBoosterOverlayKrakenOctopusArmAnimViewController* anim = _parts.octopusArmAnimViewController;
    // The wave starts even when there is no data; the reach, glow and removal need data and are
    // skipped without it.
    if (anim)
        anim->PlayWaveAnimation();
    if (!Data())
        return;
    const float move = Data()->MoveDuration;
    const float glow = Data()->GlowDuration;
    // The times follow one another: with a move of 0.4, a glow of 1.0 and a share of 0.5, the glow
    // shows at 0.4, starts to hide at 0.9 and the arm goes at 1.4. The share must stay below 1 for
    // the hiding to have time to be seen.
    engine::Sequence::Create()
        .Insert(
            0, engine::Tweens::Move(transform(), Data()->TargetPosition, move).SetEase(engine::Ease::OutQuad))
        .InsertCallback(move,
                        [anim] {
                            if (anim)
                                anim->PlayShowGlowAnimation();
                        })
        .InsertCallback(move + HideGlowShare * glow,
                        [anim] {
                            if (anim)
                                anim->PlayHideGlowAnimation();
                        })
        .InsertCallback(move + glow,
                        [this] {
                            Hide();
                            engine::GameObject::Destroy(&gameObject());
                        })
        .SetTarget(this);
}
