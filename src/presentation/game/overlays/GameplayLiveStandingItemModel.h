#pragma once
// A standing row's record: the racer it shows, replaced whenever the result overlay puts the racers back
// into the rows by standing, and the derby being played, whose current round the row reads at every
// refresh.
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "game/mode/session/NormalModeData.h"

class GameplayLiveStandingItemModelData : public framework::ZModelData {
public:
    explicit GameplayLiveStandingItemModelData(GameplayRacerDataPtr racerData = nullptr,
                                               NormalModeDataPtr derby = nullptr)
        : RacerData(std::move(racerData)), Derby(std::move(derby)) {}
    void UpdateGameplayRacerData(GameplayRacerDataPtr racerData) { RacerData = std::move(racerData); }
    GameplayRacerDataPtr RacerData;
    NormalModeDataPtr Derby;
};

class GameplayLiveStandingItemModel : public framework::ZModel<GameplayLiveStandingItemModelData> {
public:
    using ZModel::ZModel;
    const GameplayRacerDataPtr& RacerData() const { return Data->RacerData; }
    const NormalModeDataPtr& Derby() const { return Data->Derby; }
    void UpdateGameplayRacerData(GameplayRacerDataPtr racerData) {
        Data->UpdateGameplayRacerData(std::move(racerData));
    }
};
