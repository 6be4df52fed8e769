/*
 * Creates the settings page's controller and turns requests to open or close settings into its
 * Show and Hide. Without a view there is no controller, and those requests do nothing.
 */
#include "presentation/lobby/settings/LobbySettingsLayerController.h"

#include "presentation/lobby/LobbyMvc.h"

void LobbySettingsLayerController::OnInit() {
    if (!View())
        return;
    _settings = LobbyMvc::Initialize<::SettingsController, SettingsModel>(
        std::make_shared<SettingsModelData>(), View()->SettingsView());
    // The page object starts inactive, so it stays out of sight until settings are opened.
    if (::SettingsView* page = View()->SettingsView())
        page->gameObject().SetActive(false);
}

void LobbySettingsLayerController::OnDeInit() {
    if (_settings)
        _settings->DeInit();
    _settings.reset();
}

void LobbySettingsLayerController::ActivateSettings() {
    if (_settings)
        _settings->Show();
}

void LobbySettingsLayerController::DeActivateSettings() {
    if (_settings)
        _settings->Hide();
}
