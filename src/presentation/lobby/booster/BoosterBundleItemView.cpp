/*
 * Assembles a bundle's card and fills it from the reward list. Create rejects bundles that have no
 * card size, then runs Build, FillCells and Refresh in that order, since the last two write into
 * widgets that Build makes. Build prepares a fixed pool of hidden cells of each kind; FillCells
 * shows the ones the rewards need and centres them as columns. Refresh can run again later for the
 * price, label and bought state, while the cells keep what FillCells drew. A tap on the button
 * hands the bundle to the store manager, which opens the popup.
 */
#include "presentation/lobby/booster/BoosterBundleItemView.h"

#include <algorithm>

#include "data/config/store/StoreItemConfigData.h"
#include "data/save/booster/BoosterItemData.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "managers/booster/BoosterManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/store/StoreManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/KitFactory.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/booster/BoosterBundleBoosterItemView.h"
#include "presentation/lobby/booster/BoosterBundleNormalItemView.h"
#include "presentation/lobby/booster/BoosterCardArt.h"
#include "services/assets/SpriteResourceProvider.h"

namespace {

using boostercardart::Kit;
using engine::Color;
using engine::RectTransform;
using engine::Vec2;
using presentation::KitFactory;

constexpr float kLabelWidth = 240;
// The height also tells the kinds apart in FillCells: a cell lower than this is treated as small.
// Five of these with gaps take 5 * 120 + 4 * 8 = 632 units.
constexpr Vec2 kCellSize{120, 172};
constexpr Vec2 kSmallCellSize{136, 62};
constexpr float kCellGap = 8;
constexpr Vec2 kButtonSize{290, 120};
// Enough cells of each kind for any bundle the card serves.
constexpr int kBoosterCells = 5;
// The pool sizes are hard limits: FillCells leaves out a reward whose cell index lies beyond its
// pool.
constexpr int kLargeCells = 3;
// Four small cells fill two columns when they follow each other in pairs.
constexpr int kSmallCells = 4;

// Any count other than 5 or 4 gets the name of the three-cell card; Create has already turned away
// a count of 0.
const char* TemplateName(int cells) {
    return cells == 5   ? BoosterBundleItemView::TemplateName5
           : cells == 4 ? BoosterBundleItemView::TemplateName4
                        : BoosterBundleItemView::TemplateName3;
}

// Returns the first booster of the type, or null when the managers, the booster manager or the
// booster are absent. The caller does not own the result; FillCells passes it straight to Show,
// which accepts null and draws a locked cell.
BoosterItemData* FindBooster(BoosterType type) {
    AppManagerContainer* managers = LobbyServices::Managers();
    BoosterManager* boosters = managers ? managers->Booster() : nullptr;
    if (!boosters)
        return nullptr;
    for (const auto& item : boosters->BoosterItemDataList())
        if (item && item->BoosterType == type)
            return item.get();
    return nullptr;
}

}  // namespace

BoosterBundleItemView* BoosterBundleItemView::Create(engine::Transform* parent,
                                                     std::shared_ptr<const StoreBundleItemConfigData> bundle,
                                                     bool showShadow, bool showOverlay) {
    if (!bundle)
        return nullptr;
    // The count must be taken before the bundle pointer is moved into the view below. Zero means
    // no card fits, and returning here leaves no empty node under the parent.
    const int cells = BoosterItemHelper::BundleCardCells(bundle->RewardDataList.size());
    if (cells == 0)
        return nullptr;
    RectTransform* root = KitFactory::Stretch(TemplateName(cells), parent);
    auto* view = root->gameObject().AddComponent<BoosterBundleItemView>();
    view->_bundle = std::move(bundle);
    view->_cellCount = cells;
    view->_showShadow = showShadow;
    view->_showOverlay = showOverlay;
    const auto* parentRt = dynamic_cast<const RectTransform*>(parent);
    // The layout is computed once from the parent's rectangle at this moment, so the parent needs
    // its final size before Create is called. A parent without a RectTransform gets 960 by 360.
    const Vec2 size = parentRt ? parentRt->rect().size() : Vec2{960, 360};
    view->Build(size.x, size.y);
    view->FillCells();
    view->Refresh();
    return view;
}

// Places the widgets from the card's centre. At 960 by 360 the label is centred at x -346, and the
// right part starts at -212 and is 678 wide. The texts and pictures stay empty until FillCells and
// Refresh.
void BoosterBundleItemView::Build(float width, float height) {
    engine::Transform* root = &transform();
    RectTransform* shadow = KitFactory::Node("Shadow", root, {0, -12}, {width, height});
    // The shadow is the same panel art as the card, tinted black at 35% and set 12 units lower so
    // that its edge shows below.
    _imgShadow = Kit().Panel(shadow, presentation::KitPanel::Panel);
    _imgShadow->SetColor(Color(0, 0, 0, 0.35f));
    Kit().Panel(KitFactory::Stretch("Panel", root), presentation::KitPanel::Panel);

    // The label on the left: the coloured light behind the name, or the pack picture.
    const float labelX = -width / 2 + kLabelWidth / 2 + 14;
    RectTransform* label = KitFactory::Node("BasicLabel", root, {labelX, 0}, {kLabelWidth, height - 30});
    _goBasicLabelContainer = &label->gameObject();
    _imgBasicLabelLight = boostercardart::Picture(
        KitFactory::Node("Light", label, {0, 0}, {kLabelWidth, kLabelWidth}), nullptr);
    _imgBasicLabelLight->SetColor(Color(1, 1, 1, 0.85f));
    presentation::KitLettering look = presentation::KitLettering::Gold(52);
    // The name starts empty. Refresh writes it for bundles without a Diamond booster; for the
    // others the whole label is hidden.
    _txtBundleName = KitFactory::Title(KitFactory::Stretch("Name", label, 12), "", look);
    _imgPack = boostercardart::Picture(
        KitFactory::Node("Pack", root, {labelX, 0}, {kLabelWidth, height - 30}), nullptr);

    // The cells on the right above the buy button; placed in reward order when filled.
    const float rightLeft = -width / 2 + kLabelWidth + 28;
    // Leaves a margin of 14 on the right: with width 960, 480 + 212 - 14 = 678, which holds the
    // 632 units of five large cells.
    const float rightWidth = width / 2 - rightLeft - 14;
    RectTransform* row =
        KitFactory::Node("Cells", root, {rightLeft + rightWidth / 2, height / 2 - 22 - kCellSize.y / 2},
                         {rightWidth, kCellSize.y});
    // At height 360 the row is centred at y 72 and ends at -14. The button below it is centred at
    // -100 and reaches up to -40, so 26 units lie between them.
    _cellRow = row;
    for (int i = 0; i < kBoosterCells; ++i)
        _boosterCells.emplace_back(BoosterBundleBoosterItemView::Create(row, {0, 0}, kCellSize));
    for (int i = 0; i < kLargeCells; ++i)
        _largeCells.emplace_back(BoosterBundleNormalItemView::Create(row, {0, 0}, kCellSize, true));
    for (int i = 0; i < kSmallCells; ++i)
        _smallCells.emplace_back(BoosterBundleNormalItemView::Create(row, {0, 0}, kSmallCellSize, false));

    // The caption is made empty, and Refresh writes the price into it.
    _btnPurchase =
        Kit().Button(root, "Btn_Purchase", {rightLeft + rightWidth / 2, -height / 2 + 20 + kButtonSize.y / 2},
                     kButtonSize, presentation::KitButtonRole::Buy, "");
    _txtPrice = _btnPurchase->caption();
    if (_txtPrice)
        boostercardart::UseCoinSprite(*_txtPrice);
    // The listener holds a plain pointer to this view; the button sits under the view's own
    // object.
    _btnPurchase->onClick().AddListener([this] { OnBtnPurchaseClicked(); });
}

// Needs the bundle set and Build done. It hides the whole pool first, so cells from an earlier
// filling do not remain, then shows one cell per placed reward and lays out the columns.
void BoosterBundleItemView::FillCells() {
    for (auto& cell : _boosterCells)
        if (cell)
            cell->Hide();
    for (auto& cell : _largeCells)
        if (cell)
            cell->Hide();
    for (auto& cell : _smallCells)
        if (cell)
            cell->Hide();
    // The result is read side by side with the reward list, so entry i must describe reward i.
    // Kind chooses the pool and Index the cell within it.
    _cells = BoosterItemHelper::PlaceCardCells(_bundle->RewardDataList, _cellCount);

    // Columns left to right in reward order; two small cells share a column.
    std::vector<std::vector<engine::RectTransform*>> columns;
    // True while the last column holds a single small cell that can take a partner. Another kind
    // of cell closes it, so only small rewards next to each other pair up: small, small, small
    // gives one pair and one column with a single cell.
    bool smallColumnOpen = false;
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        const BundleCell& cell = _cells[i];
        const RewardDataPtr& reward = _bundle->RewardDataList[i];
        engine::Component* shown = nullptr;
        if (cell.Kind == BundleCellKind::Booster && cell.Index < static_cast<int>(_boosterCells.size())) {
            // The cast is unchecked and relies on the Booster kind being given only to rewards of
            // this class.
            const auto& item = static_cast<const BoosterItemRewardData&>(*reward);
            _boosterCells[cell.Index]->Show(item, FindBooster(item.BoosterType));
            shown = _boosterCells[cell.Index].get();
        } else if (cell.Kind == BundleCellKind::Large && cell.Index < static_cast<int>(_largeCells.size())) {
            _largeCells[cell.Index]->Show(*reward);
            shown = _largeCells[cell.Index].get();
        } else if (cell.Kind == BundleCellKind::Small && cell.Index < static_cast<int>(_smallCells.size())) {
            _smallCells[cell.Index]->Show(*reward);
            shown = _smallCells[cell.Index].get();
        }
        // A reward with no cell adds no column, so it leaves no gap in the row.
        if (!shown)
            continue;
        auto* rt = dynamic_cast<engine::RectTransform*>(&shown->transform());
        if (cell.Kind == BundleCellKind::Small && smallColumnOpen) {
            columns.back().push_back(rt);
            smallColumnOpen = false;
        } else {
            columns.push_back({rt});
            smallColumnOpen = cell.Kind == BundleCellKind::Small;
        }
    }
    // The first cell speaks for its column: a column always has one, and only small cells, which
    // are equally wide, share a column.
    auto widthOf = [](const std::vector<engine::RectTransform*>& column) {
        return column.front()->sizeDelta().x;
    };
    float total = 0;
    for (const auto& column : columns)
        total += widthOf(column) + kCellGap;
    // Each column added a gap, so one is taken off before halving. A booster and a pair of small
    // cells give 128 + 144 = 272, and the row starts at -132. The booster's centre lands at -72
    // and the pair's at 64, which leaves the row even on both sides.
    float x = -(total - kCellGap) / 2;
    for (const auto& column : columns) {
        const float w = widthOf(column);
        const bool pair = column.size() > 1;
        for (std::size_t k = 0; k < column.size(); ++k) {
            const bool small = column[k]->sizeDelta().y < kCellSize.y;
            // Paired cells stand at 39 and -39, half their height of 62 plus 8, with the earlier
            // reward on top and 16 units between them. A large cell or a lone small one stays on
            // the middle line.
            const float y = !small ? 0 : pair ? (k == 0 ? 1.0f : -1.0f) * (kSmallCellSize.y / 2 + 8) : 0;
            column[k]->SetAnchoredPosition({x + w / 2, y});
        }
        x += w + kCellGap;
    }
}

// Safe to repeat: it reads the bundle and the two flags and only rewrites existing widgets.
void BoosterBundleItemView::Refresh() {
    if (!_bundle)
        return;
    const bool diamond = BoosterItemHelper::IsDiamondBundle(*_bundle);
    // Only the VC purchase type writes a price here; with another type the caption keeps the text
    // it had.
    if (_txtPrice && _bundle->ProductPurchaseType == ProductPurchaseType::VC)
        _txtPrice->SetText(BoosterItemHelper::BundlePriceText(_bundle->PriceData.Value));
    if (_txtBundleName && !diamond)
        _txtBundleName->SetText(BoosterItemHelper::GetBundleName(_bundle->Name));
    if (_btnPurchase)
        _btnPurchase->SetInteractable(!_showOverlay);
    if (_imgShadow)
        _imgShadow->gameObject().SetActive(_showShadow);
    if (_imgPack) {
        // The pack picture and the label share the same place on the left, so exactly one is on:
        // the picture for a Diamond bundle, the label otherwise.
        _imgPack->gameObject().SetActive(diamond);
        if (diamond)
            _imgPack->SetSprite(engine::AssetSprites::Get(
                app::SpriteResourceProvider::GetStoreBoosterBundleSprite(_bundle->ProductId)));
    }
    if (_imgBasicLabelLight && !diamond)
        _imgBasicLabelLight->SetSprite(engine::AssetSprites::Get(app::SpriteResourceProvider::GetLightSprite(
            BoosterItemHelper::GetBoosterBundleLightColor(_bundle->ProductId))));
    if (_goBasicLabelContainer)
        _goBasicLabelContainer->SetActive(!diamond);
}

void BoosterBundleItemView::OnBtnPurchaseClicked() {
    // The flag is checked here as well as on the button, because UpdateShowOverlay changes it at
    // once while the button is disabled only by the next Refresh.
    if (_showOverlay || !_bundle)
        return;
    LobbyServices::PlayButtonFeedback();
    AppManagerContainer* managers = LobbyServices::Managers();
    if (StoreManager* store = managers ? managers->Store() : nullptr)
        store->ShowPurchaseBoosterBundlePopup(_bundle);
}

std::string BoosterBundleItemView::PriceText() const {
    return _txtPrice ? _txtPrice->Text() : "";
}

std::string BoosterBundleItemView::NameText() const {
    return _txtBundleName ? _txtBundleName->Text() : "";
}

bool BoosterBundleItemView::IsPackShown() const {
    return _imgPack && _imgPack->gameObject().activeSelf();
}

// The opposite of IsPackShown once Refresh has run; a missing widget counts as not shown.
bool BoosterBundleItemView::IsLabelShown() const {
    return _goBasicLabelContainer && _goBasicLabelContainer->activeSelf();
}

bool BoosterBundleItemView::IsShadowShown() const {
    return _imgShadow && _imgShadow->gameObject().activeSelf();
}
