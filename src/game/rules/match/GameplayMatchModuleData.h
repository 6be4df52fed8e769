#pragma once
#include <functional>
#include <memory>

#include "data/config/board/IBoardTileConfigDataLookup.h"
#include "framework/core/IEventBusService.h"
#include "framework/core/ZModuleData.h"
#include "game/rules/boosters/IGameplayBoosterData.h"
#include "game/rules/boosters/IGameplayFirstTimeUserEvents.h"
#include "game/rules/match/GameplayMatchRecord.h"

class GameplayMatchModuleData final : public framework::ZModuleData {
public:
    GameplayMatchModuleData(std::shared_ptr<GameplayMatchRecord> matchData,
                            std::shared_ptr<IGameplayBoosterData> playerBoosterData,
                            const IBoardTileConfigDataLookup& tiles, framework::IEventBusService& eventBus)
        : MatchData(std::move(matchData)),
          PlayerBoosterData(std::move(playerBoosterData)),
          Tiles(&tiles),
          EventBus(&eventBus) {}

    std::shared_ptr<GameplayMatchRecord> MatchData;
    std::shared_ptr<IGameplayBoosterData> PlayerBoosterData;
    const IBoardTileConfigDataLookup* Tiles;
    framework::IEventBusService* EventBus;
    // Whether the current race has ended; decides the next state of a round without a move limit.
    std::function<bool()> IsRaceEnded;
    // Drops the pointer's current gesture (a refused press).
    std::function<void()> ResetInput;
    // The tutorial's limits on the board and its reports; the booster module gets the same. None: no
    // tutorial.
    std::shared_ptr<IGameplayFirstTimeUserEvents> FirstTimeUserEvents;
};
