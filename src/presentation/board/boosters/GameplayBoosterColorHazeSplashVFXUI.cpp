/*
 * Grows a paint blot alongside a particle splash, holds it, fades it and destroys the object.
 * OnShow sets colour, size, rotation and burst counts while the root is off, so PlaySplashVFX only
 * has to switch the root on and run the tweens. Both need Data: without it there is no colouring
 * and no timer.
 */
#include "presentation/board/boosters/GameplayBoosterColorHazeSplashVFXUI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/board/boosters/BoosterOverlayServices.h"
#include "services/assets/ColorProvider.h"

void GameplayBoosterColorHazeSplashVFXUI::OnShow() {
    if (_parts.goColorHazeSplashVFX)
        _parts.goColorHazeSplashVFX->SetActive(false);
    if (!Data())
        return;
    transform().SetPosition(Data()->Position);
    if (_parts.imgSplashDrop) {
        engine::Transform& blot = _parts.imgSplashDrop->transform();
        // Zero scale is the start that the growth tween in PlaySplashVFX needs; the random turn
        // keeps repeated blots from looking alike.
        blot.SetLocalScale({0, 0, 0});
        blot.SetLocalEulerAngles({0, 0, static_cast<float>(engine::Random::Range(0, 360))});
    }
    for (engine::Renderer* renderer : {_parts.vfxRendererSplashDrop, _parts.vfxRendererSplash})
        if (renderer)
            renderer->SetSortingLayerName(PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME);
    engine::Color paint = engine::Color::White();
    engine::Color::TryParseHex(app::ColorProvider::GetBoosterOverlayColor(Data()->BoardTileColorType), paint);
    if (_parts.vfxSplash) {
        _parts.vfxSplash->main.startColor = {paint.r, paint.g, paint.b, paint.a};
        const MinMaxComponent burst = PresentationConfig::GameplayBoosterOverlayColorHazeSplashBurstConfig;
        engine::ParticleSystem::Burst first;
        // An existing first burst is copied so that its other settings survive and only the counts
        // change. The cast drops the fraction: a count of 10 at power 0.75 gives 7.
        if (!_parts.vfxSplash->emission.bursts.empty())
            first = _parts.vfxSplash->emission.bursts.front();
        first.minCount = static_cast<int>(burst.Min * Data()->SplashPower);
        first.maxCount = static_cast<int>(burst.Max * Data()->SplashPower);
        if (_parts.vfxSplash->emission.bursts.empty())
            _parts.vfxSplash->emission.bursts.push_back(first);
        else
            _parts.vfxSplash->emission.bursts.front() = first;
    }
    if (_parts.imgSplashDrop)
        _parts.imgSplashDrop->SetColor(paint.WithAlpha(_parts.imgSplashDrop->color().a));
}

void GameplayBoosterColorHazeSplashVFXUI::PlaySplashVFX() {
    if (_parts.goColorHazeSplashVFX)
        _parts.goColorHazeSplashVFX->SetActive(true);
    if (!Data())
        return;
    // With SplashDuration 0.6 and a fade of 0.4, the blot is full size at 0.3, holds until 0.6 and
    // is gone at 1.0, when OnComplete removes the object.
    const float grow = 0.5f * Data()->SplashDuration;
    engine::Sequence sequence = engine::Sequence::Create();
    if (_parts.imgSplashDrop) {
        sequence.Insert(
            0, engine::Tweens::Scale(_parts.imgSplashDrop->transform(), BlotScale, grow)
                   .SetEase(engine::Ease::OutQuart)
                   .OnComplete([] { BoosterOverlayServices::Haptic(app::HapticPreset::LightImpact); }));
        sequence.Insert(Data()->SplashDuration,
                        engine::Tweens::Fade(*_parts.imgSplashDrop, 0.0f, Data()->SplashFadeDuration)
                            .SetEase(engine::Ease::InQuart));
    } else {
        // Keeps the same total length without a blot, so the particles still get their time before
        // Destroy.
        sequence.InsertCallback(Data()->SplashDuration + Data()->SplashFadeDuration, [] {});
    }
    sequence.OnComplete([this] {
        Hide();
        engine::GameObject::Destroy(&gameObject());
    });
    sequence.SetTarget(this);
}
