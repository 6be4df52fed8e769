#pragma once
// What every booster overlay is handed for one play: at least the callback of its last moment. Each
// overlay's own record adds what it needs (the booster's effect on the board, the booster button's
// position, the container of its effect objects, the callback of its first moment).
#include <functional>
#include <memory>

#include "data/config/BoosterEffectType.h"
#include "data/config/BoosterType.h"
#include "framework/core/ZBehaviourData.h"

using BoosterAnimationCallback = std::function<void(BoosterEffectType, BoosterType)>;

class GameplayBoosterOverlayUIData : public framework::ZBehaviourData {
public:
    explicit GameplayBoosterOverlayUIData(BoosterAnimationCallback onBoosterAnimationCompleted)
        : OnBoosterAnimationCompleted(std::move(onBoosterAnimationCompleted)) {}

    BoosterAnimationCallback OnBoosterAnimationCompleted;
};
