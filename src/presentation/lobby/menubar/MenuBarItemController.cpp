/*
 * Turns a page change into the item's state in the model, then has the view redraw from it.
 */
#include "presentation/lobby/menubar/MenuBarItemController.h"

void MenuBarItemController::ChangeState(LobbyMenu menu) {
    if (!_model)
        return;
    // On a change to Horse, the Horse item becomes selected and Home normal, while a locked item
    // stays locked even on its own page.
    if (_model->State() != MenuBarItemState::Locked)
        _model->SetState(menu == _model->LobbyMenu() ? MenuBarItemState::Selected : MenuBarItemState::Normal);
    if (View())
        View()->RefreshStates();
}

void MenuBarItemController::OnLobbyStateChanged(LobbyManager*, const LobbyMenuChangedEventArgs& e) {
    ChangeState(e.Menu);
}
