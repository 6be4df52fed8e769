#pragma once
// Puts a daily-deal bundle's card into its carousel page: the card of three, four or five cells by the
// bundle's reward count (none for more than five), without a shadow, shown bought when the deal slot
// is. After a purchase of this bundle the card takes the slot's mark and redraws: its buy button shows
// disabled and takes no taps, its price and cells stay.
#include "engine/core/Object.h"
#include "managers/store/StoreEventArgs.h"
#include "presentation/common/PassiveTriple.h"
#include "presentation/common/bundle/StoreMenuBundleDailyDealItemView.h"

class BoosterBundleItemView;

class StoreMenuBundleDailyDealItemController
    : public PassiveController<StoreMenuBundleDailyDealItemModel, StoreMenuBundleDailyDealItemModelData,
                               StoreMenuBundleDailyDealItemView> {
public:
    // The inner card; none for a bundle of more than five rewards.
    BoosterBundleItemView* Card() const { return _card.get(); }
    // Heard through the store page's relay of the store's purchase successes.
    void OnPurchaseSuccess(const void* sender, const StorePurchaseSuccessEventArgs& e);

protected:
    void OnInit() override;
    void OnDeInit() override;

private:
    engine::Ref<BoosterBundleItemView> _card;
};
