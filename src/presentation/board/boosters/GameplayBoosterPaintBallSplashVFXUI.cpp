/*
 * Prepares a splash out of sight, then shows it and removes it on request. OnShow places the blot
 * at zero scale, tints it and sets the drop burst from the record, so the record must be set
 * before showing. PlaySplashVFX then starts the drops and grows the blot, and PlayHideVFX fades it
 * and destroys the whole object, after which the splash cannot be used again.
 */
#include "presentation/board/boosters/GameplayBoosterPaintBallSplashVFXUI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "managers/presentation/PresentationConfig.h"
#include "services/assets/ColorProvider.h"

void GameplayBoosterPaintBallSplashVFXUI::OnShow() {
    InitContainer();
    InitTransform();
    InitVFX();
}

// The drops stay off until PlaySplashVFX, so they cannot start before InitVFX has set their colour
// and count.
void GameplayBoosterPaintBallSplashVFXUI::InitContainer() {
    if (_parts.goSplashVFX)
        _parts.goSplashVFX->SetActive(false);
}

void GameplayBoosterPaintBallSplashVFXUI::InitTransform() {
    if (Data())
        transform().SetPosition(Data()->Position);
    if (_parts.imgSplashDrop) {
        engine::Transform& blot = _parts.imgSplashDrop->transform();
        // Zero scale hides the blot until it is grown, and the random turn keeps neighbouring
        // splashes from looking alike.
        blot.SetLocalScale({0, 0, 0});
        blot.SetLocalEulerAngles({0, 0, static_cast<float>(engine::Random::Range(0, 360))});
    }
}

void GameplayBoosterPaintBallSplashVFXUI::InitVFX() {
    // Done before the record check, so the sorting layer is set even without a record.
    for (engine::Renderer* renderer : {_parts.vfxRendererSplashDrop, _parts.vfxRendererSplash})
        if (renderer)
            renderer->SetSortingLayerName(PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME);
    if (!Data())
        return;
    engine::Color paint = engine::Color::White();
    engine::Color::TryParseHex(app::ColorProvider::GetBoosterOverlayColor(Data()->BoardTileColorType), paint);
    if (_parts.vfxSplash) {
        _parts.vfxSplash->main.startColor = {paint.r, paint.g, paint.b, paint.a};
        const MinMaxComponent burst = PresentationConfig::GameplayBoosterOverlayColorHazeSplashBurstConfig;
        auto& bursts = _parts.vfxSplash->emission.bursts;
        // The burst is written into the first entry, so an empty list needs one added before
        // front() is valid.
        if (bursts.empty())
            bursts.emplace_back();
        // The count scales with SplashPower and the cast drops the fraction: a product of 7.5
        // becomes 7.
        bursts.front().minCount = static_cast<int>(burst.Min * Data()->SplashPower);
        bursts.front().maxCount = static_cast<int>(burst.Max * Data()->SplashPower);
    }
    // Keeps the sprite's own alpha, so tinting does not alter its opacity.
    if (_parts.imgSplashDrop)
        _parts.imgSplashDrop->SetColor(paint.WithAlpha(_parts.imgSplashDrop->color().a));
}

void GameplayBoosterPaintBallSplashVFXUI::PlaySplashVFX() {
    if (_parts.goSplashVFX)
        _parts.goSplashVFX->SetActive(true);
    if (!Data() || !_parts.imgSplashDrop)
        return;
    // Growth takes half of SplashDuration: 0.4 seconds gives a growth of 0.2.
    engine::Tweens::Scale(_parts.imgSplashDrop->transform(), BlotScale, 0.5f * Data()->SplashDuration)
        .SetEase(engine::Ease::OutQuart);
}

void GameplayBoosterPaintBallSplashVFXUI::PlayHideVFX() {
    auto gone = [this] {
        Hide();
        engine::GameObject::Destroy(&gameObject());
    };
    // With no blot to fade, the object still waits out the fade time before going, or goes at once
    // when there is no record to give one.
    if (!Data() || !_parts.imgSplashDrop) {
        engine::Sequence::Create()
            .InsertCallback(Data() ? Data()->SplashFadeDuration : 0.0f, gone)
            .SetTarget(this);
        return;
    }
    engine::Tweens::Fade(*_parts.imgSplashDrop, 0.0f, Data()->SplashFadeDuration)
        .SetEase(engine::Ease::InSine)
        .OnComplete(gone);
}
