#pragma once
// The one derby being played in the game scene: its game state, the rounds, races and board plays created
// so far (in play order; the lists only grow, earlier records stay for the results) with the current one
// of each, and the derby's configuration. The records are passive: the game mode's modules and the board
// rules decide, these hold values and announce changes. Nothing of it is saved.
//
// It is also the derby as the board rules see it.
#include <memory>
#include <vector>

#include "data/config/derby/DerbyConfigData.h"
#include "data/config/derby/RoundConfigData.h"
#include "framework/core/ZEvent.h"
#include "game/mode/session/GameplayMatchData.h"
#include "game/mode/session/GameplayRaceData.h"
#include "game/mode/session/GameplayRoundData.h"
#include "game/mode/session/GameplayStateData.h"
#include "game/rules/match/IGameplayDerbyData.h"

struct CurrentRoundChangedEventArgs : framework::ZEventArgs {
    explicit CurrentRoundChangedEventArgs(GameplayRoundDataPtr previousRoundData)
        : PreviousRoundData(std::move(previousRoundData)) {}
    GameplayRoundDataPtr PreviousRoundData;
};

struct CurrentRaceChangedEventArgs : framework::ZEventArgs {
    explicit CurrentRaceChangedEventArgs(std::shared_ptr<GameplayRaceData> previousRaceData)
        : PreviousRaceData(std::move(previousRaceData)) {}
    std::shared_ptr<GameplayRaceData> PreviousRaceData;
};

struct CurrentMatchChangedEventArgs : framework::ZEventArgs {
    explicit CurrentMatchChangedEventArgs(GameplayMatchDataPtr previousMatchData)
        : PreviousMatchData(std::move(previousMatchData)) {}
    GameplayMatchDataPtr PreviousMatchData;
};

// A derby of any game mode. Only the normal mode exists, so the race list is kept once, typed as normal
// races, by the derived record.
class BaseGameModeData {
public:
    virtual ~BaseGameModeData() = default;
    BaseGameModeData(const BaseGameModeData&) = delete;
    BaseGameModeData& operator=(const BaseGameModeData&) = delete;

    framework::ZEvent<BaseGameModeData*, const CurrentRoundChangedEventArgs&> CurrentRoundChangedEvent;
    framework::ZEvent<BaseGameModeData*, const CurrentRaceChangedEventArgs&> CurrentRaceChangedEvent;
    const std::shared_ptr<GameStateData> StateData;
    // Every round of the configuration, in order.
    const std::vector<std::shared_ptr<const RoundConfigData>> RoundConfigDataList;

    const std::vector<GameplayRoundDataPtr>& RoundDataList() const { return _roundDataList; }
    const GameplayRoundDataPtr& CurrentRoundData() const { return _currentRoundData; }
    virtual std::shared_ptr<const DerbyConfigData> GetDerbyConfigData() const = 0;

    // A round already in the list is not added twice.
    void AddNewRound(GameplayRoundDataPtr roundData);
    // Only a round of the list becomes current; the change is announced with the round before it.
    void UpdateCurrentRound(const GameplayRoundDataPtr& roundData);
    // The current round's configuration has the Id of the configuration's last round.
    bool IsCurrentRoundLast() const;

    virtual void AddNewRace(GameplayNormalModeRaceDataPtr raceData) = 0;
    virtual void UpdateCurrentRace(const GameplayNormalModeRaceDataPtr& raceData) = 0;
    void RaiseCurrentRaceChangedEvent(std::shared_ptr<GameplayRaceData> previousRaceData);

protected:
    BaseGameModeData(std::shared_ptr<GameStateData> gameStateData,
                     std::vector<GameplayRoundDataPtr> roundDataList,
                     std::vector<std::shared_ptr<const RoundConfigData>> roundConfigDataList);

private:
    std::vector<GameplayRoundDataPtr> _roundDataList;
    GameplayRoundDataPtr _currentRoundData;
};

class NormalModeData final : public BaseGameModeData, public IGameplayDerbyData {
public:
    // The lists must not be empty: the first entry of each is current.
    NormalModeData(std::shared_ptr<GameStateData> gameStateData,
                   std::vector<GameplayRoundDataPtr> gameplayRoundDataList,
                   std::vector<GameplayNormalModeRaceDataPtr> gameplayRaceDataList,
                   std::vector<std::shared_ptr<const RoundConfigData>> roundConfigDataList,
                   std::shared_ptr<const NormalModeDerbyConfigData> derbyConfigData,
                   std::vector<GameplayMatchDataPtr> gameplayMatchDataList);
    ~NormalModeData() override;

    framework::ZEvent<NormalModeData*, const CurrentMatchChangedEventArgs&> CurrentMatchChangedEvent;
    const std::shared_ptr<const NormalModeDerbyConfigData> DerbyConfigData;

    std::shared_ptr<const ::DerbyConfigData> GetDerbyConfigData() const override { return DerbyConfigData; }
    const std::vector<GameplayNormalModeRaceDataPtr>& RaceDataList() const { return _raceDataList; }
    const GameplayNormalModeRaceDataPtr& CurrentRaceData() const { return _currentRaceData; }
    const std::vector<GameplayMatchDataPtr>& MatchDataList() const { return _matchDataList; }

    void AddNewRace(GameplayNormalModeRaceDataPtr raceData) override;
    void UpdateCurrentRace(const GameplayNormalModeRaceDataPtr& raceData) override;
    void AddNewMatch(GameplayMatchDataPtr matchData);
    void UpdateCurrentMatch(const GameplayMatchDataPtr& matchData);

    // The board rules' view.
    std::shared_ptr<GameplayMatchRecord> CurrentMatchData() const override { return _currentMatchData; }
    std::shared_ptr<IGameplayBoosterData> PlayerBoosterData() const override;
    bool IsRoundRunning() const override;
    bool IsGameInPlay() const override;
    bool IsRaceEnded() const override;
    framework::ZEvent<>& GameStateChangedEvent() override { return _gameStateChangedEvent; }

private:
    void OnGameStateChanged(GameStateData*, const GameStateChangedEventArgs&);

    std::vector<GameplayNormalModeRaceDataPtr> _raceDataList;
    GameplayNormalModeRaceDataPtr _currentRaceData;
    std::vector<GameplayMatchDataPtr> _matchDataList;
    GameplayMatchDataPtr _currentMatchData;
    framework::ZEvent<> _gameStateChangedEvent;
};

using NormalModeDataPtr = std::shared_ptr<NormalModeData>;
