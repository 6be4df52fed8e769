#pragma once
// The horse page's controller: it keeps the page's state (Main, or Selection while the horse list is
// open) and passes two requests up to the page host: to open the horse list, and that a slot spin has
// finished.
//
// It makes its three parts on its view's: the active horse's panel, the slot machine and the horse
// list. Showing the page shows the panel and the machine and closes the list; the panel's change
// button opens the list (OnHorseSelectionMenuRequested), and the end of a spin plays the panel's
// stamina count.
#include <memory>

#include "framework/core/ZEvent.h"
#include "framework/core/ZEventSubscription.h"
#include "presentation/common/PassiveTriple.h"
#include "presentation/lobby/LobbyPlainEvent.h"
#include "presentation/lobby/horse/HorseInfoController.h"
#include "presentation/lobby/horse/HorseMenuView.h"
#include "presentation/lobby/horse/HorseSelectionMenuController.h"
#include "presentation/lobby/slot/SlotController.h"

// Carries one state of the page; nothing raises it.
struct HorseMenuStateInfoRequestResultedEventArgs {
    ::HorseMenuState HorseMenuState = ::HorseMenuState::Main;
};

class HorseMenuController : public PassiveController<HorseMenuModel, HorseMenuModelData, HorseMenuView> {
public:
    LobbyPlainEvent HorseSelectionMenuRequestedEvent;
    LobbyPlainEvent SlotSpinAnimationCompleteEvent;

    // Main hides the horse list; Selection shows it when it is not shown yet.
    void RefreshMenuState(HorseMenuState state);
    HorseMenuState MenuState() const { return _model ? _model->MenuState() : HorseMenuState::Main; }
    bool IsHorseSelectionMenuShown() const;

    // The panel's change button: the list opens, and the request goes on up with its sender and
    // arguments.
    void OnHorseSelectionMenuRequested(const void* sender, const framework::ZEventArgs& args);
    // The slot machine's spin ended: the tutorial hears of it while a part runs, then the page host.
    void OnSlotSpinAnimationComplete();

    ::SlotController* SlotController() const { return _slotController.get(); }
    ::HorseInfoController* HorseInfoController() const { return _horseInfoController.get(); }
    ::HorseSelectionMenuController* HorseSelectionMenuController() const {
        return _horseSelectionMenuController.get();
    }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    std::unique_ptr<::HorseInfoController> _horseInfoController;
    std::unique_ptr<::SlotController> _slotController;
    std::unique_ptr<::HorseSelectionMenuController> _horseSelectionMenuController;
    framework::ZEventSubscription _selectionRequested;
    framework::ZEventSubscription _slotSpinCompleted;
    framework::ZEventSubscription _activeHorseUpdated;
};
