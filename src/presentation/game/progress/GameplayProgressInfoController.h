#pragma once
// The progress panel's root: it makes the seven inner panels for the current round, shows those that
// apply (the round list with two rounds or more, the move and time panels for an active limit, the
// elimination line with more than three racers), animates them out when the player's board play is over,
// shows the waiting label, and at every round change makes them again, hidden until the checkered flag
// that separates the rounds has closed.
#include <memory>

#include "framework/mvc/ZController.h"
#include "presentation/game/progress/GameplayProgressInfoBoosterController.h"
#include "presentation/game/progress/GameplayProgressInfoView.h"

class GameplayProgressInfoController
    : public framework::ZController<GameplayProgressInfoModel, GameplayProgressInfoModelData,
                                    GameplayProgressInfoView> {
public:
    void OnCurrentMatchChanged(NormalModeData* sender, const CurrentMatchChangedEventArgs& e);
    void OnCurrentRaceChanged(BaseGameModeData* sender, const CurrentRaceChangedEventArgs& e);
    void OnCurrentRoundChanged(BaseGameModeData* sender, const CurrentRoundChangedEventArgs& e);
    void PrepareForNextRound();
    void UpdateTimeLimitReachedInfoText();

    GameplayProgressInfoBoosterController* Booster() const { return _boosterController.get(); }
    GameplayProgressInfoMoveLimitController* MoveLimit() const { return _moveLimitController.get(); }
    GameplayProgressInfoRoundController* Round() const { return _roundController.get(); }
    GameplayProgressInfoTimeLimitController* TimeLimit() const { return _timeLimitController.get(); }
    GameplayProgressInfoEliminationAlertController* EliminationAlert() const {
        return _eliminationAlertController.get();
    }
    GameplayProgressInfoRaceController* Race() const { return _raceController.get(); }
    GameplayProgressInfoPlacementController* Placement() const { return _placementController.get(); }
    // How many times the inner panels were made.
    int InnerBuildCount() const { return _innerBuildCount; }

protected:
    void OnInit() override { InitializeInnerMVCs(); }
    void OnDeInit() override { DeInitializeInnerMVCs(); }
    void OnShow() override { ShowInnerMVCs(); }
    void OnHide() override { HideInnerMVCs(); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitializeInnerMVCs();
    void DeInitializeInnerMVCs();
    void ShowInnerMVCs();
    void HideInnerMVCs();
    void OnMatchStateChanged(MatchState state);
    void PlayProgressInfoHideAnimations();
    void FollowMatch(const GameplayMatchDataPtr& match);
    void FollowRound(const GameplayRoundDataPtr& round);
    void LeaveRound();
    void FollowTimeLimit();
    void LeaveTimeLimit();
    void OnTimeLimitTimeReachedToZero();

    std::unique_ptr<GameplayProgressInfoBoosterController> _boosterController;
    std::unique_ptr<GameplayProgressInfoMoveLimitController> _moveLimitController;
    std::unique_ptr<GameplayProgressInfoRoundController> _roundController;
    std::unique_ptr<GameplayProgressInfoTimeLimitController> _timeLimitController;
    std::unique_ptr<GameplayProgressInfoEliminationAlertController> _eliminationAlertController;
    std::unique_ptr<GameplayProgressInfoRaceController> _raceController;
    std::unique_ptr<GameplayProgressInfoPlacementController> _placementController;
    GameplayMatchDataPtr _match;
    framework::ZEventToken _matchToken;
    GameplayRoundDataPtr _round;
    engine::Ref<GameplayProgressInfoView> _subscribedView;
    engine::Ref<GameplayProgressInfoTimeLimitView> _timeLimitView;
    framework::ZEventToken _timeLimitToken;
    bool _listening = false;
    int _innerBuildCount = 0;
};
