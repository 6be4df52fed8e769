#include "presentation/lobby/hud/LobbyHUDView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/HorizontalAutoScrollSnap.h"
#include "framework/ui/ZButton.h"
#include "managers/lobby/LobbyManager.h"
#include "presentation/lobby/LobbyConfig.h"
#include "presentation/lobby/LobbyPageLog.h"
#include "presentation/lobby/LobbyServices.h"

void LobbyHUDView::SetWidgets(const Widgets& widgets) {
    _scroll = widgets.Scroll;
    _profileItems.assign(widgets.ProfileItems.begin(), widgets.ProfileItems.end());
    _currencyItems.assign(widgets.CurrencyItems.begin(), widgets.CurrencyItems.end());
    _energyItems.assign(widgets.SlotEnergyItems.begin(), widgets.SlotEnergyItems.end());
    _trophyItems.assign(widgets.TrophyItems.begin(), widgets.TrophyItems.end());
    _horseDefaultLook = widgets.HorseDefaultLook;
    _horseSelectionLook = widgets.HorseSelectionLook;
    _backButton = widgets.BackButton;
}

void LobbyHUDView::OnShow() {
    // The booster page's daily-deal widget joins here once it exists.
    if (_scroll) {
        // The pages' places are read from the laid-out canvas: lay it out first.
        engine::Canvas::ForceUpdateCanvases();
        _scroll->SetStartingScreenIndex(LobbyConfig::LobbyStartingScreenIndex);
        _scroll->Init();
    }
    if (LobbyManager* lobby = LobbyServices::Lobby())
        ChangeLobbyState(lobby->LobbyMenu());
    if (_backButton)
        _backButton->AddOnClickListener([this] { OnBackClicked(); });
}

void LobbyHUDView::OnHide() {
    if (_backButton)
        _backButton->RemoveOnClickListener();
}

void LobbyHUDView::ChangeLobbyState(LobbyMenu menu) {
    const auto index = LobbyConfig::IndexOf(menu);
    if (!index) {
        LobbyPageLog::NoPageIndex("LobbyHUDView", menu);
        return;
    }
    if (_scroll)
        _scroll->SnapToSelectedScreen(*index);
}

void LobbyHUDView::ActivateHorseSelectionMenu() {
    if (_horseDefaultLook)
        _horseDefaultLook->SetActive(false);
    if (_horseSelectionLook)
        _horseSelectionLook->SetActive(true);
}

void LobbyHUDView::DeactivateHorseSelectionMenu() {
    if (_horseDefaultLook)
        _horseDefaultLook->SetActive(true);
    if (_horseSelectionLook)
        _horseSelectionLook->SetActive(false);
}

bool LobbyHUDView::IsHorseSelectionLook() const {
    return _horseSelectionLook && _horseSelectionLook->activeSelf();
}

void LobbyHUDView::OnBackClicked() {
    LobbyServices::PlayButtonFeedback();
    DeactivateHorseSelectionMenu();
    framework::ZExtensions::Raise(HorseMainMenuRequestedEvent, static_cast<const void*>(this),
                                  framework::ZEventArgs{});
}
