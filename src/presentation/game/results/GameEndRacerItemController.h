/*
 * Passes the page's calls on to the row's model and view; without them a call does nothing or
 * returns a default.
 */
#pragma once
// The standing row's controller: the page fills it and asks it to redraw.
#include "presentation/common/PassiveTriple.h"
#include "presentation/game/results/GameEndRacerItemView.h"

class GameEndRacerItemController
    : public PassiveController<GameEndRacerItemModel, GameEndRacerItemModelData, GameEndRacerItemView> {
public:
    void Refresh() {
        if (View())
            View()->Refresh();
    }
    bool IsUpdatedGameplayRacerData() const { return _model && _model->IsUpdatedGameplayRacerData(); }
    // Changes the model alone. The row on screen keeps its old content until Refresh is called
    // after it.
    void UpdateGameplayRacerData(GameplayRacerDataPtr racer) {
        if (_model)
            _model->UpdateGameplayRacerData(std::move(racer));
    }
    engine::Vec3 GetRewardImagePosition() const {
        return View() ? View()->GetRewardImagePosition() : engine::Vec3{0, 0, 0};
    }
};
