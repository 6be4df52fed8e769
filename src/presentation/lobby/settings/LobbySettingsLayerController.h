#pragma once
// The lobby's settings layer: made hidden with the lobby, its page shown while the lobby's page is
// Settings and hidden when the player leaves it.
#include "framework/mvc/ZController.h"
#include "presentation/lobby/settings/LobbySettingsLayerView.h"

class LobbySettingsLayerController
    : public framework::ZController<LobbySettingsLayerModel, LobbySettingsLayerModelData,
                                    LobbySettingsLayerView> {
public:
    void ActivateSettings() {
        if (View())
            View()->ShowPage();
    }
    void DeActivateSettings() {
        if (View())
            View()->HidePage();
    }

protected:
    void OnInit() override {
        if (View())
            View()->HidePage();
    }
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};
