#pragma once
// What every booster overlay is handed for one play: at least the callback of its last moment. Each
// overlay's own record adds what it needs (the booster's effect on the board, the booster button's
// position, the container of its effect objects, the callback of its first moment).
#include <functional>
#include <memory>

#include "data/config/BoosterEffectType.h"
#include "data/config/BoosterType.h"
#include "engine/core/Math.h"
#include "framework/core/ZBehaviourData.h"
#include "game/rules/boosters/GameplayBoosterAffectData.h"

namespace engine {
class Transform;
}

using BoosterAnimationCallback = std::function<void(BoosterEffectType, BoosterType)>;

class GameplayBoosterOverlayUIData : public framework::ZBehaviourData {
public:
    explicit GameplayBoosterOverlayUIData(BoosterAnimationCallback onBoosterAnimationCompleted)
        : OnBoosterAnimationCompleted(std::move(onBoosterAnimationCompleted)) {}

    BoosterAnimationCallback OnBoosterAnimationCompleted;
};

// The record of an overlay that tells both moments and makes effect objects: the booster's effect on
// the board, the booster button's position and the container the effect objects go under. Each such
// overlay takes a record kind of its own derived from this one.
class GameplayBoosterOverlayEffectsUIData : public GameplayBoosterOverlayUIData {
public:
    GameplayBoosterOverlayEffectsUIData(std::shared_ptr<const GameplayBoosterAffectData> boosterAffectData,
                                        engine::Vec2 boosterPosition, engine::Transform* overlayVFXContainer,
                                        BoosterAnimationCallback onBoosterAnimationInitiated,
                                        BoosterAnimationCallback onBoosterAnimationCompleted)
        : GameplayBoosterOverlayUIData(std::move(onBoosterAnimationCompleted)),
          BoosterAffectData(std::move(boosterAffectData)),
          BoosterPosition(boosterPosition),
          OverlayVFXContainer(overlayVFXContainer),
          OnBoosterAnimationInitiated(std::move(onBoosterAnimationInitiated)) {}

    std::shared_ptr<const GameplayBoosterAffectData> BoosterAffectData;
    engine::Vec2 BoosterPosition;
    engine::Transform* OverlayVFXContainer;
    BoosterAnimationCallback OnBoosterAnimationInitiated;
};
