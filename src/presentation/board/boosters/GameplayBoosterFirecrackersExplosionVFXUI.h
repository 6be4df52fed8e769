#pragma once
// Where a firecracker lands: a glow, the hit, a shock wave, sparks and waves, waiting off until the
// firecracker arrives. Once played it goes when the longest of its five effects is over.
#include "presentation/board/boosters/GameplayBoosterExplosionVFXUI.h"

class GameplayBoosterFirecrackersExplosionVFXUIData final : public GameplayBoosterExplosionVFXUIData {
public:
    using GameplayBoosterExplosionVFXUIData::GameplayBoosterExplosionVFXUIData;
};

class GameplayBoosterFirecrackersExplosionVFXUI final
    : public GameplayBoosterExplosionVFXUI<GameplayBoosterFirecrackersExplosionVFXUIData> {
public:
    static constexpr const char* TemplateName = "GameplayBoosterFirecrackersExplosionVFXUI";
};
