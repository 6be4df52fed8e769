#pragma once
// The record of the progress panel's plain inner panels (moves left, time left, the round list, the
// placement, the elimination line and the mini race track): the derby and the round they were made for,
// read through at every refresh.
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "game/mode/session/NormalModeData.h"

enum class GameplayProgressInfoPanelKind { MoveLimit, TimeLimit, Round, Placement, EliminationAlert, Race };

class GameplayProgressInfoSimplePanelModelData : public framework::ZModelData {
public:
    GameplayProgressInfoSimplePanelModelData(
        GameplayProgressInfoPanelKind kind = GameplayProgressInfoPanelKind::Round,
        NormalModeDataPtr derby = nullptr, GameplayRoundDataPtr round = nullptr,
        GameplayRacerDataPtr racer = nullptr, int qualifiedRacerCount = 3)
        : Kind(kind),
          Derby(std::move(derby)),
          RoundData(std::move(round)),
          RacerData(std::move(racer)),
          QualifiedRacerCount(qualifiedRacerCount) {}
    GameplayProgressInfoPanelKind Kind;
    NormalModeDataPtr Derby;
    GameplayRoundDataPtr RoundData;
    GameplayRacerDataPtr RacerData;
    int QualifiedRacerCount;
};

class GameplayProgressInfoSimplePanelModel
    : public framework::ZModel<GameplayProgressInfoSimplePanelModelData> {
public:
    using ZModel::ZModel;
};
