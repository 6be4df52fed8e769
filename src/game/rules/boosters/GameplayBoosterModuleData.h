/*
 * Bundles what the booster module shares with the rest of the match: the booster, the match state,
 * the board and two optional services. It also gives access to the booster record, which is held
 * by the board and not here, so there is one copy to keep current.
 */
#pragma once
#include <memory>

#include "framework/core/ZModuleData.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/boosters/IGameplayBoosterData.h"
#include "game/rules/boosters/IGameplayFirstTimeUserEvents.h"
#include "game/rules/match/IGameplayMatchData.h"

class GameplayBoosterModuleData final : public framework::ZModuleData {
public:
    // `matchStatistics` counts the uses and `firstTimeUserEvents` answers the tutorial; either may be none.
    GameplayBoosterModuleData(std::shared_ptr<IGameplayBoosterData> playerBoosterData,
                              std::shared_ptr<const IGameplayMatchStateData> matchStateData,
                              std::shared_ptr<::BoardData> boardData,
                              std::shared_ptr<IGameplayMatchStatistics> matchStatistics = nullptr,
                              std::shared_ptr<IGameplayFirstTimeUserEvents> firstTimeUserEvents = nullptr)
        : PlayerBoosterData(std::move(playerBoosterData)),
          MatchStateData(std::move(matchStateData)),
          BoardData(std::move(boardData)),
          MatchStatistics(std::move(matchStatistics)),
          FirstTimeUserEvents(std::move(firstTimeUserEvents)) {}

    // The board's record of the last booster.
    std::shared_ptr<GameplayBoosterAffectData> BoosterAffectData() const {
        return BoardData ? BoardData->BoosterAffectData : nullptr;
    }
    // A null record is passed on to the board like any other; without a board the record is
    // dropped.
    void UpdateBlastAffectData(std::shared_ptr<GameplayBoosterAffectData> boosterAffectData) {
        if (BoardData)
            BoardData->UpdateBoosterAffectData(std::move(boosterAffectData));
    }

    // The const fixes which object each pointer names for the life of this data, not the object's
    // contents: the charge and the board still change through them.
    const std::shared_ptr<IGameplayBoosterData> PlayerBoosterData;
    // The pointee is const as well, so the module can ask for the match state but not change it.
    const std::shared_ptr<const IGameplayMatchStateData> MatchStateData;
    const std::shared_ptr<::BoardData> BoardData;
    const std::shared_ptr<IGameplayMatchStatistics> MatchStatistics;
    const std::shared_ptr<IGameplayFirstTimeUserEvents> FirstTimeUserEvents;
};
