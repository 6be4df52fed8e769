/*
 * Sets up a row of skeleton-animated buffaloes, runs them for a set time and then removes the
 * object. OnShow does the preparation through four Init steps and leaves the herd hidden.
 * PlayBuffaloRushVFX then reveals it and starts two separate timers, one that stops the run and
 * one that destroys the object, so without that call nothing here takes the herd away.
 */
#include "presentation/board/boosters/GameplayBoosterBuffaloRushVFXUI.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/core/ZMono.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "managers/presentation/PresentationConfig.h"

void GameplayBoosterBuffaloRushVFXUI::OnShow() {
    InitContainer();
    InitTransform();
    InitVFX();
    InitSkeleton();
}

void GameplayBoosterBuffaloRushVFXUI::InitContainer() {
    if (_parts.goBuffaloRushVFX)
        _parts.goBuffaloRushVFX->SetActive(false);
    for (engine::SkeletonAnimation* buffalo : _parts.skeletonAnimationBuffaloList)
        if (buffalo)
            buffalo->gameObject().SetActive(false);
}

void GameplayBoosterBuffaloRushVFXUI::InitTransform() {
    if (Data())
        transform().SetPosition(Data()->Position);
}

void GameplayBoosterBuffaloRushVFXUI::InitVFX() {
    for (engine::Renderer* renderer : _parts.vfxRendererSmokeTrailList)
        if (renderer)
            renderer->SetSortingLayerName(PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME);
}

void GameplayBoosterBuffaloRushVFXUI::InitSkeleton() {
    const auto& buffaloes = _parts.skeletonAnimationBuffaloList;
    for (engine::SkeletonAnimation* buffalo : buffaloes)
        if (buffalo)
            buffalo->Initialize(true);
    // Each buffalo is placed from the one before it, which has already been moved, so the loop
    // must run front to back. With the first at x = 0 and gaps of 1.5 and 1.8, the next two stand
    // at 1.5 and 3.3. A null entry breaks the chain: the buffalo after it keeps the position it
    // had.
    for (std::size_t i = 1; i < buffaloes.size(); ++i) {
        if (!buffaloes[i] || !buffaloes[i - 1])
            continue;
        const float gap = engine::Random::Range(MinSpacing, MaxSpacing);
        buffaloes[i]->transform().SetPosition(buffaloes[i - 1]->transform().position() +
                                              engine::Vec3{gap, 0, 0});
    }
    const int index = Data() ? Data()->Index : 0;
    for (std::size_t i = 0; i < _parts.rendererBuffaloList.size(); ++i) {
        engine::Renderer* renderer = _parts.rendererBuffaloList[i];
        if (!renderer)
            continue;
        renderer->SetSortingLayerName(PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME);
        // Herds sit 100 orders apart, and i % 2 alternates so that two adjacent buffaloes never
        // share an order. For index 3 the orders run 2300, 2301, 2300.
        renderer->SetSortingOrder(BaseSortingOrder + 100 * index + static_cast<int>(i % 2));
    }
}

void GameplayBoosterBuffaloRushVFXUI::PlayBuffaloRushVFX() {
    if (_parts.goBuffaloRushVFX)
        _parts.goBuffaloRushVFX->SetActive(true);
    for (engine::SkeletonAnimation* buffalo : _parts.skeletonAnimationBuffaloList) {
        if (!buffalo)
            continue;
        buffalo->gameObject().SetActive(true);
        // Looped, because Duration and not the clip's length decides when the run ends.
        buffalo->SetAnimation(
            0, GameplayAnimationConfig::BOOSTER_BUFFALORUSH_BUFFALO_SKELETON_ANIMATION_RUN.data(), true);
    }
    // Just the first trail is measured, so its particle lifetime sets the wait for the whole herd;
    // without one the wait is zero.
    const float dust = _parts.vfxSmokeTrailList.empty() || !_parts.vfxSmokeTrailList.front()
                           ? 0.0f
                           : _parts.vfxSmokeTrailList.front()->main.startLifetime.constant();
    const float duration = Data() ? Data()->Duration : 0.0f;
    engine::Sequence::Create()
        .InsertCallback(duration,
                        [this] {
                            for (engine::SkeletonAnimation* buffalo : _parts.skeletonAnimationBuffaloList) {
                                if (!buffalo)
                                    continue;
                                buffalo->ClearTracks();
                                buffalo->gameObject().SetActive(false);
                            }
                            for (engine::ParticleSystem* trail : _parts.vfxSmokeTrailList)
                                if (trail)
                                    trail->Stop(true, false);
                        })
        .SetTarget(this);
    // Gone once the last of the dust has settled.
    framework::ZMono::Call(
        [this] {
            Hide();
            engine::GameObject::Destroy(&gameObject());
        },
        dust + duration, Lifetime());
}
