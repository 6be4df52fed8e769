/*
 * Keeps one horse card in step with three events by changing its model and then redrawing its
 * view. The carrot event comes from the card's own horse and redraws the bars alone. The other two
 * come from the horse manager and can concern a different horse, so their handlers compare ids
 * before they touch the state.
 */
#include "presentation/lobby/horse/HorseItemController.h"

#include "managers/core/AppManagerContainer.h"
#include "managers/horse/HorseManager.h"

void HorseItemController::Refresh() {
    if (HorseItemView* view = View())
        view->Refresh();
}

void HorseItemController::OnAddEvents() {
    if (_model && _model->HorseItemData())
        _conditionUpdated = _model->HorseItemData()->HorseConditionUpdatedEvent.Subscribe(
            [this](HorseItemData*, const HorseConditionUpdatedEventArgs&) {
                if (HorseItemView* view = View())
                    view->OnHorseConditionUpdated();
            });
    AppManagerContainer* managers = AppManagerContainer::Instance();
    HorseManager* horses = managers ? managers->Horse() : nullptr;
    // Without a horse manager the carrot subscription made above still stands.
    if (!horses)
        return;
    _activeHorseUpdated = horses->ActiveHorseUpdatedEvent.Subscribe(
        [this](HorseManager*, const ActiveHorseUpdatedEventArgs& e) {
            if (!_model || !_model->HorseItemData())
                return;
            // With horse 5 newly in use, card 5 turns Selected and a Selected card 3 falls back to
            // Normal. A Locked card 7 matches neither branch and stays Locked.
            if (e.HorseItemData && e.HorseItemData->Id == _model->HorseItemData()->Id)
                _model->SetState(HorseItemState::Selected);
            else if (_model->HorseItemState() == HorseItemState::Selected)
                _model->SetState(HorseItemState::Normal);
            Refresh();
        });
    _horseUnlocked =
        horses->HorseUnlockedEvent.Subscribe([this](HorseManager*, const HorseUnlockedEventArgs& e) {
            if (_model && _model->HorseItemData() && e.Id == _model->HorseItemData()->Id)
                _model->SetState(HorseItemState::Normal);
            Refresh();
        });
}

void HorseItemController::OnRemoveEvents() {
    _conditionUpdated = {};
    _activeHorseUpdated = {};
    _horseUnlocked = {};
}
