#pragma once
// The duck booster: a duck is thrown from the booster button over the board onto a landing point, where
// it squashes, pops in a burst of bubbles and shrinks away; at 1.5 s it reappears 2 units left of the
// blasted row (Initiated: the board blasts the row now) and slides through the row with a wobble, in a
// splash of water, to 2 units past its right end. Completed comes at 2.5 s with a camera shake, and the
// overlay hides.
#include <memory>

#include "game/rules/boosters/GameplayBoosterAffectData.h"
#include "presentation/board/boosters/GameplayBoosterDuckHideVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterDuckSlideVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayUI.h"

namespace engine {
class Transform;
}

class GameplayBoosterOverlayDuckUIData final : public GameplayBoosterOverlayEffectsUIData {
public:
    using GameplayBoosterOverlayEffectsUIData::GameplayBoosterOverlayEffectsUIData;
};

class GameplayBoosterOverlayDuckUI final : public GameplayBoosterOverlayUI<GameplayBoosterOverlayDuckUIData> {
public:
    // The duck's size in the air and on the row; it waits at the button at its rest size.
    static constexpr float DuckRestScale = 40;
    static constexpr float DuckFlightScale = 125;
    static constexpr float DuckSlideScale = 60;
    // How far left of the row's first tile the slide starts, and right of its last tile it ends.
    static constexpr float SlideMargin = 2;
    static constexpr float SlideShake = 1;

    struct Parts {
        engine::Transform* boosterDuckContent = nullptr;
        engine::Transform* boosterDuckPivotContent = nullptr;
        engine::Transform* transformPathMiddle = nullptr;
        engine::Transform* transformPathEnd = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    GameplayBoosterDuckHideVFXUI* HideVFX() const { return _duckHideVFX; }
    GameplayBoosterDuckSlideVFXUI* SlideVFX() const { return _duckSlideVFX; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    void OnPlayBoosterAnimation() override;

private:
    void InitVFX();

    Parts _parts;
    GameplayBoosterDuckHideVFXUI* _duckHideVFX = nullptr;
    GameplayBoosterDuckSlideVFXUI* _duckSlideVFX = nullptr;
    float _goingUpDuration = 0;
    float _goingDownDuration = 0;
    float _downBounceDuration = 0;
    float _scaleDownDuration = 0;
    float _slideHorizontalDuration = 0;
    bool _playable = false;
};
