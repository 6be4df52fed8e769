/*
 * Owns the controllers of the heads-up display and the menu bar and carries its own life cycle
 * over to them. Both are made from the container view's child views; without a container view they
 * stay null, which is why the other methods test them. Between showing and hiding, events run two
 * ways: the display's Back request goes up, and the lobby's page changes go down to the menu bar.
 */
#include "presentation/lobby/hud/LobbyHUDContainerController.h"

#include "managers/lobby/LobbyManager.h"
#include "presentation/lobby/LobbyMvc.h"
#include "presentation/lobby/LobbyServices.h"

void LobbyHUDContainerController::OnInit() {
    LobbyHUDContainerView* view = View();
    if (!view)
        return;
    _hud = LobbyMvc::Initialize<LobbyHUDController, LobbyHUDModel>(std::make_shared<LobbyHUDModelData>(),
                                                                   view->HUDView());
    _menuBar = LobbyMvc::Initialize<MenuBarController, MenuBarModel>(std::make_shared<MenuBarModelData>(),
                                                                     view->MenuBarView());
}

void LobbyHUDContainerController::OnDeInit() {
    // Both children are shut down before either is destroyed, so each DeInit runs on a live
    // controller.
    if (_hud)
        _hud->DeInit();
    if (_menuBar)
        _menuBar->DeInit();
    _hud.reset();
    _menuBar.reset();
}

void LobbyHUDContainerController::OnShow() {
    // The game scene builds its own heads-up display.
    if (!LobbyServices::IsLobbyScene())
        return;
    if (_hud)
        _hud->Show();
    if (_menuBar)
        _menuBar->Show();
}

void LobbyHUDContainerController::OnHide() {
    // There is no scene test here, unlike in OnShow: hiding is passed on to both children in any
    // scene.
    if (_hud)
        _hud->Hide();
    if (_menuBar)
        _menuBar->Hide();
}

void LobbyHUDContainerController::OnAddEvents() {
    if (_hud)
        _backRequested = _hud->HorseMainMenuRequestedEvent.Subscribe(
            [this](const void* sender, const framework::ZEventArgs& e) {
                // The event is raised again with the original sender and arguments, so listeners
                // see the display's source rather than this container.
                framework::ZExtensions::Raise(HorseMainMenuRequestedEvent, sender, e);
            });
    if (LobbyManager* lobby = LobbyServices::Lobby())
        _lobbyStateChanged = lobby->LobbyStateChangedEvent.Subscribe(
            [this](LobbyManager* sender, const LobbyMenuChangedEventArgs& e) {
                if (_menuBar)
                    _menuBar->OnLobbyStateChanged(sender, e);
            });
}

void LobbyHUDContainerController::OnRemoveEvents() {
    // Overwriting the handles with empty ones lets go of both subscriptions, whose handlers
    // capture this controller.
    _backRequested = {};
    _lobbyStateChanged = {};
}

void LobbyHUDContainerController::ActivateHorseSelectionMenu() {
    // The child's view is tested as well, since a controller may have none.
    if (_hud && _hud->View())
        _hud->View()->ActivateHorseSelectionMenu();
}

void LobbyHUDContainerController::DeactivateHorseSelectionMenu() {
    if (_hud && _hud->View())
        _hud->View()->DeactivateHorseSelectionMenu();
}

void LobbyHUDContainerController::RefreshLobbyHUD() {
    if (_hud)
        _hud->RefreshHUDItems();
}
