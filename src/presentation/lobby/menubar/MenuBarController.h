#pragma once
// Makes the five menu-bar items and keeps the selected one on the lobby's page. It does not listen to
// the lobby manager itself: the heads-up display container hands it every page change.
#include <array>
#include <memory>

#include "framework/mvc/ZController.h"
#include "managers/lobby/LobbyManager.h"
#include "presentation/lobby/menubar/MenuBarItemController.h"
#include "presentation/lobby/menubar/MenuBarView.h"

class MenuBarController : public framework::ZController<MenuBarModel, MenuBarModelData, MenuBarView> {
public:
    void ChangeLobbyState(LobbyMenu menu);
    void OnLobbyStateChanged(LobbyManager* sender, const LobbyMenuChangedEventArgs& e);

    // In the order Store, Horse, Home, Booster, Settings; null before Init.
    MenuBarItemController* Item(LobbyMenu menu) const;

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    std::array<std::unique_ptr<MenuBarItemController>, 5> _items;
};
