#pragma once
// The matchmaking line-up: one card per racer of the current race in starting-box order, the player's
// ready from the start. When the derby enters matchmaking the computer racers arrive one after another
// within 5.5 s, and 2 s after the last one the line-up asks the game mode to start play.
#include <memory>
#include <vector>

#include "framework/mvc/ZController.h"
#include "presentation/game/overlays/GameplayMatchmakingModel.h"
#include "presentation/game/overlays/GameplayMatchmakingView.h"
#include "presentation/game/overlays/MatchmakingRacerController.h"

class GameplayMatchmakingController
    : public framework::ZController<GameplayMatchmakingModel, GameplayMatchmakingModelData,
                                    GameplayMatchmakingView> {
public:
    // The time the computer racers take to arrive, whatever their number, and the wait after the last.
    static constexpr float RacerArrivalDuration = 5.5f;
    static constexpr float StartDelayAfterLastRacer = 2.0f;

    const std::vector<std::unique_ptr<MatchmakingRacerController>>& RacerControllers() const {
        return _racerControllers;
    }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnNormalModeStateChanged(GameStateData* sender, const GameStateChangedEventArgs& args);
    void StartRacerArrivals();

    std::vector<std::unique_ptr<MatchmakingRacerController>> _racerControllers;
    std::shared_ptr<::GameStateData> _subscribedState;
    // Lets the arrival routine, which outlives the screen's hiding, see that the screen is gone.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};
