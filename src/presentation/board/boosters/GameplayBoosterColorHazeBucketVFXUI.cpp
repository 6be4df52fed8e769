/*
 * Draws a paint bucket in one of two looks and fades it out. OnShow colours and places it while
 * its root is off, OnRefresh picks the look from IsBucketDown, and PlayBucketVFX reveals it and
 * starts the countdown to Destroy. A change to the flag shows only after the next refresh.
 */
#include "presentation/board/boosters/GameplayBoosterColorHazeBucketVFXUI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "managers/presentation/PresentationConfig.h"
#include "services/assets/ColorProvider.h"

namespace {
// Takes only red, green and blue from the paint; the image keeps its own alpha, so a translucent
// sprite stays translucent.
void Tint(engine::SpriteRenderer* image, engine::Color color) {
    if (image)
        image->SetColor(color.WithAlpha(image->color().a));
}
}  // namespace

void GameplayBoosterColorHazeBucketVFXUI::OnShow() {
    if (_parts.goColorHazeBucketVFX)
        _parts.goColorHazeBucketVFX->SetActive(false);
    if (!Data())
        return;
    transform().SetPosition(Data()->Position);
    engine::Color paint = engine::Color::White();
    engine::Color::TryParseHex(app::ColorProvider::GetBoosterOverlayColor(Data()->BoardTileColorType), paint);
    Tint(_parts.imgBucketTitle, paint);
    Tint(_parts.imgBucketSplash, paint);
    for (engine::SpriteRenderer* image :
         {_parts.imgBucketTitle, _parts.imgBucketBody, _parts.imgBucketSplash, _parts.imgBucketDown})
        if (image)
            image->SetSortingLayerName(PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME);
}

void GameplayBoosterColorHazeBucketVFXUI::OnRefresh() {
    if (!Data())
        return;
    const bool down = Data()->IsBucketDown;
    if (_parts.goColorHazeBucketDown)
        _parts.goColorHazeBucketDown->SetActive(down);
    if (_parts.goColorHazeBucketDefault)
        _parts.goColorHazeBucketDefault->SetActive(!down);
}

void GameplayBoosterColorHazeBucketVFXUI::PlayBucketVFX() {
    if (_parts.goColorHazeBucketVFX)
        _parts.goColorHazeBucketVFX->SetActive(true);
    if (!Data())
        return;
    engine::Sequence sequence = engine::Sequence::Create();
    // The empty callback keeps the timing when there is no image to fade: with Duration 0.8 and a
    // fade of 0.3, OnComplete comes at 1.1 either way.
    if (_parts.imgBucketDown)
        sequence.Insert(Data()->Duration,
                        engine::Tweens::Fade(*_parts.imgBucketDown, 0.0f, Data()->SplashFadeDuration));
    else
        sequence.InsertCallback(Data()->Duration + Data()->SplashFadeDuration, [] {});
    sequence.OnComplete([this] {
        Hide();
        engine::GameObject::Destroy(&gameObject());
    });
    sequence.SetTarget(this);
}
