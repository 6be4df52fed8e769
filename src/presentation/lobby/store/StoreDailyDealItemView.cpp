/*
 * Draws one daily deal of the store as a card and turns clicks on it into a purchase, a purchase
 * popup or the way to the trophies. Init stores the slot and attaches the button, trophy and
 * tutorial callbacks, and DeInit takes them off again. Refresh is the single redraw path: Init, a
 * trophy update and a matching purchase all end in it, and it reads its state from the shared slot
 * and the horse's save item each time. What kind of deal it is follows from the reward in the
 * slot's config, where a null HorseId means the deal is not a horse.
 */
#include "presentation/lobby/store/StoreDailyDealItemView.h"

#include <fmt/format.h>

#include "data/config/asset/HorseScriptableConfigData.h"
#include "data/config/reward/RewardData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "data/save/horse/HorseItemData.h"
#include "data/save/store/StoreData.h"
#include "data/tutorial/TutorialActionData.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "managers/analytics/AnalyticEventData.h"
#include "managers/analytics/AnalyticsManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/store/StoreManager.h"
#include "managers/trophy/TrophyManager.h"
#include "managers/tutorial/ITutorialPartProcessor.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/popups/StorePopupLook.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/horse/HorseRatingInfoComponent.h"
#include "services/assets/KitSprites.h"
#include "services/assets/SpriteResourceProvider.h"

namespace {

void ShowPicture(engine::Image* image, const app::SpriteResourceProvider::Sprite& sprite) {
    StorePopupLook::SetPicture(image, engine::AssetSprites::Get(sprite));
}

// Widgets are optional, so a null object is skipped and callers need no check of their own.
void SetActive(engine::GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

}  // namespace

// The amount comes first and the sprite tag after it, so 250 gives "250", a space and the tag.
std::string StoreDailyDealItemView::PriceText(int price) {
    return fmt::format("{0} <sprite=0>", price);
}

std::string StoreDailyDealItemView::CurrencyAmountText(int amount) {
    return fmt::format("{0} Gold", amount);
}

std::string StoreDailyDealItemView::EnergyAmountText(int amount) {
    return fmt::format("{0} ENERGY", amount);
}

// Here the tag stands before the number, the reverse of a price.
std::string StoreDailyDealItemView::ReachTrophyText(int trophyCount) {
    return fmt::format("REACH TO <sprite=0> {0}", trophyCount);
}

// A null slot or config is accepted: the callbacks are still attached, but Refresh then returns
// early and leaves the widgets as they were.
void StoreDailyDealItemView::Init(std::shared_ptr<StoreDailyDealItemData> slot) {
    _slot = std::move(slot);
    const auto* config = _slot ? _slot->Config.get() : nullptr;
    // The tutorial overlay finds the buttons it points at by these names.
    if (config && TutorialHelper::IsActive() && _widgets.Purchase) {
        if (config->ProductPurchaseType == ProductPurchaseType::Free)
            _widgets.Purchase->gameObject().SetName(TutorialFreeRewardButtonName);
        if (const std::string* horse = HorseId(); horse && *horse == StoreManager::STORE_TUTORIAL_HORSE_ID)
            _widgets.Purchase->gameObject().SetName(TutorialHorseItemButtonName);
    }
    // A handle of 0 means nothing is attached. Testing it keeps a repeated Init without DeInit
    // from adding a second listener, which would run the purchase twice per click.
    if (_widgets.Purchase && !_purchaseListener)
        _purchaseListener = _widgets.Purchase->onClick().AddListener([this] { OnBtnPurchaseClicked(); });
    if (_widgets.ReachTrophyButton && !_reachListener)
        _reachListener =
            _widgets.ReachTrophyButton->onClick().AddListener([this] { OnBtnReachTrophyClicked(); });
    AppManagerContainer* managers = LobbyServices::Managers();
    // Both the lock on a horse deal and the trophy count it asks for are read during a redraw, so
    // a trophy update has to trigger one.
    if (TrophyManager* trophy = managers ? managers->Trophy() : nullptr)
        _trophyUpdated = trophy->TrophyUpdatedEvent.Subscribe(
            [this](TrophyManager*, const TrophyUpdatedEventArgs&) { Refresh(); });
    if (TutorialManager* tutorial = managers ? managers->Tutorial() : nullptr) {
        _stepStarted = tutorial->TutorialStepStartEvent.Subscribe(
            [this](ITutorialPartProcessor*, const TutorialStepStartEventArgs& e) { OnTutorialStepStart(e); });
        _stepCompleted = tutorial->TutorialStepCompleteEvent.Subscribe(
            [this](ITutorialPartProcessor*, const TutorialStepCompleteEventArgs&) {
                OnTutorialStepComplete();
            });
    }
    // The rating is hidden before the horse is looked up, so a card given a deal without a horse,
    // or a horse without config data, does not keep showing an earlier rating.
    if (HorseRatingInfoComponent* rating = _widgets.Rating) {
        rating->gameObject().SetActive(false);
        if (auto horse = Horse(); horse && horse->ConfigData) {
            const auto& config = *horse->ConfigData;
            rating->SetData({true, config.HorseOverallRating, config.Rarity, config.HorseClass});
            rating->Show();
        }
    }
    Refresh();
}

// The button listeners capture a bare this, so they have to be removed before the view goes away.
// The slot itself is kept.
void StoreDailyDealItemView::DeInit() {
    if (_widgets.Purchase && _purchaseListener)
        _widgets.Purchase->onClick().RemoveListener(_purchaseListener);
    if (_widgets.ReachTrophyButton && _reachListener)
        _widgets.ReachTrophyButton->onClick().RemoveListener(_reachListener);
    // Back to 0, or the guards in Init would refuse to attach the listeners the next time.
    _purchaseListener = _reachListener = 0;
    _trophyUpdated = {};
    _stepStarted = {};
    _stepCompleted = {};
    // A card closed in the middle of a tutorial step must not stay raised.
    _raise.Lower();
}

// Matches the tutorial part against this card's deal: the free reward part concerns only a free
// deal, the horse purchase part only the tutorial horse. For any other pairing it returns without
// touching the current raise.
void StoreDailyDealItemView::OnTutorialStepStart(const TutorialStepStartEventArgs& e) {
    const auto* config = _slot ? _slot->Config.get() : nullptr;
    if (!config)
        return;
    TutorialHighlightObjectType highlighted;
    if (e.PartId == TutorialPartId::StoreFreeReward &&
        config->ProductPurchaseType == ProductPurchaseType::Free)
        highlighted = TutorialHighlightObjectType::StoreFreeDailyDealItemView;
    else if (const std::string* horse = HorseId(); e.PartId == TutorialPartId::StoreHorsePurchase && horse &&
                                                   *horse == StoreManager::STORE_TUTORIAL_HORSE_ID)
        highlighted = TutorialHighlightObjectType::StoreDailyDealHorseItemView;
    else
        return;
    // A later step of the same part may highlight something else, in which case this card is
    // lowered again.
    if (TutorialRaise::Highlights(e.StepData, highlighted))
        _raise.Raise(gameObject());
    else
        _raise.Lower();
}

void StoreDailyDealItemView::OnTutorialStepComplete() {
    _raise.Lower();
}

void StoreDailyDealItemView::Refresh() {
    const auto* config = _slot ? _slot->Config.get() : nullptr;
    if (!config)
        return;
    const bool free = config->ProductPurchaseType == ProductPurchaseType::Free;
    if (_widgets.Price) {
        // A free deal keeps its old price text, which does no harm because the label is hidden
        // just below.
        if (!free)
            _widgets.Price->SetText(PriceText(config->PriceData.Value));
        _widgets.Price->gameObject().SetActive(!free);
    }
    if (_widgets.Free)
        _widgets.Free->gameObject().SetActive(free);
    // A free deal's button is the green go pill, a gold deal's the buy pill.
    if (_widgets.Purchase) {
        const app::KitButtonRole role = free ? app::KitButtonRole::Go : app::KitButtonRole::Buy;
        // Refresh runs often, so the sprites for the button's states are gathered only when the
        // role really changes.
        if (_widgets.Purchase->role() != role) {
            presentation::KitButton::Sprites sprites;
            for (app::KitButtonState state : app::KitSprites::kStates)
                sprites[static_cast<std::size_t>(state)] =
                    StorePopupLook::Kit().Sprite(app::KitSprites::Button(role, state));
            _widgets.Purchase->SetRole(role, std::move(sprites));
        }
    }
    DrawCells();
    DrawPurchaseState();
}

// Hides all three cells first and then shows at most one, so a change of reward cannot leave two
// visible.
void StoreDailyDealItemView::DrawCells() {
    for (Cell* cell : {&_widgets.Currency, &_widgets.Energy, &_widgets.Horse})
        SetActive(cell->Root, false);
    const RewardData* reward = _slot && _slot->Config ? _slot->Config->RewardData.get() : nullptr;
    if (!reward)
        return;
    // The object's class and its Type field must agree. If either differs, the chain moves on to
    // the next kind of reward.
    if (const auto* gold = dynamic_cast<const CurrencyRewardData*>(reward);
        gold && reward->Type == RewardType::Currency) {
        if (_widgets.Currency.Amount)
            _widgets.Currency.Amount->SetText(CurrencyAmountText(gold->CurrencyData.Value));
        ShowPicture(_widgets.Currency.Picture,
                    app::SpriteResourceProvider::GetStoreCurrencyItemSprite(gold->CurrencyData.Value));
        SetActive(_widgets.Currency.Root, true);
    } else if (const auto* energy = dynamic_cast<const EnergyRewardData*>(reward);
               energy && reward->Type == RewardType::Energy) {
        if (_widgets.Energy.Amount)
            _widgets.Energy.Amount->SetText(EnergyAmountText(energy->EnergyAmount));
        ShowPicture(_widgets.Energy.Picture,
                    app::SpriteResourceProvider::GetStoreEnergyItemSprite(energy->EnergyAmount));
        SetActive(_widgets.Energy.Root, true);
    } else if (const std::string* horseId = HorseId()) {
        // Without an asset the pictures stay as they are, yet the cell is still shown further
        // down.
        if (auto asset = StorePopupLook::HorseAsset(*horseId)) {
            ShowPicture(_widgets.Horse.Picture,
                        app::SpriteResourceProvider::GetHorseSpriteSmall(asset->DefaultName));
            ShowPicture(_widgets.HorseFrame,
                        app::SpriteResourceProvider::GetHorseItemFrame(asset->Rarity, false));
        }
        auto horse = Horse();
        // A horse with no save item counts as locked, the same test IsPurchasable makes the other
        // way round.
        const bool locked = !horse || !horse->AllowPurchase;
        if (locked) {
            AppManagerContainer* managers = LobbyServices::Managers();
            TrophyManager* trophy = managers ? managers->Trophy() : nullptr;
            // Without a trophy manager the count is 0, and a count of 0 leaves the label's text
            // unchanged.
            const int count = trophy ? trophy->GetHorsePurchaseTrophyCount(*horseId) : 0;
            if (count > 0 && _widgets.ReachTrophy)
                _widgets.ReachTrophy->SetText(ReachTrophyText(count));
        }
        // For a horse not yet bought, exactly one of this button and the purchase button is
        // active; once it is bought, both are off. The slot needs no null check because HorseId
        // returned a value.
        if (_widgets.ReachTrophyButton)
            _widgets.ReachTrophyButton->gameObject().SetActive(locked && !_slot->IsPurchased);
        SetActive(_widgets.Horse.Root, true);
    }
}

void StoreDailyDealItemView::DrawPurchaseState() {
    if (!_slot)
        return;
    SetActive(_widgets.PurchasedContainer, _slot->IsPurchased);
    if (_widgets.Purchase)
        _widgets.Purchase->gameObject().SetActive(IsPurchasable());
}

// A purchased slot is refused first, a deal without a horse is then open to everyone, and a horse
// needs a save item that allows its purchase.
bool StoreDailyDealItemView::IsPurchasable() const {
    if (!_slot || _slot->IsPurchased)
        return false;
    if (!HorseId())
        return true;
    auto horse = Horse();
    return horse && horse->AllowPurchase;
}

// Purchases of other products are ignored. Refresh reads IsPurchased from the slot, so that flag
// must already be set when this is called for the card to show as purchased.
void StoreDailyDealItemView::OnPurchaseSuccess(const std::string& productId) {
    if (_slot && productId == _slot->ProductId)
        Refresh();
}

void StoreDailyDealItemView::OnBtnPurchaseClicked() {
    OpenPurchase(true);
}

void StoreDailyDealItemView::OnBtnReachTrophyClicked() {
    LobbyServices::PlayButtonFeedback();
    // The purchase popup of a horse not yet allowed offers only the way to the trophy road.
    OpenPurchase(false);
}

// Shared by both buttons. The trophy button has already played its feedback, so it passes false to
// avoid playing it twice.
void StoreDailyDealItemView::OpenPurchase(bool withSound) {
    if (withSound)
        LobbyServices::PlayButtonFeedback();
    AppManagerContainer* managers = LobbyServices::Managers();
    StoreManager* store = managers ? managers->Store() : nullptr;
    if (!store || !_slot || !_slot->Config)
        return;
    const bool tutorial = TutorialHelper::IsTutorialActive();
    const auto& deal = _slot->Config;
    // Reports the click to the tutorial under the same name Init gave the button. The managers
    // pointer is not null here, since a store was obtained through it.
    auto step = [managers](const char* name) {
        if (TutorialManager* lessons = managers->Tutorial())
            lessons->InvokeStepAction(
                std::make_shared<TutorialActionDataButtonClick>(TutorialButtonType::ZButton, name, 0, 1));
    };
    // A free deal is claimed at once, with no popup to confirm it. During the tutorial the click
    // is reported before the purchase starts.
    if (deal->ProductPurchaseType == ProductPurchaseType::Free) {
        if (tutorial) {
            if (managers->Analytics())
                managers->Analytics()->FTUEEvent(AnalyticEventData("DailyR_Touch"));
            step(TutorialFreeRewardButtonName);
        }
        store->PurchaseProduct(deal);
        return;
    }
    if (tutorial && HorseId()) {
        if (managers->Analytics())
            managers->Analytics()->FTUEEvent(AnalyticEventData("First_Horse_Buy"));
        step(TutorialHorseItemButtonName);
    }
    store->ShowPurchaseProductPopup(deal);
}

// The returned pointer refers into the reward held by the slot's config, so use it at once and do
// not keep it beyond the slot.
const std::string* StoreDailyDealItemView::HorseId() const {
    const RewardData* reward = _slot && _slot->Config ? _slot->Config->RewardData.get() : nullptr;
    if (!reward || reward->Type != RewardType::Horse)
        return nullptr;
    const auto* horse = dynamic_cast<const HorseRewardData*>(reward);
    return horse ? &horse->HorseId : nullptr;
}

// Looks the save item up afresh on each call, so callers see its current state; null also covers
// deals that are not horses.
std::shared_ptr<HorseItemData> StoreDailyDealItemView::Horse() const {
    const std::string* id = HorseId();
    return id ? StorePopupLook::HorseItem(*id) : nullptr;
}
