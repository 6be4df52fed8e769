#include "presentation/lobby/horse/HorseMenuController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ZExtensions.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/lobby/LobbyMvc.h"
#include "presentation/lobby/LobbyServices.h"

void HorseMenuController::OnInit() {
    if (View() && View()->SlotView())
        _slotController = LobbyMvc::Initialize<::SlotController, SlotModel>(::SlotController::MakeModelData(),
                                                                            View()->SlotView());
}

void HorseMenuController::OnDeInit() {
    if (_slotController)
        _slotController->DeInit();
    _slotController.reset();
}

void HorseMenuController::OnShow() {
    if (_slotController)
        _slotController->Show();
    RefreshMenuState(HorseMenuState::Main);
}

void HorseMenuController::OnHide() {
    if (_slotController)
        _slotController->Hide();
}

void HorseMenuController::OnAddEvents() {
    if (_slotController)
        _slotSpinCompleted = _slotController->SlotSpinAnimationCompleteEvent.Subscribe(
            [this](const void*, const framework::ZEventArgs&) { OnSlotSpinAnimationComplete(); });
}

void HorseMenuController::OnRemoveEvents() {
    _slotSpinCompleted = {};
}

bool HorseMenuController::IsHorseSelectionMenuShown() const {
    engine::RectTransform* list = View() ? View()->HorseSelectionMenuView() : nullptr;
    return list && list->gameObject().activeSelf();
}

void HorseMenuController::RefreshMenuState(HorseMenuState state) {
    if (_model)
        _model->SetMenuState(state);
    engine::RectTransform* list = View() ? View()->HorseSelectionMenuView() : nullptr;
    if (!list)
        return;
    if (state == HorseMenuState::Main)
        list->gameObject().SetActive(false);
    else if (!IsHorseSelectionMenuShown())
        list->gameObject().SetActive(true);
}

void HorseMenuController::OnHorseSelectionMenuRequested(const void* sender,
                                                        const framework::ZEventArgs& args) {
    RefreshMenuState(HorseMenuState::Selection);
    framework::ZExtensions::Raise(HorseSelectionMenuRequestedEvent, sender, args);
}

void HorseMenuController::OnSlotSpinAnimationComplete() {
    if (TutorialHelper::IsTutorialActive()) {
        AppManagerContainer* managers = LobbyServices::Managers();
        if (TutorialManager* tutorial = managers ? managers->Tutorial() : nullptr)
            tutorial->InvokeStepAction(
                std::make_shared<TutorialActionDataHorseConditionSlotAnimationComplete>(0, 1));
    }
    framework::ZExtensions::Raise(SlotSpinAnimationCompleteEvent, static_cast<const void*>(this),
                                  framework::ZEventArgs{});
}
