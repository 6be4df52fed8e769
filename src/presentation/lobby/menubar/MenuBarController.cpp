/*
 * Builds one controller per menu-bar item and passes each page change to all of them, so one item
 * becomes selected as another returns to normal. The items exist from OnInit to OnDeInit; outside
 * that span, or if there was no view, the slots are null and the loops skip them.
 */
#include "presentation/lobby/menubar/MenuBarController.h"

#include "presentation/lobby/LobbyMvc.h"
#include "presentation/lobby/LobbyServices.h"

namespace {

// OnInit pairs this list with its view array by position, and Item searches it, so both arrays and
// the size of _items must change together.
constexpr LobbyMenu kItemOrder[] = {LobbyMenu::Store, LobbyMenu::Horse, LobbyMenu::Home, LobbyMenu::Booster,
                                    LobbyMenu::Settings};

}  // namespace

void MenuBarController::OnInit() {
    MenuBarView* view = View();
    if (!view)
        return;
    MenuBarItemView* views[] = {view->StoreMenuBarItemView(), view->HorseMenuBarItemView(),
                                view->HomeMenuBarItemView(), view->BoosterMenuBarItemView(),
                                view->SettingsMenuBarItemView()};
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const LobbyMenu menu = kItemOrder[i];
        // Home starts as selected only until OnShow asks the lobby for its page. If that is Store,
        // Home turns normal and Store selected.
        _items[i] = LobbyMvc::Initialize<MenuBarItemController, MenuBarItemModel, MenuBarItemModelData>(
            std::make_shared<MenuBarItemModelData>(
                menu, menu == LobbyMenu::Home ? MenuBarItemState::Selected : MenuBarItemState::Normal),
            views[i]);
    }
}

void MenuBarController::OnDeInit() {
    // Each item is shut down before the first is destroyed.
    for (auto& item : _items)
        if (item)
            item->DeInit();
    for (auto& item : _items)
        item.reset();
}

void MenuBarController::OnShow() {
    for (auto& item : _items)
        if (item)
            item->Show();
    if (LobbyManager* lobby = LobbyServices::Lobby())
        ChangeLobbyState(lobby->LobbyMenu());
}

void MenuBarController::OnHide() {
    for (auto& item : _items)
        if (item)
            item->Hide();
}

void MenuBarController::ChangeLobbyState(LobbyMenu menu) {
    for (auto& item : _items)
        if (item)
            item->ChangeState(menu);
}

void MenuBarController::OnLobbyStateChanged(LobbyManager* sender, const LobbyMenuChangedEventArgs& e) {
    for (auto& item : _items)
        if (item)
            item->OnLobbyStateChanged(sender, e);
}

// A page outside kItemOrder gives null, as does a slot not yet filled.
MenuBarItemController* MenuBarController::Item(LobbyMenu menu) const {
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (kItemOrder[i] == menu)
            return _items[i].get();
    return nullptr;
}
