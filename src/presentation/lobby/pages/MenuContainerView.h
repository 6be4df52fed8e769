#pragma once
// The page host's view: the four lobby pages side by side in one paged horizontal scroll, from left to
// right Store, Horse, Home and Booster, on the lobby's menu sorting layer, and the slot machine on the
// horse page. The scroll moves only when asked to glide to a page.
#include <vector>

#include "data/tutorial/LobbyMenu.h"
#include "engine/core/Object.h"
#include "framework/mvc/ZView.h"
#include "presentation/lobby/LobbyLayerCanvases.h"
#include "presentation/lobby/booster/BoosterMenuView.h"
#include "presentation/lobby/home/HomeMenuView.h"
#include "presentation/lobby/horse/HorseMenuView.h"
#include "presentation/lobby/pages/LobbyPageView.h"
#include "presentation/lobby/pages/MenuContainerModel.h"
#include "presentation/lobby/store/StoreMenuView.h"

namespace framework {
class HorizontalAutoScrollSnap;
}  // namespace framework

class MenuContainerView : public framework::ZView<MenuContainerModel, MenuContainerModelData> {
public:
    static constexpr const char* SortingLayer = "UI-Menu";

    struct Widgets {
        LobbyLayerCanvases Canvases;
        HomeMenuView* Home = nullptr;
        HorseMenuView* Horse = nullptr;
        ::StoreMenuView* Store = nullptr;
        ::BoosterMenuView* Booster = nullptr;
        framework::HorizontalAutoScrollSnap* Scroll = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    ::HomeMenuView* HomeMenuView() const { return _home.get(); }
    ::HorseMenuView* HorseMenuView() const { return _horse.get(); }
    ::StoreMenuView* StoreMenuView() const { return _store.get(); }
    ::BoosterMenuView* BoosterMenuView() const { return _booster.get(); }
    // The slot machine on the horse page.
    ::SlotView* SlotView() const { return _horse ? _horse->SlotView() : nullptr; }
    framework::HorizontalAutoScrollSnap* Scroll() const { return _scroll.get(); }

    // Glides to the page; a page without a place in the scroll is logged and the scroll stays.
    void ChangeLobbyState(LobbyMenu menu);

    // The pages are laid out for the band between the heads-up display and the menu bar on the
    // reference screen. Where the safe area cuts into it (a notch and a home bar on a screen no taller
    // than the reference), the display and the bar move in by the cut and each page shrinks by
    // `scale` about its centre and moves up by `shift`, so that it fits the band left between them;
    // otherwise scale 1 and shift 0. Offsets as UIHelper's safe offsets give them.
    struct SafeBandFit {
        float scale = 1;
        float shift = 0;
    };
    static SafeBandFit FitToSafeBand(float topSafeOffset, float bottomSafeOffset);
    static constexpr float BandTop = 1920 - 190;  // under the heads-up display
    static constexpr float BandBottom = 250;      // over the menu bar

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    LobbyLayerCanvases _canvases;
    engine::Ref<::HomeMenuView> _home;
    engine::Ref<::HorseMenuView> _horse;
    engine::Ref<::StoreMenuView> _store;
    engine::Ref<::BoosterMenuView> _booster;
    engine::Ref<framework::HorizontalAutoScrollSnap> _scroll;
    std::vector<float> _pageBaseY;  // the pages' own heights before the fit, in page order
};
