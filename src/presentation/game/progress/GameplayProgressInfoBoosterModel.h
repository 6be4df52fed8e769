#pragma once
// The booster panel's record: the player's booster for the derby (its kind, rank, charging colour, the
// charge it needs and the charge it has) and the derby, whose current board play the panel reads.
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "game/mode/session/NormalModeData.h"

class GameplayProgressInfoBoosterModelData : public framework::ZModelData {
public:
    explicit GameplayProgressInfoBoosterModelData(RaceBoosterDataPtr boosterData = nullptr,
                                                  NormalModeDataPtr derby = nullptr)
        : BoosterData(std::move(boosterData)), Derby(std::move(derby)) {}
    RaceBoosterDataPtr BoosterData;
    NormalModeDataPtr Derby;
};

class GameplayProgressInfoBoosterModel : public framework::ZModel<GameplayProgressInfoBoosterModelData> {
public:
    using ZModel::ZModel;
    const RaceBoosterDataPtr& BoosterData() const { return Data->BoosterData; }
    MatchState CurrentMatchState() const {
        const auto match = Data->Derby ? Data->Derby->CurrentMatchData() : nullptr;
        return match ? match->GetState() : MatchState::None;
    }
    // The charge the booster needs.
    int Count() const {
        const auto& booster = BoosterData();
        const auto* config = booster ? booster->GetConfigData() : nullptr;
        return config && config->ActivationRequirementsConfig ? config->ActivationRequirementsConfig->Count
                                                              : 0;
    }
    int CurrentProgress() const { return BoosterData() ? BoosterData()->CurrentProgress : 0; }
};
