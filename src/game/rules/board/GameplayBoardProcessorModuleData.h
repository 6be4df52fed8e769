#pragma once
#include <memory>

#include "data/config/board/IBoardTileConfigDataLookup.h"
#include "framework/core/ZModuleData.h"
#include "game/rules/match/IGameplayMatchData.h"

class BoardData;

class GameplayBoardProcessorModuleData final : public framework::ZModuleData {
public:
    // `tiles` gives the kinds of new and changed tiles and must outlive the module. `matchStatistics`, when
    // given, counts the special tiles the round's matches create.
    GameplayBoardProcessorModuleData(std::shared_ptr<::BoardData> boardData,
                                     const IBoardTileConfigDataLookup& tiles,
                                     std::shared_ptr<IGameplayMatchStatistics> matchStatistics = nullptr)
        : BoardData(std::move(boardData)), Tiles(&tiles), MatchStatistics(std::move(matchStatistics)) {}

    std::shared_ptr<::BoardData> BoardData;
    const IBoardTileConfigDataLookup* Tiles;
    std::shared_ptr<IGameplayMatchStatistics> MatchStatistics;
};

// Announces a finished refill; nothing raises it today.
struct FillBoardCompletedEventArgs {
    std::shared_ptr<::BoardData> BoardData;
};
