#pragma once
// The cannon of the arsenal booster: it pops up above the board, fires one ball after another on a high
// arc at the centre tile of each area the booster blasts, an explosion bursts where each ball lands,
// and the cannon shrinks back. The board may resolve once the first group's delay has passed
// (Initiated); Completed comes when the cannon has shrunk back, and the overlay hides.
//
// Ball i (of N) is fired at its group's delay d_i after the cannon's appearance A and flies P = 2.25 s
// / N: shot 0.15 s before A + d_i, landing at A + d_i + P; the cannon shrinks from d_last + A + P over
// 0.125 s.
#include <memory>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/rules/boosters/GameplayBoosterAffectData.h"
#include "presentation/board/boosters/GameplayBoosterArsenalCannonBallExplosionVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterArsenalCannonBallTrailVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayUI.h"

class GameplayBoosterOverlayArsenalUIData final : public GameplayBoosterOverlayEffectsUIData {
public:
    using GameplayBoosterOverlayEffectsUIData::GameplayBoosterOverlayEffectsUIData;
};

class GameplayBoosterOverlayArsenalUI final
    : public GameplayBoosterOverlayUI<GameplayBoosterOverlayArsenalUIData> {
public:
    struct Parts {
        engine::SkeletonAnimation* skeletonAnimationCannon = nullptr;
        engine::Renderer* skeletonRendererCannon = nullptr;
        engine::Transform* transformCannonContent = nullptr;
        engine::Transform* transformCannonMuzzle = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    // The balls and explosions of the current play, one per blasted area, in the groups' order.
    const std::vector<GameplayBoosterArsenalCannonBallTrailVFXUI*>& CannonBalls() const {
        return _cannonBallTrailVFXList;
    }
    const std::vector<GameplayBoosterArsenalCannonBallExplosionVFXUI*>& Explosions() const {
        return _cannonBallExplosionVFXList;
    }
    float CannonBallPathPerDuration() const { return _cannonBallPathPerDuration; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    void OnPlayBoosterAnimation() override;

private:
    void Init();
    void InitVFX();
    void InitSkeleton();
    void InitTransform();
    void PlayCannon(const char* animation);

    Parts _parts;
    std::vector<GameplayBoosterArsenalCannonBallExplosionVFXUI*> _cannonBallExplosionVFXList;
    std::vector<GameplayBoosterArsenalCannonBallTrailVFXUI*> _cannonBallTrailVFXList;
    // The Booster groups of the play, in list order.
    std::vector<const MatchGroupData*> _groups;
    float _cannonAppearDuration = 0;
    float _cannonBallPathDuration = 0;
    float _cannonBallPathPerDuration = 0;
    float _cannonDisappearDuration = 0;
    bool _playable = false;
};
