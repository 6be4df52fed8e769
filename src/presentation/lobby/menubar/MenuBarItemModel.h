/*
 * The item's controller writes the state through the model into the shared data, and the view
 * reads it back when it redraws. The menu bar's own model is empty, since the state lives in its
 * items.
 */
#pragma once
// One menu-bar item's data: the page it opens (fixed) and how it shows (normal, selected or locked).
#include <memory>

#include "data/tutorial/LobbyMenu.h"
#include "framework/core/ZEnum.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"

enum class MenuBarItemState { Normal = 0, Selected = 1, Locked = 2 };

template <>
struct framework::ZEnumTable<MenuBarItemState> {
    // Each state needs a row here; a new enum value must be added to both lists.
    static constexpr ZEnumEntry<MenuBarItemState> entries[] = {{MenuBarItemState::Normal, "Normal"},
                                                               {MenuBarItemState::Selected, "Selected"},
                                                               {MenuBarItemState::Locked, "Locked"}};
};

class MenuBarItemModelData : public framework::ZModelData {
public:
    // The leading :: is needed because the member LobbyMenu hides the type of the same name inside
    // the class.
    MenuBarItemModelData(::LobbyMenu menu, MenuBarItemState state) : LobbyMenu(menu), State(state) {}
    ::LobbyMenu LobbyMenu;
    MenuBarItemState State;
};

class MenuBarItemModel : public framework::ZModel<MenuBarItemModelData> {
public:
    using ZModel::ZModel;
    ::LobbyMenu LobbyMenu() const { return Data->LobbyMenu; }
    MenuBarItemState State() const { return Data->State; }
    // Changes the data only; ChangeState calls the view's RefreshStates afterwards to show it.
    void SetState(MenuBarItemState state) { Data->State = state; }
};

class MenuBarModelData : public framework::ZModelData {};

class MenuBarModel : public framework::ZModel<MenuBarModelData> {
public:
    using ZModel::ZModel;
};
