#pragma once
// A booster bundle of the store as a card: the bundle's name on the coloured light of its label (or,
// for a bundle that holds a Diamond booster, its pack picture), one cell per reward, and the buy button
// with the price, which opens the bundle popup. The card comes in three sizes, for bundles of up to
// three, of four and of five rewards (BoosterItemHelper::BundleCardCells); a bundle of more rewards gets
// no card.
//
// The booster page, the store page and the booster selection popup make the card with Create under a
// node of their own; the card fills that node. A bought bundle's card (UpdateShowOverlay(true) and
// Refresh) keeps its price and cells and shows its button disabled, which takes no taps.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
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
class StoreBundleItemConfigData;

class BoosterBundleItemView : public engine::Component {
public:
    static constexpr const char* TemplateName3 = "BoosterBundle3ItemView";
    static constexpr const char* TemplateName4 = "BoosterBundle4ItemView";
    static constexpr const char* TemplateName5 = "BoosterBundle5ItemView";

    // The card for the bundle, stretched over parent, its cells filled from the player's boosters as
    // they are now; none for a bundle of more than five rewards.
    static BoosterBundleItemView* Create(engine::Transform* parent,
                                         std::shared_ptr<const StoreBundleItemConfigData> bundle,
                                         bool showShadow, bool showOverlay);

    const std::shared_ptr<const StoreBundleItemConfigData>& Bundle() const { return _bundle; }
    int CellCount() const { return _cellCount; }
    bool ShowShadow() const { return _showShadow; }
    bool ShowOverlay() const { return _showOverlay; }
    // The bought state; drawn at the next Refresh.
    void UpdateShowOverlay(bool showOverlay) { _showOverlay = showOverlay; }
    // Redraws the price, name, label and button (not the cells).
    void Refresh();

    presentation::KitButton* PurchaseButton() const { return _btnPurchase.get(); }
    std::string PriceText() const;
    std::string NameText() const;
    bool IsPackShown() const;
    bool IsLabelShown() const;
    bool IsShadowShown() const;
    // Which cell each reward took, in reward order.
    const std::vector<BundleCell>& Cells() const { return _cells; }
    const std::vector<engine::Ref<BoosterBundleBoosterItemView>>& BoosterCells() const {
        return _boosterCells;
    }
    const std::vector<engine::Ref<BoosterBundleNormalItemView>>& LargeCells() const { return _largeCells; }
    const std::vector<engine::Ref<BoosterBundleNormalItemView>>& SmallCells() const { return _smallCells; }

protected:
    bool WantsUpdate() const override { return false; }

private:
    void Build(float width, float height);
    void FillCells();
    void OnBtnPurchaseClicked();

    std::shared_ptr<const StoreBundleItemConfigData> _bundle;
    int _cellCount = 3;
    bool _showShadow = false;
    bool _showOverlay = false;
    engine::Ref<framework::BorderedTextUIComponent> _txtPrice;
    engine::Ref<framework::BorderedTextUIComponent> _txtBundleName;
    engine::Ref<presentation::KitButton> _btnPurchase;
    engine::Ref<engine::Image> _imgShadow;
    engine::Ref<engine::Image> _imgBasicLabelLight;
    engine::Ref<engine::Image> _imgPack;
    engine::Ref<engine::GameObject> _goBasicLabelContainer;
    engine::Ref<engine::Transform> _cellRow;
    std::vector<engine::Ref<BoosterBundleBoosterItemView>> _boosterCells;
    std::vector<engine::Ref<BoosterBundleNormalItemView>> _largeCells;
    std::vector<engine::Ref<BoosterBundleNormalItemView>> _smallCells;
    std::vector<BundleCell> _cells;
};
