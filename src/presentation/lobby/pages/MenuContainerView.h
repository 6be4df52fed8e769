#pragma once
// The page host's view: the four lobby pages side by side in one paged horizontal scroll, from left to
// right Store, Horse, Home and Booster, on the lobby's menu sorting layer, and the slot machine on the
// horse page. The scroll moves only when asked to glide to a page.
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
};
