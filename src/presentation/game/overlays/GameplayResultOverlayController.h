#pragma once
// The round result overlay's controller: one standing row and one progress marker per racer of the
// current race, put back into the rows by standing whenever a standing changes or a racer finishes; the
// round's end (the standings in, the flag), the next round's start (the standings out, the rows rebuilt
// for the new race) and the events by which the gameplay screen shows its small overlays and the results.
#include <memory>
#include <vector>

#include "framework/core/IZLayer.h"
#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZController.h"
#include "presentation/game/overlays/GameplayLiveStandingItemController.h"
#include "presentation/game/overlays/GameplayResultOverlayView.h"
#include "presentation/game/overlays/LiveStandingProgressInfoRacerController.h"

class GameplayResultOverlayController
    : public framework::ZController<GameplayResultOverlayModel, GameplayResultOverlayModelData,
                                    GameplayResultOverlayView> {
public:
    using OverlayEvent = framework::ZEvent<GameplayResultOverlayController*, const framework::ZEventArgs&>;
    OverlayEvent GameplayLiveStandingShowAnimationCompletedEvent;
    OverlayEvent GameplayLiveStandingHideAnimationCompletedEvent;
    OverlayEvent CheckeredFlagOpenAnimationCompletedEvent;
    OverlayEvent CheckeredFlagCloseAnimationCompletedMiddleEvent;
    OverlayEvent CheckeredFlagCloseAnimationCompletedEvent;
    OverlayEvent GameEndRequestedEvent;

    // Called by the gameplay screen.
    void OnRoundStateChanged(GameplayRoundStateData* sender, const GameplayRoundStateChangedEventArgs& e);
    void OnMatchStateChanged(MatchState state);
    void OnCurrentRaceChanged(BaseGameModeData* sender, const CurrentRaceChangedEventArgs& e);

    const std::vector<std::unique_ptr<GameplayLiveStandingItemController>>& Rows() const { return _rows; }
    const std::vector<std::unique_ptr<LiveStandingProgressInfoRacerController>>& Markers() const {
        return _markers;
    }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitializeLiveStandingItemMVCs();
    void InitializeProgressInfoRacerMVCs();
    void ShowLiveStandingItemMVCs();
    void ShowProgressInfoRacerMVCs();
    void OrderMarkers();
    void DeInitializeRowsAndMarkers();
    void RefreshLiveStandingItemControllerList();
    void AssignRacersToRows(bool refresh);
    void RoundEndShow();

    void FollowRace(const GameplayNormalModeRaceDataPtr& race);
    void LeaveRace();
    void OnRacerStandingChanged(GameplayRacerData* sender, const framework::ZEventArgs& e);
    void OnRacerFinished(GameplayRacerData* sender, const RacerFinishedEventArgs& e);
    void OnRaceStateChanged(GameplayRaceStateData* sender, const GameplayRaceStateChangedEventArgs& e);
    void OnRacerMovementsCalculated(GameplayRaceData* sender, const RacerMovementsCalculatedEvent& e);

    void OnViewLiveStandingShown(GameplayResultOverlayView*, const framework::ZEventArgs&);
    void OnViewLiveStandingHidden(GameplayResultOverlayView*, const framework::ZEventArgs&);
    void OnViewFlagOpened(GameplayResultOverlayView*, const framework::ZEventArgs&);
    void OnViewFlagCloseMiddle(GameplayResultOverlayView*, const framework::ZEventArgs&);
    void OnViewFlagClosed(GameplayResultOverlayView*, const framework::ZEventArgs&);
    void OnViewGameEndRequested(GameplayResultOverlayView*, const framework::ZEventArgs&);
    void OnPresentationStateChangeStarted(framework::IZLayer*, const framework::ZEventArgs&);
    void Raise(const OverlayEvent& e);

    std::vector<std::unique_ptr<GameplayLiveStandingItemController>> _rows;
    std::vector<std::unique_ptr<LiveStandingProgressInfoRacerController>> _markers;
    // The race whose racers and states the subscriptions follow.
    GameplayNormalModeRaceDataPtr _race;
    engine::Ref<GameplayResultOverlayView> _subscribedView;
    framework::ZEventSubscription _sceneChangeStarted;
    bool _listening = false;
};
