#pragma once
// The bomb booster: the bomb swells at its start point, is thrown high up, falls spinning and shrinking
// onto the centre of the blast area, pops large and explodes. Completed comes with the explosion
// (1.7 s), and the board blasts the area then; the overlay hides when the explosion's "Blast" clip has
// ended, and the bomb waits at its start point, grown to nothing, for the next play.
#include <memory>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rules/boosters/GameplayBoosterAffectData.h"
#include "presentation/board/boosters/GameplayBoosterOverlayUI.h"
#include "services/scenes/AnimViewController.h"
#include "services/scenes/TimelineAnimator.h"

class GameplayBoosterOverlayBombUIData final : public GameplayBoosterOverlayUIData {
public:
    GameplayBoosterOverlayBombUIData(std::shared_ptr<const GameplayBoosterAffectData> boosterAffectData,
                                     engine::Vec2 boosterPosition,
                                     BoosterAnimationCallback onBoosterAnimationCompleted)
        : GameplayBoosterOverlayUIData(std::move(onBoosterAnimationCompleted)),
          BoosterAffectData(std::move(boosterAffectData)),
          BoosterPosition(boosterPosition) {}

    std::shared_ptr<const GameplayBoosterAffectData> BoosterAffectData;
    engine::Vec2 BoosterPosition;
};

class GameplayBoosterOverlayBombUI final : public GameplayBoosterOverlayUI<GameplayBoosterOverlayBombUIData> {
public:
    static constexpr const char* BlastState = "Blast";

    struct Parts {
        engine::SpriteRenderer* spriteRendererBooster = nullptr;
        engine::GameObject* goContent = nullptr;
        engine::Transform* transformBoosterStartPosition = nullptr;
        engine::Transform* transformBooster = nullptr;
        app::TimelineAnimator* animatorBooster = nullptr;
        app::AnimViewController* animViewControllerBooster = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnPlayBoosterAnimation() override;

private:
    void OnBoosterAnimationFinished(app::AnimViewController* sender, const framework::ZEventArgs& args);

    Parts _parts;
    bool _subscribed = false;
};
