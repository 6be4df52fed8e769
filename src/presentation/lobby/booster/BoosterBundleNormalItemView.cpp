/*
 * Builds a cell with one picture and one number, and fills it for currency and energy rewards.
 * Create chooses between two arrangements by the large flag and leaves the cell hidden; Show works
 * the same for both, since it touches only the sprite and the text. Hide switches the cell off
 * without clearing what was drawn.
 */
#include "presentation/lobby/booster/BoosterBundleNormalItemView.h"

#include <algorithm>

#include "data/config/reward/RewardData.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "presentation/common/KitFactory.h"
#include "presentation/lobby/booster/BoosterCardArt.h"
#include "services/assets/SpriteResourceProvider.h"

using engine::Color;
using engine::RectTransform;
using presentation::KitFactory;

BoosterBundleNormalItemView* BoosterBundleNormalItemView::Create(engine::Transform* parent, engine::Vec2 pos,
                                                                 engine::Vec2 size, bool large) {
    RectTransform* root = KitFactory::Node("BoosterBundleNormalItem", parent, pos, size);
    auto* view = root->gameObject().AddComponent<BoosterBundleNormalItemView>();
    if (large) {
        // The same sums as in the booster cell, so pictures and amounts line up when both kinds
        // stand in one row.
        const float side = std::min(size.x, size.y - 34);
        view->_imgItem =
            boostercardart::Picture(KitFactory::Node("Item", root, {0, 17}, {side, side}), nullptr);
        // The box is 20 wider than the cell, which lets a long number reach 10 units past each
        // side.
        view->_txtAmount = boostercardart::Lettering(
            KitFactory::Node("Amount", root, {0, -size.y / 2 + 20}, {size.x + 20, 44}), 38, Color::White());
    } else {
        // The picture is a square as high as the cell. At 136 by 62 it spans x -68 to -6, and the
        // number takes the remaining 74 units from -6 to 68, aligned left against it.
        const float side = size.y;
        view->_imgItem = boostercardart::Picture(
            KitFactory::Node("Item", root, {-size.x / 2 + side / 2, 0}, {side, side}), nullptr);
        view->_txtAmount = boostercardart::Lettering(
            KitFactory::Node("Amount", root, {side / 2, 0}, {size.x - side, size.y}), 36, Color::White(),
            engine::TextAnchor::MiddleLeft);
    }
    root->gameObject().SetActive(false);
    return view;
}

void BoosterBundleNormalItemView::Show(const RewardData& reward) {
    // Starts empty and is written in every case, so a reused cell does not keep an earlier
    // reward's number.
    std::string amount;
    // The object's class and its Type field must agree before the amount is read; the pointer cast
    // gives null for another class, and the energy test follows.
    if (const auto* gold = dynamic_cast<const CurrencyRewardData*>(&reward);
        gold && reward.Type == RewardType::Currency) {
        if (_imgItem)
            _imgItem->SetSprite(
                engine::AssetSprites::Get(app::SpriteResourceProvider::GetBundleItemCoinWithGlow()));
        amount = std::to_string(gold->CurrencyData.Value);
    } else if (const auto* energy = dynamic_cast<const EnergyRewardData*>(&reward);
               energy && reward.Type == RewardType::Energy) {
        if (_imgItem)
            _imgItem->SetSprite(
                engine::AssetSprites::Get(app::SpriteResourceProvider::GetBundleItemEnergyWithGlow()));
        amount = std::to_string(energy->EnergyAmount);
    }
    if (_txtAmount)
        _txtAmount->SetText(amount);
    gameObject().SetActive(true);
}

void BoosterBundleNormalItemView::Hide() {
    gameObject().SetActive(false);
}

std::string BoosterBundleNormalItemView::AmountText() const {
    return _txtAmount ? _txtAmount->Text() : "";
}
