/*
 * Wraps the derby record and derives the current round, race and match from it. A lookup can give
 * a different object after a change of round or race, so a caller that subscribes must keep the
 * pointer it subscribed to.
 */
#pragma once
// The progress panel's record: the derby being played, read through at every call, never cached.
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "game/mode/session/NormalModeData.h"

class GameplayProgressInfoModelData : public framework::ZModelData {
public:
    explicit GameplayProgressInfoModelData(NormalModeDataPtr normalModeData = nullptr)
        : NormalModeData(std::move(normalModeData)) {}
    NormalModeDataPtr NormalModeData;
};

class GameplayProgressInfoModel : public framework::ZModel<GameplayProgressInfoModelData> {
public:
    using ZModel::ZModel;
    // Data must be set before this or any lookup below is called; only a null derby is covered,
    // and gives null.
    const NormalModeDataPtr& NormalModeData() const { return Data->NormalModeData; }
    GameplayRoundDataPtr CurrentRoundData() const {
        return NormalModeData() ? NormalModeData()->CurrentRoundData() : nullptr;
    }
    GameplayNormalModeRaceDataPtr CurrentRaceData() const {
        return NormalModeData() ? NormalModeData()->CurrentRaceData() : nullptr;
    }
    GameplayMatchDataPtr CurrentMatchData() const {
        return NormalModeData() ? NormalModeData()->CurrentMatchData() : nullptr;
    }
};
