/*
 * Keeps the derby's growing lists of rounds, races and board plays, and a pointer to the current
 * record of each. A new record goes in through its add method first and becomes current through
 * its update method second, because an update ignores a record its list does not hold. An update
 * moves the pointer before raising its event, so a handler finds the new record on this object and
 * the old one in the arguments. Changes of the shared game state holder are passed on as an event
 * without arguments, and the queries at the end answer from the current records.
 */
#include "game/mode/session/NormalModeData.h"

#include <algorithm>

namespace {
template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// An empty list gives a null pointer here, since front() on an empty vector is undefined.
template <class T>
T FirstOrNone(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
}
}  // namespace

BaseGameModeData::BaseGameModeData(std::shared_ptr<GameStateData> gameStateData,
                                   std::vector<GameplayRoundDataPtr> roundDataList,
                                   std::vector<std::shared_ptr<const RoundConfigData>> roundConfigDataList)
    : StateData(std::move(gameStateData)),
      RoundConfigDataList(std::move(roundConfigDataList)),
      _roundDataList(std::move(roundDataList)),
      _currentRoundData(FirstOrNone(_roundDataList)) {}

void BaseGameModeData::AddNewRound(GameplayRoundDataPtr roundData) {
    if (!roundData || Contains(_roundDataList, roundData))
        return;
    _roundDataList.push_back(std::move(roundData));
}

void BaseGameModeData::UpdateCurrentRound(const GameplayRoundDataPtr& roundData) {
    if (!roundData || !Contains(_roundDataList, roundData))
        return;
    // The copy keeps the old round alive while the handlers run. Choosing the round that is
    // already current still raises the event, with the same round as the previous one.
    GameplayRoundDataPtr previous = _currentRoundData;
    _currentRoundData = roundData;
    framework::ZExtensions::Raise(CurrentRoundChangedEvent, this, CurrentRoundChangedEventArgs(previous));
}

// Compares with the configured rounds, not with the rounds created so far: of three configured
// rounds only the first exists at the start, and it must not count as the last. The match is by
// Id, so round Ids have to differ within a derby.
bool BaseGameModeData::IsCurrentRoundLast() const {
    if (!_currentRoundData || !_currentRoundData->ConfigData || RoundConfigDataList.empty() ||
        !RoundConfigDataList.back())
        return false;
    return _currentRoundData->ConfigData->Id == RoundConfigDataList.back()->Id;
}

void BaseGameModeData::RaiseCurrentRaceChangedEvent(std::shared_ptr<GameplayRaceData> previousRaceData) {
    framework::ZExtensions::Raise(CurrentRaceChangedEvent, this,
                                  CurrentRaceChangedEventArgs(std::move(previousRaceData)));
}

NormalModeData::NormalModeData(std::shared_ptr<GameStateData> gameStateData,
                               std::vector<GameplayRoundDataPtr> gameplayRoundDataList,
                               std::vector<GameplayNormalModeRaceDataPtr> gameplayRaceDataList,
                               std::vector<std::shared_ptr<const RoundConfigData>> roundConfigDataList,
                               std::shared_ptr<const NormalModeDerbyConfigData> derbyConfigData,
                               std::vector<GameplayMatchDataPtr> gameplayMatchDataList)
    : BaseGameModeData(std::move(gameStateData), std::move(gameplayRoundDataList),
                       std::move(roundConfigDataList)),
      DerbyConfigData(std::move(derbyConfigData)),
      _raceDataList(std::move(gameplayRaceDataList)),
      _currentRaceData(FirstOrNone(_raceDataList)),
      _matchDataList(std::move(gameplayMatchDataList)),
      _currentMatchData(FirstOrNone(_matchDataList)) {
    // The handler is bound to this object's address, which is why the destructor has to take it
    // off again.
    if (StateData)
        StateData->NormalModeStateChangedEvent.Add(this, &NormalModeData::OnGameStateChanged);
}

NormalModeData::~NormalModeData() {
    // The state holder may be shared beyond the derby's life.
    if (StateData)
        StateData->NormalModeStateChangedEvent.Remove(this, &NormalModeData::OnGameStateChanged);
}

void NormalModeData::AddNewRace(GameplayNormalModeRaceDataPtr raceData) {
    if (!raceData || Contains(_raceDataList, raceData))
        return;
    _raceDataList.push_back(std::move(raceData));
}

void NormalModeData::UpdateCurrentRace(const GameplayNormalModeRaceDataPtr& raceData) {
    if (!raceData || !Contains(_raceDataList, raceData))
        return;
    // Widened to the base race type because the event is declared for derbies of any mode.
    std::shared_ptr<GameplayRaceData> previous = _currentRaceData;
    _currentRaceData = raceData;
    RaiseCurrentRaceChangedEvent(std::move(previous));
}

void NormalModeData::AddNewMatch(GameplayMatchDataPtr matchData) {
    if (!matchData || Contains(_matchDataList, matchData))
        return;
    _matchDataList.push_back(std::move(matchData));
}

void NormalModeData::UpdateCurrentMatch(const GameplayMatchDataPtr& matchData) {
    if (!matchData || !Contains(_matchDataList, matchData))
        return;
    GameplayMatchDataPtr previous = _currentMatchData;
    _currentMatchData = matchData;
    framework::ZExtensions::Raise(CurrentMatchChangedEvent, this, CurrentMatchChangedEventArgs(previous));
}

// Follows the current race, so the answer can be another booster after UpdateCurrentRace.
std::shared_ptr<IGameplayBoosterData> NormalModeData::PlayerBoosterData() const {
    if (!_currentRaceData || !_currentRaceData->PlayerRacerData)
        return nullptr;
    return _currentRaceData->PlayerRacerData->BoosterData;
}

// The last chance still counts as running, so the board rules see no break when a round goes from
// InProgress to LastChance.
bool NormalModeData::IsRoundRunning() const {
    if (!CurrentRoundData())
        return false;
    const RoundState state = CurrentRoundData()->StateData->State;
    return state == RoundState::InProgress || state == RoundState::LastChance;
}

bool NormalModeData::IsGameInPlay() const {
    return StateData && StateData->State == GameState::Play;
}

bool NormalModeData::IsRaceEnded() const {
    return _currentRaceData && _currentRaceData->StateData->State == RaceState::End;
}

// The holder stores its new state before it raises, so a listener that calls IsGameInPlay from
// this event already reads the new value.
void NormalModeData::OnGameStateChanged(GameStateData*, const GameStateChangedEventArgs&) {
    _gameStateChangedEvent.Raise();
}
