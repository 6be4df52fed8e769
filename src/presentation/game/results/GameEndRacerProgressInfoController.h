#pragma once
// The progress slider's controller: the page re-points it to a racer and moves it every movement step.
#include "presentation/common/PassiveTriple.h"
#include "presentation/game/results/GameEndRacerProgressInfoView.h"

class GameEndRacerProgressInfoController
    : public PassiveController<GameEndRacerProgressInfoModel, GameEndRacerProgressInfoModelData,
                               GameEndRacerProgressInfoView> {
public:
    void Refresh() {
        if (View())
            View()->Refresh();
    }
    void UpdateGameplayRacerData(GameplayRacerDataPtr racer) {
        if (_model)
            _model->UpdateGameplayRacerData(std::move(racer));
    }
    void UpdateRacerProgressInfo() {
        if (!View())
            return;
        View()->UpdateSliderProgressValue();
        View()->UpdateRacerProgressInfoStanding();
    }
};
