/*
 * Tells listeners which booster has finished, by effect type and booster type; the leading :: is
 * needed because the members reuse their types' names.
 */
#pragma once
// The booster overlay's last moment: its animation is over.
#include "data/config/BoosterEffectType.h"
#include "data/config/BoosterType.h"
#include "framework/core/ZExtensions.h"

struct BoosterAnimationCompletedEventArgs : framework::ZEventArgs {
    BoosterAnimationCompletedEventArgs(::BoosterEffectType boosterEffectType, ::BoosterType boosterType)
        : BoosterEffectType(boosterEffectType), BoosterType(boosterType) {}
    ::BoosterEffectType BoosterEffectType;
    ::BoosterType BoosterType;
};
