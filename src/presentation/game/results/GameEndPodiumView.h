#pragma once
// The podium page of the results, for fields of up to three racers: its trophy labels start hidden, the
// race-finished text follows the derby's all-finished event, and hiding it stops its horses.
#include "presentation/game/results/GameEndPageView.h"

class GameEndPodiumView : public GameEndPageView {
public:
    void OnAllRacersFinished() override;

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;

private:
    void InitContainers();
};
