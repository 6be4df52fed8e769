/*
 * Builds the trophy road popup once and refills it at every show. Create makes the root, and Build
 * hangs the backdrop, the scrolling list and the header on it. Showing runs Init, which makes the
 * counter controllers, fits the header and list to the safe area, turns the saved road into row
 * models and scrolls to the opening row. The list fills its rows through RefreshProgressItem,
 * which reads _itemModelList by index. Hiding runs DeInit, which drops the models and controllers
 * so the next show starts from fresh data.
 */
#include "presentation/common/popups/TrophyProgressPopup.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/RectMask2DCulling.h"
#include "framework/ui/RecyclingListView.h"
#include "framework/ui/ZScrollRect.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/currency/CurrencyManager.h"
#include "managers/popup/PopupName.h"
#include "managers/trophy/TrophyManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/popups/StorePopupLook.h"
#include "presentation/common/widgets/TrophyRewardFace.h"
#include "presentation/lobby/LobbyMvc.h"
#include "presentation/lobby/LobbyTemplates.h"
#include "presentation/lobby/hud/CurrencyHUDItemController.h"
#include "presentation/lobby/hud/TrophyHUDItemController.h"
#include "services/assets/KitSprites.h"
#include "services/assets/MainKey.h"
#include "services/screen/UIHelper.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;
using presentation::KitFactory;
using Row = TrophyProgressPopupRecyclingItemView;

constexpr float kHeaderHeight = 300;
constexpr float kRowPadding = 18;
constexpr float kListWidth = Row::Width;
constexpr float kCountersY = -80;
constexpr float kRibbonY = -210;
constexpr float kRibbonWidth = 760;
const Color kBackdropTint = Color::FromBytes(255, 255, 255);

TrophyManager* Trophies() {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    return managers ? managers->Trophy() : nullptr;
}

// One template serves every popup made here. It is created on the first call and holds a function
// that builds a row, not a built row.
const engine::ObjectTemplatePtr& RowTemplate() {
    static const engine::ObjectTemplatePtr row = std::make_shared<engine::ObjectTemplate>(
        Row::TemplateName, app::MainKey::RemoteCommon, [] { return Row::Build(); });
    return row;
}

}  // namespace

// Defined here rather than in the header because the unique_ptr members need the complete
// controller types to delete them, and the header only declares those classes.
TrophyProgressPopup::~TrophyProgressPopup() = default;

TrophyProgressPopup* TrophyProgressPopup::Create(engine::Transform* parent) {
    RectTransform* root = StorePopupLook::Root(parent, PopupName::TROPHYPROGRESS_POPUP_NAME);
    auto* popup = root->gameObject().AddComponent<TrophyProgressPopup>();
    popup->SetName(PopupName::TROPHYPROGRESS_POPUP_NAME);
    popup->Build();
    return popup;
}

void TrophyProgressPopup::Build() {
    const auto& kit = StorePopupLook::Kit();
    auto* root = dynamic_cast<RectTransform*>(&transform());
    // The road covers the whole screen: the night sky behind it, taking every tap meant for the page below.
    RectTransform* backdrop = KitFactory::Stretch("Backdrop", root, -200);
    auto* sky = backdrop->gameObject().AddComponent<engine::Image>();
    sky->SetSprite(kit.Sprite(app::KitSprites::Backdrop));
    sky->SetColor(kBackdropTint);
    sky->raycastTarget = true;

    RectTransform* list = KitFactory::Stretch("ScrollRect", root);
    RectTransform* viewport = KitFactory::Node("Viewport", list, {0, 0}, {kListWidth, 0});
    // Anchored to the area's full height and to its middle in width. The size is then set again
    // because it now counts from the anchors: a height of 0 means as tall as the parent.
    viewport->SetAnchors({0.5f, 0}, {0.5f, 1});
    viewport->SetSizeDelta({kListWidth, 0});
    // The rows draw nothing that takes a touch: a clear face over the whole list takes the finger, so
    // a drag anywhere over the rows scrolls them instead of falling through to the sky behind.
    auto* grip = viewport->gameObject().AddComponent<engine::Image>();
    grip->SetColor(Color::Clear());
    grip->raycastTarget = true;
    auto* mask = viewport->gameObject().AddComponent<framework::RectMask2DCulling>();
    mask->m_useCulling = true;
    RectTransform* content = RectTransform::Create("Content", viewport);
    // Hung from the top edge with its pivot there, so a growing height extends the content
    // downwards and leaves its top in place.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    // The scroll sits on the viewport, not on the ScrollRect node above it; InitScaler relies on
    // this when it resizes the scroll's parent.
    auto* scroll = viewport->gameObject().AddComponent<framework::ZScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->SetDragLimitOn(true);
    _scrollRect = scroll;
    auto* recycling = viewport->gameObject().AddComponent<framework::RecyclingListView>();
    recycling->ChildTemplate = RowTemplate();
    recycling->RowPadding = kRowPadding;
    _recyclingListView = recycling;

    RectTransform* header = RectTransform::Create("HeaderContainer", root);
    header->SetAnchors({0, 1}, {1, 1});
    header->SetPivot({0.5f, 1});
    header->SetSizeDelta({0, kHeaderHeight});
    _rtHeaderContainer = header;
    RectTransform* plate = KitFactory::Node("HeaderPlate", header, {0, 25}, {1120, 290});
    kit.Panel(plate, presentation::KitPanel::Panel);
    _currencyHUDItemView = LobbyTemplates::BuildCurrencyItem(header, {-250, kCountersY});
    _trophyHUDItemView = LobbyTemplates::BuildTrophyItem(header, {120, kCountersY});
    // Both counters are anchored again to the header's top centre. Moving the anchors changes what
    // a position is measured from, so the position is set afterwards. Comparing the transform's
    // address tells which of the two counters the loop is on.
    for (engine::Component* item : {static_cast<engine::Component*>(_currencyHUDItemView.get()),
                                    static_cast<engine::Component*>(_trophyHUDItemView.get())})
        if (auto* rt = dynamic_cast<RectTransform*>(&item->transform())) {
            rt->SetAnchors({0.5f, 1}, {0.5f, 1});
            rt->SetAnchoredPosition(rt == &_currencyHUDItemView->transform() ? Vec2{-250, kCountersY}
                                                                             : Vec2{120, kCountersY});
        }
    // A node without size pinned to the header's top right corner, so the button on it keeps its
    // distance from that corner at any screen width. The ribbon is placed the same way from the
    // top centre.
    RectTransform* closeAt = KitFactory::Node("CloseAnchor", header, {0, 0}, {0, 0});
    closeAt->SetAnchors({1, 1}, {1, 1});
    closeAt->SetAnchoredPosition({-100, kCountersY});
    _btnClose = kit.Button(closeAt, "Btn_Close", {0, 0}, {130, 130}, presentation::KitButtonRole::Leave, "X");
    RectTransform* ribbonAt = KitFactory::Node("RibbonAnchor", header, {0, 0}, {0, 0});
    ribbonAt->SetAnchors({0.5f, 1}, {0.5f, 1});
    ribbonAt->SetAnchoredPosition({0, kRibbonY});
    kit.RibbonTitle(ribbonAt, "Ribbon", {0, 0}, kRibbonWidth, "TROPHY ROAD");
}

std::vector<std::shared_ptr<TrophyProgressPopupItemModel>> TrophyProgressPopup::CreateProgressItemModels(
    const std::vector<TrophyLevelDataPtr>& trophyLevelDataList) {
    std::vector<std::shared_ptr<TrophyProgressPopupItemModel>> models;
    // Walks the road backwards, so its last entry becomes row 0; the highest level comes first
    // only while the road is in ascending order. Null entries are skipped, so a row's index cannot
    // be worked out from the level's place in the road.
    for (auto it = trophyLevelDataList.rbegin(); it != trophyLevelDataList.rend(); ++it) {
        if (!*it)
            continue;
        const bool first = TrophyRewardFace::IsFirstRewardWithTheSameType(**it, trophyLevelDataList);
        models.push_back(std::make_shared<TrophyProgressPopupItemModel>(
            std::make_shared<TrophyProgressPopupItemModelData>(*it, first)));
    }
    return models;
}

int TrophyProgressPopup::OpeningRow(const std::vector<std::shared_ptr<TrophyProgressPopupItemModel>>& rows,
                                    bool allowSnapToTrophyLevel, const std::string& snapToTrophyId) {
    const int count = static_cast<int>(rows.size());
    if (count == 0)
        return 0;
    if (allowSnapToTrophyLevel && !snapToTrophyId.empty()) {
        for (int i = 0; i < count; ++i)
            if (rows[i]->TrophyLevelData() && rows[i]->TrophyLevelData()->Id == snapToTrophyId)
                return i;
        // A level the road does not have: the top of the list rather than nowhere.
        return 0;
    }
    // The rows run from high to low, so searching from the end meets the lowest level first. With
    // levels 1 to 5 and the first two claimed, the rows hold 5, 4, 3, 2, 1; indices 4 and 3 are
    // passed over and index 2, level 3, is returned.
    for (int i = count - 1; i >= 0; --i)
        if (rows[i]->TrophyLevelData() && !rows[i]->TrophyLevelData()->IsClaimed)
            return i;
    return 0;
}

// Order matters: the controllers must exist before they are shown, and the header and list area
// get their final place before the rows are made and scrolled.
void TrophyProgressPopup::Init() {
    InitializeHUDItemMVCs();
    if (_currencyHUDItemController)
        _currencyHUDItemController->Show();
    if (_trophyHUDItemController)
        _trophyHUDItemController->Show();
    InitHeaderPosition();
    InitScaler();
    InitializeProgressItems();
}

// Undoes Init. The list is cleared before the models its rows are filled from, and each controller
// is hidden and shut down before it is destroyed. An opened row of -1 marks a popup that is not
// showing.
void TrophyProgressPopup::DeInit() {
    if (framework::RecyclingListView* list = _recyclingListView.get())
        list->Clear();
    _itemModelList.clear();
    _openedRow = -1;
    if (_currencyHUDItemController) {
        _currencyHUDItemController->Hide();
        _currencyHUDItemController->DeInit();
    }
    if (_trophyHUDItemController) {
        _trophyHUDItemController->Hide();
        _trophyHUDItemController->DeInit();
    }
    _currencyHUDItemController.reset();
    _trophyHUDItemController.reset();
}

// The controllers are new at every show while the views stay from Build. Without managers or saved
// values the counters start at 0 gold and 0 trophies.
void TrophyProgressPopup::InitializeHUDItemMVCs() {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    CurrencyManager* currency = managers ? managers->Currency() : nullptr;
    const auto gold = currency ? currency->Gold() : nullptr;
    const CurrencyType goldType = gold ? gold->Type : CurrencyType::Gold;
    const int goldValue = gold ? gold->Value : 0;
    _currencyHUDItemController = LobbyMvc::Initialize<CurrencyHUDItemController, CurrencyHUDItemModel>(
        std::make_shared<CurrencyHUDItemModelData>(
            std::make_shared<CurrencyHUDItemData>(goldType, goldValue, goldValue), false),
        _currencyHUDItemView.get());
    TrophyManager* trophies = Trophies();
    const auto road = trophies ? trophies->TrophyData() : nullptr;
    const int total = road ? road->TotalTrophyCount : 0;
    _trophyHUDItemController = LobbyMvc::Initialize<TrophyHUDItemController, TrophyHUDItemModel>(
        std::make_shared<TrophyHUDItemModelData>(std::make_shared<TrophyHUDItemData>(total, total), false),
        _trophyHUDItemView.get());
}

void TrophyProgressPopup::InitHeaderPosition() {
    if (RectTransform* header = _rtHeaderContainer.get())
        header->SetAnchoredPosition({0, app::UIHelper::GetTopSafeOffset()});
}

void TrophyProgressPopup::InitScaler() {
    framework::ZScrollRect* scroll = _scrollRect.get();
    auto* area = scroll ? dynamic_cast<RectTransform*>(scroll->transform().parent()) : nullptr;
    if (!area)
        return;
    // The list starts where the header ends: the header hangs at the top safe offset and is
    // kHeaderHeight tall, so with an offset of -60 the list's top edge lies at -360.
    area->SetOffsetMax({0, app::UIHelper::GetTopSafeOffset() - kHeaderHeight});
    area->SetOffsetMin({0, app::UIHelper::GetBottomSafeOffset()});
}

void TrophyProgressPopup::InitializeProgressItems() {
    framework::RecyclingListView* list = _recyclingListView.get();
    if (!list)
        return;
    list->ItemCallback = [this](framework::RecyclingListItemView* item, int index) {
        RefreshProgressItem(item, index);
    };
    list->Clear();
    _itemModelList.clear();
    TrophyManager* trophies = Trophies();
    const auto road = trophies ? trophies->TrophyData() : nullptr;
    if (road)
        _itemModelList = CreateProgressItemModels(road->TrophyLevelDataList);
    list->SetRowCount(static_cast<int>(_itemModelList.size()));
    const auto& data = Data();
    _openedRow = OpeningRow(_itemModelList, data && data->AllowSnapToTrophyLevel,
                            data ? data->SnapToTrophyId : std::string());
    list->ScrollToRow(_openedRow);
}

// The list reuses row objects, so the new model is set first and Init then redraws the row from
// it. An item of another type or an index outside the models is ignored.
void TrophyProgressPopup::RefreshProgressItem(framework::RecyclingListItemView* item, int index) {
    auto* row = dynamic_cast<Row*>(item);
    if (!row || index < 0 || index >= static_cast<int>(_itemModelList.size()))
        return;
    row->SetData(_itemModelList[static_cast<std::size_t>(index)]);
    row->Init();
}

void TrophyProgressPopup::OnAddEvents() {
    // Drops an earlier listener first, so a second call without a removal in between does not make
    // one tap run the close handler twice.
    OnRemoveEvents();
    if (_btnClose)
        _closeListener = _btnClose->onClick().AddListener([this] { OnBtnCloseClicked(); });
}

void TrophyProgressPopup::OnRemoveEvents() {
    if (_btnClose && _closeListener)
        _btnClose->onClick().RemoveListener(_closeListener);
    // Zero stands for no listener, which makes a second removal do nothing.
    _closeListener = 0;
}

void TrophyProgressPopup::OnBtnCloseClicked() {
    StorePopupLook::PlayButtonFeedback();
    StorePopupLook::HidePopup(*this);
}
