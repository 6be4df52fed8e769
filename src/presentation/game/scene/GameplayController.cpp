/*
 * Joins the screens of a derby into one: it builds a controller for each from the shared derby
 * data, shows and hides them as play moves on, and passes them the changes they need. Those arrive
 * from the event bus, the round module, the derby data, the cameras and the screens' own animation
 * events. OnInit must have built the screens before OnShow, which calls them untested, as many
 * handlers do. Delayed calls go through After and depend on _alive, which OnDeInit drops.
 * OnAddEvents stores the sources it subscribes to, so OnRemoveEvents reaches the same objects.
 */
#include "presentation/game/scene/GameplayController.h"

#include <optional>

#include "data/config/Config.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/core/ZMono.h"
#include "game/mode/manager/NormalModeManager.h"
#include "game/mode/presenter/HeadlessDerbyPresenter.h"
#include "game/mode/rounds/GameplayRoundModule.h"
#include "game/rules/match/GameplayBusEvents.h"
#include "presentation/board/effects/BoardTileSwitchVFXUI.h"
#include "presentation/board/pools/GameScenePools.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "presentation/game/overlays/GameplayBlastTitleAnimationView.h"
#include "presentation/game/scene/GameSceneContext.h"

namespace {

// For screens that need nothing from the derby: their model starts from default-made data.
template <class TController>
std::unique_ptr<TController> MakeEmpty(typename TController::ViewType* view) {
    return ViewFactory::Controller<TController>(std::make_shared<typename TController::ModelType::DataType>(),
                                                view);
}

// A delayed call that is skipped once its screen is gone.
void After(float delay, const std::shared_ptr<const bool>& alive, std::function<void()> call) {
    // Only a weak reference goes into the waiting call. A shared copy would keep the token alive
    // by itself, and the test below would always pass.
    std::weak_ptr<const bool> token = alive;
    framework::ZMono::Call(
        [token, call = std::move(call)] {
            // Several of the calls capture a bare `this`, so the token has to be tested before
            // anything in them runs.
            if (!token.expired())
                call();
        },
        delay);
}

// Seconds between showing the progress display and reading its booster button's position, which
// gives the canvas time to be laid out.
constexpr float ProgressInfoLayoutDelay = 0.25f;

// Where a button of the progress display stands in the world the board and its overlays live in: the
// middle of its rectangle on the screen, seen through the main camera. The button sits on an interface
// canvas, whose own coordinates are not the world's; until the canvas has been laid out the button is
// nowhere on the screen, and none is given.
std::optional<engine::Vec2> WorldPointOf(const engine::Transform& button) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&button);
    const engine::Camera* main = engine::Camera::main();
    // Both are needed: the rectangle gives the place on the screen, the main camera turns it into
    // a world point.
    if (!rect || !main)
        return std::nullopt;
    // The rectangle is projected with the button's own canvas camera. The main camera is used only
    // for the step from screen to world.
    const engine::Rect screen =
        engine::RectTransformUtility::ScreenRect(*rect, engine::RectTransformUtility::CanvasCamera(button));
    // A rectangle at (100, 50) of 80 x 40 has its middle at (140, 70). That point is tested
    // against the screen, where the edges still count as inside.
    const engine::Vec2 middle{screen.x + screen.width / 2, screen.y + screen.height / 2};
    if (middle.x < 0 || middle.y < 0 || middle.x > static_cast<float>(engine::Screen::width()) ||
        middle.y > static_cast<float>(engine::Screen::height()))
        return std::nullopt;
    // Only x and y are kept, since the overlays take a flat position.
    return main->ScreenToWorldPoint({middle.x, middle.y, 0}).xy();
}

}  // namespace

// Visits only the screens that exist, so it also works when OnInit returned early or made no
// board. The controllers are of different types, so callers pass a generic lambda.
template <class F>
void GameplayController::ForEachScreen(F f) {
    // In creation order.
    if (_matchmaking)
        f(*_matchmaking);
    if (_progressInfo)
        f(*_progressInfo);
    if (_race)
        f(*_race);
    if (_match)
        f(*_match);
    if (_hand)
        f(*_hand);
    if (_boosterOverlay)
        f(*_boosterOverlay);
    if (_roundInfoOverlay)
        f(*_roundInfoOverlay);
    if (_tryAgainOverlay)
        f(*_tryAgainOverlay);
    if (_raceFinishedOverlay)
        f(*_raceFinishedOverlay);
    if (_sxtvOverlay)
        f(*_sxtvOverlay);
    if (_syncingOverlay)
        f(*_syncingOverlay);
    if (_resultOverlay)
        f(*_resultOverlay);
}

// Without a view or a model it returns before building anything, and the screen pointers stay
// empty.
void GameplayController::OnInit() {
    GameplayView* view = View();
    if (!view || !_model)
        return;
    const GameplayView::Parts& views = view->Views();
    // The derby may be null. It is then passed on as null, and the look-ups made here test for it.
    const NormalModeDataPtr& derby = _model->NormalModeData();
    _matchmaking = ViewFactory::Controller<GameplayMatchmakingController>(
        std::make_shared<GameplayMatchmakingModelData>(derby), views.matchmaking);
    _progressInfo = ViewFactory::Controller<GameplayProgressInfoController>(
        std::make_shared<GameplayProgressInfoModelData>(derby), views.progressInfo);
    // The focused racer depends on the game mode, so it is looked up only when both the current
    // race and the config are there. Otherwise the race screen gets null.
    _race = ViewFactory::Controller<GameplayRaceScreenController>(
        std::make_shared<GameplayRaceScreenModelData>(
            derby, derby && derby->CurrentRaceData() && derby->DerbyConfigData
                       ? derby->CurrentRaceData()->GetFocusedRacerData(derby->DerbyConfigData->GameMode)
                       : nullptr),
        views.race);
    // The board: the game's own board view, unless a stand-in plays the board (the derby simulator).
    if (HeadlessDerbyPresenter* standIns = HeadlessDerbyPresenter::Active();
        views.match && !(standIns && !standIns->BoardPlayedByViews()))
        _match = ViewFactory::Controller<MatchController>(
            std::make_shared<MatchModelData>(derby, MakeMatchServices()), views.match);
    _hand = ViewFactory::Controller<GameplayHandController>(std::make_shared<GameplayHandModelData>(derby),
                                                            views.hand);
    // The progress display has not been shown yet, so its button may have no place on the screen.
    // The fallback fills in until OnRequestShowGameplayProgressInfo writes the measured position.
    engine::Vec2 boosterButton = FallbackBoosterButtonPosition;
    // Reads through _progressInfo, which therefore has to be created earlier in this method.
    if (engine::Transform* button = GetBoosterProgressUITransform())
        boosterButton = WorldPointOf(*button).value_or(FallbackBoosterButtonPosition);
    _boosterOverlay = ViewFactory::Controller<GameplayBoosterOverlayController>(
        std::make_shared<GameplayBoosterOverlayModelData>(derby, derby ? derby->PlayerBoosterData() : nullptr,
                                                          boosterButton),
        views.boosterOverlay);
    _roundInfoOverlay = ViewFactory::Controller<GameplayRoundInfoOverlayController>(
        std::make_shared<GameplayRoundInfoOverlayModelData>(derby), views.roundInfoOverlay);
    _tryAgainOverlay = MakeEmpty<GameplayTryAgainOverlayController>(views.tryAgainOverlay);
    _raceFinishedOverlay = MakeEmpty<GameplayRaceFinishedOverlayController>(views.raceFinishedOverlay);
    _sxtvOverlay = MakeEmpty<GameplaySXTVOverlayController>(views.sxtvOverlay);
    _syncingOverlay = MakeEmpty<GameplaySyncingOverlayController>(views.syncingOverlay);
    const auto race = derby ? derby->CurrentRaceData() : nullptr;
    // Here a missing config counts as Normal mode, so the focused racer is still looked up as long
    // as there is a race.
    const GameMode mode =
        derby && derby->DerbyConfigData ? derby->DerbyConfigData->GameMode : GameMode::Normal;
    _resultOverlay = ViewFactory::Controller<GameplayResultOverlayController>(
        std::make_shared<GameplayResultOverlayModelData>(derby,
                                                         race ? race->GetFocusedRacerData(mode) : nullptr),
        views.resultOverlay);
}

engine::Transform* GameplayController::GetPlayerRacerTransform() const {
    // Null until OnInit has made the race screen. The board's effects ask for it through
    // MakeMatchServices.
    return _race ? _race->GetPlayerRacerTransform() : nullptr;
}

void GameplayController::OnFirstBlastAnimationTrailTargetReached(float delay) {
    if (_race)
        _race->PlayPlayerRacerBlastTrailAnimation(delay);
}

void GameplayController::OnDeInit() {
    // The token goes first, so that no waiting call can reach a screen that has been taken down.
    _alive.reset();
    ForEachScreen([](auto& screen) { screen.DeInit(); });
}

void GameplayController::OnShow() {
    // With the core tutorial done, only the matchmaking screen shows here. The play screens follow
    // when RequestBeginGameplayEvent arrives.
    if (GameSceneContext::Current().IsCoreTutorialComplete()) {
        _matchmaking->Show();
        return;
    }
    // The first-launch derby is made already in play: its play screens show at once.
    ShowPlayScreens(true);
}

// Shows the screens of play. After matchmaking the progress display is left out, because it comes
// with its own request, RequestShowGameplayProgressInfoEvent. The first-launch path asks for it at
// once. Both ways end with the race and, where there is one, the board.
void GameplayController::ShowPlayScreens(bool withProgressInfo) {
    if (withProgressInfo) {
        _progressInfo->Show();
        _resultOverlay->Show();
        _boosterOverlay->Show();
        _hand->Show();
    } else {
        _resultOverlay->Show();
        _hand->Show();
        _boosterOverlay->Show();
    }
    _roundInfoOverlay->Show();
    _race->Show();
    if (_match)
        _match->Show();
}

void GameplayController::OnHide() {
    ForEachScreen([](auto& screen) { screen.Hide(); });
}

void GameplayController::OnAddEvents() {
    // Starts from a clean slate, so calling this twice does not leave two subscriptions.
    OnRemoveEvents();
    AddDerbyEvents();
    IGameSceneContext& context = GameSceneContext::Current();
    // The manager is remembered along with its round module, so that OnRemoveEvents can tell
    // whether the same pair is still in play.
    _manager = context.NormalMode();
    if (_manager && (_roundModule = _manager->RoundModule())) {
        _roundModule->TimeReachedZeroEvent.Add(this, &GameplayController::OnTimeReachedZero);
        _roundModule->MoveReachedZeroEvent.Add(this, &GameplayController::OnMoveReachedZero);
    }
    // The bus listeners are lambdas, which can be taken off again only by their tokens. Each token
    // is therefore kept in a member.
    if ((_bus = context.EventBus())) {
        _switchToken = _bus->Register<SwitchGameplayActionEvent>(
            [this](const SwitchGameplayActionEvent& e) { OnSwitchGameplayAction(e); });
        _autoMatchToken = _bus->Register<AutoMatchGameplayActionEvent>(
            [this](const AutoMatchGameplayActionEvent& e) { OnAutoMatchGameplayAction(e); });
        _beginToken = _bus->Register<RequestBeginGameplayEvent>(
            [this](const RequestBeginGameplayEvent& e) { OnRequestBeginGameplay(e); });
        _showProgressToken = _bus->Register<RequestShowGameplayProgressInfoEvent>(
            [this](const RequestShowGameplayProgressInfoEvent& e) { OnRequestShowGameplayProgressInfo(e); });
    }
    // A second listener to the round change, for the board alone. AddDerbyEvents has already added
    // the one that serves the progress display and the round info overlay.
    if ((_roundSource = _model ? _model->NormalModeData() : nullptr))
        _roundChangedForMatchToken = _roundSource->CurrentRoundChangedEvent.Add(
            [this](BaseGameModeData* sender, const CurrentRoundChangedEventArgs& args) {
                OnCurrentRoundChangedForMatch(sender, args);
            });
    // The event itself is stored as well as the token, because removal needs both.
    if ((_fastForward = context.FastForwardRequestedEvent()))
        _fastForwardToken = _fastForward->Add([this](float seconds) { OnGameFastForwardRequested(seconds); });
    // Held so that removal goes to the camera controller subscribed to here, and tested again then
    // in case it has gone.
    _cameras = GameSceneCameraController::Instance();
    if (GameSceneCameraController* cameras = _cameras.get())
        cameras->GameSceneBaseCameraUpdatedEvent.Add(this, &GameplayController::OnGameSceneBaseCameraUpdated);
    // These two events decide when a booster's effect reaches the board: some types act when the
    // animation starts, others when it ends.
    if (_boosterOverlay) {
        _boosterOverlay->BoosterAnimationInitiatedEvent.Add(this,
                                                            &GameplayController::OnBoosterAnimationInitiated);
        _boosterOverlay->BoosterAnimationCompletedEvent.Add(this,
                                                            &GameplayController::OnBoosterAnimationCompleted);
    }
}

void GameplayController::OnRemoveEvents() {
    RemoveDerbyEvents();
    // The round module goes with its manager: it is left alone once another manager plays.
    if (_roundModule && _manager && GameSceneContext::Current().NormalMode() == _manager &&
        _manager->RoundModule() == _roundModule) {
        _roundModule->TimeReachedZeroEvent.Remove(this, &GameplayController::OnTimeReachedZero);
        _roundModule->MoveReachedZeroEvent.Remove(this, &GameplayController::OnMoveReachedZero);
    }
    // With the pointers cleared, a second call skips the block above. OnAddEvents relies on this,
    // as it begins with a removal.
    _roundModule = nullptr;
    _manager = nullptr;
    // The tokens belong to the stored bus, so they are given back to that one and not to whichever
    // bus the context has now.
    if (_bus) {
        _bus->Unregister<SwitchGameplayActionEvent>(_switchToken);
        _bus->Unregister<AutoMatchGameplayActionEvent>(_autoMatchToken);
        _bus->Unregister<RequestBeginGameplayEvent>(_beginToken);
        _bus->Unregister<RequestShowGameplayProgressInfoEvent>(_showProgressToken);
    }
    _bus = nullptr;
    // Goes to the derby subscribed to earlier, even if the model holds another one by now.
    if (_roundSource)
        _roundSource->CurrentRoundChangedEvent.Remove(_roundChangedForMatchToken);
    _roundSource = nullptr;
    if (_fastForward)
        _fastForward->Remove(_fastForwardToken);
    _fastForward = nullptr;
    if (GameSceneCameraController* cameras = _cameras.get())
        cameras->GameSceneBaseCameraUpdatedEvent.Remove(this,
                                                        &GameplayController::OnGameSceneBaseCameraUpdated);
    _cameras = nullptr;
    if (_boosterOverlay) {
        _boosterOverlay->BoosterAnimationInitiatedEvent.Remove(
            this, &GameplayController::OnBoosterAnimationInitiated);
        _boosterOverlay->BoosterAnimationCompletedEvent.Remove(
            this, &GameplayController::OnBoosterAnimationCompleted);
    }
}

void GameplayController::OnSwitchGameplayAction(const SwitchGameplayActionEvent& e) {
    // A swipe whose target cell lay off the board changes nothing on screen.
    if (!e.SwitchMatchResultData)
        return;
    const SwitchMatchResultData& result = *e.SwitchMatchResultData;
    // Adds up the tiles of the match groups: groups of 3 and 4 give 7, the number the praise title
    // is played with.
    int blastLength = 0;
    for (const MatchGroupData& group : result.MatchGroupDataList)
        blastLength += static_cast<int>(group.BlastTileDataList.size());
    // The praise title comes when the swap of a matching swipe has ended.
    auto praise = [this, blastLength] {
        // Looked up when the praise runs, not when it is made, since the board may call it only
        // after the swap. The length is captured by value for the same reason.
        if (GameplayView* view = View(); view && view->Views().blastTitle)
            view->Views().blastTitle->PlayTitleAnimation(blastLength);
    };
    if (_match) {
        // The board decides when to call the praise, so this method must not play it as well.
        _match->SwitchSequenceInitiated(&result, praise);
        return;
    }
    // With no board there is no swap to wait for: the title plays at once, except after a denied
    // swipe.
    if (result.MatchResult != MatchResult::Denied)
        praise();
}

void GameplayController::OnAutoMatchGameplayAction(const AutoMatchGameplayActionEvent& e) {
    // The automatic match is handed to the board alone. When there is no board, nothing on screen
    // changes.
    if (_match)
        _match->AutoMatchSequenceInitiated(e.AutoMatchResultData);
}

void GameplayController::OnCurrentRoundChangedForMatch(BaseGameModeData*,
                                                       const CurrentRoundChangedEventArgs&) {
    if (_match)
        _match->PrepareForNextRound();
}

// Bundles what the board needs from outside as callbacks, so that it does not have to know the
// scene. Callbacks that go through the context look it up at each call, and so find the manager in
// play at that moment.
MatchServices GameplayController::MakeMatchServices() {
    MatchServices services;
    services.Manager = [] { return GameSceneContext::Current().NormalMode(); };
    services.PlayHaptic = [](app::HapticPreset preset) { GameSceneContext::Current().PlayHaptic(preset); };
    BoardServices& board = services.Board;
    // Tiles come from the scene's pool. The board gets null when no pool container exists.
    board.TakeTileView = []() -> presentation::BoardTileView* {
        GamePoolContainer* pools = GamePoolContainer::Instance();
        return pools ? pools->GetBoardTile() : nullptr;
    };
    board.IsCoreTutorialComplete = [] { return GameSceneContext::Current().IsCoreTutorialComplete(); };
    // Unlike the callbacks around it, the bus is read once, here, and stays the same for the life
    // of these services.
    board.EventBus = GameSceneContext::Current().EventBus();
    board.PlayHaptic = services.PlayHaptic;
    board.PlaySfx = [](const std::string& clip) { GameSceneContext::Current().PlaySound(clip); };
    BoardVFXServices& effects = services.Effects;
    effects.PlaySfx = board.PlaySfx;
    // This and the next two callbacks hold a bare `this`, so the services must not be used after
    // the controller has gone. They are handed to _match, which the controller itself holds.
    effects.PlayerRacerTransform = [this] { return GetPlayerRacerTransform(); };
    effects.BoosterProgressUITransform = [this] { return GetBoosterProgressUITransform(); };
    effects.OnFirstBlastAnimationTrailTargetReached = [this](float delay) {
        OnFirstBlastAnimationTrailTargetReached(delay);
    };
    // Tells the manager directly when a blast trail arrives at the horse. If no manager is in play
    // by then, the arrival is dropped.
    effects.OnTileBlastTrailReachedHorse = [] {
        if (NormalModeManager* manager = GameSceneContext::Current().NormalMode())
            manager->OnTileBlastTrailReachedHorse();
    };
    return services;
}

// The hand-over from matchmaking to play: the line-up goes, the play screens come, and the racers'
// introduction starts after a wait.
void GameplayController::OnRequestBeginGameplay(const RequestBeginGameplayEvent&) {
    _matchmaking->Hide();
    ShowPlayScreens(false);
    // The manager is fetched when the wait is over, because the one in play may have changed or
    // gone by then.
    After(RacerIntroductionDelay, _alive, [] {
        if (NormalModeManager* manager = GameSceneContext::Current().NormalMode())
            manager->InitiateRacerIntroduction();
    });
}

void GameplayController::OnRequestShowGameplayProgressInfo(const RequestShowGameplayProgressInfoEvent&) {
    // Must come before the wait below, as the button is measured only once its display has been
    // shown.
    _progressInfo->Show();
    // The booster's overlay starts from the booster button, which has its place on the screen once the
    // shown progress display has been laid out.
    After(ProgressInfoLayoutDelay, _alive, [this] {
        // Measured after the wait. If the button is missing or off the screen, the overlay keeps
        // the position it already has.
        engine::Transform* button = GetBoosterProgressUITransform();
        const std::optional<engine::Vec2> at = button ? WorldPointOf(*button) : std::nullopt;
        // Written straight into the overlay's model data, replacing the value OnInit gave it.
        if (at && _boosterOverlay && _boosterOverlay->Model())
            _boosterOverlay->Model()->Data->GameplayProgressInfoBoosterPosition = *at;
    });
}

// The late show after a limit ran out belongs to that round. A round can end, and the next one come in
// behind the flag, within the wait: the overlay then keeps the round it was opened for to its end, and the
// waiting label, which the round's end took away, does not come back over the next round.
GameplayRoundDataPtr GameplayController::CurrentRound() const {
    return _model && _model->NormalModeData() ? _model->NormalModeData()->CurrentRoundData() : nullptr;
}

bool GameplayController::IsCurrentRound(const std::weak_ptr<GameplayRoundData>& round) const {
    // Compares the round objects themselves, not their contents. If the round is gone, or there
    // was none when the limit ran out, the lock gives null and the answer is false.
    const GameplayRoundDataPtr limited = round.lock();
    return limited && limited == CurrentRound();
}

void GameplayController::OnTimeReachedZero(void*, const TimeReachedZeroEventArgs&) {
    // Taken at the moment the time runs out and held weakly, so that the wait does not keep a
    // finished round alive.
    std::weak_ptr<GameplayRoundData> round = CurrentRound();
    After(PlayLimitReachedDelay, _alive, [this, round] {
        if (!IsCurrentRound(round))
            return;
        _resultOverlay->Show();
        // If the round is already at its end after the wait, the overlay still shows but the
        // waiting label is left alone.
        if (round.lock()->StateData->State != RoundState::End)
            _progressInfo->UpdateTimeLimitReachedInfoText();
    });
}

// Works as for the time limit, except that running out of moves sets no waiting label.
void GameplayController::OnMoveReachedZero(void*, const MoveReachedZeroEventArgs&) {
    std::weak_ptr<GameplayRoundData> round = CurrentRound();
    After(PlayLimitReachedDelay, _alive, [this, round] {
        if (IsCurrentRound(round))
            _resultOverlay->Show();
    });
}

// The requested number of seconds plays no part: the syncing overlay stays up for a fixed time
// from the config.
void GameplayController::OnGameFastForwardRequested(float) {
    _syncingOverlay->Show();
    After(static_cast<float>(Config::GAME_FAST_FORWARD_SYNCING_OVERLAY_SHOW_DURATION), _alive,
          [this] { _syncingOverlay->Hide(); });
}

void GameplayController::OnGameSceneBaseCameraUpdated(GameSceneCameraController*,
                                                      const GameSceneBaseCameraUpdatedEventArgs& args) {
    // The overlay stands for as long as a camera other than the player's is active. Each camera
    // update sets it afresh, so no state is kept here.
    if (args.IsPlayerCameraActive)
        _sxtvOverlay->Hide();
    else
        _sxtvOverlay->Show();
}

void GameplayController::OnBoosterAnimationInitiated(GameplayBoosterOverlayView*,
                                                     const BoosterAnimationInitiatedEventArgs& args) {
    // The overlay controller's rule on the booster type picks the moment. The effect type then
    // picks what the board does.
    if (GameplayBoosterOverlayController::ResolvesBoardOnInitiated(args.BoosterType))
        ResolveBoosterOnBoard(args.BoosterEffectType);
}

void GameplayController::OnBoosterAnimationCompleted(GameplayBoosterOverlayView*,
                                                     const BoosterAnimationCompletedEventArgs& args) {
    // The boosters that let the board resolve at Initiated have done so already.
    if (GameplayBoosterOverlayController::ResolvesBoardOnCompleted(args.BoosterType))
        ResolveBoosterOnBoard(args.BoosterEffectType);
}

void GameplayController::ResolveBoosterOnBoard(BoosterEffectType effect) {
    // When no board was made there is nothing to resolve, and the booster's animation ends without
    // a follow-up here.
    if (!_match)
        return;
    // Only the colour change has its own path. Every other effect type is resolved as a blast.
    if (effect == BoosterEffectType::ColorChange)
        _match->BoosterColorChangeAnimationCompleted();
    else
        _match->BoosterBlastAnimationCompleted();
}

// Goes from the progress controller through its view to the booster view, and gives null as soon
// as one of them is missing. OnInit answers null with its fallback position.
engine::Transform* GameplayController::GetBoosterProgressUITransform() const {
    GameplayProgressInfoView* progress = _progressInfo ? _progressInfo->View() : nullptr;
    GameplayProgressInfoBoosterView* booster = progress ? progress->BoosterView() : nullptr;
    return booster ? booster->BoosterTransform() : nullptr;
}

// ---- The derby's changes

void GameplayController::AddDerbyEvents() {
    // Kept in a member so that removal later reaches this same derby, whatever the model holds
    // then.
    _derby = _model ? _model->NormalModeData() : nullptr;
    if (_derby) {
        _derby->CurrentMatchChangedEvent.Add(this, &GameplayController::OnCurrentMatchChanged);
        _derby->CurrentRaceChangedEvent.Add(this, &GameplayController::OnCurrentRaceChanged);
        _derby->CurrentRoundChangedEvent.Add(this, &GameplayController::OnCurrentRoundChanged);
        // The change events tell only of later rounds and matches, so the ones already running are
        // followed here at once.
        FollowRoundState(_derby->CurrentRoundData());
        FollowMatchState(_derby->CurrentMatchData());
    }
    if (_resultOverlay) {
        // Records that the listeners below were added. RemoveDerbyEvents also runs before the
        // first add and must leave the overlay alone then.
        _resultOverlayEvents = true;
        _resultOverlay->GameplayLiveStandingHideAnimationCompletedEvent.Add(
            this, &GameplayController::OnLiveStandingHideAnimationCompleted);
        _resultOverlay->CheckeredFlagOpenAnimationCompletedEvent.Add(
            this, &GameplayController::OnCheckeredFlagOpenAnimationCompleted);
        _resultOverlay->CheckeredFlagCloseAnimationCompletedMiddleEvent.Add(
            this, &GameplayController::OnCheckeredFlagCloseAnimationCompletedMiddle);
        _resultOverlay->CheckeredFlagCloseAnimationCompletedEvent.Add(
            this, &GameplayController::OnCheckeredFlagCloseAnimationCompleted);
        _resultOverlay->GameEndRequestedEvent.Add(this, &GameplayController::OnResultOverlayGameEndRequested);
    }
}

void GameplayController::RemoveDerbyEvents() {
    if (_derby) {
        _derby->CurrentMatchChangedEvent.Remove(this, &GameplayController::OnCurrentMatchChanged);
        _derby->CurrentRaceChangedEvent.Remove(this, &GameplayController::OnCurrentRaceChanged);
        _derby->CurrentRoundChangedEvent.Remove(this, &GameplayController::OnCurrentRoundChanged);
    }
    // Passing null drops the subscription to the round, and the next line does the same for the
    // match.
    FollowRoundState(nullptr);
    FollowMatchState(nullptr);
    _derby.reset();
    // The overlay exists from OnInit on, so its pointer alone does not tell whether there are
    // listeners to take off.
    if (_resultOverlay && _resultOverlayEvents) {
        _resultOverlay->GameplayLiveStandingHideAnimationCompletedEvent.Remove(
            this, &GameplayController::OnLiveStandingHideAnimationCompleted);
        _resultOverlay->CheckeredFlagOpenAnimationCompletedEvent.Remove(
            this, &GameplayController::OnCheckeredFlagOpenAnimationCompleted);
        _resultOverlay->CheckeredFlagCloseAnimationCompletedMiddleEvent.Remove(
            this, &GameplayController::OnCheckeredFlagCloseAnimationCompletedMiddle);
        _resultOverlay->CheckeredFlagCloseAnimationCompletedEvent.Remove(
            this, &GameplayController::OnCheckeredFlagCloseAnimationCompleted);
        _resultOverlay->GameEndRequestedEvent.Remove(this,
                                                     &GameplayController::OnResultOverlayGameEndRequested);
    }
    _resultOverlayEvents = false;
}

// Keeps at most one round subscribed. The old round is held until its listener is off, so it can
// still be reached after the derby has moved on. Null just stops the following.
void GameplayController::FollowRoundState(const GameplayRoundDataPtr& round) {
    if (_followedRound)
        _followedRound->StateData->RoundStateChangedEvent.Remove(this,
                                                                 &GameplayController::OnRoundStateChanged);
    _followedRound = round;
    if (round)
        round->StateData->RoundStateChangedEvent.Add(this, &GameplayController::OnRoundStateChanged);
}

void GameplayController::FollowMatchState(const GameplayMatchDataPtr& match) {
    if (_followedMatch)
        _followedMatch->MatchStateChangedEvent.Remove(_matchStateToken);
    _followedMatch = match;
    // Cleared so that no token of the old match stays behind when the new one is null.
    _matchStateToken = {};
    if (match)
        _matchStateToken =
            match->MatchStateChangedEvent.Add([this](MatchState state) { OnMatchStateChanged(state); });
}

void GameplayController::OnCurrentMatchChanged(NormalModeData* sender,
                                               const CurrentMatchChangedEventArgs& e) {
    // Moves to the new match before the screens are told, so a state change raised while they
    // react is already heard.
    FollowMatchState(_derby ? _derby->CurrentMatchData() : nullptr);
    _progressInfo->OnCurrentMatchChanged(sender, e);
    _roundInfoOverlay->OnCurrentMatchChanged(sender, e);
}

void GameplayController::OnCurrentRaceChanged(BaseGameModeData* sender,
                                              const CurrentRaceChangedEventArgs& e) {
    // A new race concerns only the result overlay and the progress display. The race screen is not
    // told here.
    _resultOverlay->OnCurrentRaceChanged(sender, e);
    _progressInfo->OnCurrentRaceChanged(sender, e);
}

void GameplayController::OnCurrentRoundChanged(BaseGameModeData* sender,
                                               const CurrentRoundChangedEventArgs& e) {
    // Taken from the derby and not from the event's arguments, so the round followed is the one
    // the derby holds now.
    FollowRoundState(_derby ? _derby->CurrentRoundData() : nullptr);
    _progressInfo->OnCurrentRoundChanged(sender, e);
    _roundInfoOverlay->OnCurrentRoundChanged(sender, e);
}

void GameplayController::OnRoundStateChanged(GameplayRoundStateData* sender,
                                             const GameplayRoundStateChangedEventArgs& e) {
    _resultOverlay->OnRoundStateChanged(sender, e);
}

void GameplayController::OnMatchStateChanged(MatchState state) {
    _resultOverlay->OnMatchStateChanged(state);
}

// Without a race or a focused racer the answer is false, so callers then treat the player as still
// in the race. A missing config is read as Normal mode.
bool GameplayController::IsFocusedRacerEliminated() const {
    const auto race = _derby ? _derby->CurrentRaceData() : nullptr;
    const GameMode mode =
        _derby && _derby->DerbyConfigData ? _derby->DerbyConfigData->GameMode : GameMode::Normal;
    const GameplayRacerDataPtr focused = race ? race->GetFocusedRacerData(mode) : nullptr;
    return focused && focused->IsEliminated;
}

void GameplayController::OnLiveStandingHideAnimationCompleted(GameplayResultOverlayController*,
                                                              const framework::ZEventArgs&) {
    const auto round = _derby ? _derby->CurrentRoundData() : nullptr;
    // The standings can also finish hiding while a round is still running. Only after the round's
    // end, and with the focused racer out, does the try-again overlay come up.
    if (round && round->StateData->State == RoundState::End && IsFocusedRacerEliminated())
        _tryAgainOverlay->Show();
}

void GameplayController::OnCheckeredFlagOpenAnimationCompleted(GameplayResultOverlayController*,
                                                               const framework::ZEventArgs&) {
    // Fixed now and captured by value, so the choice does not change if the derby moves on during
    // the wait.
    const bool last = _derby && _derby->IsCurrentRoundLast();
    // Not last and still racing shows no overlay. Not last but eliminated leads to try-again. The
    // last round leads to race-finished, even for an eliminated racer.
    if (!last && !IsFocusedRacerEliminated())
        return;
    After(OverlayAfterFlagDelay, _alive, [this, last] {
        if (last)
            _raceFinishedOverlay->Show();
        else
            _tryAgainOverlay->Show();
    });
}

void GameplayController::OnCheckeredFlagCloseAnimationCompletedMiddle(GameplayResultOverlayController*,
                                                                      const framework::ZEventArgs&) {
    // The race screen is made ready at the middle of the flag's closing, ahead of the progress
    // display, which waits for the end.
    _race->PrepareForNextRound();
}

void GameplayController::OnCheckeredFlagCloseAnimationCompleted(GameplayResultOverlayController*,
                                                                const framework::ZEventArgs&) {
    // Second step of the change of rounds, after the race screen was prepared at the middle event.
    _progressInfo->PrepareForNextRound();
}

void GameplayController::OnResultOverlayGameEndRequested(GameplayResultOverlayController*,
                                                         const framework::ZEventArgs&) {
    // The overlay's request goes on as this controller's own event, with itself as the sender, so
    // listeners outside need not know the overlay.
    framework::ZExtensions::Raise(GameEndRequestedEvent, this, framework::ZEventArgs{});
}
