#pragma once
// The fantasy-four booster: a bundle of four rockets is thrown from the booster button in a spinning arc
// onto the crossing of the blasted row and column (1.25 s), bounces once, and at 2.0 s the rockets shoot
// off right, left, up and down (Initiated: the board blasts the row and the column now) while their lock
// drops away. Completed comes at 2.5 s when the launch is over; the overlay stays shown until the next
// play or until the host hides it.
#include <memory>

#include "game/rules/boosters/GameplayBoosterAffectData.h"
#include "presentation/board/boosters/GameplayBoosterFantasyFourRocketVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayUI.h"

namespace engine {
class Transform;
}

class GameplayBoosterOverlayFantasyFourUIData final : public GameplayBoosterOverlayEffectsUIData {
public:
    using GameplayBoosterOverlayEffectsUIData::GameplayBoosterOverlayEffectsUIData;
};

class GameplayBoosterOverlayFantasyFourUI final
    : public GameplayBoosterOverlayUI<GameplayBoosterOverlayFantasyFourUIData> {
public:
    // The bundle's size over the climb, on landing and at the top of its bounce.
    static constexpr float RiseScale = 0.55f;
    static constexpr float LandedScale = 0.4f;
    static constexpr float BounceScale = 0.5f;
    // How far below the safe area's top edge the arc's top stays at the highest: under the progress
    // panel that runs along the top of the play screen.
    static constexpr float ApexBelowScreenTop = 3.4f;

    GameplayBoosterFantasyFourRocketVFXUI* Rockets() const { return _fantasyFourRocketVFX; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    void OnPlayBoosterAnimation() override;

private:
    void InitVFX();

    GameplayBoosterFantasyFourRocketVFXUI* _fantasyFourRocketVFX = nullptr;
    float _goingUpDuration = 0;
    float _goingDownDuration = 0;
    float _halfBounceDuration = 0;
    float _rocketLaunchDuration = 0;
    engine::Vec2 _origin{};
    bool _playable = false;
};
