#pragma once
// The lobby's settings layer: it makes the settings page on its view's page, hidden with the lobby,
// shows it while the lobby's page is Settings and hides it when the player leaves it.
#include <memory>

#include "framework/mvc/ZController.h"
#include "presentation/lobby/settings/LobbySettingsLayerView.h"
#include "presentation/lobby/settings/SettingsController.h"

class LobbySettingsLayerController
    : public framework::ZController<LobbySettingsLayerModel, LobbySettingsLayerModelData,
                                    LobbySettingsLayerView> {
public:
    void ActivateSettings();
    void DeActivateSettings();
    ::SettingsController* SettingsController() const { return _settings.get(); }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    std::unique_ptr<::SettingsController> _settings;
};
