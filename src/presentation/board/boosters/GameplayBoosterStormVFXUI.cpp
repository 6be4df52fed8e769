#include "presentation/board/boosters/GameplayBoosterStormVFXUI.h"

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
    for (const Whirl& whirl : _parts.whirls)
        if (whirl.transform && whirl.turn != 0)
            engine::Tweens::LocalRotate(*whirl.transform, {0, 0, whirl.turn > 0 ? -360.0f : 360.0f},
                                        whirl.turn > 0 ? whirl.turn : -whirl.turn,
                                        engine::RotateMode::FullTurns)
                .SetRelative()
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Restart);
    framework::ZMono::Call(
        [this] {
            Hide();
            engine::GameObject::Destroy(&gameObject());
        },
        Data() ? Data()->Duration : 0.0f, Lifetime());
}
