#pragma once
// The guide hand's controller: it follows the current board play's hint requests and state changes,
// moving its subscriptions to each new round's board play.
#include "framework/mvc/ZController.h"
#include "presentation/game/overlays/GameplayHandModel.h"
#include "presentation/game/overlays/GameplayHandView.h"

class GameplayHandController
    : public framework::ZController<GameplayHandModel, GameplayHandModelData, GameplayHandView> {
public:
    void OnCurrentMatchChanged(NormalModeData* sender, const CurrentMatchChangedEventArgs& args);

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void FollowMatch(const GameplayMatchDataPtr& match);
    void LeaveMatch();
    void OnMatchHelperShowRequested();
    void OnMatchHelperHideRequested();
    void OnMatchStateChanged(MatchState state);

    NormalModeDataPtr _subscribedDerby;
    GameplayMatchDataPtr _subscribedMatch;
};
