/*
 * Builds the derby scene's child controllers and steers them from the first show to the reward
 * animations. OnInit prepares the pools and creates the five controllers. OnShow shows four of
 * them, reports the start to the tutorial and may start matchmaking. When the game container
 * reports the end, the heads-up display appears and two delayed calls start the coin and trophy
 * animations; the first coin to land then sets off the gold refresh and shake.
 */
#include "presentation/game/scene/GameController.h"

#include "data/tutorial/TutorialActionData.h"
#include "framework/core/ZMono.h"
#include "game/mode/manager/NormalModeManager.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/board/pools/GameScenePools.h"
#include "presentation/common/tooltips/InfoToolTipContainer.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "presentation/game/scene/GameSceneContext.h"

void GameController::OnInit() {
    // Leaving here keeps all five controllers null, which is why the other methods test each one
    // before using it.
    GameView* view = View();
    if (!view || !_model)
        return;
    const GameView::Parts& views = view->Views();
    // Before any screen that takes from the pools is built.
    if (auto* pools = dynamic_cast<GamePoolContainer*>(views.pools))
        pools->Init();
    _backgroundContainerController = ViewFactory::Controller<BackgroundContainerController>(
        std::make_shared<BackgroundContainerModelData>(), views.backgroundContainer);
    // Hands on the same derby data pointer this screen's model holds, so the gameplay and results
    // screens read the derby that is being played.
    _gameContainerController = ViewFactory::Controller<GameContainerController>(
        std::make_shared<GameContainerModelData>(_model->NormalModeData()), views.gameContainer);
    _hudContainerController = ViewFactory::Controller<GameHUDContainerController>(
        std::make_shared<GameHUDContainerModelData>(), views.hudContainer);
    _settingsContainerController = ViewFactory::Controller<SettingsContainerController>(
        std::make_shared<SettingsContainerModelData>(), views.settingsContainer);
    _popupContainerController = ViewFactory::Controller<PopupContainerController>(
        std::make_shared<PopupContainerModelData>(), views.popupContainer);
}

void GameController::OnDeInit() {
    // Screens are taken down before the pools, the reverse of OnInit, so that a screen can still
    // reach the pools while it cleans up.
    if (_backgroundContainerController)
        _backgroundContainerController->DeInit();
    if (_gameContainerController)
        _gameContainerController->DeInit();
    if (_hudContainerController)
        _hudContainerController->DeInit();
    if (_settingsContainerController)
        _settingsContainerController->DeInit();
    if (_popupContainerController)
        _popupContainerController->DeInit();
    // The tutorial and tool-tip layers have no controller here: GameView::Init starts them, so
    // they are ended directly through the view's parts.
    if (GameView* view = View(); view && view->Views().tutorialContainer)
        view->Views().tutorialContainer->DeInit();
    if (GameView* view = View(); view && view->Views().infoToolTipContainer)
        view->Views().infoToolTipContainer->DeInit();
    // The parts hold the pools as a plain engine::Component, so the cast gives null for a missing
    // part or another type, and the step is skipped.
    if (GameView* view = View())
        if (auto* pools = dynamic_cast<GamePoolContainer*>(view->Views().pools))
            pools->DeInit();
}

void GameController::OnShow() {
    if (_backgroundContainerController)
        _backgroundContainerController->Show();
    if (_gameContainerController)
        _gameContainerController->Show();
    if (_settingsContainerController)
        _settingsContainerController->Show();
    if (_popupContainerController)
        _popupContainerController->Show();
    // The heads-up display waits for the end of the derby.
    IGameSceneContext& context = GameSceneContext::Current();
    // The part action and the step action have separate conditions, so one show can send both, the
    // part action first, or neither. Each gets an action object of its own.
    if (context.IsTutorialActive())
        context.InvokeTutorialPartAction(std::make_shared<TutorialActionDataDerbyStart>(0, 1));
    if (context.IsTutorialPartCurrent())
        context.InvokeTutorialStepAction(std::make_shared<TutorialActionDataDerbyStart>(0, 1));
    // The first-launch derby is made already in play: it has no matchmaking.
    if (context.IsCoreTutorialComplete())
        if (NormalModeManager* manager = context.NormalMode())
            manager->InitiateMatchmakingState();
}

void GameController::OnHide() {
    if (_backgroundContainerController)
        _backgroundContainerController->Hide();
    if (_gameContainerController)
        _gameContainerController->Hide();
    // Hidden here although OnShow does not show it, because OnGameEndRequested may have done so
    // since.
    if (_hudContainerController)
        _hudContainerController->Hide();
    if (_settingsContainerController)
        _settingsContainerController->Hide();
    if (_popupContainerController)
        _popupContainerController->Hide();
}

void GameController::OnAddEvents() {
    // Clearing first keeps each handler subscribed once when this runs twice in a row; otherwise
    // one game end would schedule the reward animations twice.
    OnRemoveEvents();
    if (_gameContainerController) {
        _gameContainerController->GameEndRequestedEvent.Add(this, &GameController::OnGameEndRequested);
        _gameContainerController->GoldCoinReachedTargetEvent.Add(this,
                                                                 &GameController::OnGoldCoinReachedTarget);
    }
}

// The object and method pairs must match those in OnAddEvents, or a subscription stays behind.
void GameController::OnRemoveEvents() {
    if (_gameContainerController) {
        _gameContainerController->GameEndRequestedEvent.Remove(this, &GameController::OnGameEndRequested);
        _gameContainerController->GoldCoinReachedTargetEvent.Remove(this,
                                                                    &GameController::OnGoldCoinReachedTarget);
    }
}

// Gives false when the controller or its view is missing, so callers need no checks of their own
// before asking.
bool GameController::IsHUDVisible() const {
    return _hudContainerController && _hudContainerController->View() &&
           _hudContainerController->View()->Visible();
}

void GameController::OnGameEndRequested(GameContainerController*, const framework::ZEventArgs&) {
    if (_hudContainerController)
        _hudContainerController->Show();
    // Tied to the view: a derby left before they run takes them along.
    engine::LifetimeToken alive = View() ? View()->Lifetime() : engine::LifetimeToken{};
    // The lambda calls the method later, so the heads-up display's gold position is read when the
    // coins start and not now, just after Show.
    framework::ZMono::Call([this] { PlayGoldCoinPathAnimations(); },
                           PresentationConfig::GOLDCOIN_PATH_ANIMATION_GAMEEND_INIT_DELAY_DURATION, alive);
    // The two durations add up: a delay of 1 second and a show animation of 0.5 would start the
    // trophy item at 1.5 seconds. This call runs independently of the coin call above.
    framework::ZMono::Call(
        [this] { PlayTrophyHudHudItemAnimation(); },
        PresentationConfig::TROPHY_PROGRESSINFO_FILL_ANIMATION_GAMEEND_INIT_DELAY_DURATION +
            GameplayAnimationConfig::TROPHY_PROGRESS_INFO_SHOW_ANIMATION_DURATION,
        alive);
}

void GameController::OnGoldCoinReachedTarget(void*, const GoldCoinReachedTargetEventArgs& args) {
    // The event can come once per coin. With ten coins and one flagged as first, the gold item
    // refreshes and shakes once, not ten times.
    if (!args.IsFirstCoin)
        return;
    PlayGoldCoinHudRefreshAnimation();
    PlayGoldCoinHudItemShakeAnimation();
}

void GameController::PlayGoldCoinPathAnimations() {
    // Both controllers are needed, as the coins belong to the results page and their destination
    // to the heads-up display. If either is missing, no coins fly.
    if (_gameContainerController && _hudContainerController)
        _gameContainerController->PlayGoldCoinPathAnimations(
            _hudContainerController->GetGoldCoinHudItemImagePosition());
}

void GameController::PlayTrophyHudHudItemAnimation() {
    if (_hudContainerController)
        _hudContainerController->PlayTrophyHudHudItemAnimation();
}

void GameController::PlayGoldCoinHudRefreshAnimation() {
    if (_hudContainerController)
        _hudContainerController->PlayGoldCoinHudRefreshAnimation();
}

void GameController::PlayGoldCoinHudItemShakeAnimation() {
    if (_hudContainerController)
        _hudContainerController->PlayGoldCoinHudItemShakeAnimation();
}

// Runs from OnShow, so showing the view is what starts both layers. Either part may be absent and
// is then skipped.
void GameView::Init() {
    if (_parts.tutorialContainer)
        _parts.tutorialContainer->Init();
    if (InfoToolTipContainer* toolTips = _parts.infoToolTipContainer)
        toolTips->Init();
}
