#pragma once
// The popup that presents one booster bundle before it is bought: the bundle's label (its title picture
// on its coloured light, or the pack picture of a bundle that holds a Diamond booster), every booster reward
// in a booster cell and every gold and energy reward in a small cell, in reward order, and the buy button
// with the price. Buying with too little gold opens the not-enough-gold popup instead; otherwise the
// store buys the bundle and the popup closes. The cells are filled anew at every show.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ui/ZPopup.h"
#include "managers/store/StorePopupData.h"
#include "presentation/lobby/booster/BoosterItemHelper.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
}
namespace presentation {
class KitButton;
}
class BoosterBundleBoosterItemView;
class BoosterBundleNormalItemView;

class PurchaseBoosterBundlePopup : public framework::ZPopup<PurchaseBoosterBundlePopupData> {
public:
    static constexpr int BoosterCells = 5;
    static constexpr int SmallCells = 4;

    // Made hidden under parent (a popup host's pool), named for the popup manager.
    static PurchaseBoosterBundlePopup* Create(engine::Transform* parent);

    void OnBtnPurchaseClicked();
    void OnBtnCloseClicked();

    presentation::KitButton* PurchaseButton() const { return _btnPurchase.get(); }
    presentation::KitButton* CloseButton() const { return _btnClose.get(); }
    // The lobby picture with the bundle's title; empty for a bundle that has none.
    static std::string TitleAssetName(const std::string& productId);

    std::string PriceText() const;
    bool IsPackShown() const;
    // The title picture shown on the label, or else the bundle's name in letters.
    bool IsTitleShown() const;
    std::string NameText() const;
    bool IsLabelShown() const;
    const std::vector<BundleCell>& Cells() const { return _cells; }
    const std::vector<engine::Ref<BoosterBundleBoosterItemView>>& BoosterCellViews() const {
        return _boosterCells;
    }
    const std::vector<engine::Ref<BoosterBundleNormalItemView>>& SmallCellViews() const {
        return _smallCells;
    }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void Build();
    void FillCells();

    engine::Ref<engine::Image> _imgBasicLabelLight;
    engine::Ref<engine::Image> _imgBasicLabelTitle;
    engine::Ref<engine::Image> _imgPack;
    engine::Ref<framework::BorderedTextUIComponent> _txtName;
    engine::Ref<framework::BorderedTextUIComponent> _txtPrice;
    engine::Ref<presentation::KitButton> _btnPurchase;
    engine::Ref<presentation::KitButton> _btnClose;
    engine::Ref<engine::GameObject> _goBasicLabelContainer;
    std::vector<engine::Ref<BoosterBundleBoosterItemView>> _boosterCells;
    std::vector<engine::Ref<BoosterBundleNormalItemView>> _smallCells;
    std::vector<BundleCell> _cells;
    std::uint64_t _purchaseListener = 0;
    std::uint64_t _closeListener = 0;
};
