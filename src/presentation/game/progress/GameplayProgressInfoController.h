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
    GameplayProgressInfoSimplePanelController* MoveLimit() const { return _moveLimitController.get(); }
    GameplayProgressInfoSimplePanelController* Round() const { return _roundController.get(); }
    GameplayProgressInfoSimplePanelController* TimeLimit() const { return _timeLimitController.get(); }
    GameplayProgressInfoSimplePanelController* EliminationAlert() const {
        return _eliminationAlertController.get();
    }
    GameplayProgressInfoSimplePanelController* Race() const { return _raceController.get(); }
    GameplayProgressInfoSimplePanelController* Placement() const { return _placementController.get(); }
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

    std::unique_ptr<GameplayProgressInfoBoosterController> _boosterController;
    std::unique_ptr<GameplayProgressInfoSimplePanelController> _moveLimitController;
    std::unique_ptr<GameplayProgressInfoSimplePanelController> _roundController;
    std::unique_ptr<GameplayProgressInfoSimplePanelController> _timeLimitController;
    std::unique_ptr<GameplayProgressInfoSimplePanelController> _eliminationAlertController;
    std::unique_ptr<GameplayProgressInfoSimplePanelController> _raceController;
    std::unique_ptr<GameplayProgressInfoSimplePanelController> _placementController;
    GameplayMatchDataPtr _match;
    framework::ZEventToken _matchToken;
    GameplayRoundDataPtr _round;
    engine::Ref<GameplayProgressInfoView> _subscribedView;
    bool _listening = false;
    int _innerBuildCount = 0;
};
