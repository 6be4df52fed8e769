#include "presentation/lobby/pages/MenuContainerView.h"

#include "engine/ui/Canvas.h"
#include "framework/ui/HorizontalAutoScrollSnap.h"
#include "managers/lobby/LobbyManager.h"
#include "presentation/lobby/LobbyConfig.h"
#include "presentation/lobby/LobbyPageLog.h"
#include "presentation/lobby/LobbyServices.h"

void MenuContainerView::SetWidgets(const Widgets& widgets) {
    _canvases = widgets.Canvases;
    _home = widgets.Home;
    _horse = widgets.Horse;
    _store = widgets.Store;
    _booster = widgets.Booster;
    _scroll = widgets.Scroll;
}

void MenuContainerView::OnShow() {
    _canvases.Apply(SortingLayer);
    // Every visit opens on Home and glides from there to the page the lobby begins on.
    if (_scroll) {
        // The pages' places are read from the laid-out canvas: lay it out first.
        engine::Canvas::ForceUpdateCanvases();
        _scroll->SetStartingScreenIndex(LobbyConfig::LobbyStartingScreenIndex);
        _scroll->Init();
    }
    if (LobbyManager* lobby = LobbyServices::Lobby())
        ChangeLobbyState(lobby->LobbyMenu());
}

void MenuContainerView::ChangeLobbyState(LobbyMenu menu) {
    const auto index = LobbyConfig::IndexOf(menu);
    if (!index) {
        LobbyPageLog::NoPageIndex("MenuContainerView", menu);
        return;
    }
    if (_scroll)
        _scroll->SnapToSelectedScreen(*index);
}
