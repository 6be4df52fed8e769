/*
 * Connects the active horse's panel to the horse manager and to the horse itself. A name submitted
 * in the view is written to the horse, and a request for the selection menu is raised again as the
 * controller's own event. A new active horse replaces the one in the model, then the subscription
 * and the view follow it.
 */
#include "presentation/lobby/horse/HorseInfoController.h"

#include "managers/core/AppManagerContainer.h"
#include "managers/horse/HorseManager.h"
#include "presentation/lobby/horse/HorseInfoConditionItemUI.h"

namespace {
HorseManager* Horses() {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    return managers ? managers->Horse() : nullptr;
}
}  // namespace

void HorseInfoController::PlayHorseConditionUpdatedAnimation() {
    if (HorseInfoView* view = View()) {
        view->RefreshConditionBar();
        view->RefreshStatus();
    }
}

void HorseInfoController::OnAddEvents() {
    if (HorseInfoView* view = View()) {
        _nameSubmitted = view->HorseNameSubmittedEvent.Subscribe(
            [this](HorseInfoView*, const HorseNameSubmittedEventArgs& e) { OnHorseNameSubmitted(e); });
        _selectionRequested = view->HorseSelectionMenuRequestedEvent.Subscribe(
            [this](const void* sender, const framework::ZEventArgs& args) {
                framework::ZExtensions::Raise(HorseSelectionMenuRequestedEvent, sender, args);
            });
    }
    SubscribeHorse();
    if (HorseManager* horses = Horses())
        _activeHorseUpdated = horses->ActiveHorseUpdatedEvent.Subscribe(
            [this](HorseManager*, const ActiveHorseUpdatedEventArgs& e) { OnActiveHorseUpdated(e); });
}

void HorseInfoController::OnRemoveEvents() {
    _nameSubmitted = {};
    _selectionRequested = {};
    _conditionUpdated = {};
    _activeHorseUpdated = {};
}

void HorseInfoController::SubscribeHorse() {
    // The former horse is let go first, so its changes no longer reach the panel; without a horse
    // the panel stays unsubscribed.
    _conditionUpdated = {};
    const auto& horse = _model ? _model->ActiveHorseItemData() : nullptr;
    if (!horse)
        return;
    _conditionUpdated = horse->HorseConditionUpdatedEvent.Subscribe(
        [this](HorseItemData*, const HorseConditionUpdatedEventArgs& e) {
            // Changes without the animation flag are not drawn from here.
            if (e.PlayAnimation)
                PlayHorseConditionUpdatedAnimation();
        });
}

void HorseInfoController::OnHorseNameSubmitted(const HorseNameSubmittedEventArgs& e) {
    const auto& horse = _model ? _model->ActiveHorseItemData() : nullptr;
    if (!horse)
        return;
    if (HorseManager* horses = Horses())
        horses->SetHorseName(horse, e.SubmittedName);
    // Runs before the view's submit handler goes on, which then reads the name back from the
    // horse.
    horse->SetName(e.SubmittedName);
}

void HorseInfoController::OnActiveHorseUpdated(const ActiveHorseUpdatedEventArgs& e) {
    if (!_model)
        return;
    // The model goes first, since the steps below read the horse from it. It also resets the last
    // shown stamina, so the next count does not start from the former horse's value.
    _model->UpdateActiveHorseItemData(e.HorseItemData);
    SubscribeHorse();
    if (HorseInfoView* view = View()) {
        if (HorseInfoConditionItemUI* carrot = view->ConditionCarrot())
            if (const auto& data = carrot->Data()) {
                data->UpdateHorseConditionData(_model->GetConditionData(HorseConditionType::Carrot));
                carrot->Refresh();
            }
        view->Refresh();
    }
}
