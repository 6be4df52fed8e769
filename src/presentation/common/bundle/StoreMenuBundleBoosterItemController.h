#pragma once
// Puts a booster bundle's card into its page: the card of three, four or five cells by the bundle's
// reward count (none for more than five), shadowed as the page's maker asks, never shown bought (the
// store's booster bundles can be bought again and again).
#include "engine/core/Object.h"
#include "presentation/common/PassiveTriple.h"
#include "presentation/common/bundle/StoreMenuBundleBoosterItemView.h"

class BoosterBundleItemView;

class StoreMenuBundleBoosterItemController
    : public PassiveController<StoreMenuBundleBoosterItemModel, StoreMenuBundleBoosterItemModelData,
                               StoreMenuBundleBoosterItemView> {
public:
    // The inner card; none for a bundle of more than five rewards.
    BoosterBundleItemView* Card() const { return _card.get(); }

protected:
    void OnInit() override;
    void OnDeInit() override;

private:
    engine::Ref<BoosterBundleItemView> _card;
};
