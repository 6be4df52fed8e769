/*
 * Builds the controllers of the home, horse, store and booster pages on the views that the host's
 * view holds, and passes show, hide and teardown on to them. A page change enters through
 * ChangeLobbyState, which first returns the horse page to Main and then has the view move the
 * scroll. When the scroll reports a finished snap, the tutorial is told the lobby's current page.
 * Events from the horse page are raised again here, so listeners need only this controller.
 */
#include "presentation/lobby/pages/MenuContainerController.h"

#include "framework/ui/HorizontalAutoScrollSnap.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/horse/HorseManager.h"
#include "managers/lobby/LobbyManager.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/lobby/LobbyMvc.h"
#include "presentation/lobby/LobbyServices.h"

// Without a view no page controller is made, which is why the other methods check each pointer
// before using it.
void MenuContainerController::OnInit() {
    MenuContainerView* view = View();
    if (!view)
        return;
    _home = LobbyMvc::Initialize<::HomeMenuController, HomeMenuModel>(std::make_shared<HomeMenuModelData>(),
                                                                      view->HomeMenuView());
    // With no managers or no horse manager the horse page still gets a model: a null active horse,
    // an empty list and the Main state.
    HorseManager* horses = LobbyServices::Managers() ? LobbyServices::Managers()->Horse() : nullptr;
    _horse = LobbyMvc::Initialize<::HorseMenuController, HorseMenuModel>(
        std::make_shared<HorseMenuModelData>(
            horses ? horses->ActiveHorseData() : nullptr,
            horses ? horses->HorseDataList() : std::vector<HorseManager::HorseItemDataPtr>{},
            HorseMenuState::Main),
        view->HorseMenuView());
    _store = LobbyMvc::Initialize<::StoreMenuController, StoreMenuModel>(
        ::StoreMenuController::MakeModelData(), view->StoreMenuView());
    _booster = LobbyMvc::Initialize<::BoosterMenuController, BoosterMenuModel>(
        ::BoosterMenuController::MakeModelData(), view->BoosterMenuView());
}

// Each page is deinitialised before any controller is destroyed, so no page's DeInit runs after a
// sibling is gone.
void MenuContainerController::OnDeInit() {
    if (_home)
        _home->DeInit();
    if (_horse)
        _horse->DeInit();
    if (_store)
        _store->DeInit();
    if (_booster)
        _booster->DeInit();
    _home.reset();
    _horse.reset();
    _store.reset();
    _booster.reset();
}

void MenuContainerController::OnShow() {
    if (_home)
        _home->Show();
    if (_horse)
        _horse->Show();
    if (_store)
        _store->Show();
    if (_booster)
        _booster->Show();
}

void MenuContainerController::OnHide() {
    if (_home)
        _home->Hide();
    if (_horse)
        _horse->Hide();
    if (_store)
        _store->Hide();
    if (_booster)
        _booster->Hide();
}

void MenuContainerController::OnAddEvents() {
    if (_horse) {
        // The relays pass on the original sender and arguments, so listeners see the event as the
        // horse page raised it.
        _horseSelectionRequested = _horse->HorseSelectionMenuRequestedEvent.Subscribe(
            [this](const void* sender, const framework::ZEventArgs& args) {
                framework::ZExtensions::Raise(HorseSelectionMenuRequestedEvent, sender, args);
            });
        _slotSpinCompleted = _horse->SlotSpinAnimationCompleteEvent.Subscribe(
            [this](const void* sender, const framework::ZEventArgs& args) {
                framework::ZExtensions::Raise(SlotSpinAnimationCompleteEvent, sender, args);
            });
    }
    if (MenuContainerView* view = View(); view && view->Scroll())
        _snapCompleted =
            view->Scroll()->SnapCompletedEvent().Subscribe(this, &MenuContainerController::OnSnapCompleted);
}

// Empty subscriptions replace the held ones; the two relays and the snap handler all refer to this
// object, so they should not outlast its time on show.
void MenuContainerController::OnRemoveEvents() {
    _snapCompleted = {};
    _horseSelectionRequested = {};
    _slotSpinCompleted = {};
}

void MenuContainerController::ChangeLobbyState(LobbyMenu menu) {
    // The close request goes out while the horse page is still in Selection, and only then does
    // the state return to Main. If the page is already in Main, no request is raised.
    if (_horse && _horse->MenuState() != HorseMenuState::Main) {
        framework::ZExtensions::Raise(HorseSelectionMenuCloseRequestedEvent, static_cast<const void*>(this),
                                      framework::ZEventArgs{});
        ShowHorseMainMenu();
    }
    if (View())
        View()->ChangeLobbyState(menu);
}

void MenuContainerController::ShowHorseMainMenu() {
    if (_horse)
        _horse->RefreshMenuState(HorseMenuState::Main);
}

void MenuContainerController::ShowHorseSelectionMenu() {
    if (_horse)
        _horse->RefreshMenuState(HorseMenuState::Selection);
}

// Ignores the index the scroll passes and asks the lobby for its page, so the tutorial hears where
// the lobby is when the snap ends. The part action and the step action have separate conditions,
// so one snap can send both, one or neither.
void MenuContainerController::OnSnapCompleted(engine::Component*, int) {
    LobbyManager* lobby = LobbyServices::Lobby();
    AppManagerContainer* managers = LobbyServices::Managers();
    TutorialManager* tutorial = managers ? managers->Tutorial() : nullptr;
    if (!lobby || !tutorial)
        return;
    const LobbyMenu menu = lobby->LobbyMenu();
    if (TutorialHelper::IsActive())
        tutorial->InvokePartAction(std::make_shared<TutorialActionDataMenuShow>(menu, 0, 1));
    if (TutorialHelper::IsTutorialActive())
        tutorial->InvokeStepAction(std::make_shared<TutorialActionDataMenuShow>(menu, 0, 1));
}
