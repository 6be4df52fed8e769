/*
 * Ties the booster's charge event to the view from OnAddEvents until OnRemoveEvents. The booster
 * and view are remembered when subscribing, so removal names that same pair even if the model has
 * since changed its booster or the controller its view.
 */
#include "presentation/game/progress/GameplayProgressInfoBoosterController.h"

void GameplayProgressInfoBoosterController::OnAddEvents() {
    GameplayProgressInfoInnerController::OnAddEvents();
    _booster = _model ? _model->BoosterData() : nullptr;
    _followed = View();
    if (_booster && _followed)
        _booster->BoosterCurrentProgressChangedEvent.Add(
            _followed.get(), &GameplayProgressInfoBoosterView::OnBoosterCurrentProgressChanged);
}

void GameplayProgressInfoBoosterController::OnRemoveEvents() {
    if (_booster && _followed)
        _booster->BoosterCurrentProgressChangedEvent.Remove(
            _followed.get(), &GameplayProgressInfoBoosterView::OnBoosterCurrentProgressChanged);
    _booster.reset();
    _followed = nullptr;
    GameplayProgressInfoInnerController::OnRemoveEvents();
}
