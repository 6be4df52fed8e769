/*
 * Keeps the view's handlers attached to one round and one board play at a time. Adding events
 * attaches to whatever the model holds as current. A change call then drops the old object and
 * reads the new one from the model, ignoring its own arguments. The objects being followed are
 * held here, so handlers come off the same object they were put on, even after the model has moved
 * on.
 */
#include "presentation/game/overlays/GameplayRoundInfoOverlayController.h"

void GameplayRoundInfoOverlayController::OnAddEvents() {
    // Clearing first keeps a repeated call from attaching the handlers twice. It must come before
    // the flag is set, because removal also sets the flag to false.
    OnRemoveEvents();
    _listening = true;
    FollowRound(_model ? _model->CurrentRoundData() : nullptr);
    FollowMatch(_model ? _model->CurrentMatchData() : nullptr);
}

void GameplayRoundInfoOverlayController::OnRemoveEvents() {
    LeaveRound();
    LeaveMatch();
    _listening = false;
}

void GameplayRoundInfoOverlayController::OnCurrentRoundChanged(BaseGameModeData*,
                                                               const CurrentRoundChangedEventArgs&) {
    if (!_listening)
        return;
    // Leave before following: FollowRound overwrites _round, and the old round could then no
    // longer be reached to remove its handlers.
    LeaveRound();
    FollowRound(_model ? _model->CurrentRoundData() : nullptr);
}

void GameplayRoundInfoOverlayController::OnCurrentMatchChanged(NormalModeData*,
                                                               const CurrentMatchChangedEventArgs&) {
    if (!_listening)
        return;
    LeaveMatch();
    FollowMatch(_model ? _model->CurrentMatchData() : nullptr);
}

void GameplayRoundInfoOverlayController::FollowRound(const GameplayRoundDataPtr& round) {
    GameplayRoundInfoOverlayView* view = View();
    if (!round || !view)
        return;
    _round = round;
    round->NextRoundTimerUpdatedEvent.Add(view, &GameplayRoundInfoOverlayView::OnNextRoundTimerUpdated);
    round->StateData->RoundStateChangedEvent.Add(view, &GameplayRoundInfoOverlayView::OnRoundStateChanged);
}

void GameplayRoundInfoOverlayController::LeaveRound() {
    GameplayRoundInfoOverlayView* view = View();
    if (_round && view) {
        _round->NextRoundTimerUpdatedEvent.Remove(view,
                                                  &GameplayRoundInfoOverlayView::OnNextRoundTimerUpdated);
        _round->StateData->RoundStateChangedEvent.Remove(view,
                                                         &GameplayRoundInfoOverlayView::OnRoundStateChanged);
    }
    _round.reset();
}

void GameplayRoundInfoOverlayController::FollowMatch(const GameplayMatchDataPtr& match) {
    GameplayRoundInfoOverlayView* view = View();
    if (!match || !view)
        return;
    _match = match;
    // The lambda holds a Ref and checks it on each call, so a state change that arrives once the
    // view is gone does nothing. The token is kept because LeaveMatch needs it to remove this
    // handler.
    engine::Ref<GameplayRoundInfoOverlayView> target(view);
    _matchToken = match->MatchStateChangedEvent.Add([target](MatchState state) {
        if (GameplayRoundInfoOverlayView* v = target.get())
            v->OnMatchStateChanged(state);
    });
}

void GameplayRoundInfoOverlayController::LeaveMatch() {
    if (_match)
        _match->MatchStateChangedEvent.Remove(_matchToken);
    _match.reset();
    _matchToken = {};
}
