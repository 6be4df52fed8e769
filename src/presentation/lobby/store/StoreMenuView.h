#pragma once
// The store page: on one vertical scroll, the horse daily deals with their countdown, the daily-deal
// booster bundles in a paged carousel with arrows and dots, the booster bundles (the first two, the
// rest behind MORE OFFERS), the energy packs and the gold packs. A section shows only while it holds a
// card. The view lays the cards out, counts the deals down every second and scrolls to the energy or
// gold section when asked.
#include <vector>

#include "data/config/reward/RewardData.h"
#include "engine/core/Object.h"
#include "engine/ui/UIEvent.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZView.h"
#include "presentation/lobby/store/StoreMenuModel.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
class ZScrollRect;
}  // namespace framework
namespace presentation {
class KitButton;
}  // namespace presentation
class CarouselComponent;
class StoreMenuBundleItemIndexIndicatorUI;

class StoreMenuView : public framework::ZView<StoreMenuModel, StoreMenuModelData> {
public:
    static constexpr float SnapDuration = 1.0f;
    static constexpr float CarouselAnimationDuration = 0.5f;

    struct Widgets {
        engine::RectTransform* DailyDealsSection = nullptr;
        engine::RectTransform* DailyDealBundlesSection = nullptr;
        engine::RectTransform* BoosterBundlesSection = nullptr;
        engine::RectTransform* EnergySection = nullptr;
        engine::RectTransform* CurrencySection = nullptr;
        engine::RectTransform* BundlesDailyDealItemContainer = nullptr;
        engine::RectTransform* DailyDealsItemContainer = nullptr;
        engine::RectTransform* BundlesBoosterItemContainer = nullptr;
        engine::RectTransform* EnergyItemContainer = nullptr;
        engine::RectTransform* CurrencyItemContainer = nullptr;
        engine::RectTransform* BundleItemIndexIndicatorContainer = nullptr;
        engine::RectTransform* MoreOffersContainer = nullptr;
        framework::BorderedTextUIComponent* DailyDealTimer = nullptr;
        presentation::KitButton* Right = nullptr;
        presentation::KitButton* Left = nullptr;
        presentation::KitButton* MoreOffers = nullptr;
        framework::ZScrollRect* Scroll = nullptr;
        engine::RectTransform* Content = nullptr;
        engine::RectTransform* SafeArea = nullptr;
        CarouselComponent* BundleCarousel = nullptr;
        std::vector<StoreMenuBundleItemIndexIndicatorUI*> Dots;
    };
    void SetWidgets(const Widgets& widgets);

    framework::ZEvent<StoreMenuView*, const framework::ZEventArgs&> MoreOffersRequestedEvent;

    engine::RectTransform* RTStoreBundlesDailyDealItemContainer() const {
        return _w.BundlesDailyDealItemContainer;
    }
    engine::RectTransform* RTStoreDailyDealsItemContainer() const { return _w.DailyDealsItemContainer; }
    engine::RectTransform* RTStoreBundlesBoosterItemContainer() const {
        return _w.BundlesBoosterItemContainer;
    }
    engine::RectTransform* RTStoreEnergyItemContainer() const { return _w.EnergyItemContainer; }
    engine::RectTransform* RTStoreCurrencyItemContainer() const { return _w.CurrencyItemContainer; }
    engine::RectTransform* GoMoreOffersContainer() const { return _w.MoreOffersContainer; }
    engine::RectTransform* RtContent() const { return _w.Content; }
    framework::ZScrollRect* Scroll() const { return _w.Scroll; }
    CarouselComponent* BundleCarousel() const { return _w.BundleCarousel; }
    const Widgets& Parts() const { return _w; }

    // The section of a kind of reward: energy and gold have one, anything else none.
    engine::RectTransform* SectionFor(RewardType rewardType) const;
    // Lays out, then glides the scroll over a second so the section sits at the top.
    void SnapToRewardSection(RewardType rewardType);
    // Places the live cards of every container and each section under the one before it.
    void RebuildLayout();
    void RefreshContainers();
    void RefreshButtons();
    void RefreshComponents();
    void RefreshIndicators();
    void RefreshDailyDealTimerText();

    // Hours, minutes and seconds of the time below a day, two digits each; no sign.
    static std::string FormatDailyDealTimer(double remainingSeconds);
    // The cards a container holds that are not on their way out.
    static int LiveChildCount(const engine::RectTransform* container);

    void OnBtnLeftClicked();
    void OnBtnRightClicked();
    void OnBtnMoreOffersClicked();

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    bool WantsUpdate() const override { return false; }

private:
    bool HasBundleDeals(std::size_t atLeast) const;

    Widgets _w;
    engine::UIEvent<>::Id _leftListener = 0, _rightListener = 0, _moreListener = 0;
    framework::ZEventSubscription _tick;
};
