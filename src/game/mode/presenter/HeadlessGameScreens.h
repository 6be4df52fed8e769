#pragma once
// Plays the game scene's screens in a derby that has no views: the matchmaking line-up, the gameplay
// screen's racer introduction, the result overlay's checkered flag between rounds and the results screen
// at the end, each calling the game-mode manager at the moment the screen would, after the same waits.
// Made for one derby; its waits run on the timeline it is given.
#include <functional>

#include "framework/core/ZEvent.h"
#include "game/mode/presenter/HeadlessPresenterTimings.h"
#include "game/mode/presenter/PresenterTimeline.h"
#include "game/mode/session/NormalModeData.h"
#include "game/rules/match/MatchState.h"

class NormalModeManager;

class HeadlessGameScreens {
public:
    // The line-up shows every opponent within this time, then holds them this long.
    static constexpr float kLineUpDuration = 5.5f;
    static constexpr float kLineUpHold = 2.0f;
    // From the play screens appearing to the racer introduction.
    static constexpr float kIntroductionDelay = 0.25f;
    // The last round's flag stays open this long before the results are asked for.
    static constexpr float kLastRoundFlagHold = 3.0f;
    // An opened flag that a next round follows starts closing this long after it opened.
    static constexpr float kFlagCloseDelay = 1.0f;

    enum class FlagState { Closed, Open, Closing };

    // `coreTutorialComplete` is read when the screens react, so it follows the tutorial as it goes.
    // With `lineUpByViews` the game's own line-up and gameplay screen ask for matchmaking, start play and
    // introduce the racers; these screens then play only what comes after.
    // With `roundEndByViews` the game's own result overlay plays the round's end (the checkered flag and
    // its calls into the derby) and asks for the results; these screens then show the results when told.
    HeadlessGameScreens(NormalModeManager& manager, PresenterTimeline& timeline,
                        std::function<bool()> coreTutorialComplete, const HeadlessPresenterTimings& timings,
                        bool lineUpByViews = false, bool roundEndByViews = false);
    ~HeadlessGameScreens();
    HeadlessGameScreens(const HeadlessGameScreens&) = delete;
    HeadlessGameScreens& operator=(const HeadlessGameScreens&) = delete;

    // The game screen shows: matchmaking, once the Core tutorial part is complete (its derby starts in
    // play without it), and the line-up while the derby is matchmaking.
    void Show();
    // The derby entered play after matchmaking.
    void OnBeginGameplay();
    // The game's own screens asked for the results.
    void OnResultsRequested() { ShowResults(); }
    // The results screen's home button; nothing before the results show, nor after the first press.
    void PressHome();

    bool IsShowingResults() const { return _showingResults; }
    FlagState Flag() const { return _flag; }
    // Raised when the results screen shows.
    framework::ZEvent<> ResultsShownEvent;

private:
    void StartLineUp();
    void FollowRound();
    void FollowMatch();
    void FollowRace();
    void OnRoundStateChanged(RoundState state);
    void OnMatchStateChanged(MatchState state);
    void OnRaceStateChanged(RaceState state);
    void RoundEndShow();
    void ShowFlag();
    void OnFlagOpened();
    void CloseFlag();
    void ShowResults();
    bool IsLastRound() const;
    bool IsFocusedRacerEliminated() const;
    MatchState CurrentMatchState() const;
    RoundState CurrentRoundState() const;
    RaceState CurrentRaceState() const;

    NormalModeManager& _manager;
    NormalModeDataPtr _data;
    PresenterTimeline& _timeline;
    std::function<bool()> _coreTutorialComplete;
    HeadlessPresenterTimings _timings;
    FlagState _flag = FlagState::Closed;
    bool _lastRoundFlagPlayed = false;
    bool _showingResults = false;
    bool _lineUpStarted = false;
    bool _homePressed = false;
    bool _lineUpByViews = false;
    bool _roundEndByViews = false;

    GameplayRoundDataPtr _round;
    GameplayMatchDataPtr _match;
    std::shared_ptr<GameplayRaceData> _race;
    framework::ZEventToken _gameStateToken;
    framework::ZEventToken _roundChangedToken, _matchChangedToken, _raceChangedToken;
    framework::ZEventToken _roundStateToken, _matchStateToken, _raceStateToken;
};
