#pragma once
// The race screen's record: the derby being played (shared, owned by the game mode) and the racer the
// player camera follows, replaced whenever the next round's race becomes current.
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "game/mode/session/NormalModeData.h"

class GameplayRaceScreenModelData : public framework::ZModelData {
public:
    GameplayRaceScreenModelData(NormalModeDataPtr normalModeData, GameplayRacerDataPtr focusedRacerData)
        : NormalModeData(std::move(normalModeData)), FocusedRacerData(std::move(focusedRacerData)) {}
    NormalModeDataPtr NormalModeData;
    GameplayRacerDataPtr FocusedRacerData;
};

class GameplayRaceScreenModel : public framework::ZModel<GameplayRaceScreenModelData> {
public:
    using ZModel::ZModel;
    const NormalModeDataPtr& NormalModeData() const { return Data->NormalModeData; }
    const GameplayRacerDataPtr& FocusedRacerData() const { return Data->FocusedRacerData; }
    void SetFocusedRacerData(GameplayRacerDataPtr racer) { Data->FocusedRacerData = std::move(racer); }
};
