/*
 * Shows and plays a landing explosion whose lifetime is taken from its own particle systems.
 * OnShow fills the module list that GetVFXTotalDuration reads, so playing before showing would
 * give a duration of 0.
 */
#include "presentation/board/boosters/GameplayBoosterFirecrackersExplosionVFXUI.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "managers/presentation/PresentationConfig.h"

void GameplayBoosterFirecrackersExplosionVFXUI::OnShow() {
    if (_parts.goExplosionVFX)
        _parts.goExplosionVFX->SetActive(false);
    if (Data())
        transform().SetPosition(Data()->Position);
    // Rebuilt on each show, so no entries from an earlier one remain; null systems are skipped and
    // the stored pointers need no check later.
    _vfxMainModuleList.clear();
    for (engine::ParticleSystem* system : _parts.systems)
        if (system)
            _vfxMainModuleList.push_back(&system->main);
    for (engine::Renderer* renderer : _parts.renderers)
        if (renderer)
            renderer->SetSortingLayerName(PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME);
}

float GameplayBoosterFirecrackersExplosionVFXUI::GetVFXTotalDuration() const {
    float total = 0;
    // The longest effect decides: 0.5 + 0 + 0.3 = 0.8 against 0.2 + 0.1 + 1.0 = 1.3 gives 1.3.
    for (const engine::ParticleSystem::MainModule* main : _vfxMainModuleList)
        total =
            std::max(total, main->duration + main->startDelay.constant() + main->startLifetime.constant());
    return total;
}

void GameplayBoosterFirecrackersExplosionVFXUI::PlayExplosionVFX() {
    if (_parts.goExplosionVFX)
        _parts.goExplosionVFX->SetActive(true);
    engine::Sequence::Create()
        .InsertCallback(GetVFXTotalDuration(),
                        [this] {
                            Hide();
                            engine::GameObject::Destroy(&gameObject());
                        })
        .SetTarget(this);
}
