/*
 * Forwards requests from the row's owner to its model and view, and skips them quietly when either
 * is absent.
 */
#pragma once
// A standing row's controller: the result overlay hands it its racer and asks for its refreshes.
#include "presentation/common/PassiveTriple.h"
#include "presentation/game/overlays/GameplayLiveStandingItemView.h"

class GameplayLiveStandingItemController
    : public PassiveController<GameplayLiveStandingItemModel, GameplayLiveStandingItemModelData,
                               GameplayLiveStandingItemView> {
public:
    void Refresh() {
        if (auto* view = View())
            view->Refresh();
    }
    // Replaces only the racer in the record and draws nothing; call Refresh afterwards, or the row
    // goes on showing the previous racer's name, standing and marks.
    void UpdateModelWithGameplayRacerData(GameplayRacerDataPtr racer) {
        if (_model)
            _model->UpdateGameplayRacerData(std::move(racer));
    }
    void PlayPlayerPlacedAnimation() {
        if (auto* view = View())
            view->PlayPlayerPlacedAnimaton();
    }
    void PlayLightSweepProcessAnimaton() {
        if (auto* view = View())
            view->PlayLightSweepProcessAnimaton();
    }
};
