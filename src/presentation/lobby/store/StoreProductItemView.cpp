/*
 * Fills a store card from a product's config and passes a tap on its button to the store manager.
 * Init keeps the product, hooks the button and shows the one cell that matches the reward; the
 * click handler later reads the kept product, so the two stay in step when a card is given another
 * one. DeInit unhooks the button and is the counterpart of Init.
 */
#include "presentation/lobby/store/StoreProductItemView.h"

#include <fmt/format.h>

#include "data/config/asset/HorseScriptableConfigData.h"
#include "data/config/reward/RewardData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/store/StoreManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/popups/StorePopupLook.h"
#include "presentation/lobby/LobbyServices.h"
#include "services/assets/SpriteResourceProvider.h"

namespace {

void ShowPicture(engine::Image* image, const app::SpriteResourceProvider::Sprite& sprite) {
    StorePopupLook::SetPicture(image, engine::AssetSprites::Get(sprite));
}

}  // namespace

std::string StoreProductItemView::PriceText(int price) {
    return fmt::format("{0} <sprite=0>", price);
}

// The number is written without digit grouping: 12000 gives "12000 Gold".
std::string StoreProductItemView::CurrencyAmountText(int amount) {
    return fmt::format("{0} Gold", amount);
}

std::string StoreProductItemView::EnergyAmountText(int amount) {
    return fmt::format("{0} Energy", amount);
}

void StoreProductItemView::Init(std::shared_ptr<const StoreProductConfigData> product) {
    _product = std::move(product);
    // Hooked only once, however often Init runs. The handler looks up the product at the time of
    // the tap, so it needs no new listener for a new product.
    if (_widgets.Purchase && !_listener)
        _listener = _widgets.Purchase->onClick().AddListener([this] { OnBtnPurchaseClicked(); });
    if (!_product)
        return;
    // Only products of type VC write a price; for the others the label keeps the text it had.
    if (_product->ProductPurchaseType == ProductPurchaseType::VC && _widgets.Price)
        _widgets.Price->SetText(PriceText(_product->PriceData.Value));
    const RewardData* reward = _product->RewardData.get();
    if (!reward)
        return;
    // Both the object's class and its declared type must agree before a cell is filled. If they
    // differ, or the reward is of another kind, no cell is shown.
    if (const auto* gold = dynamic_cast<const CurrencyRewardData*>(reward);
        gold && reward->Type == RewardType::Currency) {
        if (_widgets.Currency.Amount)
            _widgets.Currency.Amount->SetText(CurrencyAmountText(gold->CurrencyData.Value));
        ShowPicture(_widgets.Currency.Picture,
                    app::SpriteResourceProvider::GetStoreCurrencyItemSprite(gold->CurrencyData.Value));
        if (_widgets.Currency.Root)
            _widgets.Currency.Root->SetActive(true);
    } else if (const auto* energy = dynamic_cast<const EnergyRewardData*>(reward);
               energy && reward->Type == RewardType::Energy) {
        if (_widgets.Energy.Amount)
            _widgets.Energy.Amount->SetText(EnergyAmountText(energy->EnergyAmount));
        ShowPicture(_widgets.Energy.Picture,
                    app::SpriteResourceProvider::GetStoreEnergyItemSprite(energy->EnergyAmount));
        if (_widgets.Energy.Root)
            _widgets.Energy.Root->SetActive(true);
    } else if (const auto* horse = dynamic_cast<const HorseRewardData*>(reward);
               horse && reward->Type == RewardType::Horse) {
        // A horse without an asset keeps the picture already in the cell, and the cell is still
        // shown. This kind has no amount to write.
        if (auto asset = StorePopupLook::HorseAsset(horse->HorseId))
            ShowPicture(_widgets.Horse.Picture,
                        app::SpriteResourceProvider::GetHorseSpriteSmall(asset->DefaultName));
        if (_widgets.Horse.Root)
            _widgets.Horse.Root->SetActive(true);
    }
}

void StoreProductItemView::DeInit() {
    if (_widgets.Purchase && _listener)
        _widgets.Purchase->onClick().RemoveListener(_listener);
    // Back to zero so that a later Init hooks the button again. The product itself is kept.
    _listener = 0;
}

void StoreProductItemView::OnBtnPurchaseClicked() {
    LobbyServices::PlayButtonFeedback();
    AppManagerContainer* managers = LobbyServices::Managers();
    StoreManager* store = managers ? managers->Store() : nullptr;
    // The button feedback has already played by now, so a tap is answered even when there is no
    // store or product to act on.
    if (!store || !_product)
        return;
    // Only Free skips the popup; every other purchase type goes through it.
    if (_product->ProductPurchaseType == ProductPurchaseType::Free)
        store->PurchaseProduct(_product);
    else
        store->ShowPurchaseProductPopup(_product);
}
