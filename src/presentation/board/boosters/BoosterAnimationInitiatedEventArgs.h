#pragma once
// The booster overlay's first moment: the board may start resolving the booster's result now.
#include "data/config/BoosterEffectType.h"
#include "data/config/BoosterType.h"
#include "framework/core/ZExtensions.h"

struct BoosterAnimationInitiatedEventArgs : framework::ZEventArgs {
    BoosterAnimationInitiatedEventArgs(::BoosterEffectType boosterEffectType, ::BoosterType boosterType)
        : BoosterEffectType(boosterEffectType), BoosterType(boosterType) {}
    ::BoosterEffectType BoosterEffectType;
    ::BoosterType BoosterType;
};
