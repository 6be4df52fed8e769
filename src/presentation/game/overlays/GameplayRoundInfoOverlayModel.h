#pragma once
// The round info overlay's record: the derby, read through at every call for the current round and the
// current board play.
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "game/mode/session/NormalModeData.h"

class GameplayRoundInfoOverlayModelData : public framework::ZModelData {
public:
    explicit GameplayRoundInfoOverlayModelData(NormalModeDataPtr normalModeData = nullptr)
        : NormalModeData(std::move(normalModeData)) {}
    NormalModeDataPtr NormalModeData;
};

class GameplayRoundInfoOverlayModel : public framework::ZModel<GameplayRoundInfoOverlayModelData> {
public:
    using ZModel::ZModel;
    const NormalModeDataPtr& NormalModeData() const { return Data->NormalModeData; }
    GameplayRoundDataPtr CurrentRoundData() const {
        return NormalModeData() ? NormalModeData()->CurrentRoundData() : nullptr;
    }
    GameplayMatchDataPtr CurrentMatchData() const {
        return NormalModeData() ? NormalModeData()->CurrentMatchData() : nullptr;
    }
};
