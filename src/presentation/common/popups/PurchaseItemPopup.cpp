/*
 * Shows one store item with its price and lets the player buy it, or, for a horse that may not be
 * bought yet, points to the trophy road instead. Create builds both buttons on the same spot, and
 * OnShow picks one of them from the horse's saved state. A purchase click checks the balance
 * first, then reports to a running tutorial, then passes the item to the store manager. The item
 * comes from the popup's data, which each path checks before use.
 */
#include "presentation/common/popups/PurchaseItemPopup.h"

#include <fmt/format.h>

#include "data/config/reward/RewardData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "data/config/tutorial/TutorialPartId.h"
#include "data/save/horse/HorseItemData.h"
#include "data/save/trophy/TrophyData.h"
#include "data/tutorial/TutorialActionData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ZPopupConfigData.h"
#include "managers/analytics/AnalyticEventData.h"
#include "managers/analytics/AnalyticsManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/currency/CurrencyManager.h"
#include "managers/store/StoreManager.h"
#include "managers/trophy/TrophyHelper.h"
#include "managers/trophy/TrophyManager.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/playlevel/PopupDim.h"

namespace {

using engine::RectTransform;
using presentation::KitFactory;

constexpr float kCardHeight = 1180;
constexpr int kTutorialHorsePrice = 1000;

// Gives the id only for a reward that is a horse both by its type field and by its class. The
// pointer leads into the reward, so it is valid only as long as the reward is.
const std::string* RewardHorseId(const RewardData* reward) {
    if (!reward || reward->Type != RewardType::Horse)
        return nullptr;
    const auto* horse = dynamic_cast<const HorseRewardData*>(reward);
    return horse ? &horse->HorseId : nullptr;
}

}  // namespace

PurchaseItemPopup* PurchaseItemPopup::Create(engine::Transform* parent) {
    RectTransform* root = StorePopupLook::Root(parent, PopupName);
    auto* popup = root->gameObject().AddComponent<PurchaseItemPopup>();
    RectTransform* card = StorePopupLook::Card(root, kCardHeight, "PURCHASE");
    popup->SetAnimEventHandler(AddShowPop(card->gameObject()));
    popup->_card = &card->gameObject();
    popup->_content = StorePopupLook::BuildContent(card);
    popup->_txtPurchaseInfo = popup->_content.Info;
    // GoldBalance returns the text and gives the object around it through the pointer; OnShow
    // switches that object, not just the text.
    engine::GameObject* pill = nullptr;
    popup->_txtCurrency = StorePopupLook::GoldBalance(root, &pill);
    popup->_goCurrency = pill;
    const auto& kit = StorePopupLook::Kit();
    // Both action buttons stand at (0, -462), so OnShow must never leave the two active together.
    // Their captions start empty and are filled there.
    popup->_btnPurchase =
        kit.Button(card, "Btn_Purchase", {0, -462}, {460, 150}, presentation::KitButtonRole::Buy, "");
    popup->_txtPrice = popup->_btnPurchase->caption();
    // Price and trophy captions both write <sprite=0>; what it draws depends on the glyph set on
    // each text, the coin here and the trophy below.
    StorePopupLook::UseCoinGlyph(popup->_txtPrice.get());
    popup->_btnReachTrophy =
        kit.Button(card, "Btn_ReachTrophy", {0, -462}, {560, 150}, presentation::KitButtonRole::Go, "");
    popup->_txtReachTrophy = popup->_btnReachTrophy->caption();
    StorePopupLook::UseTrophyGlyph(popup->_txtReachTrophy.get());
    popup->_btnClose = StorePopupLook::CloseButton(card);
    return popup;
}

// A price value of 500 gives "500 <sprite=0>"; a free item ignores its price data.
std::string PurchaseItemPopup::PriceText(const StoreItemConfigData& item) {
    if (item.ProductPurchaseType == ProductPurchaseType::Free)
        return "FREE";
    return fmt::format("{0} <sprite=0>", item.PriceData.Value);
}

// A count of 30 gives "REACH 30 <sprite=0>".
std::string PurchaseItemPopup::ReachTrophyText(int trophyCount) {
    return "REACH " + std::to_string(trophyCount) + " <sprite=0>";
}

// Products and daily deals carry one reward; other item classes give null, and OnShow then leaves
// the content unfilled. The reward stays owned by the item.
const RewardData* PurchaseItemPopup::SingleReward(const StoreItemConfigData& item) {
    if (const auto* product = dynamic_cast<const StoreProductConfigData*>(&item))
        return product->RewardData.get();
    if (const auto* deal = dynamic_cast<const StoreDailyDealConfigData*>(&item))
        return deal->RewardData.get();
    return nullptr;
}

// Fills the popup from its data. Without an item only the pop animation plays and the widgets keep
// their earlier state.
void PurchaseItemPopup::OnShow() {
    PlayShowPop(_card.get());
    const auto& data = Data();
    if (!data || !data->StoreItemConfigData)
        return;
    const StoreItemConfigData& item = *data->StoreItemConfigData;
    // During the horse purchase part the button takes the name that OnBtnPurchaseClicked also
    // reports to the tutorial, so the two must stay the same constant.
    if (TutorialHelper::IsPartInProgress(TutorialPartId::StoreHorsePurchase) && _btnPurchase)
        _btnPurchase->gameObject().SetName(TutorialPurchaseButtonName);
    const RewardData* reward = SingleReward(item);
    const std::string* horseId = RewardHorseId(reward);
    const bool tutorial = StorePopupLook::IsStoreTutorialRunning();

    if (_txtPrice)
        _txtPrice->SetText(PriceText(item));
    // The balance is read only for items bought with VC, the same condition under which the gold
    // pill can be shown below.
    if (_txtCurrency && item.ProductPurchaseType == ProductPurchaseType::VC)
        _txtCurrency->SetText(std::to_string(StorePopupLook::GoldBalanceValue()));
    if (horseId && _txtReachTrophy) {
        AppManagerContainer* managers = AppManagerContainer::Instance();
        TrophyManager* trophy = managers ? managers->Trophy() : nullptr;
        _txtReachTrophy->SetText(ReachTrophyText(trophy ? trophy->GetHorsePurchaseTrophyCount(*horseId) : 0));
    }
    if (reward)
        StorePopupLook::FillContent(_content, item);

    // The close button is hidden while a store tutorial runs, so the player cannot leave through
    // it.
    if (_btnClose)
        _btnClose->gameObject().SetActive(!tutorial);
    // Items without a horse reward can be bought straight away. A horse needs a saved record that
    // allows it; a missing record counts as not allowed and brings up the trophy button.
    bool purchasable = true;
    if (horseId) {
        auto horse = StorePopupLook::HorseItem(*horseId);
        purchasable = horse && horse->AllowPurchase;
    }
    if (_btnPurchase)
        _btnPurchase->gameObject().SetActive(purchasable);
    if (_btnReachTrophy)
        _btnReachTrophy->gameObject().SetActive(!purchasable);
    if (_goCurrency)
        _goCurrency->SetActive(item.ProductPurchaseType == ProductPurchaseType::VC && !tutorial);
}

// Leaves first, so that joining again does not lose the ids of listeners still attached.
void PurchaseItemPopup::OnAddEvents() {
    OnRemoveEvents();
    if (_btnPurchase)
        _purchaseListener = _btnPurchase->onClick().AddListener([this] { OnBtnPurchaseClicked(); });
    if (_btnReachTrophy)
        _reachListener = _btnReachTrophy->onClick().AddListener([this] { OnBtnReachTrophyClicked(); });
    if (_btnClose)
        _closeListener = _btnClose->onClick().AddListener([this] { OnBtnCloseClicked(); });
}

void PurchaseItemPopup::OnRemoveEvents() {
    if (_btnPurchase && _purchaseListener)
        _btnPurchase->onClick().RemoveListener(_purchaseListener);
    if (_btnReachTrophy && _reachListener)
        _btnReachTrophy->onClick().RemoveListener(_reachListener);
    if (_btnClose && _closeListener)
        _btnClose->onClick().RemoveListener(_closeListener);
    _purchaseListener = _reachListener = _closeListener = 0;
}

// Does nothing without an item, the managers or a store. The popup does not hide itself on this
// path.
void PurchaseItemPopup::OnBtnPurchaseClicked() {
    StorePopupLook::PlayButtonFeedback();
    const auto data = Data();
    AppManagerContainer* managers = AppManagerContainer::Instance();
    if (!data || !data->StoreItemConfigData || !managers)
        return;
    const auto& item = data->StoreItemConfigData;
    StoreManager* store = managers->Store();
    CurrencyManager* currency = managers->Currency();
    if (!store)
        return;
    // An unaffordable VC item ends here with the not-enough popup, before the tutorial hears of
    // the click, so a failed attempt does not advance a step.
    if (item->ProductPurchaseType == ProductPurchaseType::VC && currency &&
        !currency->AllowBuyWithCurrency(item->PriceData)) {
        store->ShowNotEnoughResourcesPopup(item->PriceData.Type, item->PriceData.Value);
        return;
    }
    if (TutorialHelper::IsTutorialActive()) {
        // All three must hold: a daily deal, a horse reward and a price of exactly 1000. A horse
        // deal at 900 sends no event, though the tutorial is still told of the click.
        const bool tutorialHorse = item->StoreProductType == StoreProductType::DailyDeal &&
                                   RewardHorseId(SingleReward(*item)) &&
                                   item->PriceData.Value == kTutorialHorsePrice;
        if (tutorialHorse && managers->Analytics())
            managers->Analytics()->FTUEEvent(AnalyticEventData("Buy_1000_Touch"));
        // The step action is sent before the purchase starts, while the popup is still the one
        // that was clicked.
        if (TutorialManager* tutorial = managers->Tutorial())
            tutorial->InvokeStepAction(std::make_shared<TutorialActionDataButtonClick>(
                TutorialButtonType::ZButton, TutorialPurchaseButtonName, 0, 1));
    }
    store->PurchaseProduct(item);
}

// Finds the trophy level that unlocks this horse, closes the popup and opens the trophy progress
// popup at that level.
void PurchaseItemPopup::OnBtnReachTrophyClicked() {
    StorePopupLook::PlayButtonFeedback();
    const auto data = Data();
    const RewardData* reward =
        data && data->StoreItemConfigData ? SingleReward(*data->StoreItemConfigData) : nullptr;
    // The id is copied into a string of its own, empty when the item holds no horse; the level
    // lookup is then skipped.
    const std::string horseId = RewardHorseId(reward) ? *RewardHorseId(reward) : std::string();
    AppManagerContainer* managers = AppManagerContainer::Instance();
    TrophyManager* trophy = managers ? managers->Trophy() : nullptr;
    std::string levelId;
    if (!horseId.empty() && trophy && trophy->TrophyData()) {
        if (auto level = TrophyHelper::GetTrophyHorsePurchaseLevelData(
                trophy->TrophyData()->TrophyLevelDataList, horseId))
            levelId = level->Id;
    }
    // Opening the road only shows where the horse unlocks; the right to buy comes with the trophies.
    StorePopupLook::HidePopup(*this);
    // An empty level id turns the flag before it to false, so the trophy popup still opens when no
    // level was found for the horse.
    if (trophy)
        trophy->ShowTrophyProgressPopup(framework::PopupType::Default, !levelId.empty(), levelId);
}

void PurchaseItemPopup::OnBtnCloseClicked() {
    StorePopupLook::PlayButtonFeedback();
    StorePopupLook::HidePopup(*this);
}
