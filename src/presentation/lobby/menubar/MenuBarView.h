/*
 * Holds the five items of the lobby's menu bar and hands each one out by its page. The view has no
 * show, hide or event work of its own, so whoever needs an item reaches it through the getters
 * here. SetWidgets has to run first, as the getters have nothing to give before it.
 */
#pragma once
// The lobby's menu bar: five captioned items along the bottom, Store, Horse, Home, Booster and Settings.
#include "engine/core/Object.h"
#include "framework/mvc/ZView.h"
#include "presentation/lobby/menubar/MenuBarItemModel.h"
#include "presentation/lobby/menubar/MenuBarItemView.h"

class MenuBarView : public framework::ZView<MenuBarModel, MenuBarModelData> {
public:
    struct Widgets {
        MenuBarItemView* Store = nullptr;
        MenuBarItemView* Horse = nullptr;
        MenuBarItemView* Home = nullptr;
        MenuBarItemView* Booster = nullptr;
        MenuBarItemView* Settings = nullptr;
    };
    // Replaces all five references at once, so an item left out of `widgets` becomes null even if
    // an earlier call had set it.
    void SetWidgets(const Widgets& widgets) {
        _store = widgets.Store;
        _horse = widgets.Horse;
        _home = widgets.Home;
        _booster = widgets.Booster;
        _settings = widgets.Settings;
    }
    MenuBarItemView* StoreMenuBarItemView() const { return _store.get(); }
    MenuBarItemView* HorseMenuBarItemView() const { return _horse.get(); }
    MenuBarItemView* HomeMenuBarItemView() const { return _home.get(); }
    MenuBarItemView* BoosterMenuBarItemView() const { return _booster.get(); }
    MenuBarItemView* SettingsMenuBarItemView() const { return _settings.get(); }

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<MenuBarItemView> _store, _horse, _home, _booster, _settings;
};
