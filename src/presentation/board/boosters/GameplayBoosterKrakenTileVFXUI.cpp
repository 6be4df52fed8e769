/*
 * Prepares a copy of a tile's picture while hidden, then reveals it, squeezes it and destroys its
 * own object. Showing the view places it and fills in sprite, size and sorting layer from the
 * data; PlayKrakenTileVFX then runs one sequence that holds both the squeezes and the end. The
 * view must therefore be shown with its data before it is played, and it serves for a single play.
 */
#include "presentation/board/boosters/GameplayBoosterKrakenTileVFXUI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "managers/presentation/PresentationConfig.h"

namespace {
// The squeezes, each a quarter of the scale duration: the scale reached and its curve.
struct Squeeze {
    float scale;
    engine::Ease ease;
};
constexpr Squeeze kSqueezes[] = {{1.0f, engine::Ease::InSine},
                                 {0.825f, engine::Ease::OutSine},
                                 {0.925f, engine::Ease::InSine},
                                 {0.825f, engine::Ease::OutSine}};
}  // namespace

void GameplayBoosterKrakenTileVFXUI::OnShow() {
    InitContainer();
    InitTransform();
    InitImages();
    InitVFX();
}

void GameplayBoosterKrakenTileVFXUI::InitContainer() {
    if (_parts.imgBoardTile)
        _parts.imgBoardTile->gameObject().SetActive(false);
    if (_parts.goTileVFX)
        _parts.goTileVFX->SetActive(false);
}

void GameplayBoosterKrakenTileVFXUI::InitTransform() {
    if (Data())
        transform().SetPosition(Data()->Position);
}

void GameplayBoosterKrakenTileVFXUI::InitImages() {
    if (!_parts.imgBoardTile || !Data())
        return;
    _parts.imgBoardTile->SetSprite(Data()->BoardTileImage);
    // The tile's size goes on the picture's own transform, while the squeezes later tween the
    // view's transform.
    _parts.imgBoardTile->transform().SetLocalScale(Data()->TileScale);
}

void GameplayBoosterKrakenTileVFXUI::InitVFX() {
    _vfxMainModuleList.clear();
    if (_parts.imgBoardTile)
        _parts.imgBoardTile->SetSortingLayerName(PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME);
}

void GameplayBoosterKrakenTileVFXUI::PlayKrakenTileVFX() {
    if (_parts.imgBoardTile)
        _parts.imgBoardTile->gameObject().SetActive(true);
    if (_parts.goTileVFX)
        _parts.goTileVFX->SetActive(true);
    if (!Data())
        return;
    const float D = Data()->Delay;
    // With Delay 0.2 and ScaleDuration 0.4 a step is 0.1 s, so the squeezes start at 0.2, 0.3, 0.4
    // and 0.5 s.
    const float step = Data()->ScaleDuration / 4;
    engine::Sequence sequence = engine::Sequence::Create();
    for (int i = 0; i < 4; ++i)
        sequence.Insert(
            D + static_cast<float>(i) * step,
            engine::Tweens::Scale(transform(), kSqueezes[i].scale, step).SetEase(kSqueezes[i].ease));
    // Counted from the start of the play, so Delay is part of TotalDuration.
    sequence.InsertCallback(Data()->TotalDuration, [this] {
        Hide();
        engine::GameObject::Destroy(&gameObject());
    });
    sequence.SetTarget(this);
}
