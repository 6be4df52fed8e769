/*
 * Prepares a switched-off bundle of rockets and builds the sequence that launches it. Showing
 * collects the particle modules that PlayRocketVFX later needs for its cleanup time, so show has
 * to come first; with an empty list that time would be 0. The launch sequence goes back to the
 * caller, and its completion starts a second sequence that removes the object.
 */
#include "presentation/board/boosters/GameplayBoosterFantasyFourRocketVFXUI.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "managers/presentation/PresentationConfig.h"

void GameplayBoosterFantasyFourRocketVFXUI::OnShow() {
    InitContainer();
    InitTransform();
    InitVFX();
}

void GameplayBoosterFantasyFourRocketVFXUI::InitContainer() {
    if (_parts.goFantasyFourRocketVFX)
        _parts.goFantasyFourRocketVFX->SetActive(false);
    for (engine::GameObject* part : _parts.goRocketPartVFXList)
        if (part)
            part->SetActive(false);
}

void GameplayBoosterFantasyFourRocketVFXUI::InitTransform() {
    if (Data())
        transform().SetPosition(Data()->Position);
}

void GameplayBoosterFantasyFourRocketVFXUI::InitVFX() {
    // Cleared first so that showing again does not pile up duplicates. The list holds pointers
    // into the particle systems, which must outlive it.
    _vfxMainModuleList.clear();
    for (engine::ParticleSystem* system : {_parts.vfxFlames, _parts.vfxSmoke})
        if (system)
            _vfxMainModuleList.push_back(&system->main);
    for (const auto* list : {&_parts.vfxRendererFlamesList, &_parts.vfxRendererSmokeList})
        for (engine::Renderer* renderer : *list)
            if (renderer)
                renderer->SetSortingLayerName(PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME);
}

float GameplayBoosterFantasyFourRocketVFXUI::GetVFXTotalDuration() const {
    float total = 0;
    // Emission time is left out here: a delay of 0.1 with a lifetime of 0.6 counts as 0.7, and the
    // longer of the two systems wins.
    for (const engine::ParticleSystem::MainModule* main : _vfxMainModuleList)
        total = std::max(total, main->startDelay.constant() + main->startLifetime.constant());
    return total;
}

engine::Sequence GameplayBoosterFantasyFourRocketVFXUI::PlayRocketVFX() {
    using engine::Ease;
    using engine::Tweens;
    if (_parts.goFantasyFourRocketVFX)
        _parts.goFantasyFourRocketVFX->SetActive(true);
    const float D = Data() ? Data()->Duration : 0.0f;
    const float T = GetVFXTotalDuration();
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.OnStart([this] {
        for (engine::GameObject* part : _parts.goRocketPartVFXList)
            if (part)
                part->SetActive(true);
    });
    // The rockets' places in the world where the play starts serve as their local starting points: the
    // rockets leave the bundle far enough to be off the screen whatever the bundle's size.
    auto fly = [&](engine::Transform* rocket, float dx, float dy) {
        if (!rocket)
            return;
        const engine::Vec3 at = rocket->position();
        // A nonzero dx picks the horizontal flight, otherwise dy is used. A right rocket at world
        // x 2 gets 52 as its local x target.
        if (dx != 0)
            sequence.Insert(0, Tweens::LocalMoveX(*rocket, at.x + dx, D).SetEase(Ease::InSine));
        else
            sequence.Insert(0, Tweens::LocalMoveY(*rocket, at.y + dy, D).SetEase(Ease::InSine));
    };
    fly(_parts.transformRocketRight, RocketTravel, 0);
    fly(_parts.transformRocketLeft, -RocketTravel, 0);
    fly(_parts.transformRocketUp, 0, RocketTravel);
    fly(_parts.transformRocketDown, 0, -RocketTravel);
    if (engine::Transform* lock = _parts.transformRocketLock) {
        // Read while the sequence is being built, before the lock moves, so the drop is measured
        // from its starting height and not from the top of the pop.
        const float worldY = lock->position().y;
        sequence.Insert(
            0, Tweens::LocalMoveY(*lock, lock->localPosition().y + LockPop, D / 2).SetEase(Ease::OutQuad));
        // Takes over exactly when the pop ends. With D = 1, local y 0 and world y 3, the lock
        // rises to 5 by 0.5 and falls to local y -52 by 1.
        sequence.Insert(D / 2, Tweens::LocalMoveY(*lock, worldY - LockDrop, D / 2).SetEase(Ease::InQuad));
        sequence.Insert(0, Tweens::Rotate(*lock, {0, 0, -360}, D).SetEase(Ease::InSine));
    } else {
        // The empty callback keeps the sequence D long even when there is no lock and no rocket to
        // fill it, so completion does not come early.
        sequence.InsertCallback(D, [] {});
    }
    // T is captured by value because this runs long after the function has returned. The object
    // therefore lives for D plus T from the launch.
    sequence.OnComplete([this, T] {
        engine::Sequence::Create()
            .InsertCallback(T,
                            [this] {
                                Hide();
                                engine::GameObject::Destroy(&gameObject());
                            })
            .SetTarget(this);
    });
    return sequence;
}
