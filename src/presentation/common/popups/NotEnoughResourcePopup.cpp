/*
 * Offers a store item to a player who is short of a resource. Create() builds the card and its
 * parts once, and OnShow() fills them from the popup's data each time. The click listeners are
 * attached and removed with the popup's events, using stored ids. Buying passes the item to the
 * store manager and does not close the popup here.
 */
#include "presentation/common/popups/NotEnoughResourcePopup.h"

#include <fmt/format.h>

#include "data/config/reward/RewardData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/store/StoreHelper.h"
#include "managers/store/StoreManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/playlevel/PopupDim.h"
#include "presentation/common/popups/PurchaseItemPopup.h"

namespace {

using engine::RectTransform;
using presentation::KitFactory;

constexpr float kCardHeight = 1040;

}  // namespace

NotEnoughResourcePopup* NotEnoughResourcePopup::Create(engine::Transform* parent) {
    RectTransform* root = StorePopupLook::Root(parent, PopupName);
    auto* popup = root->gameObject().AddComponent<NotEnoughResourcePopup>();
    RectTransform* card = StorePopupLook::Card(root, kCardHeight, "NEED MORE?");
    // The handler returned by AddShowPop is how the popup hears that the pop has ended; OnShow()
    // starts that pop again each time.
    popup->SetAnimEventHandler(AddShowPop(card->gameObject()));
    popup->_card = &card->gameObject();
    popup->_imgPurchaseInfoContent =
        StorePopupLook::Picture(KitFactory::Node("ImgPurchaseInfoContent", card, {0, 120}, {380, 380}));
    popup->_txtPurchaseInfo =
        StorePopupLook::Lettering(KitFactory::Node("TxtPurchaseInfo", card, {0, -150}, {780, 110}), 56);
    // GoldBalance returns the text and hands back its pill through the pointer, so OnShow() can
    // hide the whole pill. It hangs on the root, outside the card that pops.
    engine::GameObject* pill = nullptr;
    popup->_txtCurrency = StorePopupLook::GoldBalance(root, &pill);
    popup->_goCurrency = pill;
    popup->_btnPurchase = StorePopupLook::Kit().Button(card, "Btn_Purchase", {0, -340}, {500, 160},
                                                       presentation::KitButtonRole::Buy, "");
    popup->_txtPrice = popup->_btnPurchase->caption();
    // Gives the caption the coin that the sprite tag from PriceText() refers to.
    StorePopupLook::UseCoinGlyph(popup->_txtPrice.get());
    popup->_btnClose = StorePopupLook::CloseButton(card);
    return popup;
}

// Free is tested first, so a free daily deal also reads "FREE". For a price of 500 a deal gives
// "BUY 500", and other products add the sprite tag after it.
std::string NotEnoughResourcePopup::PriceText(const StoreItemConfigData& item) {
    if (item.ProductPurchaseType == ProductPurchaseType::Free)
        return "FREE";
    if (item.StoreProductType == StoreProductType::DailyDeal)
        return fmt::format("BUY {0}", item.PriceData.Value);
    return fmt::format("BUY {0} <sprite=0>", item.PriceData.Value);
}

void NotEnoughResourcePopup::OnShow() {
    PlayShowPop(_card.get());
    const auto& data = Data();
    if (!data || !data->StoreItemConfigData)
        return;
    const StoreItemConfigData& item = *data->StoreItemConfigData;
    // Without a single reward the text and picture are left alone, but the price and the gold
    // balance below are still set.
    if (const RewardData* reward = PurchaseItemPopup::SingleReward(item)) {
        if (_txtPurchaseInfo)
            _txtPurchaseInfo->SetText(StoreHelper::GetStoreItemPurchaseInfoText(*reward).value_or(""));
        if (auto sprite = StoreHelper::GetStoreItemRewardSprite(*reward))
            StorePopupLook::SetPicture(_imgPurchaseInfoContent.get(), StorePopupLook::RewardSprite(*sprite));
    }
    if (_txtPrice)
        _txtPrice->SetText(PriceText(item));
    // The balance matters only when the item is paid with VC, so the pill is hidden for the other
    // purchase types.
    const bool gold = item.ProductPurchaseType == ProductPurchaseType::VC;
    if (_txtCurrency && gold)
        _txtCurrency->SetText(std::to_string(StorePopupLook::GoldBalanceValue()));
    if (_goCurrency)
        _goCurrency->SetActive(gold);
}

void NotEnoughResourcePopup::OnAddEvents() {
    // Removing first keeps a repeated call from attaching a second listener, which would start two
    // purchases with one click.
    OnRemoveEvents();
    if (_btnPurchase)
        _purchaseListener = _btnPurchase->onClick().AddListener([this] { OnBtnPurchaseClicked(); });
    if (_btnClose)
        _closeListener = _btnClose->onClick().AddListener([this] { OnBtnCloseClicked(); });
}

void NotEnoughResourcePopup::OnRemoveEvents() {
    if (_btnPurchase && _purchaseListener)
        _btnPurchase->onClick().RemoveListener(_purchaseListener);
    if (_btnClose && _closeListener)
        _btnClose->onClick().RemoveListener(_closeListener);
    // Zero stands for no listener, so calling this twice in a row is harmless.
    _purchaseListener = _closeListener = 0;
}

void NotEnoughResourcePopup::OnBtnPurchaseClicked() {
    StorePopupLook::PlayButtonFeedback();
    // Held by value, not by reference, because the store may hide this popup while the purchase
    // call is still running.
    const auto data = Data();
    AppManagerContainer* managers = AppManagerContainer::Instance();
    if (data && data->StoreItemConfigData && managers && managers->Store())
        managers->Store()->PurchaseProduct(data->StoreItemConfigData);
}

void NotEnoughResourcePopup::OnBtnCloseClicked() {
    StorePopupLook::PlayButtonFeedback();
    StorePopupLook::HidePopup(*this);
}
