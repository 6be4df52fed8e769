/*
 * Runs the horse page by delegating to child controllers, each made on the matching part of the
 * page's view. OnInit makes a child only where its view exists, so the other methods test each
 * child before use. OnAddEvents listens to the children and to the horse manager, and therefore
 * has to run after OnInit. Changes of page state go through RefreshMenuState, which updates the
 * models and then the list's visibility.
 */
#include "presentation/lobby/horse/HorseMenuController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ZExtensions.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/horse/HorseManager.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/lobby/LobbyMvc.h"
#include "presentation/lobby/LobbyServices.h"

// Without a view or a model no child is made, and the rest of the class then does nothing with
// them. The panel and the list both start from the active horse held by the page's model.
void HorseMenuController::OnInit() {
    HorseMenuView* view = View();
    if (!view || !_model)
        return;
    // The leading :: is required: inside this class the plain name HorseInfoController finds the
    // getter of that name, not the type. The same holds for the slot and list controllers below.
    if (view->HorseInfoView())
        _horseInfoController = LobbyMvc::Initialize<::HorseInfoController, HorseInfoModel>(
            std::make_shared<HorseInfoModelData>(_model->ActiveHorseItemData(), _model->MenuState()),
            view->HorseInfoView());
    if (view->SlotView())
        _slotController = LobbyMvc::Initialize<::SlotController, SlotModel>(::SlotController::MakeModelData(),
                                                                            view->SlotView());
    if (view->HorseSelectionMenuView())
        _horseSelectionMenuController =
            LobbyMvc::Initialize<::HorseSelectionMenuController, HorseSelectionMenuModel>(
                std::make_shared<HorseSelectionMenuModelData>(_model->ActiveHorseItemData(),
                                                              _model->HorseDataList()),
                view->HorseSelectionMenuView());
}

// Every child is told to shut down while its siblings still exist; only then are they destroyed.
// The tests cover children that OnInit did not make.
void HorseMenuController::OnDeInit() {
    if (_horseInfoController)
        _horseInfoController->DeInit();
    if (_slotController)
        _slotController->DeInit();
    if (_horseSelectionMenuController)
        _horseSelectionMenuController->DeInit();
    _horseInfoController.reset();
    _slotController.reset();
    _horseSelectionMenuController.reset();
}

void HorseMenuController::OnShow() {
    if (_horseInfoController)
        _horseInfoController->Show();
    if (_slotController)
        _slotController->Show();
    // This also closes the list, so a page left in Selection comes back in Main.
    RefreshMenuState(HorseMenuState::Main);
}

// The stored menu state is left as it was; the next OnShow sets it back to Main.
void HorseMenuController::OnHide() {
    if (_horseInfoController)
        _horseInfoController->Hide();
    if (_slotController)
        _slotController->Hide();
    if (_horseSelectionMenuController)
        _horseSelectionMenuController->Hide();
}

// The handlers capture this, so the subscriptions kept in the members must not outlive the
// controller.
void HorseMenuController::OnAddEvents() {
    if (_horseInfoController)
        _selectionRequested = _horseInfoController->HorseSelectionMenuRequestedEvent.Subscribe(
            [this](const void* sender, const framework::ZEventArgs& args) {
                OnHorseSelectionMenuRequested(sender, args);
            });
    if (_slotController)
        _slotSpinCompleted = _slotController->SlotSpinAnimationCompleteEvent.Subscribe(
            [this](const void*, const framework::ZEventArgs&) { OnSlotSpinAnimationComplete(); });
    AppManagerContainer* managers = LobbyServices::Managers();
    // With no manager container or no horse manager, this subscription is simply not made. The
    // handler passes the new active horse to the list's model only.
    if (HorseManager* horses = managers ? managers->Horse() : nullptr)
        _activeHorseUpdated = horses->ActiveHorseUpdatedEvent.Subscribe(
            [this](HorseManager*, const ActiveHorseUpdatedEventArgs& e) {
                if (_horseSelectionMenuController && _horseSelectionMenuController->Model())
                    _horseSelectionMenuController->Model()->UpdateActiveHorseData(e.HorseItemData);
            });
}

void HorseMenuController::OnRemoveEvents() {
    // Assigning an empty subscription lets go of the one held, and does no harm if none was made.
    _selectionRequested = {};
    _slotSpinCompleted = {};
    _activeHorseUpdated = {};
}

// Reads the list object's own active flag, which HorseMenuView::Build switches off, so a newly
// built page answers false.
bool HorseMenuController::IsHorseSelectionMenuShown() const {
    ::HorseSelectionMenuView* list = View() ? View()->HorseSelectionMenuView() : nullptr;
    return list && list->gameObject().activeSelf();
}

// Both models learn the state before the list is shown or hidden, so code run by Show or Hide
// already reads the new one.
void HorseMenuController::RefreshMenuState(HorseMenuState state) {
    if (_model)
        _model->SetMenuState(state);
    if (_horseInfoController && _horseInfoController->Model())
        _horseInfoController->Model()->SetParentMenuState(state);
    if (!_horseSelectionMenuController)
        return;
    // Main hides the list unconditionally, while a repeated Selection request does not call Show
    // on a list that is already open.
    if (state == HorseMenuState::Main)
        _horseSelectionMenuController->Hide();
    else if (!IsHorseSelectionMenuShown())
        _horseSelectionMenuController->Show();
}

void HorseMenuController::OnHorseSelectionMenuRequested(const void* sender,
                                                        const framework::ZEventArgs& args) {
    // The state changes before the event goes up, so listeners find the page already in Selection.
    RefreshMenuState(HorseMenuState::Selection);
    framework::ZExtensions::Raise(HorseSelectionMenuRequestedEvent, sender, args);
}

void HorseMenuController::OnSlotSpinAnimationComplete() {
    if (_horseInfoController)
        _horseInfoController->PlayHorseConditionUpdatedAnimation();
    if (TutorialHelper::IsTutorialActive()) {
        AppManagerContainer* managers = LobbyServices::Managers();
        if (TutorialManager* tutorial = managers ? managers->Tutorial() : nullptr)
            tutorial->InvokeStepAction(
                std::make_shared<TutorialActionDataHorseConditionSlotAnimationComplete>(0, 1));
    }
    // Listeners get this controller as the sender, not the slot machine's, and hear of the spin
    // after the panel and the tutorial.
    framework::ZExtensions::Raise(SlotSpinAnimationCompleteEvent, static_cast<const void*>(this),
                                  framework::ZEventArgs{});
}
