#include "presentation/lobby/pages/MenuContainerController.h"

#include "framework/ui/HorizontalAutoScrollSnap.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/lobby/LobbyManager.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/lobby/LobbyMvc.h"
#include "presentation/lobby/LobbyServices.h"

namespace {

std::unique_ptr<LobbyPageController> MakePage(LobbyMenu menu, LobbyPageView* view) {
    return LobbyMvc::Initialize<LobbyPageController, LobbyPageModel>(
        std::make_shared<LobbyPageModelData>(menu, HorseMenuState::Main), view);
}

}  // namespace

void MenuContainerController::OnInit() {
    MenuContainerView* view = View();
    if (!view)
        return;
    _home = MakePage(LobbyMenu::Home, view->HomeMenuView());
    _horse = MakePage(LobbyMenu::Horse, view->HorseMenuView());
    _store = LobbyMvc::Initialize<::StoreMenuController, StoreMenuModel>(
        ::StoreMenuController::MakeModelData(), view->StoreMenuView());
    _booster = LobbyMvc::Initialize<::BoosterMenuController, BoosterMenuModel>(
        ::BoosterMenuController::MakeModelData(), view->BoosterMenuView());
    _slot = LobbyMvc::Initialize<::SlotController, SlotModel>(::SlotController::MakeModelData(),
                                                              view->SlotView());
}

void MenuContainerController::OnDeInit() {
    for (auto* page : {&_home, &_horse}) {
        if (*page)
            (*page)->DeInit();
        page->reset();
    }
    if (_store)
        _store->DeInit();
    _store.reset();
    if (_slot)
        _slot->DeInit();
    _slot.reset();
    if (_booster)
        _booster->DeInit();
    _booster.reset();
}

void MenuContainerController::OnShow() {
    for (auto* page : {_home.get(), _horse.get()})
        if (page)
            page->Show();
    if (_store)
        _store->Show();
    if (_slot)
        _slot->Show();
    if (_booster)
        _booster->Show();
}

void MenuContainerController::OnHide() {
    for (auto* page : {_home.get(), _horse.get()})
        if (page)
            page->Hide();
    if (_store)
        _store->Hide();
    if (_slot)
        _slot->Hide();
    if (_booster)
        _booster->Hide();
}

void MenuContainerController::OnAddEvents() {
    // The horse page's own requests join here once that page exists.
    if (MenuContainerView* view = View(); view && view->Scroll())
        _snapCompleted =
            view->Scroll()->SnapCompletedEvent().Subscribe(this, &MenuContainerController::OnSnapCompleted);
    if (_slot)
        _slotSpinCompleted = _slot->SlotSpinAnimationCompleteEvent.Subscribe(
            [this](const void* sender, const framework::ZEventArgs& args) {
                framework::ZExtensions::Raise(SlotSpinAnimationCompleteEvent, sender, args);
            });
}

void MenuContainerController::OnRemoveEvents() {
    _snapCompleted = {};
    _slotSpinCompleted = {};
}

void MenuContainerController::ChangeLobbyState(LobbyMenu menu) {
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
