/*
 * Builds the controllers of seven panels from the current round, shows or hides them, and reacts
 * to changes of match, race and round. InitializeInnerMVCs has to run before showing or
 * FollowTimeLimit has any effect, since both skip a controller that doesn't exist. The Follow
 * methods subscribe while `_listening` is set and remember what they subscribed to, so that the
 * Leave methods undo exactly that. When the round changes, the old subscriptions go first, then
 * the panels are rebuilt and followed again. Match states that end the player's part lead to the
 * hide animations and, after a delay, the waiting label.
 */
#include "presentation/game/progress/GameplayProgressInfoController.h"

#include "framework/core/ZMono.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "presentation/common/widgets/ViewFactory.h"

namespace {

// Above this many racers the progress panel shows the elimination line; also its line outside
// elimination rounds.
constexpr int kDefaultQualifiedRacerCount = 3;

// A panel missing from the view gives a null controller, which is why the rest of the code checks
// each controller before using it.
template <class TController, class TView>
std::unique_ptr<TController> Make(std::shared_ptr<typename TController::ModelType::DataType> data,
                                  TView* view) {
    if (!view)
        return nullptr;
    return ViewFactory::Controller<TController>(std::move(data), view);
}

template <class TController>
void ShowOrHide(TController* controller, bool show) {
    if (!controller)
        return;
    if (show)
        controller->Show();
    else
        controller->Hide();
}

}  // namespace

// Each call makes new controllers in place of the old ones, so DeInitializeInnerMVCs should run
// before a rebuild. Without a view, a model or derby data it returns early and leaves the existing
// controllers as they are.
void GameplayProgressInfoController::InitializeInnerMVCs() {
    GameplayProgressInfoView* view = View();
    if (!view || !_model || !_model->NormalModeData())
        return;
    ++_innerBuildCount;
    const NormalModeDataPtr& derby = _model->NormalModeData();
    const auto race = _model->CurrentRaceData();
    const auto round = _model->CurrentRoundData();
    const GameMode mode = derby->DerbyConfigData ? derby->DerbyConfigData->GameMode : GameMode::Normal;
    const GameplayRacerDataPtr focused = race ? race->GetFocusedRacerData(mode) : nullptr;
    // The default of 3 stands unless the round is an elimination round that has its configuration;
    // then the configured number is used.
    int qualified = kDefaultQualifiedRacerCount;
    if (round && round->RoundType == RoundType::Elimination)
        if (const auto config = round->GetConfigData<EliminationRoundConfigData>())
            qualified = config->QualifiedRacerCount;
    using Kind = GameplayProgressInfoPanelKind;
    // Gives each simple panel a record of its own that differs in its kind; the derby, the round
    // and the focused racer are the same for all of them. Capturing by reference is fine because
    // the lambda is used only inside this method.
    auto data = [&](Kind kind) {
        return std::make_shared<GameplayProgressInfoSimplePanelModelData>(kind, derby, round, focused,
                                                                          qualified);
    };
    _boosterController = Make<GameplayProgressInfoBoosterController>(
        std::make_shared<GameplayProgressInfoBoosterModelData>(
            race && race->PlayerRacerData ? race->PlayerRacerData->BoosterData : nullptr, derby),
        view->BoosterView());
    _roundController = Make<GameplayProgressInfoRoundController>(data(Kind::Round), view->RoundView());
    _moveLimitController =
        Make<GameplayProgressInfoMoveLimitController>(data(Kind::MoveLimit), view->MoveLimitView());
    _timeLimitController =
        Make<GameplayProgressInfoTimeLimitController>(data(Kind::TimeLimit), view->TimeLimitView());
    _eliminationAlertController = Make<GameplayProgressInfoEliminationAlertController>(
        data(Kind::EliminationAlert), view->EliminationAlertView());
    _raceController = Make<GameplayProgressInfoRaceController>(data(Kind::Race), view->RaceView());
    _placementController =
        Make<GameplayProgressInfoPlacementController>(data(Kind::Placement), view->PlacementView());
}

// Shuts the controllers down but keeps the pointers, which stay set until InitializeInnerMVCs
// replaces them.
void GameplayProgressInfoController::DeInitializeInnerMVCs() {
    if (_boosterController)
        _boosterController->DeInit();
    auto deInit = [](auto& controller) {
        if (controller)
            controller->DeInit();
    };
    deInit(_moveLimitController);
    deInit(_roundController);
    deInit(_timeLimitController);
    deInit(_eliminationAlertController);
    deInit(_raceController);
    deInit(_placementController);
}

// Booster, race and placement are shown in any case; the others depend on the round. The round
// panel needs more than one round, and the elimination alert more than 3 racers: 4 racers show it,
// 3 hide it. The move and time panels are shown when their limit is active and are otherwise left
// untouched, not hidden.
void GameplayProgressInfoController::ShowInnerMVCs() {
    if (!_model || !_model->NormalModeData())
        return;
    const auto round = _model->CurrentRoundData();
    const auto race = _model->CurrentRaceData();
    ShowOrHide(_boosterController.get(), true);
    ShowOrHide(_raceController.get(), true);
    ShowOrHide(_placementController.get(), true);
    ShowOrHide(_roundController.get(), _model->NormalModeData()->RoundConfigDataList.size() > 1);
    if (round && round->IsPlayLimitActive(PlayLimitType::Move))
        ShowOrHide(_moveLimitController.get(), true);
    if (round && round->IsPlayLimitActive(PlayLimitType::Time))
        ShowOrHide(_timeLimitController.get(), true);
    ShowOrHide(_eliminationAlertController.get(),
               race && static_cast<int>(race->RacerDataList.size()) > kDefaultQualifiedRacerCount);
}

void GameplayProgressInfoController::HideInnerMVCs() {
    // With no model the round is null, which skips the two limit panels while the other panels are
    // still hidden.
    const auto round = _model ? _model->CurrentRoundData() : nullptr;
    ShowOrHide(_boosterController.get(), false);
    ShowOrHide(_roundController.get(), false);
    ShowOrHide(_raceController.get(), false);
    ShowOrHide(_placementController.get(), false);
    if (round && round->IsPlayLimitActive(PlayLimitType::Move))
        ShowOrHide(_moveLimitController.get(), false);
    if (round && round->IsPlayLimitActive(PlayLimitType::Time))
        ShowOrHide(_timeLimitController.get(), false);
    ShowOrHide(_eliminationAlertController.get(), false);
}

// ---- Subscriptions

void GameplayProgressInfoController::OnAddEvents() {
    OnRemoveEvents();
    // Must be set before the Follow calls below, since each of them returns without subscribing
    // while it is false.
    _listening = true;
    FollowRound(_model ? _model->CurrentRoundData() : nullptr);
    FollowMatch(_model ? _model->CurrentMatchData() : nullptr);
    FollowTimeLimit();
}

void GameplayProgressInfoController::OnRemoveEvents() {
    LeaveRound();
    LeaveTimeLimit();
    if (_match)
        _match->MatchStateChangedEvent.Remove(_matchToken);
    _match.reset();
    _matchToken = {};
    _listening = false;
}

// The old match is let go before the new one is checked, so passing null simply stops following.
// The token belongs to the match it came from, so the two are replaced together.
void GameplayProgressInfoController::FollowMatch(const GameplayMatchDataPtr& match) {
    if (_match)
        _match->MatchStateChangedEvent.Remove(_matchToken);
    _match.reset();
    _matchToken = {};
    if (!match || !_listening)
        return;
    _match = match;
    _matchToken = match->MatchStateChangedEvent.Add([this](MatchState state) { OnMatchStateChanged(state); });
}

// Doesn't leave an earlier round itself: callers run LeaveRound first, OnAddEvents by way of
// OnRemoveEvents. Otherwise the older round would keep its handler with nothing left here to
// remove it by.
void GameplayProgressInfoController::FollowRound(const GameplayRoundDataPtr& round) {
    GameplayProgressInfoView* view = View();
    if (!round || !view || !_listening)
        return;
    _round = round;
    _subscribedView = view;
    round->StateData->RoundStateChangedEvent.Add(view, &GameplayProgressInfoView::OnRoundStateChanged);
}

void GameplayProgressInfoController::LeaveRound() {
    // Uses the remembered round and view, because by now the model may already point to the next
    // round. If the view is gone, the round is just forgotten.
    if (_round)
        if (GameplayProgressInfoView* view = _subscribedView.get())
            _round->StateData->RoundStateChangedEvent.Remove(view,
                                                             &GameplayProgressInfoView::OnRoundStateChanged);
    _round.reset();
    _subscribedView = nullptr;
}

// Needs the time limit controller as well as its view, so after a rebuild it must run once
// InitializeInnerMVCs is done.
void GameplayProgressInfoController::FollowTimeLimit() {
    LeaveTimeLimit();
    GameplayProgressInfoView* view = View();
    GameplayProgressInfoTimeLimitView* timeView = view ? view->TimeLimitView() : nullptr;
    if (!timeView || !_listening || !_timeLimitController)
        return;
    _timeLimitView = timeView;
    _timeLimitToken = timeView->TimeLimitTimeReachedToZeroEvent.Add(
        [this](engine::Component*, const framework::ZEventArgs&) { OnTimeLimitTimeReachedToZero(); });
}

void GameplayProgressInfoController::LeaveTimeLimit() {
    if (GameplayProgressInfoTimeLimitView* timeView = _timeLimitView.get())
        timeView->TimeLimitTimeReachedToZeroEvent.Remove(_timeLimitToken);
    _timeLimitView = nullptr;
    _timeLimitToken = {};
}

// When time runs out the moves and the booster are of no more use, so they go together with the
// clock. The waiting label is shown whether or not the time panel was visible.
void GameplayProgressInfoController::OnTimeLimitTimeReachedToZero() {
    if (_timeLimitController && _timeLimitController->IsVisible()) {
        ShowOrHide(_moveLimitController.get(), false);
        ShowOrHide(_boosterController.get(), false);
        ShowOrHide(_timeLimitController.get(), false);
    }
    if (GameplayProgressInfoView* view = View())
        view->ShowWaitingForRoundEnd();
}

// ---- The derby's changes

void GameplayProgressInfoController::OnMatchStateChanged(MatchState state) {
    // Done for each state, before the early return below, because the button depends on the match
    // waiting for input and has to change both on entering and on leaving that state.
    if (_boosterController && _boosterController->IsVisible())
        if (GameplayProgressInfoView* view = View())
            view->BoosterView()->RefreshButtons();
    if (state != MatchState::WaitingOpponent && state != MatchState::None)
        return;
    PlayProgressInfoHideAnimations();
    const auto round = _model ? _model->CurrentRoundData() : nullptr;
    const auto time =
        round ? round->GetPlayLimitData<GameplayPlayLimitTimeData>(PlayLimitType::Time) : nullptr;
    const auto moves =
        round ? round->GetPlayLimitData<GameplayPlayLimitMoveData>(PlayLimitType::Move) : nullptr;
    // A limit that has run out takes its panel and the booster away at once. Time is checked
    // first: at 0 remaining time the move panel goes too, while at 0 moves with time left the time
    // panel stays. A limit with no data counts as not run out.
    if (_timeLimitController && _timeLimitController->IsVisible() && time && time->RemainingTime == 0) {
        ShowOrHide(_moveLimitController.get(), false);
        ShowOrHide(_boosterController.get(), false);
        ShowOrHide(_timeLimitController.get(), false);
    } else if (_moveLimitController && _moveLimitController->IsVisible() && moves && moves->MoveCount == 0) {
        ShowOrHide(_moveLimitController.get(), false);
        ShowOrHide(_boosterController.get(), false);
    }
}

// Plays the hide animation on five panels; the move and time panels are not among them. The
// waiting label comes once the hide duration has passed.
void GameplayProgressInfoController::PlayProgressInfoHideAnimations() {
    auto hide = [](auto& controller) {
        if (controller)
            controller->PlayHideAnimation();
    };
    hide(_eliminationAlertController);
    hide(_roundController);
    hide(_raceController);
    hide(_placementController);
    if (_boosterController)
        _boosterController->PlayHideAnimation();
    engine::Ref<GameplayProgressInfoView> view(View());
    std::shared_ptr<GameplayProgressInfoModel> model = _model;
    // The label is for the round the player has just left: when that round ends first, and the next one
    // comes in behind the flag, it stays away.
    std::weak_ptr<GameplayRoundData> left = model ? model->CurrentRoundData() : nullptr;
    // The delayed call captures the view by Ref, the model by shared pointer and the round weakly,
    // but not `this`, so it doesn't depend on the controller still existing. If the round is gone,
    // lock() gives null, and the check that the current round isn't null keeps two nulls from
    // counting as a match.
    framework::ZMono::Call(
        [view, model, left] {
            GameplayProgressInfoView* v = view.get();
            const auto round = model ? model->CurrentRoundData() : nullptr;
            if (v && round && round == left.lock() && round->StateData->State != RoundState::End)
                v->ShowWaitingForRoundEnd();
        },
        GameplayAnimationConfig::GAMEPLAY_PROGRESSINFO_HIDE_DURATION);
}

void GameplayProgressInfoController::OnCurrentMatchChanged(NormalModeData*,
                                                           const CurrentMatchChangedEventArgs&) {
    FollowMatch(_model ? _model->CurrentMatchData() : nullptr);
}

void GameplayProgressInfoController::OnCurrentRaceChanged(BaseGameModeData*,
                                                          const CurrentRaceChangedEventArgs&) {
    if (_raceController)
        _raceController->OnCurrentRaceChanged();
}

// The order matters: subscriptions to the old round and time view are removed while they are still
// remembered, and the new time view is followed after the new controllers exist. The match isn't
// followed here; OnCurrentMatchChanged does that.
void GameplayProgressInfoController::OnCurrentRoundChanged(BaseGameModeData*,
                                                           const CurrentRoundChangedEventArgs&) {
    const bool listening = _listening;
    LeaveRound();
    LeaveTimeLimit();
    DeInitializeInnerMVCs();
    InitializeInnerMVCs();
    if (listening) {
        FollowRound(_model ? _model->CurrentRoundData() : nullptr);
        FollowTimeLimit();
    }
}

// OnCurrentRoundChanged rebuilds the panels without calling ShowInnerMVCs, so they are shown by
// this separate call, which has to come after it.
void GameplayProgressInfoController::PrepareForNextRound() {
    ShowInnerMVCs();
}

void GameplayProgressInfoController::UpdateTimeLimitReachedInfoText() {
    if (GameplayProgressInfoView* view = View())
        view->ShowWaitingForRoundEnd();
}
