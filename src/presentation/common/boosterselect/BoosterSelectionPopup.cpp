/*
 * Builds and runs the full-screen popup where the player picks a booster, sees the bundles on sale
 * and can start a derby. Build makes the fixed widget tree once, without reading popup data; Init
 * fills it on each show from the booster manager and the popup's data, and DeInit empties it again
 * on hide. Both work on the same two controller lists, so a show has to be followed by a hide
 * before the next show. While the popup is open, manager events run the card states through
 * StateOf again and switch the daily deal tile, and a card's derby request closes the popup before
 * the derby starts.
 */
#include "presentation/common/boosterselect/BoosterSelectionPopup.h"

#include <algorithm>

#include "data/config/StarRank.h"
#include "data/config/booster/BoosterConfigData.h"
#include "data/config/store/StoreGroupConfigData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "data/save/booster/BoosterItemData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ZMono.h"
#include "framework/ui/PopupType.h"
#include "framework/ui/ZButton.h"
#include "framework/ui/ZScrollRect.h"
#include "managers/booster/BoosterManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/derby/DerbyManager.h"
#include "managers/horse/HorseManager.h"
#include "managers/trophy/TrophyManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/carousel/CarouselComponent.h"
#include "presentation/common/playlevel/PopupDim.h"
#include "presentation/common/popups/StorePopupLook.h"
#include "presentation/common/widgets/BoosterDailyDealOfferUI.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/LobbyTemplates.h"
#include "presentation/lobby/booster/BoosterBundleItemView.h"
#include "presentation/lobby/booster/BoosterMenuTemplates.h"
#include "services/assets/KitSprites.h"
#include "services/screen/UIHelper.h"

namespace {

using engine::RectTransform;
using engine::Vec2;
using presentation::KitButtonRole;
using presentation::KitFactory;

// Positions inside the stretched nodes count from the centre of the canvas: x runs from -540 to
// 540 and y from -960 to 960.
constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;
constexpr float kHudHeight = 190;
// 960 - 190 - 70 = 700, so the ribbon's centre sits 70 below the lower edge of the heads-up
// display at 770.
constexpr float kRibbonY = kCanvasHeight / 2 - kHudHeight - 70;
constexpr float kPanelWidth = 1000;
// At 720 the panel's edge lies 20 above the ribbon's centre, so the ribbon straddles it.
constexpr float kPanelTop = kRibbonY + 20;
// The panel stops 10 above the carousel's upper edge; a change to CarouselHeight moves it along.
constexpr float kPanelBottom = -kCanvasHeight / 2 + BoosterMenuTemplates::CarouselHeight + 10;
constexpr float kTileWidth = BoosterItemView::Width;
constexpr float kTileHeight = BoosterItemView::Height;
constexpr float kTileGap = 30;
constexpr int kTilesPerRow = 3;
// The rows are fixed, not counted from the stock: 3 rows of 3 give room for nine common boosters,
// and 1 row for three Diamond ones. A larger stock needs these numbers raised, as section heights
// and scroll length come from them.
constexpr float kCommonRows = 3;
constexpr float kDiamondRows = 1;
constexpr float kSectionGap = 40;
// The kit's header plate is 140 tall with its face 8 to 124 down; the section holds the whole plate, so a
// list scrolled to a section's top does not cut the plate's upper edge.
constexpr float kHeaderPlateHeight = 140;
// Less than the plate's 140 on purpose. The cards start at 120 + 16 = 136, which is 12 below the
// plate's face; just the last 4 of the plate's empty edge reach into the card area.
constexpr float kSectionHeaderHeight = 120;
constexpr Vec2 kArrowSize{120, 120};
constexpr float kScrollSnapDuration = 1.0f;

// Gaps lie between rows only, so 3 rows add 2 gaps: 120 + 16 + 3 tiles + 60. The max keeps zero
// rows from subtracting a gap.
float SectionHeight(float rows) {
    return kSectionHeaderHeight + 16 + rows * kTileHeight + std::max(0.0f, rows - 1) * kTileGap;
}

// A section: its gold header plate and the rectangle its cards go into, row by row.
RectTransform* Section(engine::Transform* parent, const char* name, const std::string& caption, float top,
                       float rows, RectTransform** section) {
    const float height = SectionHeight(rows);
    RectTransform* root = RectTransform::Create(name, parent);
    root->SetAnchors({0.5f, 1}, {0.5f, 1});
    root->SetPivot({0.5f, 1});
    root->SetSizeDelta({kPanelWidth - 60, height});
    root->SetAnchoredPosition({0, top});
    // The plate is placed from the section's centre, so height / 2 - 70 puts its upper edge
    // exactly on the section's upper edge, whatever the number of rows.
    StorePopupLook::Kit().HeaderTitle(root, "Header", {0, height / 2 - kHeaderPlateHeight / 2}, 520, caption);
    RectTransform* grid = RectTransform::Create("Items", root);
    grid->SetAnchors({0.5f, 1}, {0.5f, 1});
    grid->SetPivot({0.5f, 1});
    // Three tiles and two gaps wide, and as high as what SectionHeight leaves once the header and
    // its 16 of space are taken off. The two have to use the same numbers, or the last row runs
    // out of its section.
    grid->SetSizeDelta(
        {kTilesPerRow * kTileWidth + (kTilesPerRow - 1) * kTileGap, height - kSectionHeaderHeight - 16});
    grid->SetAnchoredPosition({0, -kSectionHeaderHeight - 16});
    *section = root;
    // Cards are parented to this grid, while the section handed out through the pointer is the
    // scroll target, so a snap brings the header into view with the cards.
    return grid;
}

AppManagerContainer* Managers() {
    return AppManagerContainer::Instance();
}

// A booster without config or rank data counts as not Diamond and lands in the common section.
// Init and InitScroll both ask here, so the list scrolls to the section that really holds the
// card.
bool IsDiamond(const BoosterItemData& booster) {
    return booster.ConfigData && booster.ConfigData->RankConfigData &&
           booster.ConfigData->RankConfigData->Rank == StarRank::Diamond;
}

}  // namespace

// The tree is complete when this returns, but it holds no cards yet; those come with OnShow, once
// the popup has its data.
BoosterSelectionPopup* BoosterSelectionPopup::Create(engine::Transform* parent) {
    RectTransform* root = StorePopupLook::Root(parent, PopupName);
    auto* popup = root->gameObject().AddComponent<BoosterSelectionPopup>();
    popup->SetName(PopupName);
    popup->Build();
    return popup;
}

// [SECTION] The popup's template -----------------------------------------------------------------------

void BoosterSelectionPopup::Build() {
    const presentation::KitFactory& kit = StorePopupLook::Kit();
    auto* root = dynamic_cast<RectTransform*>(&transform());
    // It fills the screen: the night sky behind everything, taking every tap off the popup below.
    auto* backdrop = KitFactory::Stretch("Backdrop", root)->gameObject().AddComponent<engine::Image>();
    backdrop->SetSprite(kit.Sprite(app::KitSprites::Backdrop));
    backdrop->raycastTarget = true;
    // Everything else comes in with a short pop; the list goes to the chosen booster once it has.
    RectTransform* content = KitFactory::Stretch("Content", root);
    // The backdrop stays outside this node, so the pop scales the widgets but not the sky. Init
    // plays the pop on this same object.
    _content = &content->gameObject();
    SetAnimEventHandler(AddShowPop(content->gameObject(), 0.96f));

    RectTransform* frame = KitFactory::Stretch("Frame", content);
    // Centre and height come from the two edges: the middle is their mean, the height their
    // difference. Init works both out again with the safe area taken off, so a change here has to
    // be made there too.
    RectTransform* panel = KitFactory::Node("Panel", frame, {0, (kPanelTop + kPanelBottom) / 2},
                                            {kPanelWidth, kPanelTop - kPanelBottom});
    kit.Panel(panel, presentation::KitPanel::Popup);
    _rtPanel = panel;
    kit.RibbonTitle(frame, "Ribbon", {0, kRibbonY}, 760, "CHOOSE BOOSTER");
    // The ribbon is taken as the frame's last child, so this has to stay directly after
    // RibbonTitle; another node added to the frame in between would be moved in its place.
    _rtRibbon = dynamic_cast<RectTransform*>(frame->GetChild(frame->childCount() - 1));

    // The two sections in the scrolled list, inside the panel.
    RectTransform* scroll = KitFactory::Stretch("Scroll", content);
    _rtScroll = scroll;
    // 150 shorter than the panel and centred 50 lower: the list starts 125 below the panel's top,
    // clear of the ribbon, and ends 25 above its bottom. Init repeats both numbers.
    RectTransform* list = KitFactory::Node("List", scroll, {0, (kPanelTop + kPanelBottom) / 2 - 50},
                                           {kPanelWidth - 40, kPanelTop - kPanelBottom - 150});
    list->gameObject().AddComponent<engine::RectMask2D>();
    _rtList = list;
    RectTransform* sections = RectTransform::Create("Content", list);
    // Stretched across the list and hung from its top edge, so the content starts at the first
    // section and grows downwards.
    sections->SetAnchors({0, 1}, {1, 1});
    sections->SetPivot({0.5f, 1});
    // The height is the sum of what is placed below: 20 of margin, the common section, the gap,
    // the Diamond section and 20 of margin. A new section has to be added here as well, or the
    // list cannot scroll to its end.
    sections->SetSizeDelta(
        {0, 20 + SectionHeight(kCommonRows) + kSectionGap + SectionHeight(kDiamondRows) + 20});
    sections->SetAnchoredPosition({0, 0});
    RectTransform* commonSection = nullptr;
    RectTransform* diamondSection = nullptr;
    // The common section begins 20 below the content's top. The Diamond one begins below it by the
    // full height of the common section plus the gap of 40.
    _transformCommonBoosterItemContainer =
        Section(sections, "CommonBoosterItems", "BOOSTERS", -20, kCommonRows, &commonSection);
    _transformDiamondBoosterItemContainer =
        Section(sections, "DiamondBoosterItems", "DIAMOND", -20 - SectionHeight(kCommonRows) - kSectionGap,
                kDiamondRows, &diamondSection);
    _rtCommonBoosterSection = commonSection;
    _rtDiamondBoosterSection = diamondSection;
    auto* listScroll = list->gameObject().AddComponent<framework::ZScrollRect>();
    listScroll->content = sections;
    listScroll->horizontal = false;
    _scrollRect = listScroll;

    // The heads-up display along the top.
    RectTransform* hud = RectTransform::Create("BoosterSelectionPopupHUDView", content);
    hud->SetAnchors({0.5f, 1}, {0.5f, 1});
    hud->SetPivot({0.5f, 1});
    hud->SetSizeDelta({kCanvasWidth, kHudHeight});
    hud->SetAnchoredPosition({0, 0});
    // The widgets are gathered first and handed over in one go, after which the HUD view can be
    // given to its controller in Init.
    BoosterSelectionPopupHUDView::Widgets widgets;
    presentation::KitButton* back =
        kit.Button(hud, "Btn_Back", {-460, 0}, {120, 120}, KitButtonRole::Leave, "<");
    widgets.Back = back;
    widgets.Profile = LobbyTemplates::BuildProfileItem(hud, {-300, 0});
    widgets.Currency.push_back(LobbyTemplates::BuildCurrencyItem(hud, {70, 0}));
    widgets.Trophy.push_back(LobbyTemplates::BuildTrophyItem(hud, {385, 0}));
    _hudView = hud->gameObject().AddComponent<BoosterSelectionPopupHUDView>();
    _hudView->SetWidgets(widgets);
    _dailyDealOfferUI = BoosterDailyDealOfferUI::Create(hud, {-245, 0});

    // The bundle carousel along the bottom, one card a page, with its arrows.
    RectTransform* carouselRt = RectTransform::Create("CarouselComponent", content);
    carouselRt->SetAnchors({0.5f, 0}, {0.5f, 0});
    carouselRt->SetPivot({0.5f, 0});
    carouselRt->SetSizeDelta({kCanvasWidth, BoosterMenuTemplates::CarouselHeight});
    carouselRt->SetAnchoredPosition({0, 0});
    RectTransform* viewport = KitFactory::Stretch("Viewport", carouselRt);
    viewport->gameObject().AddComponent<engine::RectMask2D>();
    RectTransform* cards = RectTransform::Create("Content", viewport);
    cards->SetAnchors({0, 0.5f}, {0, 0.5f});
    cards->SetPivot({0, 0.5f});
    cards->SetSizeDelta({kCanvasWidth, BoosterMenuTemplates::CarouselHeight});
    cards->SetAnchoredPosition({0, 0});
    auto* row = cards->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    row->childAlignment = engine::TextAnchor::MiddleLeft;
    auto* carouselScroll = viewport->gameObject().AddComponent<framework::ZScrollRect>();
    carouselScroll->content = cards;
    carouselScroll->vertical = false;
    // The player cannot drag the pages; the arrows turn them through the carousel component.
    carouselScroll->SetIsDraggable(false);
    _carouselComponent = carouselRt->gameObject().AddComponent<CarouselComponent>();
    _carouselComponent->SetScrollRect(carouselScroll);
    // The arrow's centre is at -540 + 60 + 4 = -476, which leaves 4 between the button and the
    // canvas edge. The right arrow mirrors it.
    _btnLeft = kit.Button(carouselRt, "Btn_Left", {-kCanvasWidth / 2 + kArrowSize.x / 2 + 4, 0}, kArrowSize,
                          KitButtonRole::Neutral, "<");
    _btnRight = kit.Button(carouselRt, "Btn_Right", {kCanvasWidth / 2 - kArrowSize.x / 2 - 4, 0}, kArrowSize,
                           KitButtonRole::Neutral, ">");
    // The carousel starts switched off, and Init shows it only when the bundle list has entries,
    // so a popup without bundles has no empty strip.
    carouselRt->gameObject().SetActive(false);
}

// [SECTION] Showing and hiding -------------------------------------------------------------------------

BoosterItemState BoosterSelectionPopup::StateOf(const BoosterItemData& booster,
                                                const BoosterItemData* offered) const {
    // Each manager may be absent. The state is then worked out with no active booster and no
    // trophy road instead of failing.
    AppManagerContainer* managers = Managers();
    BoosterManager* boosters = managers ? managers->Booster() : nullptr;
    TrophyManager* trophies = managers ? managers->Trophy() : nullptr;
    const auto& data = Data();
    // The config's list is copied into the list type the helper takes; without popup data or
    // bundle config the helper gets an empty list.
    const BoosterItemHelper::BundleList bundles =
        data && data->StoreBundleConfigData
            ? BoosterItemHelper::BundleList(
                  data->StoreBundleConfigData->StoreBundleItemConfigDataList.begin(),
                  data->StoreBundleConfigData->StoreBundleItemConfigDataList.end())
            : BoosterItemHelper::BundleList{};
    // An unlock count of zero means the trophy road does not unlock this booster.
    const bool onTrophyRoad = trophies && trophies->GetBoosterUnlockTrophyCount(booster.BoosterType) > 0;
    // The local holds on to the active booster while the helper works with its raw pointer.
    const auto active = boosters ? boosters->ActiveBoosterItemData() : nullptr;
    return BoosterItemHelper::GetBoosterItemState(booster, bundles, onTrophyRoad, active.get(), offered);
}

void BoosterSelectionPopup::OnShow() {
    Init();
}

// Expects empty card lists, as DeInit leaves them: the booster cards are appended without a check
// for ones already there. Without data or a booster manager it makes nothing, and the popup stays
// as Build left it.
void BoosterSelectionPopup::Init() {
    AppManagerContainer* managers = Managers();
    BoosterManager* boosters = managers ? managers->Booster() : nullptr;
    const auto& data = Data();
    if (!boosters || !data)
        return;

    // 1. A card per booster of the stock, Diamond ones in their own section.
    const BoosterItemData* offered =
        boosters->AllowShowBoosterItemOffer() ? boosters->ActiveBoosterItemOfferData.get() : nullptr;
    // The offered booster is passed as null while the offer may not be shown, so no card is given
    // an offer state then.
    for (const auto& item : boosters->BoosterItemDataList()) {
        if (!item)
            continue;
        engine::Transform* parent = IsDiamond(*item) ? _transformDiamondBoosterItemContainer.get()
                                                     : _transformCommonBoosterItemContainer.get();
        if (!parent)
            continue;
        // The child count is read before the card is added, so it is the card's own index in its
        // section: the first card gets 0, the next 1. Each section counts for itself.
        BoosterItemView* card = BoosterItemView::Create(
            parent, BoosterMenuTemplates::BoosterItemPosition(parent->childCount()),
            BoosterItemView::MakeModelData(item, StateOf(*item, offered), true, true));
        _boosterItemControllerList.emplace_back(card);
    }

    // 2. The heads-up display.
    _hudController.Init(_hudView.get());

    // 3. A card per bundle product, each product once.
    CarouselComponent* carousel = _carouselComponent.get();
    engine::RectTransform* content = carousel ? carousel->ScrollRectContent() : nullptr;
    // Because one branch is a temporary, the whole expression yields a copy, which the reference
    // keeps alive to the end of Init. Step 7 relies on that when it asks whether the list is
    // empty.
    const auto& bundles = data->StoreBundleConfigData
                              ? data->StoreBundleConfigData->StoreBundleItemConfigDataList
                              : StoreBundleItemConfigDataList{};
    if (content)
        for (const auto& bundle : bundles) {
            if (!bundle)
                continue;
            // Compares with the cards made so far, so the first entry of a product wins: products
            // A, B, A give two pages, A and B.
            if (std::any_of(_storeMenuBundleBoosterItemControllerList.begin(),
                            _storeMenuBundleBoosterItemControllerList.end(), [&](const auto& card) {
                                return card->Model() && card->Model()->ConfigData() &&
                                       card->Model()->ConfigData()->ProductId == bundle->ProductId;
                            }))
                continue;
            // A page as wide as the screen; its card stands on the page's art and casts its shadow.
            auto* page = StoreMenuBundleBoosterItemView::Build(
                content, {BundlePageWidth, BoosterMenuTemplates::CarouselHeight},
                BoosterMenuTemplates::BundleCardSize);
            _storeMenuBundleBoosterItemControllerList.push_back(
                ViewFactory::Controller<StoreMenuBundleBoosterItemController>(
                    std::make_shared<StoreMenuBundleBoosterItemModelData>(bundle, true), page));
        }
    // Sized by the cards actually made, not by the config list, so null and repeated entries do
    // not add width.
    if (content)
        BoosterMenuTemplates::FitCarouselContent(*content, _storeMenuBundleBoosterItemControllerList.size(),
                                                 BundlePageWidth);

    // 4. Everything shows.
    for (const auto& card : _boosterItemControllerList)
        if (card)
            card->gameObject().SetActive(true);
    _hudController.Show();
    for (const auto& card : _storeMenuBundleBoosterItemControllerList)
        if (card->View() && !card->View()->Visible())
            card->Show();

    // 5. Clear of the notch and the home bar: the heads-up display and the carousel move in by the
    // cut, and the panel between them is shorter by as much (its list scrolls), so the ribbon stays
    // under the display and nothing in the list gets smaller than a finger.
    const float top = app::UIHelper::GetTopSafeOffset();
    // The top offset is negative when there is a notch and the bottom one positive, hence the
    // minus sign below. The clamps keep an offset of the other sign from making the panel larger.
    const float bottom = app::UIHelper::GetBottomSafeOffset();
    const float cutTop = std::max(0.0f, -top);
    const float cutBottom = std::max(0.0f, bottom);
    const float panelHeight = kPanelTop - kPanelBottom - cutTop - cutBottom;
    // The centre moves by half the difference of the cuts, so each edge gives way by its own cut.
    // With cuts of 60 at the top and 40 at the bottom the panel is 100 shorter and its centre 10
    // lower: the top edge goes from 720 to 660, the bottom edge up by 40.
    const float panelCentre = (kPanelTop + kPanelBottom + cutBottom - cutTop) / 2;
    if (_rtPanel) {
        _rtPanel->SetSizeDelta({kPanelWidth, panelHeight});
        _rtPanel->SetAnchoredPosition({0, panelCentre});
    }
    if (_rtRibbon)
        _rtRibbon->SetAnchoredPosition({0, kRibbonY - cutTop});
    if (_rtList) {
        _rtList->SetSizeDelta({kPanelWidth - 40, panelHeight - 150});
        _rtList->SetAnchoredPosition({0, panelCentre - 50});
    }
    if (auto* hud = _hudView ? dynamic_cast<RectTransform*>(&_hudView->transform()) : nullptr)
        hud->SetAnchoredPosition({0, top});
    if (auto* rt = carousel ? dynamic_cast<RectTransform*>(&carousel->transform()) : nullptr)
        rt->SetAnchoredPosition({0, bottom});

    // 6. The offer's tile, in the avatar's place.
    if (boosters->AllowShowBoosterItemOffer())
        ShowDailyDeal(false);
    else
        HideDailyDeal();

    // 7. The carousel, when there is a bundle.
    if (carousel && !bundles.empty()) {
        // The data goes in before Show, and before RefreshButtons below, which reads from it
        // whether the pages wrap round.
        carousel->SetData(std::make_shared<CarouselComponentData>(true, CarouselAnimationDuration));
        carousel->Show();
    }

    // 8. The gift for a player with no booster left.
    if (boosters->AllowGiveGiftBoosterItem())
        framework::ZMono::Call(
            [] {
                // The manager is looked up again when the delay is over instead of being captured.
                // Whether the gift is due was decided when the call was set up and is not asked
                // again.
                AppManagerContainer* container = AppManagerContainer::Instance();
                if (BoosterManager* manager = container ? container->Booster() : nullptr)
                    manager->ShowBoosterGiftPopup(framework::PopupType::Modal);
            },
            GiftDelay, Lifetime());

    // 9. The arrows.
    RefreshButtons();
    PlayShowPop(_content.get());
}

void BoosterSelectionPopup::InitScroll() {
    // The layout is brought up to date first, since the snap is aimed at the section's position.
    if (_rtScroll)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_rtScroll.get());
    if (!_scrollRect)
        return;
    for (const auto& card : _boosterItemControllerList) {
        // Only the first selected card counts. With none selected the list stays where it is.
        if (!card || card->Data().BoosterItemState != BoosterItemState::Selected ||
            !card->Data().BoosterItemData)
            continue;
        RectTransform* target = IsDiamond(*card->Data().BoosterItemData) ? _rtDiamondBoosterSection.get()
                                                                         : _rtCommonBoosterSection.get();
        // The snap goes to the card's section, not to the card itself, and takes
        // kScrollSnapDuration.
        if (target)
            _scrollRect->SnapToVerticalTarget(*target, kScrollSnapDuration, engine::Ease::InOutExpo);
        break;
    }
}

void BoosterSelectionPopup::OnHide() {
    DeInit();
}

// Undoes Init in order: hide what shows, destroy the objects, then clear the lists. The lists go
// last because the loops before them still need the controllers.
void BoosterSelectionPopup::DeInit() {
    // The offer tile stops counting with the popup.
    if (_dailyDealOfferUI && _dailyDealOfferUI->Visible())
        _dailyDealOfferUI->Hide();
    for (const auto& card : _boosterItemControllerList)
        if (card)
            card->gameObject().SetActive(false);
    _hudController.Hide();
    for (const auto& card : _storeMenuBundleBoosterItemControllerList)
        card->Hide();
    // Children are walked from the last to the first, so removing one cannot shift those still to
    // come. Both sections must end up empty, since the next Init takes a card's slot from the
    // child count.
    for (engine::Transform* container :
         {_transformCommonBoosterItemContainer.get(), _transformDiamondBoosterItemContainer.get()})
        if (container)
            for (int i = container->childCount() - 1; i >= 0; --i)
                engine::GameObject::Destroy(&container->GetChild(i)->gameObject());
    _hudController.DeInit();
    // The controllers are wound up while their pages still exist; the pages are destroyed right
    // after.
    for (const auto& card : _storeMenuBundleBoosterItemControllerList)
        card->DeInit();
    if (engine::RectTransform* content =
            _carouselComponent ? _carouselComponent->ScrollRectContent() : nullptr)
        for (int i = content->childCount() - 1; i >= 0; --i)
            engine::GameObject::Destroy(&content->GetChild(i)->gameObject());
    _storeMenuBundleBoosterItemControllerList.clear();
    _boosterItemControllerList.clear();
    if (_carouselComponent && _carouselComponent->Visible())
        _carouselComponent->Hide();
}

// With refreshOnly a tile already on screen gets its new data and a refresh, without being shown
// again. If it is hidden, the call goes on to a full show, so an offer that starts while the popup
// is open still appears.
void BoosterSelectionPopup::ShowDailyDeal(bool refreshOnly) {
    AppManagerContainer* managers = Managers();
    BoosterManager* boosters = managers ? managers->Booster() : nullptr;
    if (!_dailyDealOfferUI || !boosters)
        return;
    _dailyDealOfferUI->SetData(std::make_shared<BoosterDailyDealOfferUIData>(
        boosters->BoosterStoreOfferGroupData(), boosters->ActiveBoosterStoreOfferConfigData));
    if (refreshOnly && _dailyDealOfferUI->Visible()) {
        _dailyDealOfferUI->RefreshDailyDealGroup();
        return;
    }
    _dailyDealOfferUI->Show();
    _hudController.BoosterDailyDealUIVisibilityUpdated(true);
}

void BoosterSelectionPopup::HideDailyDeal() {
    // A tile that was never shown has nothing to hide but is still an active object from Build, so
    // it is switched off directly. In both cases the display is told, so that it can adapt to the
    // missing tile.
    if (_dailyDealOfferUI && _dailyDealOfferUI->Visible())
        _dailyDealOfferUI->Hide();
    else if (_dailyDealOfferUI)
        _dailyDealOfferUI->gameObject().SetActive(false);
    _hudController.BoosterDailyDealUIVisibilityUpdated(false);
}

// Arrows need at least two bundles. Pages that wrap round keep both arrows; otherwise the ends
// lose one: with 3 pages, page 0 has no left arrow and page 2 no right one, as 2 < 2 fails.
void BoosterSelectionPopup::RefreshButtons() {
    const auto& data = Data();
    const std::size_t count = data && data->StoreBundleConfigData
                                  ? data->StoreBundleConfigData->StoreBundleItemConfigDataList.size()
                                  : 0;
    CarouselComponent* carousel = _carouselComponent.get();
    const bool infinite = carousel && carousel->Data() && carousel->Data()->IsInfinite;
    const int page = carousel ? carousel->CurrentIndex() : 0;
    const int items = carousel ? carousel->TotalActiveItemCount() : 0;
    if (_btnLeft)
        _btnLeft->gameObject().SetActive(count >= 2 && (infinite || page > 0));
    if (_btnRight)
        _btnRight->gameObject().SetActive(count >= 2 && (infinite || page < items - 1));
}

// Asks for the state in the hierarchy, so an arrow that is itself switched on still counts as
// hidden while the carousel around it is off.
bool BoosterSelectionPopup::IsLeftShown() const {
    return _btnLeft && _btnLeft->gameObject().activeInHierarchy();
}

bool BoosterSelectionPopup::IsRightShown() const {
    return _btnRight && _btnRight->gameObject().activeInHierarchy();
}

// [SECTION] Events -------------------------------------------------------------------------------------

void BoosterSelectionPopup::OnAddEvents() {
    // Dropping earlier listeners first makes a second call harmless; otherwise one tap would turn
    // two pages.
    OnRemoveEvents();
    if (_btnLeft)
        _leftListener = _btnLeft->onClick().AddListener([this] { OnBtnLeftClicked(); });
    if (_btnRight)
        _rightListener = _btnRight->onClick().AddListener([this] { OnBtnRightClicked(); });
    if (_hudView)
        _back = _hudView->BtnBackClickedEvent.Subscribe(
            [this](BoosterSelectionPopupHUDView*, const framework::ZEventArgs&) { OnHUDBtnBackClicked(); });
    // Only cards in the list at this moment are wired, so Init has to have run before.
    for (const auto& card : _boosterItemControllerList) {
        if (!card)
            continue;
        card->AddEvents();
        _cardRequests.push_back(card->BoosterItemInitiateDerbyRequestedEvent.Subscribe(
            [this](BoosterItemView*, const BoosterItemView::InitiateDerbyRequestedEventArgs& args) {
                OnBoosterItemInitiateDerbyRequested(args.BoosterItemData);
            }));
    }
    AppManagerContainer* managers = Managers();
    if (BoosterManager* boosters = managers ? managers->Booster() : nullptr) {
        _offerUpdated = boosters->BoosterItemStoreOfferUpdatedEvent.Subscribe(
            [this](BoosterManager*, const BoosterItemStoreOfferUpdatedEventArgs&) {
                OnStoreBoosterDailyDealGroupUpdated();
            });
        _boosterUnlocked = boosters->BoosterItemUnlockedEvent.Subscribe(
            [this](BoosterManager*, const BoosterItemUnlockedEventArgs&) { OnBoosterItemUnlocked(); });
    }
}

void BoosterSelectionPopup::OnRemoveEvents() {
    if (_btnLeft && _leftListener)
        _btnLeft->onClick().RemoveListener(_leftListener);
    if (_btnRight && _rightListener)
        _btnRight->onClick().RemoveListener(_rightListener);
    // Zero stands for no listener, so calling this again, or before anything was added, removes
    // nothing.
    _leftListener = _rightListener = 0;
    _back = {};
    for (const auto& card : _boosterItemControllerList)
        if (card)
            card->RemoveEvents();
    _cardRequests.clear();
    _offerUpdated = {};
    _boosterUnlocked = {};
}

void BoosterSelectionPopup::OnBtnLeftClicked() {
    StorePopupLook::PlayButtonFeedback();
    if (_carouselComponent)
        _carouselComponent->MovePrevious();
    // The arrows depend on the current page, so they are worked out after the move.
    RefreshButtons();
}

void BoosterSelectionPopup::OnBtnRightClicked() {
    StorePopupLook::PlayButtonFeedback();
    if (_carouselComponent)
        _carouselComponent->MoveNext();
    RefreshButtons();
}

void BoosterSelectionPopup::OnHUDBtnBackClicked() {
    StorePopupLook::HidePopup(*this);
}

void BoosterSelectionPopup::OnBoosterItemInitiateDerbyRequested(
    const std::shared_ptr<BoosterItemData>& booster) {
    AppManagerContainer* managers = Managers();
    // A copy of the pointer, unlike the references used elsewhere: the derby config is still
    // needed after the popup has been told to hide.
    const auto data = Data();
    HorseManager* horses = managers ? managers->Horse() : nullptr;
    // The booster is tested for null before its count is read. If the derby may not be entered or
    // none of the booster is left, the popup stays open.
    if (!data || !horses || !booster || !horses->AllowEnterGame(data->DerbyConfigData) || booster->Count <= 0)
        return;
    // The popup closes before the derby starts. From here on the code uses locals only and no
    // member of the popup.
    if (BoosterManager* boosters = managers->Booster())
        boosters->HideBoosterSelectionPopup();
    DerbyManager* derby = managers->Derby();
    if (!derby)
        return;
    // From the lobby a derby begins with the config the popup was opened with; in the game scene
    // the next derby is started, which takes no config here. In another scene the popup just
    // closes.
    const std::string scene = LobbyServices::CurrentSceneName();
    if (scene == "02 - Lobby")
        derby->InitiateDerby(data->DerbyConfigData);
    else if (scene == "03 - Game")
        derby->StartNextDerby();
}

void BoosterSelectionPopup::OnStoreBoosterDailyDealGroupUpdated() {
    AppManagerContainer* managers = Managers();
    BoosterManager* boosters = managers ? managers->Booster() : nullptr;
    if (!boosters)
        return;
    // An offer change can alter the state of cards other than the offered one, so all are worked
    // out again. The state has to be set before Refresh draws it.
    for (const auto& card : _boosterItemControllerList)
        if (card && card->Data().BoosterItemData) {
            card->SetState(
                StateOf(*card->Data().BoosterItemData, boosters->ActiveBoosterItemOfferData.get()));
            card->Refresh();
        }
    if (!boosters->AllowShowBoosterItemOffer())
        HideDailyDeal();
    else
        ShowDailyDeal(true);
}

void BoosterSelectionPopup::OnBoosterItemUnlocked() {
    AppManagerContainer* managers = Managers();
    BoosterManager* boosters = managers ? managers->Booster() : nullptr;
    // An unlock can only take the tile away here; showing it is left to Init and to the offer
    // update.
    if (boosters && !boosters->AllowShowBoosterItemOffer())
        HideDailyDeal();
}
