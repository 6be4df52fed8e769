#pragma once
// The match screen's model: the derby's current board play and its state.
#include "framework/mvc/ZModel.h"
#include "presentation/board/match/MatchModelData.h"

class MatchModel final : public framework::ZModel<MatchModelData> {
public:
    using ZModel::ZModel;

    const NormalModeDataPtr& NormalModeData() const { return Data->NormalModeData; }
    GameplayMatchDataPtr MatchData() const {
        return Data->NormalModeData ? Data->NormalModeData->CurrentMatchData() : nullptr;
    }
    // The board play's state record (the board play itself keeps its state).
    GameplayMatchDataPtr MatchStateData() const { return MatchData(); }
    const MatchServices& Services() const { return Data->Services; }
};
