/*
 * Owns the display's controller and hands it showing, hiding, teardown, the item animations and
 * the question of where the gold icon is. While there is no such controller, the calls do nothing.
 */
#pragma once
// The end-of-derby heads-up display's container: hidden through the race, shown with the results.
#include <memory>

#include "presentation/common/PassiveTriple.h"
#include "presentation/game/results/GameHUDContainerView.h"
#include "presentation/game/results/GameHUDController.h"

class GameHUDContainerController
    : public PassiveController<GameHUDContainerModel, GameHUDContainerModelData, GameHUDContainerView> {
public:
    // Lent to the caller and still owned here; null while no display exists.
    GameHUDController* HUD() const { return _hud.get(); }
    void PlayTrophyHudHudItemAnimation() {
        if (_hud)
            _hud->PlayTrophyHudHudItemAnimation();
    }
    void PlayGoldCoinHudRefreshAnimation() {
        if (_hud)
            _hud->PlayGoldCoinHudRefreshAnimation();
    }
    void PlayGoldCoinHudItemShakeAnimation() {
        if (_hud)
            _hud->PlayGoldCoinHudItemShakeAnimation();
    }
    // Without a display this is the zero vector, which a caller cannot tell from an icon at the
    // origin.
    engine::Vec3 GetGoldCoinHudItemImagePosition() const {
        return _hud ? _hud->GetGoldCoinHudItemImagePosition() : engine::Vec3{0, 0, 0};
    }

protected:
    void OnInit() override;
    // Ends the display's work but keeps the object, so HUD() does not turn null here.
    void OnDeInit() override {
        if (_hud)
            _hud->DeInit();
    }
    void OnShow() override {
        if (_hud)
            _hud->Show();
    }
    void OnHide() override {
        if (_hud)
            _hud->Hide();
    }

private:
    std::unique_ptr<GameHUDController> _hud;
};
