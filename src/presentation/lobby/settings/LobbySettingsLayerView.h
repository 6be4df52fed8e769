#pragma once
// The settings layer of the lobby: its own canvas over the pages, holding the settings page, which is
// shown while the lobby's page is Settings and hidden when the player leaves it.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/mvc/ZView.h"
#include "presentation/lobby/LobbyLayerCanvases.h"
#include "presentation/lobby/settings/LobbySettingsLayerModel.h"
#include "presentation/lobby/settings/SettingsView.h"

namespace framework {
class ZButton;
}  // namespace framework

class LobbySettingsLayerView : public framework::ZView<LobbySettingsLayerModel, LobbySettingsLayerModelData> {
public:
    static constexpr const char* SortingLayer = "UI-Settings";

    struct Widgets {
        LobbyLayerCanvases Canvases;
        ::SettingsView* Settings = nullptr;
    };
    void SetWidgets(const Widgets& widgets) {
        _canvases = widgets.Canvases;
        _settings = widgets.Settings;
    }

    ::SettingsView* SettingsView() const { return _settings.get(); }
    bool IsPageShown() const { return _settings && _settings->gameObject().activeSelf(); }
    framework::ZButton* CloseButton() const { return _settings ? _settings->CloseButton() : nullptr; }

protected:
    void OnShow() override { _canvases.Apply(SortingLayer); }
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    LobbyLayerCanvases _canvases;
    engine::Ref<::SettingsView> _settings;
};
