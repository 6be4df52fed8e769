/*
 * Turns state changes of one derby into the timed calls its screens would make on the manager. The
 * constructor subscribes to the derby's data, and the Follow methods move the inner subscriptions
 * along as the current round, match and race are replaced. Play starts with the line-up, then the
 * racer introduction. After that the round, match and race handlers decide together when the flag
 * opens, and the flag's chain of waits leads either to its closing or to the results. The waits
 * capture this, so the owner must clear the timeline before destroying the object.
 */
#include "game/mode/presenter/HeadlessGameScreens.h"

#include "game/mode/manager/NormalModeManager.h"

HeadlessGameScreens::HeadlessGameScreens(NormalModeManager& manager, PresenterTimeline& timeline,
                                         std::function<bool()> coreTutorialComplete,
                                         const HeadlessPresenterTimings& timings, bool lineUpByViews,
                                         bool roundEndByViews)
    : _manager(manager),
      _data(manager.NormalModeData()),
      _timeline(timeline),
      _coreTutorialComplete(std::move(coreTutorialComplete)),
      _timings(timings),
      _lineUpByViews(lineUpByViews),
      _roundEndByViews(roundEndByViews) {
    // Without data nothing is subscribed, so the handlers below, which use _data unchecked, are
    // never reached.
    if (!_data)
        return;
    _roundChangedToken = _data->CurrentRoundChangedEvent.Add(
        [this](BaseGameModeData*, const CurrentRoundChangedEventArgs&) { FollowRound(); });
    _matchChangedToken = _data->CurrentMatchChangedEvent.Add(
        [this](NormalModeData*, const CurrentMatchChangedEventArgs&) { FollowMatch(); });
    _raceChangedToken = _data->CurrentRaceChangedEvent.Add(
        [this](BaseGameModeData*, const CurrentRaceChangedEventArgs&) { FollowRace(); });
    // The matchmaking screen follows the game state.
    _gameStateToken = _data->StateData->NormalModeStateChangedEvent.Add(
        [this](GameStateData*, const GameStateChangedEventArgs& e) {
            if (e.State == GameState::Matchmaking)
                StartLineUp();
        });
    // The change events report only later changes, so whatever is current already is picked up by
    // hand.
    FollowRound();
    FollowMatch();
    FollowRace();
}

HeadlessGameScreens::~HeadlessGameScreens() {
    // The subscriptions sit on the held objects, which is why these are used here and not the
    // data's current ones.
    if (_round)
        _round->StateData->RoundStateChangedEvent.Remove(_roundStateToken);
    if (_match)
        _match->MatchStateChangedEvent.Remove(_matchStateToken);
    if (_race)
        _race->StateData->RaceStateChangedEvent.Remove(_raceStateToken);
    if (_data) {
        _data->StateData->NormalModeStateChangedEvent.Remove(_gameStateToken);
        _data->CurrentRoundChangedEvent.Remove(_roundChangedToken);
        _data->CurrentMatchChangedEvent.Remove(_matchChangedToken);
        _data->CurrentRaceChangedEvent.Remove(_raceChangedToken);
    }
}

void HeadlessGameScreens::FollowRound() {
    // The old round's handler has to go before _round is replaced, since the token is of use only
    // with the object that issued it. Otherwise a finished round could still open the flag.
    if (_round)
        _round->StateData->RoundStateChangedEvent.Remove(_roundStateToken);
    _round = _data->CurrentRoundData();
    _roundStateToken = {};
    if (_round)
        _roundStateToken = _round->StateData->RoundStateChangedEvent.Add(
            [this](GameplayRoundStateData*, const GameplayRoundStateChangedEventArgs& e) {
                OnRoundStateChanged(e.State);
            });
}

void HeadlessGameScreens::FollowMatch() {
    if (_match)
        _match->MatchStateChangedEvent.Remove(_matchStateToken);
    _match = _data->CurrentMatchData();
    _matchStateToken = {};
    if (_match)
        _matchStateToken =
            _match->MatchStateChangedEvent.Add([this](MatchState state) { OnMatchStateChanged(state); });
}

void HeadlessGameScreens::FollowRace() {
    if (_race)
        _race->StateData->RaceStateChangedEvent.Remove(_raceStateToken);
    _race = _data->CurrentRaceData();
    _raceStateToken = {};
    if (_race)
        _raceStateToken = _race->StateData->RaceStateChangedEvent.Add(
            [this](GameplayRaceStateData*, const GameplayRaceStateChangedEventArgs& e) {
                OnRaceStateChanged(e.State);
            });
}

// ---- States read at the moment of a reaction

bool HeadlessGameScreens::IsLastRound() const {
    // A missing round module counts as not the last round.
    return _manager.RoundModule() && _manager.RoundModule()->IsLastRound();
}

bool HeadlessGameScreens::IsFocusedRacerEliminated() const {
    return _manager.RoundModule() && _manager.RoundModule()->IsFocusedRacerEliminated();
}

// Gives None when there is no match. The flag handlers treat None like WaitingOpponent, so a derby
// without a match is not held back by it.
MatchState HeadlessGameScreens::CurrentMatchState() const {
    const auto match = _data->CurrentMatchData();
    return match ? match->GetState() : MatchState::None;
}

RoundState HeadlessGameScreens::CurrentRoundState() const {
    const auto& round = _data->CurrentRoundData();
    return round ? round->StateData->State : RoundState::None;
}

RaceState HeadlessGameScreens::CurrentRaceState() const {
    const auto& race = _data->CurrentRaceData();
    return race ? race->StateData->State : RaceState::None;
}

// ---- Matchmaking and the start of play

void HeadlessGameScreens::Show() {
    if (!_data || _lineUpByViews)
        return;
    // The game screen asks for matchmaking as it shows, unless its host has already done so; the first
    // derby of the tutorial is set up in play and has none.
    if (_coreTutorialComplete() && _data->StateData->State == GameState::None)
        _manager.InitiateMatchmakingState();
    // Covers a derby that was matchmaking before these screens subscribed. If the call above
    // already started the line-up through the state handler, _lineUpStarted makes this one do
    // nothing.
    if (_data->StateData->State == GameState::Matchmaking)
        StartLineUp();
}

void HeadlessGameScreens::StartLineUp() {
    if (_lineUpStarted || _lineUpByViews)
        return;
    _lineUpStarted = true;
    // The line-up brings the opponents in one by one within its time, whatever their number, then holds.
    const auto& race = _data->CurrentRaceData();
    const bool anyOpponent = race && !race->AIRacerDataList.empty();
    // With opponents this is 5.5 + 2 = 7.5 seconds, with none just the 2 second hold.
    _timeline.After((anyOpponent ? kLineUpDuration : 0.0f) + kLineUpHold,
                    [this] { _manager.InitiateGameplayState(); });
}

void HeadlessGameScreens::OnBeginGameplay() {
    if (_lineUpByViews)
        return;
    _timeline.After(kIntroductionDelay, [this] { _manager.InitiateRacerIntroduction(); });
}

// ---- The result overlay

void HeadlessGameScreens::OnRoundStateChanged(RoundState state) {
    // The round's end and the match's waiting state can arrive in either order. Each handler
    // checks the other's current state, so the flag opens on whichever comes second.
    if (state != RoundState::End || _roundEndByViews)
        return;
    const MatchState match = CurrentMatchState();
    if (match == MatchState::WaitingOpponent || match == MatchState::None)
        RoundEndShow();
}

void HeadlessGameScreens::OnMatchStateChanged(MatchState state) {
    if (_roundEndByViews)
        return;
    const bool waiting = state == MatchState::WaitingOpponent || state == MatchState::None;
    // The round has already ended, so this is the second half of the pair that OnRoundStateChanged
    // looks for.
    if (waiting && CurrentRoundState() == RoundState::End) {
        RoundEndShow();
        return;
    }
    // In the first derby the flag opens as soon as the player's horse is in, without waiting for the field.
    if (state == MatchState::WaitingOpponent && !_coreTutorialComplete() &&
        CurrentRaceState() == RaceState::End && !_lastRoundFlagPlayed)
        ShowFlag();
}

// The tutorial counterpart of the early flag in OnMatchStateChanged, for when the match was
// already waiting as the race ended. Once the Core tutorial part is complete, the race's end alone
// opens nothing.
void HeadlessGameScreens::OnRaceStateChanged(RaceState state) {
    if (state != RaceState::End || _roundEndByViews || _coreTutorialComplete() || _lastRoundFlagPlayed)
        return;
    const MatchState match = CurrentMatchState();
    if (match == MatchState::WaitingOpponent || match == MatchState::None)
        ShowFlag();
}

void HeadlessGameScreens::RoundEndShow() {
    // If the last round's flag came out early on the race's end, the round's own end must not
    // bring it out again.
    if (!_lastRoundFlagPlayed)
        ShowFlag();
}

void HeadlessGameScreens::ShowFlag() {
    // A flag already out is not started again.
    if (_flag != FlagState::Closed)
        return;
    if (IsLastRound())
        _lastRoundFlagPlayed = true;
    _flag = FlagState::Open;
    _timeline.After(_timings.FlagOpenDuration, [this] { OnFlagOpened(); });
}

// With the default timings an ordinary round's flag is open at 1.0 s, starts closing at 2.0,
// reaches the middle at 2.5 and is closed at 3.0, each rounded up to a frame. In the last round
// the results show at 1.0 + 3.0 = 4.0 s.
void HeadlessGameScreens::OnFlagOpened() {
    // Both decisions are taken as the flag has opened.
    const bool last = IsLastRound();
    // When this is false the flag stays Open, and as only CloseFlag leads back to Closed, no other
    // flag opens in this derby.
    const bool closes = !last && !IsFocusedRacerEliminated();
    // Even with a delay of 0 the call waits for a later advance, because the timeline never runs a
    // callback within the advance that asked for it.
    _timeline.After(last ? kLastRoundFlagHold : 0.0f, [this] {
        if (IsLastRound())
            ShowResults();
        _manager.OnCheckeredFlagOpened();
    });
    if (closes)
        _timeline.After(kFlagCloseDelay, [this] { CloseFlag(); });
}

void HeadlessGameScreens::CloseFlag() {
    _flag = FlagState::Closing;
    // Both waits count from the same moment, so the middle call comes before the closed one.
    _timeline.After(0.5f * _timings.FlagCloseDuration, [this] { _manager.OnCheckeredFlagClosedMiddle(); });
    _timeline.After(_timings.FlagCloseDuration, [this] {
        // Set before the manager is told, so a flag asked for from within that call can open.
        _flag = FlagState::Closed;
        _manager.OnCheckeredFlagClosed();
    });
}

// ---- The results screen

void HeadlessGameScreens::ShowResults() {
    // The results can be asked for by the flag's callback or through OnResultsRequested. Whichever
    // comes first raises the event, and later requests do nothing.
    if (_showingResults)
        return;
    // Set before raising, so a listener that presses home at once is accepted.
    _showingResults = true;
    ResultsShownEvent.Raise();
}

void HeadlessGameScreens::PressHome() {
    // The screen is on its way out after the first press: a second changes nothing.
    if (!_showingResults || _homePressed)
        return;
    // Set before the call, so a press made while the manager is leaving is ignored as well.
    _homePressed = true;
    _manager.ReturnToLobby();
}
