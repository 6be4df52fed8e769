/*
 * Fills the page's item container with one card and keeps a reference to it, so that a purchase
 * can update the card in place. The slot data is read through the model each time, not cached
 * here.
 */
#include "presentation/common/bundle/StoreMenuBundleDailyDealItemController.h"

#include "data/save/store/StoreData.h"
#include "engine/core/GameObject.h"
#include "framework/core/ZExtensions.h"
#include "presentation/lobby/booster/BoosterBundleItemView.h"

void StoreMenuBundleDailyDealItemController::OnInit() {
    _card = nullptr;
    StoreMenuBundleDailyDealItemView* view = View();
    if (!view || !view->TransformItemContainer() || !_model || !_model->BundleData())
        return;
    // Anything left from an earlier init goes first, so the container does not end up with two
    // cards.
    framework::ZExtensions::Clear(*view->TransformItemContainer());
    const StoreDailyDealBundleData& slot = *_model->BundleData();
    _card = BoosterBundleItemView::Create(view->TransformItemContainer(), slot.ConfigData, false,
                                          slot.IsPurchased);
}

void StoreMenuBundleDailyDealItemController::OnDeInit() {
    _card = nullptr;
    if (StoreMenuBundleDailyDealItemView* view = View(); view && view->TransformItemContainer())
        framework::ZExtensions::Clear(*view->TransformItemContainer());
}

void StoreMenuBundleDailyDealItemController::OnPurchaseSuccess(const void*,
                                                               const StorePurchaseSuccessEventArgs& e) {
    // Other products' purchases arrive here too and are dropped by this comparison.
    if (!_model || !_model->BundleData() || e.ProductId != _model->BundleData()->ProductId)
        return;
    // The store has marked the slot by now; the card shows what the slot says.
    if (BoosterBundleItemView* card = _card.get()) {
        // The mark has to be set before Refresh, which redraws the card with it.
        card->UpdateShowOverlay(_model->BundleData()->IsPurchased);
        card->Refresh();
    }
}
