#pragma once
// A line-up card's controller: it brings the card in when the racer arrives.
#include "framework/mvc/ZController.h"
#include "presentation/game/overlays/MatchmakingRacerModel.h"
#include "presentation/game/overlays/MatchmakingRacerView.h"

class MatchmakingRacerController
    : public framework::ZController<MatchmakingRacerModel, MatchmakingRacerModelData, MatchmakingRacerView> {
public:
    // The racer has arrived: the card turns active, redraws and plays its arrival.
    void ActivateRacer();

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};
