#pragma once
// The gameplay screen: it builds the twelve in-race screens, shows the line-up first (outside the
// first-launch tutorial derby, whose play screens show at once) and the play screens when the game mode
// starts play, and passes every change of the derby, the board rules' messages, the round's limits, the
// application's fast-forward and the camera switch on to the screens that react. It changes nothing in
// the derby itself but asking the game mode to introduce the racers 0.25 s after the play screens.
#include <memory>

#include "engine/core/Object.h"
#include "framework/core/IEventBusService.h"
#include "framework/core/ZEvent.h"
#include "framework/mvc/ZController.h"
#include "presentation/game/GameSceneCameraController.h"
#include "presentation/game/overlays/GameplayHandController.h"
#include "presentation/game/overlays/GameplayMatchmakingController.h"
#include "presentation/game/overlays/GameplaySmallOverlays.h"
#include "presentation/game/race/GameplayRaceScreenController.h"
#include "presentation/game/scene/GameplayModel.h"
#include "presentation/game/scene/GameplayPendingScreen.h"
#include "presentation/game/scene/GameplayView.h"

class SwitchGameplayActionEvent;
class AutoMatchGameplayActionEvent;
class RequestBeginGameplayEvent;
class RequestShowGameplayProgressInfoEvent;
struct TimeReachedZeroEventArgs;
struct MoveReachedZeroEventArgs;
namespace engine {
class Transform;
}

class GameplayController : public framework::ZController<GameplayModel, GameplayModelData, GameplayView> {
public:
    static constexpr float RacerIntroductionDelay = 0.25f;
    static constexpr float PlayLimitReachedDelay = 2.0f;

    framework::ZEvent<GameplayController*, const framework::ZEventArgs&> GameEndRequestedEvent;

    // What the board presentation reaches: the player's horse in the race (none while the race is not
    // shown) and the booster part of the progress panel (none until the panel is drawn).
    engine::Transform* GetPlayerRacerTransform() const;
    engine::Transform* GetBoosterProgressUITransform() const { return nullptr; }
    // The first blast trail of a move reached the player's horse: it glows after `delay` seconds.
    void OnFirstBlastAnimationTrailTargetReached(float delay);

    GameplayMatchmakingController* Matchmaking() const { return _matchmaking.get(); }
    GameplayHandController* Hand() const { return _hand.get(); }
    GameplayRaceScreenController* Race() const { return _race.get(); }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    template <class F>
    void ForEachScreen(F f);
    void ShowPlayScreens(bool withProgressInfo);

    void OnSwitchGameplayAction(const SwitchGameplayActionEvent& e);
    void OnAutoMatchGameplayAction(const AutoMatchGameplayActionEvent& e);
    void OnRequestBeginGameplay(const RequestBeginGameplayEvent& e);
    void OnRequestShowGameplayProgressInfo(const RequestShowGameplayProgressInfoEvent& e);
    void OnTimeReachedZero(void* sender, const TimeReachedZeroEventArgs& args);
    void OnMoveReachedZero(void* sender, const MoveReachedZeroEventArgs& args);
    void OnGameFastForwardRequested(float seconds);
    void OnGameSceneBaseCameraUpdated(GameSceneCameraController* sender,
                                      const GameSceneBaseCameraUpdatedEventArgs& args);

    std::unique_ptr<GameplayMatchmakingController> _matchmaking;
    std::unique_ptr<GameplayPendingScreenController> _progressInfo;
    std::unique_ptr<GameplayRaceScreenController> _race;
    std::unique_ptr<GameplayPendingScreenController> _match;
    std::unique_ptr<GameplayHandController> _hand;
    std::unique_ptr<GameplayPendingScreenController> _boosterOverlay;
    std::unique_ptr<GameplayPendingScreenController> _roundInfoOverlay;
    std::unique_ptr<GameplayTryAgainOverlayController> _tryAgainOverlay;
    std::unique_ptr<GameplayRaceFinishedOverlayController> _raceFinishedOverlay;
    std::unique_ptr<GameplaySXTVOverlayController> _sxtvOverlay;
    std::unique_ptr<GameplaySyncingOverlayController> _syncingOverlay;
    std::unique_ptr<GameplayPendingScreenController> _resultOverlay;

    // Where the subscriptions were made, so they are removed from the same places.
    framework::IEventBusService* _bus = nullptr;
    framework::ZEventToken _switchToken, _autoMatchToken, _beginToken, _showProgressToken;
    class NormalModeManager* _manager = nullptr;
    class GameplayRoundModule* _roundModule = nullptr;
    framework::ZEvent<float>* _fastForward = nullptr;
    framework::ZEventToken _fastForwardToken;
    engine::Ref<GameSceneCameraController> _cameras;
    // Delayed calls check it: the screen may be torn down before they fall due.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};
