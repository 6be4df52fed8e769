/*
 * Keeps the state and statistics of a round, with the special tile kinds entered at zero from the
 * start so that unused ones are reported too. Group sizes live in a sorted map, and a separate
 * list remembers the order in which they first occurred.
 */
#include "game/rules/match/GameplayMatchRecord.h"

#include <algorithm>

GameplayMatchRecord::GameplayMatchRecord(std::shared_ptr<::BoardData> boardData,
                                         std::shared_ptr<const ::MatchConfigData> config,
                                         MatchState initialState)
    : BoardData(std::move(boardData)), MatchConfigData(std::move(config)), _state(initialState) {
    const BoardTileType kinds[] = {BoardTileType::Arrow, BoardTileType::Bomb, BoardTileType::Thunder};
    for (BoardTileType kind : kinds) {
        UsedSpecialTileCountDict[kind] = 0;
        CreatedSpecialTileCountDict[kind] = 0;
    }
    // Starting j at i gives each unordered pair once, equal kinds included: 3 + 2 + 1 = 6 entries.
    for (int i = 0; i < 3; ++i)
        for (int j = i; j < 3; ++j)
            SpecialTileComboCountDict.push_back({{kinds[i], kinds[j]}, 0});
}

void GameplayMatchRecord::ChangeState(MatchState state) {
    // Stored before the event, so a handler that asks GetState sees the new state.
    _state = state;
    MatchStateChangedEvent.Raise(state);
}

int* GameplayMatchRecord::FindCombo(BoardTileType first, BoardTileType second) {
    for (auto& [key, count] : SpecialTileComboCountDict)
        if (key == TilePair{first, second})
            return &count;
    for (auto& [key, count] : SpecialTileComboCountDict)
        if (key == TilePair{second, first})
            return &count;
    return nullptr;
}

// The size must be looked up before the increment, which would create its entry. Groups of 5, 3
// and 5 give the order 5, 3 with counts 2 and 1.
void GameplayMatchRecord::CountBlastGroup(int size) {
    if (BlastTileInfoDict.find(size) == BlastTileInfoDict.end())
        BlastTileSizeOrder.push_back(size);
    ++BlastTileInfoDict[size];
}

std::vector<std::pair<int, int>> GameplayMatchRecord::BlastTileInfoInOrder() const {
    std::vector<std::pair<int, int>> ordered;
    for (int size : BlastTileSizeOrder)
        if (auto it = BlastTileInfoDict.find(size); it != BlastTileInfoDict.end())
            ordered.emplace_back(size, it->second);
    // Sizes counted straight into the map, without the order, come after, smallest first.
    for (const auto& [size, count] : BlastTileInfoDict)
        if (std::find(BlastTileSizeOrder.begin(), BlastTileSizeOrder.end(), size) == BlastTileSizeOrder.end())
            ordered.emplace_back(size, count);
    return ordered;
}
