#pragma once
// Makes the heads-up display and the menu bar, shows them only in the lobby scene, hands the menu bar
// the lobby's page changes and passes the Back button's request up to the lobby.
#include <memory>

#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZController.h"
#include "presentation/lobby/LobbyPlainEvent.h"
#include "presentation/lobby/hud/LobbyHUDContainerView.h"
#include "presentation/lobby/hud/LobbyHUDController.h"
#include "presentation/lobby/menubar/MenuBarController.h"

class LobbyHUDContainerController
    : public framework::ZController<LobbyHUDContainerModel, LobbyHUDContainerModelData,
                                    LobbyHUDContainerView> {
public:
    LobbyPlainEvent HorseMainMenuRequestedEvent;

    void ActivateHorseSelectionMenu();
    void DeactivateHorseSelectionMenu();
    void RefreshLobbyHUD();

    LobbyHUDController* HUD() const { return _hud.get(); }
    MenuBarController* MenuBar() const { return _menuBar.get(); }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    std::unique_ptr<LobbyHUDController> _hud;
    std::unique_ptr<MenuBarController> _menuBar;
    framework::ZEventSubscription _backRequested;
    framework::ZEventSubscription _lobbyStateChanged;
};
