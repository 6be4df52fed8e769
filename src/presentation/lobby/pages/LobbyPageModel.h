#pragma once
// A lobby page that the page host holds in its scroll: its page and, for the horse page, whether its
// horse selection list is open.
#include "data/tutorial/LobbyMenu.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "managers/lobby/LobbyManager.h"

class LobbyPageModelData : public framework::ZModelData {
public:
    LobbyPageModelData(::LobbyMenu menu, HorseMenuState state) : LobbyMenu(menu), MenuState(state) {}
    ::LobbyMenu LobbyMenu;
    HorseMenuState MenuState;
};

class LobbyPageModel : public framework::ZModel<LobbyPageModelData> {
public:
    using ZModel::ZModel;
};
