/*
 * Sells one booster product, either as a plain purchase or as a timed offer. Create builds the
 * card with both the unlock note and the info line, and OnShow decides from the popup's data which
 * of them is seen, then fills in the name, the price and the remaining time. For an offer,
 * OnAddEvents also follows the timer, which refreshes the countdown, and the booster manager,
 * whose offer update can close the popup. A tap on the buy button ends in the store manager, which
 * makes the purchase or shows the popup about missing resources.
 */
#include "presentation/common/boosteroffer/PurchaseBoosterPopup.h"

#include <fmt/format.h>

#include "data/config/booster/BoosterConfigData.h"
#include "data/config/reward/RewardData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "data/save/booster/BoosterItemData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ZTimeUtilities.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "managers/booster/BoosterManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/currency/CurrencyManager.h"
#include "managers/store/StoreManager.h"
#include "managers/timer/TimerManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/playlevel/PopupDim.h"
#include "presentation/common/popups/StorePopupLook.h"

namespace {

using engine::Color;
using engine::RectTransform;
using presentation::KitFactory;

constexpr float kCardHeight = 1080;
const Color kDark = Color::FromBytes(70, 46, 30);

// Returns the player's first item of that type, or null both when there is none and when the
// booster manager isn't available.
BoosterItemDataPtr ItemOf(BoosterType type) {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    if (BoosterManager* boosters = managers ? managers->Booster() : nullptr)
        for (const auto& item : boosters->BoosterItemDataList())
            if (item && item->BoosterType == type)
                return item;
    return nullptr;
}

}  // namespace

// PriceText(3, 900) gives "BUY 3" on the first line and the sprite tag followed by 900 on the
// second. The tag needs the glyph that Create sets on the caption with UseCoinGlyph.
std::string PurchaseBoosterPopup::PriceText(int boosterCount, int price) {
    return fmt::format("BUY {0}\n<sprite=0> {1}", boosterCount, price);
}

// Puts each word on its own line in capitals: "Red Star" becomes "RED" above "STAR". Only a to z
// are changed, so digits and the bytes of accented letters pass through as they are, and two
// spaces in a row leave an empty line.
std::string PurchaseBoosterPopup::BoosterName(const std::string& name) {
    std::string out;
    for (char c : name)
        out += c == ' ' ? '\n' : static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return out;
}

std::string PurchaseBoosterPopup::RemainingText(double remainingSeconds) {
    return "Ends in " + framework::ZTimeUtilities::Format(remainingSeconds,
                                                          framework::ZTimeFormatStyle::HH_MM_SS,
                                                          framework::ClockType::DHMS);
}

PurchaseBoosterPopup* PurchaseBoosterPopup::Create(engine::Transform* parent) {
    RectTransform* root = StorePopupLook::Root(parent, PopupName);
    auto* popup = root->gameObject().AddComponent<PurchaseBoosterPopup>();
    popup->SetName(PopupName);
    const presentation::KitFactory& kit = StorePopupLook::Kit();
    RectTransform* card = StorePopupLook::Card(root, kCardHeight, "BOOSTER");
    popup->_card = &card->gameObject();
    popup->SetAnimEventHandler(AddShowPop(card->gameObject()));
    popup->_txtBooster =
        StorePopupLook::Lettering(KitFactory::Node("TxtBooster", card, {0, 340}, {760, 150}), 60);
    kit.Panel(KitFactory::Node("Well", card, {0, 60}, {420, 380}), presentation::KitPanel::Inset);
    popup->_booster = BoosterTileArt::Build(card, "BoosterItem", {0, 70}, 320);
    // The unlock note of a booster still locked: the small booster beside "unlocks" on a plate.
    RectTransform* unlock = KitFactory::Node("BoosterUnlockContainer", card, {0, -180}, {620, 110});
    kit.Panel(KitFactory::Stretch("Plate", unlock), presentation::KitPanel::Counter);
    popup->_buyBooster = BoosterTileArt::Build(unlock, "BoosterBuyItem", {-250, 0}, 96);
    StorePopupLook::Lettering(KitFactory::Node("TxtUnlock", unlock, {50, 0}, {480, 80}), 42)
        ->SetText("UNLOCKS WITH BUYING");
    popup->_goBoosterUnlockContainer = &unlock->gameObject();
    // Shares the spot at y -180 with the unlock container, so the two must not be active together;
    // OnShow switches them in opposite directions.
    popup->_txtBoosterPurchaseInfo =
        KitFactory::Body(KitFactory::Node("TxtBoosterPurchaseInfo", card, {0, -180}, {760, 70}),
                         "Power up your next race!", 40, kDark);
    popup->_txtBoosterOfferRemainingDuration = StorePopupLook::Lettering(
        KitFactory::Node("TxtBoosterOfferRemainingDuration", card, {0, -270}, {760, 64}), 40,
        Color::FromBytes(229, 37, 51));
    // FREE is the starting caption. OnShow replaces it only for a product of purchase type VC.
    popup->_btnPurchase =
        kit.Button(card, "Btn_Purchase", {0, -410}, {480, 180}, presentation::KitButtonRole::Buy, "FREE");
    popup->_txtBoosterPurchasePrice = popup->_btnPurchase->caption();
    StorePopupLook::UseCoinGlyph(popup->_txtBoosterPurchasePrice.get());
    popup->_btnClose = StorePopupLook::CloseButton(card);
    return popup;
}

// Goes by the product's type, while the countdown line goes by whether the data has an offer
// group. Missing data counts as no offer.
bool PurchaseBoosterPopup::IsOfferProduct() const {
    const auto& data = Data();
    return data && data->StoreItemConfigData &&
           data->StoreItemConfigData->StoreProductType == StoreProductType::BoosterOffer;
}

void PurchaseBoosterPopup::OnShow() {
    PlayShowPop(_card.get());
    const auto& data = Data();
    if (!data || !data->StoreItemConfigData || !data->BoosterItemRewardData)
        return;
    const BoosterType type = data->BoosterItemRewardData->BoosterType;
    const auto item = ItemOf(type);
    // A booster the player has no item for counts as not locked, so the info line is shown for it
    // and not the unlock note.
    const bool locked = item && !item->IsUnlocked;
    if (_goBoosterUnlockContainer)
        _goBoosterUnlockContainer->SetActive(locked);
    // The line about the boosters gives way to the unlock note.
    if (_txtBoosterPurchaseInfo)
        _txtBoosterPurchaseInfo->gameObject().SetActive(!locked);
    _booster.Paint(type);
    _buyBooster.Paint(type);
    const StoreItemConfigData& product = *data->StoreItemConfigData;
    if (_txtBoosterPurchasePrice && product.ProductPurchaseType == ProductPurchaseType::VC)
        _txtBoosterPurchasePrice->SetText(
            PriceText(data->BoosterItemRewardData->BoosterItemCount, product.PriceData.Value));
    if (_txtBooster && data->BoosterConfigData)
        _txtBooster->SetText(BoosterName(data->BoosterConfigData->Name));
    if (_txtBoosterOfferRemainingDuration)
        _txtBoosterOfferRemainingDuration->gameObject().SetActive(data->StoreBoosterOfferGroupData !=
                                                                  nullptr);
    // Writes the time at once, so the line isn't blank or out of date until the first timer tick.
    RefreshRemaining();
}

void PurchaseBoosterPopup::RefreshRemaining() {
    const auto& data = Data();
    if (!data || !data->StoreBoosterOfferGroupData || !_txtBoosterOfferRemainingDuration)
        return;
    _txtBoosterOfferRemainingDuration->SetText(
        RemainingText(data->StoreBoosterOfferGroupData->GetRemainingDuration()));
}

void PurchaseBoosterPopup::OnAddEvents() {
    // Makes a repeated call harmless: the old listeners and subscriptions go before new ones are
    // stored over their ids and handles.
    OnRemoveEvents();
    if (_btnPurchase)
        _purchaseListener = _btnPurchase->onClick().AddListener([this] { OnBtnPurchaseClicked(); });
    if (_btnClose)
        _closeListener = _btnClose->onClick().AddListener([this] { OnBtnCloseClicked(); });
    // Reads the popup's data, so the data must be set before events are added; otherwise an offer
    // would get neither its countdown nor its automatic closing.
    if (!IsOfferProduct())
        return;
    AppManagerContainer* managers = AppManagerContainer::Instance();
    if (TimerManager* timer = managers ? managers->Timer() : nullptr)
        _ticked = timer->TimerManagerTimerTickedEvent.Subscribe([this](auto*, const auto&) {
            if (Data())
                RefreshRemaining();
        });
    if (BoosterManager* boosters = managers ? managers->Booster() : nullptr)
        _offerUpdated = boosters->BoosterItemStoreOfferUpdatedEvent.Subscribe(
            [this](BoosterManager*, const BoosterItemStoreOfferUpdatedEventArgs& args) {
                const auto data = Data();
                if (!data || !data->BoosterItemRewardData)
                    return;
                // Looked up at the time of the event, not when the popup opened. With item 4 on
                // show, an update for Id 4 leaves the popup open, while one for Id 7 closes it, as
                // does finding no item for the booster any more.
                const auto item = ItemOf(data->BoosterItemRewardData->BoosterType);
                if (!item || args.Id != item->Id)
                    StorePopupLook::HidePopup(*this);
            });
}

void PurchaseBoosterPopup::OnRemoveEvents() {
    if (_btnPurchase && _purchaseListener)
        _btnPurchase->onClick().RemoveListener(_purchaseListener);
    if (_btnClose && _closeListener)
        _btnClose->onClick().RemoveListener(_closeListener);
    // Zero means no listener, which lets this method run twice or before anything was added. The
    // manager subscriptions are released by assigning empty handles; their callbacks hold this
    // popup's pointer, so they must not outlive it.
    _purchaseListener = _closeListener = 0;
    _ticked = {};
    _offerUpdated = {};
}

void PurchaseBoosterPopup::OnBtnPurchaseClicked() {
    StorePopupLook::PlayButtonFeedback();
    const auto data = Data();
    AppManagerContainer* managers = AppManagerContainer::Instance();
    StoreManager* store = managers ? managers->Store() : nullptr;
    CurrencyManager* currency = managers ? managers->Currency() : nullptr;
    // Without a store manager there is nowhere to send the purchase or the shortage message, so
    // the tap ends here after its feedback.
    if (!data || !data->StoreItemConfigData || !store)
        return;
    const auto& product = data->StoreItemConfigData;
    if (product->ProductPurchaseType == ProductPurchaseType::VC) {
        // The currency manager is only asked whether the price can be paid; the purchase itself
        // goes through the store. A missing currency manager takes the same branch as too small a
        // balance.
        if (currency && currency->AllowBuyWithCurrency(product->PriceData))
            store->PurchaseProduct(product);
        else
            store->ShowNotEnoughResourcesPopup(product->PriceData.Type, product->PriceData.Value);
    } else if (product->ProductPurchaseType == ProductPurchaseType::Free) {
        // A free product skips the balance check. Any other purchase type falls through both
        // branches and does nothing.
        store->PurchaseProduct(product);
    }
}

void PurchaseBoosterPopup::OnBtnCloseClicked() {
    StorePopupLook::PlayButtonFeedback();
    StorePopupLook::HidePopup(*this);
}

namespace {
// Takes a plain pointer, so the label getters below can pass a reference that isn't set and get an
// empty string back.
std::string TextOf(const framework::BorderedTextUIComponent* text) {
    return text ? text->Text() : "";
}
}  // namespace

std::string PurchaseBoosterPopup::PriceLabel() const {
    return TextOf(_txtBoosterPurchasePrice.get());
}
std::string PurchaseBoosterPopup::NameLabel() const {
    return TextOf(_txtBooster.get());
}
std::string PurchaseBoosterPopup::RemainingLabel() const {
    return TextOf(_txtBoosterOfferRemainingDuration.get());
}
// Reports the container's own flag as OnShow last set it, not whether the popup itself is on
// screen.
bool PurchaseBoosterPopup::IsUnlockNoteShown() const {
    return _goBoosterUnlockContainer && _goBoosterUnlockContainer->activeSelf();
}
