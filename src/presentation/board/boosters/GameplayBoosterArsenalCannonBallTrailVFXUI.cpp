/*
 * Shows a cannonball with its smoke and removes it by timer. OnShow leaves ball and trail switched
 * off and lifts the smoke onto the overlay sorting layer. PlayTrailVFX has to come after it, since
 * it switches both on and starts the timer that ends in Destroy. Parts may be null, so each is
 * checked before use.
 */
#include "presentation/board/boosters/GameplayBoosterArsenalCannonBallTrailVFXUI.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "managers/presentation/PresentationConfig.h"

void GameplayBoosterArsenalCannonBallTrailVFXUI::OnShow() {
    if (_parts.goCannonBall)
        _parts.goCannonBall->SetActive(false);
    if (_parts.goTrailVFX)
        _parts.goTrailVFX->SetActive(false);
    if (Data())
        transform().SetPosition(Data()->Position);
    for (engine::Renderer* renderer : {_parts.vfxRendererSmokeTrail, _parts.vfxRendererSmokePuff})
        if (renderer)
            renderer->SetSortingLayerName(PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME);
}

void GameplayBoosterArsenalCannonBallTrailVFXUI::PlayTrailVFX() {
    if (_parts.goCannonBall)
        _parts.goCannonBall->SetActive(true);
    if (_parts.goTrailVFX)
        _parts.goTrailVFX->SetActive(true);
    const float duration = Data() ? Data()->Duration : 0.0f;
    // The smoke behind the ball outlives the ball by one smoke lifetime.
    const float smoke = _parts.vfxSmokeTrail ? _parts.vfxSmokeTrail->main.startLifetime.constant() : 0.0f;
    engine::GameObject* ball = _parts.goCannonBall;
    // Both callbacks are timed from the start: with a flight of 0.6 s and a smoke lifetime of 0.4
    // s, the ball vanishes and the trail is stopped at 0.6, and the object goes at 1.0.
    engine::Sequence::Create()
        .InsertCallback(duration,
                        [this, ball] {
                            if (ball)
                                ball->SetActive(false);
                            if (_parts.vfxSmokeTrail)
                                _parts.vfxSmokeTrail->Stop(true, false);
                        })
        .InsertCallback(duration + smoke,
                        [this] {
                            Hide();
                            engine::GameObject::Destroy(&gameObject());
                        })
        .SetTarget(this);
}
