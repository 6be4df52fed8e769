#pragma once
// One round's board play as the match module keeps it: the match state (every change announced, also an
// unchanged one), the statistics of the round and the hint requests. The game mode holds it for the round.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "data/config/board/BoardTileEnums.h"
#include "data/config/economy/MatchConfigData.h"
#include "framework/core/ZEvent.h"
#include "game/rules/match/IGameplayMatchData.h"

class BoardData;

class GameplayMatchRecord final : public IGameplayMatchStateData, public IGameplayMatchStatistics {
public:
    using TilePair = std::pair<BoardTileType, BoardTileType>;

    GameplayMatchRecord(std::shared_ptr<::BoardData> boardData,
                        std::shared_ptr<const ::MatchConfigData> config,
                        MatchState initialState = MatchState::None);

    MatchState GetState() const override { return _state; }
    void ChangeState(MatchState state);
    void IncreaseCreatedSpecialTileCount(BoardTileType tileType) override {
        ++CreatedSpecialTileCountDict[tileType];
    }
    void IncreaseUsedBoosterCount() override { ++UsedBoosterCount; }
    // The combination entry of the pair, in whichever order it was made; none for other kinds.
    int* FindCombo(BoardTileType first, BoardTileType second);
    // One more blasted group of this many tiles; a size seen for the first time joins the order.
    void CountBlastGroup(int size);
    // Each group size with its count, in the order the sizes first occurred in the round (the round's
    // statistics report them so).
    std::vector<std::pair<int, int>> BlastTileInfoInOrder() const;

    std::shared_ptr<::BoardData> BoardData;
    std::shared_ptr<const ::MatchConfigData> MatchConfigData;
    std::map<int, int> BlastTileInfoDict;
    // The sizes of BlastTileInfoDict in the order they first occurred.
    std::vector<int> BlastTileSizeOrder;
    int MatchMoveCount = 0;
    int UsedBoosterCount = 0;
    std::map<BoardTileType, int> UsedSpecialTileCountDict;
    std::map<BoardTileType, int> CreatedSpecialTileCountDict;
    std::vector<std::pair<TilePair, int>> SpecialTileComboCountDict;

    framework::ZEvent<MatchState> MatchStateChangedEvent;
    framework::ZEvent<> MatchHelperShowRequestedEvent;
    framework::ZEvent<> MatchHelperHideRequestedEvent;

private:
    MatchState _state;
};
