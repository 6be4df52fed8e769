#pragma once
// A menu-bar item follows the lobby's page: selected on its own page, normal elsewhere; a locked item
// keeps its look.
#include "framework/mvc/ZController.h"
#include "managers/lobby/LobbyManager.h"
#include "presentation/lobby/menubar/MenuBarItemView.h"

class MenuBarItemController
    : public framework::ZController<MenuBarItemModel, MenuBarItemModelData, MenuBarItemView> {
public:
    void ChangeState(LobbyMenu menu);
    void OnLobbyStateChanged(LobbyManager* sender, const LobbyMenuChangedEventArgs& e);

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};
