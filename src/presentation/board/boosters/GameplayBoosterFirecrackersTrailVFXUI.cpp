/*
 * Places and scales a firecracker's trail while its container is off, then switches it on for a
 * fixed time before destroying the object. Nothing here moves it along a path.
 */
#include "presentation/board/boosters/GameplayBoosterFirecrackersTrailVFXUI.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "managers/presentation/PresentationConfig.h"

void GameplayBoosterFirecrackersTrailVFXUI::OnShow() {
    if (_parts.goTrailVFX)
        _parts.goTrailVFX->SetActive(false);
    if (Data()) {
        transform().SetLocalScale(Data()->Scale);
        transform().SetPosition(Data()->Position);
    }
    for (engine::Renderer* renderer : {_parts.vfSoftTrail, _parts.vfxStar, _parts.vfxFlames})
        if (renderer)
            renderer->SetSortingLayerName(PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME);
}

void GameplayBoosterFirecrackersTrailVFXUI::PlayTrailVFX() {
    if (_parts.goTrailVFX)
        _parts.goTrailVFX->SetActive(true);
    // The lifetime comes from the data and not from the particles, so effects still running at
    // that moment are cut off. Without data it is 0.
    engine::Sequence::Create()
        .InsertCallback(Data() ? Data()->Duration : 0.0f,
                        [this] {
                            Hide();
                            engine::GameObject::Destroy(&gameObject());
                        })
        .SetTarget(this);
}
