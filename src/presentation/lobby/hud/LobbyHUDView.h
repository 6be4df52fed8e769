#pragma once
// The lobby's heads-up display along the top: a paged scroll with one layout per lobby page (in the page
// host's order Store, Horse, Home, Booster) holding the avatar, gold, energy and trophy counters. It
// glides to the same page as the page host. The horse page's layout has a default look and a
// horse-selection look with a Back button; the booster page's carries the timed booster offer's tile,
// which stands in the energy counter's place while an offer may be shown.
#include <vector>

#include "data/tutorial/LobbyMenu.h"
#include "engine/core/Object.h"
#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZView.h"
#include "presentation/lobby/LobbyPlainEvent.h"
#include "presentation/lobby/hud/CurrencyHUDItemView.h"
#include "presentation/lobby/hud/EnergyHUDItemView.h"
#include "presentation/lobby/hud/LobbyHUDModel.h"
#include "presentation/lobby/hud/ProfileHUDItemView.h"
#include "presentation/lobby/hud/TrophyHUDItemView.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace framework {
class HorizontalAutoScrollSnap;
class ZButton;
}  // namespace framework
class BoosterDailyDealOfferUI;

class LobbyHUDView : public framework::ZView<LobbyHUDModel, LobbyHUDModelData> {
public:
    LobbyPlainEvent HorseMainMenuRequestedEvent;

    struct Widgets {
        framework::HorizontalAutoScrollSnap* Scroll = nullptr;
        std::vector<ProfileHUDItemView*> ProfileItems;
        std::vector<CurrencyHUDItemView*> CurrencyItems;
        std::vector<EnergyHUDItemView*> SlotEnergyItems;
        std::vector<TrophyHUDItemView*> TrophyItems;
        engine::GameObject* HorseDefaultLook = nullptr;
        engine::GameObject* HorseSelectionLook = nullptr;
        framework::ZButton* BackButton = nullptr;
        BoosterDailyDealOfferUI* BoosterDailyDealOffer = nullptr;
        // What the offer's tile stands in place of on the booster page.
        engine::GameObject* BoosterDailyDealPlace = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    const std::vector<engine::Ref<ProfileHUDItemView>>& ProfileHUDItemViewList() const {
        return _profileItems;
    }
    const std::vector<engine::Ref<CurrencyHUDItemView>>& CurrencyHUDItemViewList() const {
        return _currencyItems;
    }
    const std::vector<engine::Ref<EnergyHUDItemView>>& SlotEnergyHUDItemViewList() const {
        return _energyItems;
    }
    const std::vector<engine::Ref<TrophyHUDItemView>>& TrophyHUDItemViewList() const { return _trophyItems; }
    framework::HorizontalAutoScrollSnap* Scroll() const { return _scroll.get(); }
    framework::ZButton* BackButton() const { return _backButton.get(); }
    BoosterDailyDealOfferUI* BoosterDailyDealOffer() const { return _boosterDailyDealOffer.get(); }
    bool IsBoosterDailyDealOfferShown() const;

    // Glides to the page's layout; a page without one (Settings, the leaderboard) is logged and the
    // scroll stays.
    void ChangeLobbyState(LobbyMenu menu);
    void ActivateHorseSelectionMenu();
    void DeactivateHorseSelectionMenu();
    bool IsHorseSelectionLook() const;

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    void OnBackClicked();
    void ShowBoosterDailyDeal(bool refreshOnly);
    void HideBoosterDailyDeal();
    void OnBoosterItemStoreOfferUpdated();
    void OnBoosterItemUnlocked();

    engine::Ref<framework::HorizontalAutoScrollSnap> _scroll;
    std::vector<engine::Ref<ProfileHUDItemView>> _profileItems;
    std::vector<engine::Ref<CurrencyHUDItemView>> _currencyItems;
    std::vector<engine::Ref<EnergyHUDItemView>> _energyItems;
    std::vector<engine::Ref<TrophyHUDItemView>> _trophyItems;
    engine::Ref<engine::GameObject> _horseDefaultLook;
    engine::Ref<engine::GameObject> _horseSelectionLook;
    engine::Ref<framework::ZButton> _backButton;
    engine::Ref<BoosterDailyDealOfferUI> _boosterDailyDealOffer;
    engine::Ref<engine::GameObject> _boosterDailyDealPlace;
    framework::ZEventSubscription _offerUpdated;
    framework::ZEventSubscription _boosterUnlocked;
};
