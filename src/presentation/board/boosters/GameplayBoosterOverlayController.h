#pragma once
// The booster overlay host: it builds the overlay of the player's booster when it is made (one for the
// whole derby, over all rounds) and passes its view's two moments on as its own events, with the view
// as sender. The gameplay screen decides which of the two lets the board resolve.
#include "framework/mvc/ZController.h"
#include "presentation/board/boosters/GameplayBoosterOverlayView.h"

class GameplayBoosterOverlayController final
    : public framework::ZController<GameplayBoosterOverlayModel, GameplayBoosterOverlayModelData,
                                    GameplayBoosterOverlayView> {
public:
    framework::ZEvent<GameplayBoosterOverlayView*, const BoosterAnimationInitiatedEventArgs&>
        BoosterAnimationInitiatedEvent;
    framework::ZEvent<GameplayBoosterOverlayView*, const BoosterAnimationCompletedEventArgs&>
        BoosterAnimationCompletedEvent;

    // The one moment of a play on which the board resolves the booster's result: Initiated for the
    // boosters whose overlay raises it, Completed for the others. Either way once per play.
    static bool ResolvesBoardOnInitiated(BoosterType boosterType);
    static bool ResolvesBoardOnCompleted(BoosterType boosterType);

protected:
    void OnInit() override;
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnViewBoosterAnimationInitiated(GameplayBoosterOverlayView* sender,
                                         const BoosterAnimationInitiatedEventArgs& args);
    void OnViewBoosterAnimationCompleted(GameplayBoosterOverlayView* sender,
                                         const BoosterAnimationCompletedEventArgs& args);
};
