/*
 * Tints and places a ball while its effect object is off, then switches it on and destroys the
 * whole ball after its flight time. The record must be set before showing, since OnShow takes the
 * position and colour from it. Movement between the two calls is left to the owner.
 */
#include "presentation/board/boosters/GameplayBoosterPaintBallTrailVFXUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/ZMono.h"
#include "managers/presentation/PresentationConfig.h"
#include "services/assets/ColorProvider.h"

void GameplayBoosterPaintBallTrailVFXUI::OnShow() {
    if (_parts.goPaintBallTrailVFX)
        _parts.goPaintBallTrailVFX->SetActive(false);
    if (Data())
        transform().SetPosition(Data()->Position);
    if (_parts.vfxRendererTrail)
        _parts.vfxRendererTrail->SetSortingLayerName(PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME);
    if (!Data())
        return;
    engine::Color paint = engine::Color::White();
    engine::Color::TryParseHex(app::ColorProvider::GetBoosterOverlayColor(Data()->BoardTileColorType), paint);
    if (_parts.vfxTrail)
        _parts.vfxTrail->main.startColor = {paint.r, paint.g, paint.b, paint.a};
    if (_parts.imgBall)
        _parts.imgBall->SetColor(paint.WithAlpha(_parts.imgBall->color().a));
    if (_parts.streak) {
        // The streak runs from nearly opaque paint, alpha 0.9, to the same colour fully clear.
        _parts.streak->colorGradient =
            engine::Gradient::Between(paint.WithAlpha(0.9f), paint.WithAlpha(0.0f));
        _parts.streak->SetSortingLayerName(PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME);
    }
}

void GameplayBoosterPaintBallTrailVFXUI::PlayTrailVFX() {
    // Drops points gathered while the ball was being placed, which would otherwise draw a line
    // from its earlier position.
    if (_parts.streak)
        _parts.streak->Clear();
    if (_parts.goPaintBallTrailVFX)
        _parts.goPaintBallTrailVFX->SetActive(true);
    // The call is tied to this component's Lifetime() because it captures this. Without a record
    // the delay is 0.
    framework::ZMono::Call(
        [this] {
            Hide();
            engine::GameObject::Destroy(&gameObject());
        },
        Data() ? Data()->Duration : 0.0f, Lifetime());
}
