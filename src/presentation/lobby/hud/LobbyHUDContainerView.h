#pragma once
// The layer of the heads-up display and the menu bar: its own sorting layer, the display along the top
// and the bar along the bottom, both kept inside the screen's safe area.
#include "engine/core/Object.h"
#include "framework/mvc/ZView.h"
#include "presentation/lobby/LobbyLayerCanvases.h"
#include "presentation/lobby/hud/LobbyHUDModel.h"
#include "presentation/lobby/hud/LobbyHUDView.h"
#include "presentation/lobby/menubar/MenuBarView.h"

class LobbyHUDContainerView : public framework::ZView<LobbyHUDContainerModel, LobbyHUDContainerModelData> {
public:
    static constexpr const char* SortingLayer = "UI-HUD";

    struct Widgets {
        LobbyLayerCanvases Canvases;
        LobbyHUDView* HUD = nullptr;
        ::MenuBarView* MenuBar = nullptr;
    };
    void SetWidgets(const Widgets& widgets) {
        _canvases = widgets.Canvases;
        _hud = widgets.HUD;
        _menuBar = widgets.MenuBar;
    }
    LobbyHUDView* HUDView() const { return _hud.get(); }
    ::MenuBarView* MenuBarView() const { return _menuBar.get(); }

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    LobbyLayerCanvases _canvases;
    engine::Ref<LobbyHUDView> _hud;
    engine::Ref<::MenuBarView> _menuBar;
};
