#pragma once
// Plays the board's part in a derby that has no board view: it takes what the board rules publish (a
// swipe's result, a cascade step, a booster's blast or recolour, a regenerated board, the first fill of a
// round), waits as long as the board, its effects and the booster overlay would animate it, and reports
// the ends back to the game-mode manager as the views do: one completion per animation the rules wait
// for, and one trail arrival per blasted tile. Made for one derby; its waits run on the timeline it is
// given.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "framework/core/ZEvent.h"
#include "game/mode/presenter/HeadlessPresenterTimings.h"
#include "game/mode/presenter/PresenterTimeline.h"
#include "game/mode/session/NormalModeData.h"
#include "game/rules/match/GameplayBusEvents.h"
#include "game/rules/match/MatchState.h"

class NormalModeManager;

class HeadlessBoardPresenter {
public:
    HeadlessBoardPresenter(NormalModeManager& manager, PresenterTimeline& timeline,
                           engine::RandomSource& random, const HeadlessPresenterTimings& timings);
    ~HeadlessBoardPresenter();
    HeadlessBoardPresenter(const HeadlessBoardPresenter&) = delete;
    HeadlessBoardPresenter& operator=(const HeadlessBoardPresenter&) = delete;

    // ---- What the board rules publish
    void OnSwitchAction(const SwitchGameplayActionEvent& action);
    void OnAutoMatchAction(const AutoMatchGameplayActionEvent& action);
    void OnBoosterBlastAction(const BoosterBlastGameplayActionEvent& action);
    void OnBoosterColorChangeAction(const BoosterColorChangeGameplayActionEvent& action);
    void OnRegenerateBoard(const RegenerateBoardGameplayEvent& action);

    // The player gave up an activated booster (a view's cancel).
    void CancelBooster();

    // An animation is running whose end the rules wait for.
    bool IsBusy() const { return _busyAnimations > 0; }
    // Trails on their way to the horse.
    int PendingTrailCount() const { return _pendingTrails; }

    // From the start of a blast: when the tile of each entry blasts, and when the board may fall (every
    // tile it waits for has faded or merged). Exposed for the tests of the timeline.
    struct BlastTimeline {
        std::vector<float> EntryDelays;
        float TilesDoneAt = 0;
    };
    static BlastTimeline BuildBlastTimeline(const std::vector<MatchGroupData>& groups);
    // How long the board's fall takes for its tiles' present states, with the columns' start delays drawn
    // from `random`.
    static float ShiftDuration(const BoardData& board, engine::RandomSource& random);
    // When the booster overlay lets the board resolve, from the start of its animation.
    static float BoosterResolveDelay(const GameplayBoosterAffectData& affectData);

private:
    void FollowMatch(const GameplayMatchDataPtr& match);
    void OnMatchStateChanged(MatchState state);
    // The blast of `groups`: trails on their own time; `done` when the board has fallen and settled.
    void PlayBlastSequence(const std::vector<MatchGroupData>& groups, std::function<void()> done);
    void ShiftBoard(std::function<void()> done);
    // Runs `then` after `delay` while counting as a running animation.
    void Animate(float delay, std::function<void()> then);
    const BoardData* Board() const;
    void ReportBoardShiftCompleted();

    NormalModeManager& _manager;
    NormalModeDataPtr _data;
    PresenterTimeline& _timeline;
    engine::RandomSource& _random;
    HeadlessPresenterTimings _timings;
    GameplayMatchDataPtr _followedMatch;
    framework::ZEventToken _matchStateToken;
    framework::ZEventToken _matchChangedToken;
    int _busyAnimations = 0;
    int _pendingTrails = 0;
};
