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
#include "presentation/board/boosters/GameplayBoosterOverlayController.h"
#include "presentation/board/match/MatchController.h"
#include "presentation/game/GameSceneCameraController.h"
#include "presentation/game/overlays/GameplayHandController.h"
#include "presentation/game/overlays/GameplayMatchmakingController.h"
#include "presentation/game/overlays/GameplayResultOverlayController.h"
#include "presentation/game/overlays/GameplayRoundInfoOverlayController.h"
#include "presentation/game/overlays/GameplaySmallOverlays.h"
#include "presentation/game/progress/GameplayProgressInfoController.h"
#include "presentation/game/race/GameplayRaceScreenController.h"
#include "presentation/game/scene/GameplayModel.h"
#include "presentation/game/scene/GameplayPendingScreen.h"
#include "presentation/game/scene/GameplayView.h"

class SwitchGameplayActionEvent;
class AutoMatchGameplayActionEvent;
struct CurrentRoundChangedEventArgs;
class BaseGameModeData;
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
    // From the last round's flag (or an eliminated player's) to the race-finished or try-again overlay.
    static constexpr float OverlayAfterFlagDelay = 1.0f;

    framework::ZEvent<GameplayController*, const framework::ZEventArgs&> GameEndRequestedEvent;

    // What the board presentation reaches: the player's horse in the race (none while the race is not
    // shown) and the booster part of the progress panel.
    engine::Transform* GetPlayerRacerTransform() const;
    engine::Transform* GetBoosterProgressUITransform() const;
    // The first blast trail of a move reached the player's horse: it glows after `delay` seconds.
    void OnFirstBlastAnimationTrailTargetReached(float delay);

    GameplayMatchmakingController* Matchmaking() const { return _matchmaking.get(); }
    GameplayHandController* Hand() const { return _hand.get(); }
    GameplayBoosterOverlayController* BoosterOverlay() const { return _boosterOverlay.get(); }

    // Where the booster's overlay starts from when the progress display has no booster button to point
    // at: the right of the gap between the race and the board.
    static constexpr engine::Vec2 FallbackBoosterButtonPosition{3.9f, 1.6f};
    GameplayRaceScreenController* Race() const { return _race.get(); }
    GameplayProgressInfoController* ProgressInfo() const { return _progressInfo.get(); }
    GameplayRoundInfoOverlayController* RoundInfoOverlay() const { return _roundInfoOverlay.get(); }
    GameplayResultOverlayController* ResultOverlay() const { return _resultOverlay.get(); }
    // The board area; none while a stand-in plays the board (the derby simulator).
    MatchController* Match() const { return _match.get(); }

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
    // Until the booster overlays are drawn, the board resolves a booster's blast or recolour at once.
    void OnCurrentRoundChangedForMatch(BaseGameModeData* sender, const CurrentRoundChangedEventArgs& args);
    // What the board and its effects reach in the game scene.
    MatchServices MakeMatchServices();
    void OnRequestBeginGameplay(const RequestBeginGameplayEvent& e);
    void OnRequestShowGameplayProgressInfo(const RequestShowGameplayProgressInfoEvent& e);
    GameplayRoundDataPtr CurrentRound() const;
    bool IsCurrentRound(const std::weak_ptr<GameplayRoundData>& round) const;
    void OnTimeReachedZero(void* sender, const TimeReachedZeroEventArgs& args);
    void OnMoveReachedZero(void* sender, const MoveReachedZeroEventArgs& args);
    void OnGameFastForwardRequested(float seconds);
    void OnGameSceneBaseCameraUpdated(GameSceneCameraController* sender,
                                      const GameSceneBaseCameraUpdatedEventArgs& args);
    // The booster overlay's two moments; the board resolves the booster's result on one of them.
    void OnBoosterAnimationInitiated(GameplayBoosterOverlayView* sender,
                                     const BoosterAnimationInitiatedEventArgs& args);
    void OnBoosterAnimationCompleted(GameplayBoosterOverlayView* sender,
                                     const BoosterAnimationCompletedEventArgs& args);
    void ResolveBoosterOnBoard(BoosterEffectType effect);

    // The derby's changes and the round result overlay's moments, passed on to the screens that react.
    void AddDerbyEvents();
    void RemoveDerbyEvents();
    void FollowRoundState(const GameplayRoundDataPtr& round);
    void FollowMatchState(const GameplayMatchDataPtr& match);
    void OnCurrentMatchChanged(NormalModeData* sender, const CurrentMatchChangedEventArgs& e);
    void OnCurrentRaceChanged(BaseGameModeData* sender, const CurrentRaceChangedEventArgs& e);
    void OnCurrentRoundChanged(BaseGameModeData* sender, const CurrentRoundChangedEventArgs& e);
    void OnRoundStateChanged(GameplayRoundStateData* sender, const GameplayRoundStateChangedEventArgs& e);
    void OnMatchStateChanged(MatchState state);
    void OnLiveStandingHideAnimationCompleted(GameplayResultOverlayController*, const framework::ZEventArgs&);
    void OnCheckeredFlagOpenAnimationCompleted(GameplayResultOverlayController*,
                                               const framework::ZEventArgs&);
    void OnCheckeredFlagCloseAnimationCompletedMiddle(GameplayResultOverlayController*,
                                                      const framework::ZEventArgs&);
    void OnCheckeredFlagCloseAnimationCompleted(GameplayResultOverlayController*,
                                                const framework::ZEventArgs&);
    void OnResultOverlayGameEndRequested(GameplayResultOverlayController*, const framework::ZEventArgs&);
    bool IsFocusedRacerEliminated() const;

    std::unique_ptr<GameplayMatchmakingController> _matchmaking;
    std::unique_ptr<GameplayProgressInfoController> _progressInfo;
    std::unique_ptr<GameplayRaceScreenController> _race;
    std::unique_ptr<MatchController> _match;
    std::unique_ptr<GameplayHandController> _hand;
    std::unique_ptr<GameplayBoosterOverlayController> _boosterOverlay;
    std::unique_ptr<GameplayRoundInfoOverlayController> _roundInfoOverlay;
    std::unique_ptr<GameplayTryAgainOverlayController> _tryAgainOverlay;
    std::unique_ptr<GameplayRaceFinishedOverlayController> _raceFinishedOverlay;
    std::unique_ptr<GameplaySXTVOverlayController> _sxtvOverlay;
    std::unique_ptr<GameplaySyncingOverlayController> _syncingOverlay;
    std::unique_ptr<GameplayResultOverlayController> _resultOverlay;

    // Where the subscriptions were made, so they are removed from the same places.
    framework::IEventBusService* _bus = nullptr;
    framework::ZEventToken _switchToken, _autoMatchToken, _beginToken, _showProgressToken;
    NormalModeDataPtr _roundSource;
    framework::ZEventToken _roundChangedForMatchToken;
    class NormalModeManager* _manager = nullptr;
    class GameplayRoundModule* _roundModule = nullptr;
    framework::ZEvent<float>* _fastForward = nullptr;
    framework::ZEventToken _fastForwardToken;
    engine::Ref<GameSceneCameraController> _cameras;
    NormalModeDataPtr _derby;
    GameplayRoundDataPtr _followedRound;
    GameplayMatchDataPtr _followedMatch;
    framework::ZEventToken _matchStateToken;
    bool _resultOverlayEvents = false;
    // Delayed calls check it: the screen may be torn down before they fall due.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};
