#include "presentation/game/scene/GameplayController.h"

#include "data/config/Config.h"
#include "framework/core/ZMono.h"
#include "game/mode/manager/NormalModeManager.h"
#include "game/mode/rounds/GameplayRoundModule.h"
#include "game/rules/match/GameplayBusEvents.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "presentation/game/overlays/GameplayBlastTitleAnimationView.h"
#include "presentation/game/scene/GameSceneContext.h"

namespace {

template <class TController>
std::unique_ptr<TController> MakeEmpty(typename TController::ViewType* view) {
    return ViewFactory::Controller<TController>(std::make_shared<typename TController::ModelType::DataType>(),
                                                view);
}

// A delayed call that is skipped once its screen is gone.
void After(float delay, const std::shared_ptr<const bool>& alive, std::function<void()> call) {
    std::weak_ptr<const bool> token = alive;
    framework::ZMono::Call(
        [token, call = std::move(call)] {
            if (!token.expired())
                call();
        },
        delay);
}

}  // namespace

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

void GameplayController::OnInit() {
    GameplayView* view = View();
    if (!view || !_model)
        return;
    const GameplayView::Parts& views = view->Views();
    const NormalModeDataPtr& derby = _model->NormalModeData();
    _matchmaking = ViewFactory::Controller<GameplayMatchmakingController>(
        std::make_shared<GameplayMatchmakingModelData>(derby), views.matchmaking);
    _progressInfo = MakeEmpty<GameplayPendingScreenController>(views.progressInfo);
    _race = MakeEmpty<GameplayPendingScreenController>(views.race);
    _match = MakeEmpty<GameplayPendingScreenController>(views.match);
    _hand = ViewFactory::Controller<GameplayHandController>(std::make_shared<GameplayHandModelData>(derby),
                                                            views.hand);
    engine::Vec2 boosterButton = FallbackBoosterButtonPosition;
    if (engine::Transform* button = GetBoosterProgressUITransform())
        boosterButton = button->position().xy();
    _boosterOverlay = ViewFactory::Controller<GameplayBoosterOverlayController>(
        std::make_shared<GameplayBoosterOverlayModelData>(derby, derby ? derby->PlayerBoosterData() : nullptr,
                                                          boosterButton),
        views.boosterOverlay);
    _roundInfoOverlay = MakeEmpty<GameplayPendingScreenController>(views.roundInfoOverlay);
    _tryAgainOverlay = MakeEmpty<GameplayTryAgainOverlayController>(views.tryAgainOverlay);
    _raceFinishedOverlay = MakeEmpty<GameplayRaceFinishedOverlayController>(views.raceFinishedOverlay);
    _sxtvOverlay = MakeEmpty<GameplaySXTVOverlayController>(views.sxtvOverlay);
    _syncingOverlay = MakeEmpty<GameplaySyncingOverlayController>(views.syncingOverlay);
    _resultOverlay = MakeEmpty<GameplayPendingScreenController>(views.resultOverlay);
}

void GameplayController::OnDeInit() {
    _alive.reset();
    ForEachScreen([](auto& screen) { screen.DeInit(); });
}

void GameplayController::OnShow() {
    if (GameSceneContext::Current().IsCoreTutorialComplete()) {
        _matchmaking->Show();
        return;
    }
    // The first-launch derby is made already in play: its play screens show at once.
    ShowPlayScreens(true);
}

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
    _match->Show();
}

void GameplayController::OnHide() {
    ForEachScreen([](auto& screen) { screen.Hide(); });
}

void GameplayController::OnAddEvents() {
    OnRemoveEvents();
    IGameSceneContext& context = GameSceneContext::Current();
    _manager = context.NormalMode();
    if (_manager && (_roundModule = _manager->RoundModule())) {
        _roundModule->TimeReachedZeroEvent.Add(this, &GameplayController::OnTimeReachedZero);
        _roundModule->MoveReachedZeroEvent.Add(this, &GameplayController::OnMoveReachedZero);
    }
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
    if ((_fastForward = context.FastForwardRequestedEvent()))
        _fastForwardToken = _fastForward->Add([this](float seconds) { OnGameFastForwardRequested(seconds); });
    _cameras = GameSceneCameraController::Instance();
    if (GameSceneCameraController* cameras = _cameras.get())
        cameras->GameSceneBaseCameraUpdatedEvent.Add(this, &GameplayController::OnGameSceneBaseCameraUpdated);
    if (_boosterOverlay) {
        _boosterOverlay->BoosterAnimationInitiatedEvent.Add(this,
                                                            &GameplayController::OnBoosterAnimationInitiated);
        _boosterOverlay->BoosterAnimationCompletedEvent.Add(this,
                                                            &GameplayController::OnBoosterAnimationCompleted);
    }
}

void GameplayController::OnRemoveEvents() {
    // The round module goes with its manager: it is left alone once another manager plays.
    if (_roundModule && _manager && GameSceneContext::Current().NormalMode() == _manager &&
        _manager->RoundModule() == _roundModule) {
        _roundModule->TimeReachedZeroEvent.Remove(this, &GameplayController::OnTimeReachedZero);
        _roundModule->MoveReachedZeroEvent.Remove(this, &GameplayController::OnMoveReachedZero);
    }
    _roundModule = nullptr;
    _manager = nullptr;
    if (_bus) {
        _bus->Unregister<SwitchGameplayActionEvent>(_switchToken);
        _bus->Unregister<AutoMatchGameplayActionEvent>(_autoMatchToken);
        _bus->Unregister<RequestBeginGameplayEvent>(_beginToken);
        _bus->Unregister<RequestShowGameplayProgressInfoEvent>(_showProgressToken);
    }
    _bus = nullptr;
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
    if (result.MatchResult == MatchResult::Denied)
        return;
    int blastLength = 0;
    for (const MatchGroupData& group : result.MatchGroupDataList)
        blastLength += static_cast<int>(group.BlastTileDataList.size());
    // The board's own view plays the switch first; until it is drawn the title comes with the swipe.
    if (GameplayView* view = View(); view && view->Views().blastTitle)
        view->Views().blastTitle->PlayTitleAnimation(blastLength);
}

void GameplayController::OnAutoMatchGameplayAction(const AutoMatchGameplayActionEvent&) {
    // The board's stand-in plays cascades.
}

void GameplayController::OnRequestBeginGameplay(const RequestBeginGameplayEvent&) {
    _matchmaking->Hide();
    ShowPlayScreens(false);
    After(RacerIntroductionDelay, _alive, [] {
        if (NormalModeManager* manager = GameSceneContext::Current().NormalMode())
            manager->InitiateRacerIntroduction();
    });
}

void GameplayController::OnRequestShowGameplayProgressInfo(const RequestShowGameplayProgressInfoEvent&) {
    _progressInfo->Show();
}

void GameplayController::OnTimeReachedZero(void*, const TimeReachedZeroEventArgs&) {
    After(PlayLimitReachedDelay, _alive, [this] { _resultOverlay->Show(); });
}

void GameplayController::OnMoveReachedZero(void*, const MoveReachedZeroEventArgs&) {
    After(PlayLimitReachedDelay, _alive, [this] { _resultOverlay->Show(); });
}

void GameplayController::OnGameFastForwardRequested(float) {
    _syncingOverlay->Show();
    After(static_cast<float>(Config::GAME_FAST_FORWARD_SYNCING_OVERLAY_SHOW_DURATION), _alive,
          [this] { _syncingOverlay->Hide(); });
}

void GameplayController::OnGameSceneBaseCameraUpdated(GameSceneCameraController*,
                                                      const GameSceneBaseCameraUpdatedEventArgs& args) {
    if (args.IsPlayerCameraActive)
        _sxtvOverlay->Hide();
    else
        _sxtvOverlay->Show();
}

void GameplayController::OnBoosterAnimationInitiated(GameplayBoosterOverlayView*,
                                                     const BoosterAnimationInitiatedEventArgs& args) {
    if (GameplayBoosterOverlayController::ResolvesBoardOnInitiated(args.BoosterType))
        ResolveBoosterOnBoard(args.BoosterEffectType);
}

void GameplayController::OnBoosterAnimationCompleted(GameplayBoosterOverlayView*,
                                                     const BoosterAnimationCompletedEventArgs& args) {
    // The boosters that let the board resolve at Initiated have done so already.
    if (GameplayBoosterOverlayController::ResolvesBoardOnCompleted(args.BoosterType))
        ResolveBoosterOnBoard(args.BoosterEffectType);
}

void GameplayController::ResolveBoosterOnBoard(BoosterEffectType) {
    // The board's stand-in resolves the booster by itself, at the moment the overlay lets it; the board
    // view is told here once it is drawn.
}
