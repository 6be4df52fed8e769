#pragma once
// The round info overlay's controller: its view's handlers follow the current round (its state and its
// countdown) and the current board play, moved along by the gameplay screen's change calls.
#include "framework/mvc/ZController.h"
#include "presentation/game/overlays/GameplayRoundInfoOverlayView.h"

class GameplayRoundInfoOverlayController
    : public framework::ZController<GameplayRoundInfoOverlayModel, GameplayRoundInfoOverlayModelData,
                                    GameplayRoundInfoOverlayView> {
public:
    void OnCurrentRoundChanged(BaseGameModeData* sender, const CurrentRoundChangedEventArgs& e);
    void OnCurrentMatchChanged(NormalModeData* sender, const CurrentMatchChangedEventArgs& e);

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void FollowRound(const GameplayRoundDataPtr& round);
    void LeaveRound();
    void FollowMatch(const GameplayMatchDataPtr& match);
    void LeaveMatch();

    GameplayRoundDataPtr _round;
    GameplayMatchDataPtr _match;
    framework::ZEventToken _matchToken;
    bool _listening = false;
};
