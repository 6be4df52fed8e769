#pragma once
// The settings overlay of the lobby: a titled panel over the pages, between the heads-up display and
// the menu bar, so the menu bar stays in reach while it is open. Its close button goes back to the page
// that was open before. The settings themselves fill the panel's body.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/mvc/ZView.h"
#include "framework/ui/ZButton.h"
#include "presentation/lobby/LobbyLayerCanvases.h"
#include "presentation/lobby/settings/LobbySettingsLayerModel.h"

class LobbySettingsLayerView : public framework::ZView<LobbySettingsLayerModel, LobbySettingsLayerModelData> {
public:
    static constexpr const char* SortingLayer = "UI-Settings";
    static constexpr float PopFromScale = 0.9f;
    static constexpr float PopDuration = 0.22f;

    struct Widgets {
        LobbyLayerCanvases Canvases;
        engine::GameObject* Page = nullptr;
        // The part that pops in when the page opens.
        engine::Transform* Panel = nullptr;
        framework::ZButton* CloseButton = nullptr;
    };
    void SetWidgets(const Widgets& widgets) {
        _canvases = widgets.Canvases;
        _page = widgets.Page;
        _panel = widgets.Panel;
        _closeButton = widgets.CloseButton;
    }

    void ShowPage();
    void HidePage();
    bool IsPageShown() const;
    framework::ZButton* CloseButton() const { return _closeButton.get(); }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    void OnCloseClicked();

    LobbyLayerCanvases _canvases;
    engine::Ref<engine::GameObject> _page;
    engine::Ref<engine::Transform> _panel;
    engine::Ref<framework::ZButton> _closeButton;
};
