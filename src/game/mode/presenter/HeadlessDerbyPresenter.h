#pragma once
// Stands in for the game scene's views in a derby played without them: it follows the derby the game
// scene hosts (a new one whenever the hosted game-mode manager changes), plays the board's and the
// screens' parts for it and steps their waits on frame time. Nothing of one derby's pending waits reaches
// the next derby's manager.
#include <functional>
#include <memory>

#include "engine/core/Random.h"
#include "framework/core/IEventBusService.h"
#include "game/mode/presenter/HeadlessBoardPresenter.h"
#include "game/mode/presenter/HeadlessGameScreens.h"
#include "game/mode/presenter/PresenterTimeline.h"

class NormalModeManager;

class HeadlessDerbyPresenter {
public:
    // The manager of the derby being played, or none (between derbies, outside the game scene).
    using ManagerSource = std::function<NormalModeManager*()>;

    // The bus is the one the board rules publish on; the random source draws the board's column delays.
    HeadlessDerbyPresenter(ManagerSource managerSource, framework::IEventBusService& eventBus,
                           engine::RandomSource& random, std::function<bool()> coreTutorialComplete,
                           HeadlessPresenterTimings timings = {});
    ~HeadlessDerbyPresenter();
    HeadlessDerbyPresenter(const HeadlessDerbyPresenter&) = delete;
    HeadlessDerbyPresenter& operator=(const HeadlessDerbyPresenter&) = delete;

    // The presenter that plays the screens' parts now (the first made of those alive); none when none lives.
    static HeadlessDerbyPresenter* Active() { return s_active; }

    // The game's own line-up and gameplay screen play the derby's start (matchmaking, the line-up, the
    // racers' introduction): the stand-ins leave it to them. Takes effect with the next derby followed.
    void SetLineUpShownByViews(bool byViews) { _lineUpByViews = byViews; }
    bool LineUpShownByViews() const { return _lineUpByViews; }
    // The game's own result overlay plays each round's end (the flag and its calls into the derby) and asks
    // for the results: the stand-ins then only show the results screen when asked. Takes effect with the
    // next derby followed.
    void SetRoundEndShownByViews(bool byViews) { _roundEndByViews = byViews; }
    bool RoundEndShownByViews() const { return _roundEndByViews; }
    // The game's screens asked for the results of the derby being followed.
    void OnResultsRequestedByViews();

    // The game's own board view plays the board (its swaps, blasts, falls and trails, and the completions
    // the rules wait for): the stand-ins leave the board to it and play only the screens. Takes effect with
    // the next derby followed.
    void SetBoardPlayedByViews(bool byViews) { _boardByViews = byViews; }
    bool BoardPlayedByViews() const { return _boardByViews; }

    // The bus went first (the whole world is being torn down): nothing is unregistered from it later.
    void ForgetEventBus() { _eventBusGone = true; }

    // Catches up with the hosted derby, then advances the views' waits by one frame.
    void Update(float deltaTime);

    // The derby being followed and its views; none between derbies (and no board while the board view
    // plays the board).
    NormalModeManager* Manager() const { return _manager; }
    HeadlessBoardPresenter* Board() const { return _board.get(); }
    HeadlessGameScreens* Screens() const { return _screens.get(); }
    // Derbies followed so far.
    int DerbyCount() const { return _derbyCount; }

private:
    // True while a derby is followed, after switching to the hosted one when it changed.
    bool Follow();

    ManagerSource _managerSource;
    framework::IEventBusService& _eventBus;
    engine::RandomSource& _random;
    std::function<bool()> _coreTutorialComplete;
    HeadlessPresenterTimings _timings;

    PresenterTimeline _timeline;
    NormalModeManager* _manager = nullptr;
    // Held, so a later derby's model can never take its place unnoticed.
    NormalModeDataPtr _data;
    std::unique_ptr<HeadlessBoardPresenter> _board;
    std::unique_ptr<HeadlessGameScreens> _screens;
    int _derbyCount = 0;
    bool _lineUpByViews = false;
    bool _roundEndByViews = false;
    bool _boardByViews = false;
    bool _eventBusGone = false;
    static inline HeadlessDerbyPresenter* s_active = nullptr;

    framework::ZEventToken _switchToken, _autoMatchToken, _boosterBlastToken, _colorChangeToken,
        _regenerateToken, _beginGameplayToken;
};
