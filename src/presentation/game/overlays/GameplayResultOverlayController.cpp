/*
 * Links the race data to the overlay's rows, markers and view: racer events come in and reorder
 * the rows or move the markers, and the view's animation events go out again as this controller's
 * own. Rows and markers are built at init from the current race, and again each time the standings
 * panel has finished closing. Subscriptions go to the race kept in _race and the view kept in
 * _subscribedView, so they can be removed after the model has moved on. The round and match
 * handlers together decide when the flag and the panel play.
 */
#include "presentation/game/overlays/GameplayResultOverlayController.h"

#include "framework/core/ZExtensions.h"
#include "game/mode/session/GameplayConfig.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "services/assets/MainKey.h"

void GameplayResultOverlayController::Raise(const OverlayEvent& e) {
    framework::ZExtensions::Raise(e, this, framework::ZEventArgs{});
}

// ---- Rows and markers

void GameplayResultOverlayController::OnInit() {
    InitializeLiveStandingItemMVCs();
    InitializeProgressInfoRacerMVCs();
}

// The controllers stay in the vectors after this; the next OnInit clears them before it builds new
// ones.
void GameplayResultOverlayController::OnDeInit() {
    for (auto& row : _rows)
        row->DeInit();
    for (auto& marker : _markers)
        marker->DeInit();
}

void GameplayResultOverlayController::OnShow() {
    ShowLiveStandingItemMVCs();
    ShowProgressInfoRacerMVCs();
}

// Hiding keeps the rows and markers, so a later OnShow uses them again after placing the racers by
// standing.
void GameplayResultOverlayController::OnHide() {
    for (auto& row : _rows)
        row->Hide();
    for (auto& marker : _markers)
        marker->Hide();
}

void GameplayResultOverlayController::InitializeLiveStandingItemMVCs() {
    // Cleared before the checks, so without a view or a race the list ends up empty and not filled
    // with rows of an earlier race.
    _rows.clear();
    GameplayResultOverlayView* view = View();
    const auto race = _model ? _model->CurrentRaceData() : nullptr;
    if (!view || !race)
        return;
    const int racers = static_cast<int>(race->RacerDataList.size());
    // In the last round a field larger than the limit goes to its own container; a field exactly
    // at the limit still uses the qualified one. The view's RefreshContainers compares with the
    // same constant to place the progress bar, so the two tests must change together.
    engine::RectTransform* parent =
        racers > GameplayConfig::LIVESTANDING_GOTORESULTS_MAX_RACER_COUNT_FOR_SHOW &&
                _model->IsCurrentRoundLast()
            ? view->AllQualifiedContainer()
            : view->QualifiedContainer();
    const auto round = _model->CurrentRoundData();
    const int qualified = _model->QualifiedRacerCount();
    for (int i = 0; i < racers; ++i) {
        // The container follows from the row's index and not from its racer, because row i will
        // show standing i + 1. With 6 racers and 4 qualified in an elimination round, rows 0 to 3
        // go to the chosen parent and rows 4 and 5 to the eliminated container.
        engine::RectTransform* rowParent =
            round && round->RoundType == RoundType::Elimination && i >= qualified
                ? view->EliminatedContainer()
                : parent;
        auto* rowView = ViewFactory::Instantiate<GameplayLiveStandingItemView>(
            GameplayLiveStandingItemView::TemplateName, app::MainKey::Game, rowParent);
        // A row whose view can't be made is skipped, so _rows can be shorter than the racer list.
        // An index must be checked against its size and not against the racer count.
        if (!rowView)
            continue;
        // The racer given here is just the one at the same place in the list;
        // ShowLiveStandingItemMVCs replaces it by standing before the row is shown.
        _rows.push_back(ViewFactory::Controller<GameplayLiveStandingItemController>(
            std::make_shared<GameplayLiveStandingItemModelData>(race->RacerDataList[i],
                                                                _model->NormalModeData()),
            rowView));
    }
}

void GameplayResultOverlayController::InitializeProgressInfoRacerMVCs() {
    _markers.clear();
    GameplayResultOverlayView* view = View();
    const auto race = _model ? _model->CurrentRaceData() : nullptr;
    if (!view || !race)
        return;
    for (const GameplayRacerDataPtr& racer : race->RacerDataList) {
        // A racer's place is measured by setting the view's one progress slider and reading its
        // handle, so positions have to be taken one racer at a time. A racer at 300 of 1200 gets
        // the handle's position at 0.25.
        const engine::Vec2 at = view->GetSliderHandleRectPosition(racer->TotalDistanceTravelled,
                                                                  static_cast<float>(race->RaceDistance));
        auto* markerView = ViewFactory::Instantiate<LiveStandingProgressInfoRacerView>(
            LiveStandingProgressInfoRacerView::TemplateName, app::MainKey::Game,
            view->RacerProgressInfoItemContainer());
        if (!markerView)
            continue;
        // Unlike a row, a marker stays with its racer until it is destroyed. A change of standing
        // therefore needs nothing here, while a new distance needs a new position.
        _markers.push_back(ViewFactory::Controller<LiveStandingProgressInfoRacerController>(
            std::make_shared<LiveStandingProgressInfoRacerModelData>(racer, race, _model->CurrentRoundData(),
                                                                     at),
            markerView));
    }
}

// Row k shows the racer in standing k + 1: the rows stay where they are, their racers move.
void GameplayResultOverlayController::AssignRacersToRows(bool refresh) {
    const auto race = _model ? _model->CurrentRaceData() : nullptr;
    if (!race)
        return;
    for (const GameplayRacerDataPtr& racer : race->RacerDataList) {
        // Standings count from 1, so standing 3 goes to row 2, while a standing of 0 gives -1 and
        // is passed over. When two racers hold the same standing, the later one in the list takes
        // the row, and a row whose standing nobody holds keeps the racer it had.
        const int index = racer->Standing - 1;
        if (index < 0 || index >= static_cast<int>(_rows.size()))
            continue;
        _rows[index]->UpdateModelWithGameplayRacerData(racer);
        // ShowLiveStandingItemMVCs passes false because it shows the rows right afterwards; the
        // event handlers pass true so that a row already on screen takes up its new racer.
        if (refresh)
            _rows[index]->Refresh();
    }
}

void GameplayResultOverlayController::ShowLiveStandingItemMVCs() {
    AssignRacersToRows(false);
    for (auto& row : _rows)
        row->Show();
}

void GameplayResultOverlayController::ShowProgressInfoRacerMVCs() {
    for (auto& marker : _markers)
        marker->Show();
    // The order is set here alone, once the markers are shown; moving them later in
    // OnRacerMovementsCalculated leaves it as it is.
    OrderMarkers();
}

void GameplayResultOverlayController::OrderMarkers() {
    std::vector<LiveStandingProgressInfoRacerView*> views;
    // Markers without a view are left out, so OrderSiblings receives no null pointer.
    for (auto& marker : _markers)
        if (LiveStandingProgressInfoRacerView* view = marker->View())
            views.push_back(view);
    LiveStandingProgressInfoRacerView::OrderSiblings(views);
}

void GameplayResultOverlayController::RefreshLiveStandingItemControllerList() {
    // The rows must be right first: the two animations below go to the row found by the player's
    // standing, and that row is given the player in this step. A player in standing 2 animates row
    // 1.
    AssignRacersToRows(true);
    const GameplayRacerDataPtr player = _model ? _model->RacerData() : nullptr;
    if (!player)
        return;
    const int index = player->Standing - 1;
    if (index >= 0 && index < static_cast<int>(_rows.size())) {
        _rows[index]->PlayPlayerPlacedAnimation();
        _rows[index]->PlayLightSweepProcessAnimaton();
    }
}

// Works in two stages: the controllers are released first, then the objects left in the
// containers. The second stage needs the view and removes every child it finds, so nothing that
// should outlive a round may be parented to these containers.
void GameplayResultOverlayController::DeInitializeRowsAndMarkers() {
    GameplayResultOverlayView* view = View();
    // DeInit has to come before clear, because clear destroys the controllers that the vectors
    // own.
    for (auto& row : _rows)
        row->DeInit();
    for (auto& marker : _markers)
        marker->DeInit();
    _rows.clear();
    _markers.clear();
    if (!view)
        return;
    for (engine::RectTransform* container :
         {view->QualifiedContainer(), view->AllQualifiedContainer(), view->EliminatedContainer(),
          view->RacerProgressInfoItemContainer()}) {
        if (!container)
            continue;
        // Out of the layout at once; the objects go at the end of the frame.
        for (int i = container->childCount() - 1; i >= 0; --i) {
            // Counting down keeps the remaining indices valid whether or not a child leaves the
            // container at once.
            engine::Transform* child = container->GetChild(i);
            child->gameObject().SetActive(false);
            engine::GameObject::Destroy(&child->gameObject());
        }
    }
}

// ---- Subscriptions

void GameplayResultOverlayController::OnAddEvents() {
    // Keeps a repeated call from adding the handlers on top of those already registered.
    OnRemoveEvents();
    _listening = true;
    FollowRace(_model ? _model->CurrentRaceData() : nullptr);
    if (GameplayResultOverlayView* view = View()) {
        // Remembered so that OnRemoveEvents detaches from this very view, even if View() returns
        // another one or none by then.
        _subscribedView = view;
        view->GameplayLiveStandingShowAnimationCompletedEvent.Add(
            this, &GameplayResultOverlayController::OnViewLiveStandingShown);
        view->GameplayLiveStandingHideAnimationCompletedEvent.Add(
            this, &GameplayResultOverlayController::OnViewLiveStandingHidden);
        view->CheckeredFlagOpenAnimationCompletedEvent.Add(
            this, &GameplayResultOverlayController::OnViewFlagOpened);
        view->CheckeredFlagCloseAnimationCompletedMiddleEvent.Add(
            this, &GameplayResultOverlayController::OnViewFlagCloseMiddle);
        view->CheckeredFlagCloseAnimationCompletedEvent.Add(
            this, &GameplayResultOverlayController::OnViewFlagClosed);
        view->GameEndRequestedEvent.Add(this, &GameplayResultOverlayController::OnViewGameEndRequested);
    }
    if (auto* started = GameSceneContext::Current().PresentationStateChangeStartedEvent())
        _sceneChangeStarted =
            started->Subscribe(this, &GameplayResultOverlayController::OnPresentationStateChangeStarted);
}

void GameplayResultOverlayController::OnRemoveEvents() {
    // Lets this be called at any time, including from OnAddEvents before anything has been added.
    if (!_listening)
        return;
    _listening = false;
    LeaveRace();
    if (GameplayResultOverlayView* view = _subscribedView.get()) {
        view->GameplayLiveStandingShowAnimationCompletedEvent.Remove(
            this, &GameplayResultOverlayController::OnViewLiveStandingShown);
        view->GameplayLiveStandingHideAnimationCompletedEvent.Remove(
            this, &GameplayResultOverlayController::OnViewLiveStandingHidden);
        view->CheckeredFlagOpenAnimationCompletedEvent.Remove(
            this, &GameplayResultOverlayController::OnViewFlagOpened);
        view->CheckeredFlagCloseAnimationCompletedMiddleEvent.Remove(
            this, &GameplayResultOverlayController::OnViewFlagCloseMiddle);
        view->CheckeredFlagCloseAnimationCompletedEvent.Remove(
            this, &GameplayResultOverlayController::OnViewFlagClosed);
        view->GameEndRequestedEvent.Remove(this, &GameplayResultOverlayController::OnViewGameEndRequested);
    }
    _subscribedView = nullptr;
    _sceneChangeStarted.Release();
}

// Expects that no race is being followed. _race is overwritten here, so a race still followed
// would lose the pointer through which LeaveRace takes its handlers off. With a null race the
// controller follows nothing.
void GameplayResultOverlayController::FollowRace(const GameplayNormalModeRaceDataPtr& race) {
    if (!race)
        return;
    _race = race;
    for (const GameplayRacerDataPtr& racer : race->RacerDataList) {
        racer->RacerStandingChangedEvent.Add(this, &GameplayResultOverlayController::OnRacerStandingChanged);
        racer->RacerFinishedEvent.Add(this, &GameplayResultOverlayController::OnRacerFinished);
    }
    race->StateData->RaceStateChangedEvent.Add(this, &GameplayResultOverlayController::OnRaceStateChanged);
    race->RacerMovementsCalculatedEvent.Add(this,
                                            &GameplayResultOverlayController::OnRacerMovementsCalculated);
}

// Undoes FollowRace on the race stored there and not on the model's current one, which may already
// be another when OnCurrentRaceChanged calls this. A second call does nothing, because _race is
// null after the first.
void GameplayResultOverlayController::LeaveRace() {
    if (!_race)
        return;
    for (const GameplayRacerDataPtr& racer : _race->RacerDataList) {
        racer->RacerStandingChangedEvent.Remove(this,
                                                &GameplayResultOverlayController::OnRacerStandingChanged);
        racer->RacerFinishedEvent.Remove(this, &GameplayResultOverlayController::OnRacerFinished);
    }
    _race->StateData->RaceStateChangedEvent.Remove(this,
                                                   &GameplayResultOverlayController::OnRaceStateChanged);
    _race->RacerMovementsCalculatedEvent.Remove(this,
                                                &GameplayResultOverlayController::OnRacerMovementsCalculated);
    _race.reset();
}

// ---- The derby's changes

void GameplayResultOverlayController::RoundEndShow() {
    GameplayResultOverlayView* view = View();
    if (!view)
        return;
    // Texts and rows are brought up to date before either animation starts, so what comes into
    // view has the current placings. A repeated call does not restart anything: the view ignores a
    // flag that is already running and a panel that is already shown.
    view->Refresh();
    RefreshLiveStandingItemControllerList();
    if (!view->DidLastRoundCheckeredFlagAnimationPlay())
        view->PlayCheckeredFlagShowAnimation();
    view->PlayLiveStandingShowAnimation();
}

// A round's end shows the standings here only if the match is in WaitingOpponent or None;
// otherwise OnMatchStateChanged does it when the match gets there. Whichever change comes second
// leads to RoundEndShow. A new round closes the panel, except for the first, which has no earlier
// standings to put away.
void GameplayResultOverlayController::OnRoundStateChanged(GameplayRoundStateData*,
                                                          const GameplayRoundStateChangedEventArgs& e) {
    GameplayResultOverlayView* view = View();
    if (!view || !_model)
        return;
    const MatchState match = _model->CurrentMatchState();
    if (e.State == RoundState::Begin && !_model->IsCurrentRoundFirst())
        view->PlayLiveStandingHideAnimation();
    else if (e.State == RoundState::End &&
             (match == MatchState::WaitingOpponent || match == MatchState::None))
        RoundEndShow();
}

void GameplayResultOverlayController::OnMatchStateChanged(MatchState state) {
    GameplayResultOverlayView* view = View();
    if (!view || !_model)
        return;
    // Judged by the state passed in, not by the model's. None counts only together with an ended
    // round; while the round is still going it ends at the return below, and WaitingOpponent alone
    // opens the panel.
    const bool waiting = state == MatchState::WaitingOpponent || state == MatchState::None;
    if (waiting && _model->CurrentRoundState() == RoundState::End) {
        RoundEndShow();
        return;
    }
    if (state != MatchState::WaitingOpponent)
        return;
    // The panel comes in with the placing the player has now, not the one it had when play began.
    view->Refresh();
    view->PlayLiveStandingShowAnimation();
    const auto race = _model->CurrentRaceData();
    // Together with OnRaceStateChanged this covers both orders of one pair of conditions, an ended
    // race and an idle match, until the core tutorial is complete. After that the flag is
    // requested from RoundEndShow alone.
    if (!GameSceneContext::Current().IsCoreTutorialComplete() && race &&
        race->StateData->State == RaceState::End && !view->DidLastRoundCheckeredFlagAnimationPlay())
        view->PlayCheckeredFlagShowAnimation();
}

// Acts only until the core tutorial is complete: the race's end then opens the flag directly,
// without waiting for the round to reach End. If the match is still on, the flag is left to
// OnMatchStateChanged.
void GameplayResultOverlayController::OnRaceStateChanged(GameplayRaceStateData*,
                                                         const GameplayRaceStateChangedEventArgs& e) {
    GameplayResultOverlayView* view = View();
    if (!view || !_model || GameSceneContext::Current().IsCoreTutorialComplete() || e.State != RaceState::End)
        return;
    const MatchState match = _model->CurrentMatchState();
    if ((match == MatchState::WaitingOpponent || match == MatchState::None) &&
        !view->DidLastRoundCheckeredFlagAnimationPlay())
        view->PlayCheckeredFlagShowAnimation();
}

void GameplayResultOverlayController::OnCurrentRaceChanged(BaseGameModeData*,
                                                           const CurrentRaceChangedEventArgs&) {
    // While not listening nothing is followed, and the next OnAddEvents picks up whatever race is
    // current then.
    if (!_listening)
        return;
    // Only the subscriptions move at this point; rows and markers are rebuilt later, in
    // OnViewLiveStandingHidden. LeaveRace must run first, since FollowRace overwrites _race.
    LeaveRace();
    FollowRace(_model ? _model->CurrentRaceData() : nullptr);
}

// A racer who changes place displaces others, so all rows are filled again and not just the
// sender's.
void GameplayResultOverlayController::OnRacerStandingChanged(GameplayRacerData*,
                                                             const framework::ZEventArgs&) {
    AssignRacersToRows(true);
}

void GameplayResultOverlayController::OnRacerFinished(GameplayRacerData*, const RacerFinishedEventArgs&) {
    AssignRacersToRows(true);
    // The player's finish lets the go-to-results button take the player on.
    if (GameplayResultOverlayView* view = View())
        view->RefreshButtons();
}

void GameplayResultOverlayController::OnRacerMovementsCalculated(GameplayRaceData*,
                                                                 const RacerMovementsCalculatedEvent&) {
    GameplayResultOverlayView* view = View();
    if (!view || !_race)
        return;
    for (auto& marker : _markers) {
        const auto& model = marker->Model();
        if (!model || !model->RacerData())
            continue;
        // The model needs its new position before RefreshSliderProgress is called on the marker.
        // Measuring moves the one shared slider, which after the loop is left at the racer
        // measured last.
        model->SetSliderHandlePosition(view->GetSliderHandleRectPosition(
            model->RacerData()->TotalDistanceTravelled, static_cast<float>(_race->RaceDistance)));
        marker->RefreshSliderProgress();
    }
}

// ---- The view's events

void GameplayResultOverlayController::OnViewLiveStandingShown(GameplayResultOverlayView*,
                                                              const framework::ZEventArgs&) {
    Raise(GameplayLiveStandingShowAnimationCompletedEvent);
}

void GameplayResultOverlayController::OnViewLiveStandingHidden(GameplayResultOverlayView*,
                                                               const framework::ZEventArgs&) {
    // Listeners are told first, while the old rows still exist. The order after that matters: take
    // down, build, place by standing and show, then refresh the view so that its layout takes in
    // the new rows.
    Raise(GameplayLiveStandingHideAnimationCompletedEvent);
    // The rows and markers are made again for the race now current.
    DeInitializeRowsAndMarkers();
    InitializeLiveStandingItemMVCs();
    InitializeProgressInfoRacerMVCs();
    ShowLiveStandingItemMVCs();
    ShowProgressInfoRacerMVCs();
    if (GameplayResultOverlayView* view = View())
        view->Refresh();
}

void GameplayResultOverlayController::OnViewFlagOpened(GameplayResultOverlayView*,
                                                       const framework::ZEventArgs&) {
    Raise(CheckeredFlagOpenAnimationCompletedEvent);
}

void GameplayResultOverlayController::OnViewFlagCloseMiddle(GameplayResultOverlayView*,
                                                            const framework::ZEventArgs&) {
    Raise(CheckeredFlagCloseAnimationCompletedMiddleEvent);
}

void GameplayResultOverlayController::OnViewFlagClosed(GameplayResultOverlayView*,
                                                       const framework::ZEventArgs&) {
    Raise(CheckeredFlagCloseAnimationCompletedEvent);
}

void GameplayResultOverlayController::OnViewGameEndRequested(GameplayResultOverlayView*,
                                                             const framework::ZEventArgs&) {
    Raise(GameEndRequestedEvent);
}

// The scene is changing: a flag clip event from here on would call into a derby that is being left.
void GameplayResultOverlayController::OnPresentationStateChangeStarted(framework::IZLayer*,
                                                                       const framework::ZEventArgs&) {
    // Only the flag's animator is switched off; the subscriptions stay until OnRemoveEvents.
    if (GameplayResultOverlayView* view = View())
        view->DisableCheckeredFlag();
}
