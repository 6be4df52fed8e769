/*
 * Keeps the landing effect switched off at its position until it is played, then switches its
 * container on and destroys the whole object after a computed time. That time comes from two
 * particle systems; the other parts affect only what is drawn.
 */
#include "presentation/board/boosters/GameplayBoosterDuckHideVFXUI.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "managers/presentation/PresentationConfig.h"

namespace {
// Adds the lifetime because a particle emitted at the very end of the emission still has to live
// out its time: 0.5 emission, 0.1 delay and 0.4 lifetime give 1.0. A missing system counts as 0.
float Span(const engine::ParticleSystem* system) {
    return system ? system->main.duration + system->main.startDelay.constant() +
                        system->main.startLifetime.constant()
                  : 0.0f;
}
}  // namespace

void GameplayBoosterDuckHideVFXUI::OnShow() {
    if (_parts.goDuckHideVFX)
        _parts.goDuckHideVFX->SetActive(false);
    if (Data())
        transform().SetPosition(Data()->Position);
    std::vector<engine::Renderer*> renderers{_parts.vfxRendererGlow, _parts.vfxRendererSpark,
                                             _parts.vfxRendererBubbles, _parts.vfxRendererSmoke};
    renderers.insert(renderers.end(), _parts.vfxRendererBubblesPopList.begin(),
                     _parts.vfxRendererBubblesPopList.end());
    renderers.insert(renderers.end(), _parts.vfxRendererPopList.begin(), _parts.vfxRendererPopList.end());
    for (engine::Renderer* renderer : renderers)
        if (renderer)
            renderer->SetSortingLayerName(PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME);
}

float GameplayBoosterDuckHideVFXUI::TotalDuration() const {
    return Span(_parts.vfxBubblesPop) + Span(_parts.vfxPop);
}

void GameplayBoosterDuckHideVFXUI::PlayHideVFX() {
    if (_parts.goDuckHideVFX)
        _parts.goDuckHideVFX->SetActive(true);
    // With both systems missing the total is 0, so the cleanup is due as soon as the sequence
    // runs.
    engine::Sequence::Create()
        .InsertCallback(TotalDuration(),
                        [this] {
                            Hide();
                            engine::GameObject::Destroy(&gameObject());
                        })
        .SetTarget(this);
}
