/*
 * Builds the bundle popup's widgets once, then fits them to the current bundle at each show.
 * Create makes the object inactive and calls Build, which lays out a fixed pool of cells. OnShow
 * has FillCells hand the rewards to those cells and then picks the pack picture or the label for
 * the top of the panel. The click listeners are held by id between OnAddEvents and OnRemoveEvents,
 * and a purchase tap reads the bundle from the popup's data again.
 */
#include "presentation/common/bundle/PurchaseBoosterBundlePopup.h"

#include <algorithm>

#include "data/config/Config.h"
#include "data/config/store/StoreItemConfigData.h"
#include "data/save/booster/BoosterItemData.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "managers/booster/BoosterManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/currency/CurrencyManager.h"
#include "managers/popup/PopupName.h"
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

constexpr Vec2 kPanelSize{940, 1060};
constexpr Vec2 kTitleSize{640, 150};
// The cell sizes are bound to the panel: the inset well is 940 - 80 = 860 wide, five booster cells
// with their gaps take 5 * 150 + 4 * 16 = 814 and four small ones 4 * 200 + 3 * 16 = 848. Check
// these sums before raising a size, the gap or a cell count.
constexpr Vec2 kBoosterCellSize{150, 200};
constexpr Vec2 kSmallCellSize{200, 80};
// Both rows are heights from the panel's centre. Booster cells reach from -70 to 130 and small
// ones from -170 to -90, so the rows stay 20 apart and inside the well, which spans -230 to 140.
constexpr float kBoosterRowY = 30;
constexpr float kSmallRowY = -130;
constexpr float kGap = 16;
constexpr const char* kBuyBundleSfx = "Common_Buy_Bundle_SFXAudioData";
const Color kDim = Color::FromBytes(8, 6, 24, 170);

// Centres of n slots of that width in a row.
float SlotX(int index, int shown, float width) {
    // There is one gap fewer than there are slots; the max keeps the gap count at 0, not -1, when
    // nothing is shown.
    const float total = static_cast<float>(shown) * width + static_cast<float>(std::max(shown, 1) - 1) * kGap;
    // Starts at the row's left edge, moves half a slot in to the first centre, then one slot and
    // gap per index. Three slots of 150 make a total of 482, so the centres are -166, 0 and 166.
    return -total / 2 + width / 2 + static_cast<float>(index) * (width + kGap);
}

}  // namespace

PurchaseBoosterBundlePopup* PurchaseBoosterBundlePopup::Create(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(PopupName::PURCHASEBOOSTERBUNDLE_POPUP_NAME, parent);
    // Switched off before the component is added and built, so the half-made popup does not
    // appear.
    go->SetActive(false);
    auto* popup = go->AddComponent<PurchaseBoosterBundlePopup>();
    popup->SetName(PopupName::PURCHASEBOOSTERBUNDLE_POPUP_NAME);
    popup->Build();
    return popup;
}

void PurchaseBoosterBundlePopup::Build() {
    auto* rt = gameObject().UseTransform<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    auto* dim = gameObject().AddComponent<engine::Image>();
    dim->SetSprite(Kit().Sprite("Image_White"));
    dim->SetColor(kDim);  // keeps taps off the page below
    RectTransform* panel = KitFactory::Node("Panel", rt, {0, 0}, kPanelSize);
    Kit().Panel(panel, presentation::KitPanel::Popup);
    Kit().RibbonTitle(panel, "Title", {0, kPanelSize.y / 2 - 10}, 700, "BOOSTER BUNDLE");

    RectTransform* label = KitFactory::Node("BasicLabel", panel, {0, 270}, {700, 300});
    _goBasicLabelContainer = &label->gameObject();
    _imgBasicLabelLight =
        boostercardart::Picture(KitFactory::Node("Light", label, {0, 0}, {420, 420}), nullptr);
    _imgBasicLabelLight->SetColor(Color(1, 1, 1, 0.85f));
    _imgBasicLabelTitle =
        boostercardart::Picture(KitFactory::Node("Title", label, {0, 0}, kTitleSize), nullptr);
    _txtName =
        KitFactory::Title(KitFactory::Stretch("Name", label, 20), "", presentation::KitLettering::Gold(76));
    // The pack picture has the same centre as the label above, so only one of the two may be
    // active; OnShow switches them in opposite ways.
    _imgPack = boostercardart::Picture(KitFactory::Node("Pack", panel, {0, 270}, {360, 300}), nullptr);

    Kit().Panel(KitFactory::Node("Well", panel, {0, -45}, {kPanelSize.x - 80, 370}),
                presentation::KitPanel::Inset);
    // All cells are made here at x = 0 and reused at every show; FillCells gives the used ones
    // their place in the row.
    for (int i = 0; i < BoosterCells; ++i)
        _boosterCells.emplace_back(
            BoosterBundleBoosterItemView::Create(panel, {0, kBoosterRowY}, kBoosterCellSize));
    for (int i = 0; i < SmallCells; ++i)
        _smallCells.emplace_back(
            BoosterBundleNormalItemView::Create(panel, {0, kSmallRowY}, kSmallCellSize, false));

    _btnPurchase = Kit().Button(panel, "Btn_Purchase", {0, -kPanelSize.y / 2 + 110}, {440, 150},
                                presentation::KitButtonRole::Buy, "");
    // The price is the buy button's own caption, made empty and filled in OnShow.
    _txtPrice = _btnPurchase->caption();
    if (_txtPrice)
        boostercardart::UseCoinSprite(*_txtPrice);
    _btnClose = Kit().Button(panel, "Btn_Close", {kPanelSize.x / 2 - 40, kPanelSize.y / 2 - 40}, {110, 110},
                             presentation::KitButtonRole::Leave, "X");
}

void PurchaseBoosterBundlePopup::FillCells() {
    // Every cell is hidden first, so a bundle with fewer rewards than the last one leaves no old
    // cell showing, and a missing bundle shows none.
    for (auto& cell : _boosterCells)
        cell->Hide();
    for (auto& cell : _smallCells)
        cell->Hide();
    _cells.clear();
    const auto& bundle = Data() ? Data()->StoreBundleItemConfigData : nullptr;
    if (!bundle)
        return;
    _cells = BoosterItemHelper::PlacePopupCells(bundle->RewardDataList);
    int boosters = 0;
    int smalls = 0;
    // The number of cells of each kind is needed before any is placed, because a row is centred on
    // its full count.
    for (const BundleCell& cell : _cells) {
        boosters += cell.Kind == BundleCellKind::Booster ? 1 : 0;
        smalls += cell.Kind == BundleCellKind::Small ? 1 : 0;
    }
    // Capped at the pool size, so the row is centred on the cells really shown: with six booster
    // rewards it is laid out for five, and the sixth is skipped below by its index.
    boosters = std::min(boosters, BoosterCells);
    smalls = std::min(smalls, SmallCells);
    AppManagerContainer* managers = LobbyServices::Managers();
    BoosterManager* boosterManager = managers ? managers->Booster() : nullptr;
    // This list must live until the loop ends, since own points at an entry held by it.
    const auto stock =
        boosterManager ? boosterManager->BoosterItemDataList() : std::vector<BoosterItemDataPtr>{};
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        const BundleCell& cell = _cells[i];
        // One index reads both lists, so PlacePopupCells has to return its cells in reward order
        // and no more of them than there are rewards.
        const RewardDataPtr& reward = bundle->RewardDataList[i];
        if (cell.Kind == BundleCellKind::Booster && cell.Index < BoosterCells) {
            // The cast is unchecked and rests on the Booster kind being given only to rewards of
            // this type.
            const auto& item = static_cast<const BoosterItemRewardData&>(*reward);
            // Stays null when the player's list has no entry of this booster type; otherwise the
            // first match is used.
            const BoosterItemData* own = nullptr;
            for (const auto& entry : stock)
                if (entry && entry->BoosterType == item.BoosterType) {
                    own = entry.get();
                    break;
                }
            BoosterBundleBoosterItemView& view = *_boosterCells[cell.Index];
            view.Show(item, own);
            if (auto* cellRt = dynamic_cast<RectTransform*>(&view.transform()))
                cellRt->SetAnchoredPosition({SlotX(cell.Index, boosters, kBoosterCellSize.x), kBoosterRowY});
        } else if (cell.Kind == BundleCellKind::Small && cell.Index < SmallCells) {
            BoosterBundleNormalItemView& view = *_smallCells[cell.Index];
            view.Show(*reward);
            if (auto* cellRt = dynamic_cast<RectTransform*>(&view.transform()))
                cellRt->SetAnchoredPosition({SlotX(cell.Index, smalls, kSmallCellSize.x), kSmallRowY});
        }
    }
}

void PurchaseBoosterBundlePopup::OnShow() {
    // Runs ahead of the bundle check, so a show without a bundle still clears the cells.
    FillCells();
    const auto& bundle = Data() ? Data()->StoreBundleItemConfigData : nullptr;
    if (!bundle)
        return;
    // This one answer decides the top of the panel: true shows the pack picture alone, false shows
    // the label with its light and either a title picture or the name.
    const bool diamond = BoosterItemHelper::IsDiamondBundle(*bundle);
    if (_imgPack) {
        _imgPack->gameObject().SetActive(diamond);
        if (diamond)
            _imgPack->SetSprite(engine::AssetSprites::Get(
                app::SpriteResourceProvider::GetStoreBoosterBundleSprite(bundle->ProductId)));
    }
    if (!diamond && _imgBasicLabelLight)
        _imgBasicLabelLight->SetSprite(engine::AssetSprites::Get(app::SpriteResourceProvider::GetLightSprite(
            BoosterItemHelper::GetBoosterBundleLightColor(bundle->ProductId))));
    // The title picture where the bundle has one; its name in letters where it has none.
    const std::string title = diamond ? std::string() : TitleAssetName(bundle->ProductId);
    if (_imgBasicLabelTitle) {
        _imgBasicLabelTitle->gameObject().SetActive(!title.empty());
        if (!title.empty())
            _imgBasicLabelTitle->SetSprite(
                engine::AssetSprites::Get(app::SpriteResourceProvider::GetLobbySprite(title)));
    }
    if (_txtName) {
        _txtName->gameObject().SetActive(!diamond && title.empty());
        if (!diamond && title.empty())
            _txtName->SetText(BoosterItemHelper::GetBundleName(bundle->Name));
    }
    if (_txtPrice && bundle->ProductPurchaseType == ProductPurchaseType::VC)
        _txtPrice->SetText(BoosterItemHelper::BundlePriceText(bundle->PriceData.Value));
    // The label's light, title and name are children of this container, so switching it off hides
    // all three for a Diamond bundle.
    if (_goBasicLabelContainer)
        _goBasicLabelContainer->SetActive(!diamond);
}

void PurchaseBoosterBundlePopup::OnHide() {
    for (auto& cell : _boosterCells)
        cell->Hide();
    for (auto& cell : _smallCells)
        cell->Hide();
    // Cells() is therefore empty while the popup is hidden.
    _cells.clear();
}

void PurchaseBoosterBundlePopup::OnAddEvents() {
    // An id of 0 means not listening; the check keeps a repeated call from adding a second
    // listener, which would buy twice on one tap.
    if (_btnPurchase && !_purchaseListener)
        _purchaseListener = _btnPurchase->onClick().AddListener([this] { OnBtnPurchaseClicked(); });
    if (_btnClose && !_closeListener)
        _closeListener = _btnClose->onClick().AddListener([this] { OnBtnCloseClicked(); });
}

void PurchaseBoosterBundlePopup::OnRemoveEvents() {
    if (_btnPurchase && _purchaseListener)
        _btnPurchase->onClick().RemoveListener(_purchaseListener);
    if (_btnClose && _closeListener)
        _btnClose->onClick().RemoveListener(_closeListener);
    // Reset even if a button is gone, so the next OnAddEvents can listen again.
    _purchaseListener = 0;
    _closeListener = 0;
}

void PurchaseBoosterBundlePopup::OnBtnPurchaseClicked() {
    LobbyServices::PlayButtonFeedback();
    const auto bundle = Data() ? Data()->StoreBundleItemConfigData : nullptr;
    AppManagerContainer* managers = LobbyServices::Managers();
    StoreManager* store = managers ? managers->Store() : nullptr;
    CurrencyManager* currency = managers ? managers->Currency() : nullptr;
    if (!bundle || !store)
        return;
    // Only a VC bundle is checked against the balance, and a missing currency manager counts as
    // too little. The return comes before the buying sound, so a refused purchase does not play
    // it.
    if (bundle->ProductPurchaseType == ProductPurchaseType::VC &&
        !(currency && currency->AllowBuyWithCurrency(bundle->PriceData))) {
        store->ShowNotEnoughResourcesPopup(bundle->PriceData.Type, bundle->PriceData.Value);
        return;
    }
    LobbyServices::PlaySound(kBuyBundleSfx);
    store->PurchaseProduct(bundle);
}

void PurchaseBoosterBundlePopup::OnBtnCloseClicked() {
    LobbyServices::PlayButtonFeedback();
    Hide();
}

// Searches the map in order and takes the first match; the empty result for an unknown product
// makes OnShow write the bundle's name instead.
std::string PurchaseBoosterBundlePopup::TitleAssetName(const std::string& productId) {
    for (const auto& [id, asset] : Config::BoosterDailyDealBundleTitleAssetMap)
        if (id == productId)
            return asset;
    return {};
}

bool PurchaseBoosterBundlePopup::IsTitleShown() const {
    return _imgBasicLabelTitle && _imgBasicLabelTitle->gameObject().activeSelf();
}

std::string PurchaseBoosterBundlePopup::NameText() const {
    // Empty while a title or pack picture stands in for the name, even if the text object still
    // holds an earlier bundle's name.
    return _txtName && _txtName->gameObject().activeSelf() ? _txtName->Text() : "";
}

std::string PurchaseBoosterBundlePopup::PriceText() const {
    return _txtPrice ? _txtPrice->Text() : "";
}

// After a show with a bundle this is the opposite of IsLabelShown.
bool PurchaseBoosterBundlePopup::IsPackShown() const {
    return _imgPack && _imgPack->gameObject().activeSelf();
}

bool PurchaseBoosterBundlePopup::IsLabelShown() const {
    return _goBasicLabelContainer && _goBasicLabelContainer->activeSelf();
}
