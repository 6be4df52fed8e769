/*
 * Places the pages for the current screen and drives the scroll that moves between them. On show,
 * the safe offsets become one scale and shift for all pages, then the canvas is laid out, the
 * scroll is set up and the lobby's current page is requested. Later page changes use only
 * ChangeLobbyState.
 */
#include "presentation/lobby/pages/MenuContainerView.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/HorizontalAutoScrollSnap.h"
#include "managers/lobby/LobbyManager.h"
#include "presentation/lobby/LobbyConfig.h"
#include "presentation/lobby/LobbyPageLog.h"
#include "presentation/lobby/LobbyServices.h"
#include "services/screen/UIHelper.h"

void MenuContainerView::SetWidgets(const Widgets& widgets) {
    _canvases = widgets.Canvases;
    _home = widgets.Home;
    _horse = widgets.Horse;
    _store = widgets.Store;
    _booster = widgets.Booster;
    _scroll = widgets.Scroll;
}

// A negative top offset and a positive bottom offset count as cuts; the opposite signs count as
// none. The band is 1730 - 250 = 1480 high and its centre lies 30 above the page's. Offsets of
// -100 and 48 give scale 1332 / 1480 = 0.9 and shift 30 * 0.1 + (48 - 100) / 2 = -23, which is
// downward. Scale stops at 0.1 however large the cuts are.
MenuContainerView::SafeBandFit MenuContainerView::FitToSafeBand(float topSafeOffset, float bottomSafeOffset) {
    const float cutTop = std::max(0.0f, -topSafeOffset);
    const float cutBottom = std::max(0.0f, bottomSafeOffset);
    const float band = BandTop - BandBottom;
    SafeBandFit fit;
    fit.scale = std::clamp((band - cutTop - cutBottom) / band, 0.1f, 1.0f);
    // The band's centre, from the page's centre, goes to the centre of the band that is left.
    const float centre = (BandTop + BandBottom) / 2 - 1920.0f / 2;
    fit.shift = centre * (1 - fit.scale) + (cutBottom - cutTop) / 2;
    return fit;
}

void MenuContainerView::OnShow() {
    _canvases.Apply(SortingLayer);
    const SafeBandFit fit =
        FitToSafeBand(app::UIHelper::GetTopSafeOffset(), app::UIHelper::GetBottomSafeOffset());
    const std::vector<engine::Component*> pages{_store.get(), _horse.get(), _home.get(), _booster.get()};
    // Heights are recorded on the first show only. Reading them again would pick up the shifted
    // positions, so a shift of -23 would become -46 on the second show. A missing page records 0
    // to keep the indexes in step with `pages`.
    if (_pageBaseY.empty())
        for (engine::Component* page : pages) {
            auto* rt = page ? dynamic_cast<engine::RectTransform*>(&page->transform()) : nullptr;
            _pageBaseY.push_back(rt ? rt->anchoredPosition().y : 0.0f);
        }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        auto* rt = pages[i] ? dynamic_cast<engine::RectTransform*>(&pages[i]->transform()) : nullptr;
        if (!rt)
            continue;
        rt->SetLocalScale({fit.scale, fit.scale, 1});
        rt->SetAnchoredPosition({rt->anchoredPosition().x, _pageBaseY[i] + fit.shift});
    }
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
