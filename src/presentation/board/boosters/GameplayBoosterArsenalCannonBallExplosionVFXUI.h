#pragma once
// Where a cannonball lands: smoke, a glow, the hit, a shock wave, sparks and waves, waiting off until
// the ball arrives. Once played it goes when the longest of its six effects is over.
#include "presentation/board/boosters/GameplayBoosterExplosionVFXUI.h"

class GameplayBoosterArsenalCannonBallExplosionVFXUIData final : public GameplayBoosterExplosionVFXUIData {
public:
    using GameplayBoosterExplosionVFXUIData::GameplayBoosterExplosionVFXUIData;
};

class GameplayBoosterArsenalCannonBallExplosionVFXUI final
    : public GameplayBoosterExplosionVFXUI<GameplayBoosterArsenalCannonBallExplosionVFXUIData> {
public:
    static constexpr const char* TemplateName = "GameplayBoosterArsenalCannonBallExplosionVFXUI";
};
