/*
 * Swaps a TNT picture for a white flash and an explosion, then destroys the object once the
 * particles have had their time. OnShow sets the starting look and gathers the particle modules
 * whose timings RemovalDelay later adds up, so it must come before PlayTNTVFX. The flash sequence
 * and the removal call are timed separately, both from the moment of play.
 */
#include "presentation/board/boosters/GameplayBoosterTNTVFXUI.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/ZMono.h"
#include "managers/presentation/PresentationConfig.h"

void GameplayBoosterTNTVFXUI::OnShow() {
    InitContainer();
    InitTransform();
    InitVFX();
    InitImages();
}

void GameplayBoosterTNTVFXUI::InitContainer() {
    if (_parts.goTNTVFX)
        _parts.goTNTVFX->SetActive(false);
}

void GameplayBoosterTNTVFXUI::InitTransform() {
    if (Data())
        transform().SetPosition(Data()->Position);
}

void GameplayBoosterTNTVFXUI::InitVFX() {
    // Cleared first so that a second show doesn't list the same modules twice. The entries point
    // into the particle systems in _parts and own nothing.
    _vfxMainModuleList.clear();
    for (engine::ParticleSystem* system : _parts.vfxParticleList)
        if (system)
            _vfxMainModuleList.push_back(&system->main);
    for (engine::Renderer* renderer : _parts.vfxRendererList)
        if (renderer)
            renderer->SetSortingLayerName(PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME);
}

void GameplayBoosterTNTVFXUI::InitImages() {
    if (_parts.imgTnt)
        _parts.imgTnt->gameObject().SetActive(true);
    if (_parts.imgTntWhite) {
        _parts.imgTntWhite->gameObject().SetActive(false);
        // The flash fades to 0 when played, so each show must bring its alpha back to 1.
        _parts.imgTntWhite->SetAlpha(1);
    }
}

float GameplayBoosterTNTVFXUI::GetVFXTotalDuration() const {
    float total = 0;
    // A system with duration 1, start delay 0.2 and lifetime 0.5 counts 1.7 s; next to one of 1.2
    // s the result is 1.7. An empty list gives 0.
    for (const engine::ParticleSystem::MainModule* main : _vfxMainModuleList)
        total =
            std::max(total, main->duration + main->startDelay.constant() + main->startLifetime.constant());
    return total;
}

float GameplayBoosterTNTVFXUI::RemovalDelay() const {
    return (Data() ? Data()->Delay : 0.0f) + GetVFXTotalDuration();
}

engine::Sequence GameplayBoosterTNTVFXUI::PlayTNTVFX() {
    const float delay = Data() ? Data()->Delay : 0.0f;
    const float duration = Data() ? Data()->Duration : 0.0f;
    engine::Sequence sequence = engine::Sequence::Create();
    // Both branches make the sequence half of Duration long: with Duration 0.6 the fade ends at
    // 0.3 s, and without a flash image the empty callback sits at that same 0.3 s.
    if (_parts.imgTntWhite)
        sequence.Insert(
            0,
            engine::Tweens::Fade(*_parts.imgTntWhite, 0.0f, 0.5f * duration).SetEase(engine::Ease::InExpo));
    else
        sequence.InsertCallback(0.5f * duration, [] {});
    sequence.SetDelay(delay)
        .OnStart([this] {
            if (_parts.goTNTVFX)
                _parts.goTNTVFX->SetActive(true);
            if (_parts.imgTnt)
                _parts.imgTnt->gameObject().SetActive(false);
            if (_parts.imgTntWhite)
                _parts.imgTntWhite->gameObject().SetActive(true);
        })
        .SetTarget(this);
    // Counted from the explosion's start, not from the throw's: an explosion shorter than the throw
    // would otherwise be removed before it went off.
    framework::ZMono::Call(
        [this] {
            Hide();
            engine::GameObject::Destroy(&gameObject());
        },
        RemovalDelay(), Lifetime());
    return sequence;
}
