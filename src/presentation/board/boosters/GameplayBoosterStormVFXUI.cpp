/*
 * Places a storm on the overlay layer, then plays it by cycling sprite frames and removes it after
 * a set time. OnShow keeps the storm container off, and PlayStormVFX turns it on, starts one
 * endless frame loop per usable whirl and books the removal.
 */
#include "presentation/board/boosters/GameplayBoosterStormVFXUI.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/ZMono.h"
#include "managers/presentation/PresentationConfig.h"

void GameplayBoosterStormVFXUI::OnShow() {
    if (_parts.goStormVFX)
        _parts.goStormVFX->SetActive(false);
    if (Data())
        transform().SetPosition(Data()->Position);
    for (engine::Renderer* renderer :
         {_parts.vfxRendererSmoke, _parts.vfxRendererStorm, _parts.vfxRendererWaves})
        if (renderer)
            renderer->SetSortingLayerName(PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME);
}

void GameplayBoosterStormVFXUI::PlayStormVFX() {
    if (_parts.goStormVFX)
        _parts.goStormVFX->SetActive(true);
    for (const Whirl& whirl : _parts.whirls) {
        // An empty frame list has to be skipped, since frames.size() - 1 below would wrap round to
        // a huge index.
        if (!whirl.renderer || whirl.frames.empty() || whirl.period <= 0)
            continue;
        engine::SpriteRenderer* renderer = whirl.renderer;
        std::vector<std::shared_ptr<engine::Sprite>> frames = whirl.frames;
        const float count = static_cast<float>(frames.size());
        engine::Tweens::Value(0.0f, count, whirl.period,
                              [renderer, frames](float at) {
                                  // The cast rounds down, so with 8 frames a value of 7.9 shows
                                  // frame 7; min keeps the end value 8.0 on frame 7 too.
                                  const auto i = std::min(frames.size() - 1, static_cast<std::size_t>(at));
                                  renderer->SetSprite(frames[i]);
                              })
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart)
            .SetTarget(renderer);
    }
    framework::ZMono::Call(
        [this] {
            Hide();
            engine::GameObject::Destroy(&gameObject());
        },
        Data() ? Data()->Duration : 0.0f, Lifetime());
}
