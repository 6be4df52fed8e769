#pragma once
// The booster panel's controller: while shown, its view follows the booster's charge.
#include "presentation/game/progress/GameplayProgressInfoBoosterView.h"

class GameplayProgressInfoBoosterController
    : public GameplayProgressInfoInnerController<GameplayProgressInfoBoosterModel,
                                                 GameplayProgressInfoBoosterModelData,
                                                 GameplayProgressInfoBoosterView> {
protected:
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    RaceBoosterDataPtr _booster;
    engine::Ref<GameplayProgressInfoBoosterView> _followed;
};
