/*
 * Places the water effect and leaves its container off when shown, then on play switches it on and
 * schedules its own removal. The glow, splash and floor bubble renderers are put on the overlay
 * layer but have no say in how long the effect lives.
 */
#include "presentation/board/boosters/GameplayBoosterDuckSlideVFXUI.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "managers/presentation/PresentationConfig.h"

void GameplayBoosterDuckSlideVFXUI::OnShow() {
    if (_parts.goDuckHideVFX)
        _parts.goDuckHideVFX->SetActive(false);
    if (Data())
        transform().SetPosition(Data()->Position);
    std::vector<engine::Renderer*> renderers{_parts.vfxRendererGlow, _parts.vfxRendererBubblesLandBurst,
                                             _parts.vfxRendererSplashWater, _parts.vfxRendererSurfaceWater};
    // Pointers to the lists are looped over, so the lists themselves are not copied; a new
    // renderer list has to be added here to reach the overlay layer.
    for (const auto* list : {&_parts.vfxRendererBubblesFlyList, &_parts.vfxRendererBubblesFloorList,
                             &_parts.vfxRendererSplashList})
        renderers.insert(renderers.end(), list->begin(), list->end());
    for (engine::Renderer* renderer : renderers)
        if (renderer)
            renderer->SetSortingLayerName(PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME);
}

float GameplayBoosterDuckSlideVFXUI::TotalDuration() const {
    // Emission time, start delay and lifetime add up to the end of the last bubble: 1.0 + 0.2 +
    // 0.5 gives 1.7. Without the system the result is 0.
    const engine::ParticleSystem* bubbles = _parts.vfxBubblesFly;
    return bubbles ? bubbles->main.duration + bubbles->main.startDelay.constant() +
                         bubbles->main.startLifetime.constant()
                   : 0.0f;
}

void GameplayBoosterDuckSlideVFXUI::PlaySlideVFX() {
    if (_parts.goDuckHideVFX)
        _parts.goDuckHideVFX->SetActive(true);
    engine::Sequence::Create()
        .InsertCallback(TotalDuration(),
                        [this] {
                            Hide();
                            engine::GameObject::Destroy(&gameObject());
                        })
        .SetTarget(this);
}
