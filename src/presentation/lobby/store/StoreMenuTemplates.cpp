/*
 * Builds the store page and its cards in code, as trees of rect transforms with pictures, buttons
 * and lettering. Each public builder collects pointers to the parts in a Widgets struct while it
 * makes them, then adds the view component to the root and hands the struct over. No store data is
 * read here: cards are built with every variant they might need, mostly switched off, and the view
 * picks what to show. The page starts with empty containers, which StoreMenuController fills
 * through the two card builders.
 */
#include "presentation/lobby/store/StoreMenuTemplates.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ZScrollRect.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/bundle/StoreMenuBundleItemIndexIndicatorUI.h"
#include "presentation/common/carousel/CarouselComponent.h"
#include "presentation/common/popups/StorePopupLook.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/horse/HorsePageTemplates.h"
#include "presentation/lobby/horse/HorseRatingInfoComponent.h"
#include "presentation/lobby/store/StoreDailyDealItemView.h"
#include "presentation/lobby/store/StoreMenuView.h"
#include "presentation/lobby/store/StoreProductItemView.h"
#include "services/assets/KitSprites.h"
#include "services/assets/MainKey.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;
using presentation::KitFactory;
using T = StoreMenuTemplates;

// Measures of the page in canvas units. The HUD height at the top and the menu bar height at the
// bottom are kept free of the panel; BuildStoreMenuView derives the vertical positions from them.
constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;
constexpr float kHudHeight = 190;
constexpr float kMenuBarHeight = 250;
constexpr Vec2 kRibbonSize{760, 176};
constexpr float kPanelWidth = 1040;
constexpr Vec2 kArrowSize{120, 120};
const Color kGold = Color::FromBytes(255, 210, 63);
constexpr float kDotSize = 36;

// The same kit the store's popups use, so a change to it reaches both the page and the popups.
const KitFactory& Kit() {
    return StorePopupLook::Kit();
}

framework::BorderedTextUIComponent* Lettering(RectTransform* rt, float size, Color face = Color::White()) {
    return StorePopupLook::Lettering(rt, size, face);
}

// A section: its header plate and the container its cards go into, both hanging from the top.
RectTransform* Section(engine::Transform* parent, const char* name, const std::string& caption,
                       RectTransform** container) {
    // Anchor and pivot both lie on the top edge, so a section that is given more height grows
    // downward and its header stays in place.
    RectTransform* root = RectTransform::Create(name, parent);
    root->SetAnchors({0.5f, 1}, {0.5f, 1});
    root->SetPivot({0.5f, 1});
    root->SetSizeDelta({T::ListWidth, T::SectionHeaderHeight});
    Kit().HeaderTitle(root, "Header", {0, -70}, 560, caption)->gameObject();
    // The header is found by the name given just above and anchored anew to the section's top
    // centre. The offset is set again because it now counts from the top edge: the plate stays 70
    // below it however tall the section becomes.
    if (auto* header = root->Find("Header"))
        if (auto* rt = dynamic_cast<RectTransform*>(header)) {
            rt->SetAnchors({0.5f, 1}, {0.5f, 1});
            rt->SetAnchoredPosition({0, -70});
        }
    // The container hangs directly below the header and starts with no height, since it holds no
    // cards yet. The bundle-deal section gives its own container a fixed height later.
    RectTransform* items = RectTransform::Create("Items", root);
    items->SetAnchors({0.5f, 1}, {0.5f, 1});
    items->SetPivot({0.5f, 1});
    items->SetSizeDelta({T::ListWidth, 0});
    items->SetAnchoredPosition({0, -T::SectionHeaderHeight});
    *container = items;
    return root;
}

engine::Image* Picture(RectTransform* rt) {
    return StorePopupLook::Picture(rt);
}

// One reward variant of a card: a layer stretched over the whole card with a picture above the
// middle and, if wanted, an amount below it. Without the amount the Amount pointer stays null, so
// code that writes to it must check.
StoreDailyDealItemView::Cell MakeCell(RectTransform* card, const char* name, Vec2 pictureSize, bool amount) {
    StoreDailyDealItemView::Cell cell;
    RectTransform* root = KitFactory::Stretch(name, card);
    cell.Root = &root->gameObject();
    cell.Picture = Picture(KitFactory::Node("Img", root, {0, 84}, pictureSize));
    if (amount)
        cell.Amount = Lettering(KitFactory::Node("TxtAmount", root, {0, -36}, {280, 64}), 44);
    // Cells of one card lie on top of each other, so they start hidden and the view turns on the
    // one that fits its reward.
    root->gameObject().SetActive(false);
    return cell;
}

// One sprite serves both directions. It points right, and the left arrow mirrors it with a
// horizontal scale of -1 on the picture alone, so the button itself is not flipped.
presentation::KitButton* Arrow(engine::Transform* parent, const char* name, float x, bool pointsRight) {
    presentation::KitButton* button =
        Kit().Button(parent, name, {x, 0}, kArrowSize, presentation::KitButtonRole::Neutral, "");
    RectTransform* face = KitFactory::Node("Arrow", &button->transform(), {0, 6}, {70, 70});
    auto* image = face->gameObject().AddComponent<engine::Image>();
    image->SetSprite(LobbyServices::Sprite("Image_Booster_Carousel_Arrow", app::MainKey::Lobby));
    image->preserveAspect = true;
    // The picture lies over the button and must let touches through to it.
    image->raycastTarget = false;
    if (!pointsRight)
        face->SetLocalScale({-1, 1, 1});
    return button;
}

// A page dot: lit gold for the page in view, dim for the others.
StoreMenuBundleItemIndexIndicatorUI* PageDot(RectTransform* parent, Vec2 pos) {
    // Two pictures of the same size lie on each other, one lit and one dim, and the indicator
    // component switches between them.
    RectTransform* root =
        KitFactory::Node("StoreMenuBundleItemIndexIndicatorUI", parent, pos, {kDotSize, kDotSize});
    auto image = [root](const char* name, const char* sprite) {
        RectTransform* rt = KitFactory::Stretch(name, root);
        auto* picture = rt->gameObject().AddComponent<engine::Image>();
        picture->SetSprite(LobbyServices::Sprite(sprite, app::MainKey::Lobby));
        picture->preserveAspect = true;
        picture->raycastTarget = false;
        return &rt->gameObject();
    };
    engine::GameObject* on = image("ImgActivated", "Image_Store_Carousel_Dot_On");
    engine::GameObject* off = image("ImgDeactivated", "Image_Store_Carousel_Dot_Off");
    auto* dot = root->gameObject().AddComponent<StoreMenuBundleItemIndexIndicatorUI>();
    // The parts are handed over before the first Deactivate, which needs them to put the dot in
    // its unlit state. Until then both pictures are active at once.
    dot->SetParts(on, off);
    dot->Deactivate();
    return dot;
}

}  // namespace

// The page is anchored to the left middle of the content, so x counts from the content's left edge
// and the caller can set pages side by side.
StoreMenuView* StoreMenuTemplates::BuildStoreMenuView(engine::Transform* content, float x) {
    RectTransform* root = RectTransform::Create("StoreMenuView", content);
    root->SetAnchors({0, 0.5f}, {0, 0.5f});
    root->SetSizeDelta({kCanvasWidth, kCanvasHeight});
    root->SetAnchoredPosition({x, 0});
    StoreMenuView::Widgets w;
    RectTransform* safe = KitFactory::Stretch("SafeArea", root);
    w.SafeArea = safe;

    // With the values above: 960 - 190 - 10 - 88 = 672 for the ribbon's centre. The panel's top is
    // that same height, so the ribbon's upper half stands out over the panel. The panel's bottom
    // is -960 + 250 + 10 = -700, which makes the panel 1372 high and centred at -14.
    const float ribbonY = kCanvasHeight / 2 - kHudHeight - 10 - kRibbonSize.y / 2;
    const float panelTop = ribbonY;
    const float panelBottom = -kCanvasHeight / 2 + kMenuBarHeight + 10;
    RectTransform* panel = KitFactory::Node("Panel", safe, {0, (panelTop + panelBottom) / 2},
                                            {kPanelWidth, panelTop - panelBottom});
    Kit().Panel(panel, presentation::KitPanel::Popup);
    Kit().RibbonTitle(safe, "Ribbon", {0, ribbonY}, kRibbonSize.x, "STORE");

    // The list is 1372 - 150 = 1222 high and centred at -14 - 50 = -64, so it runs from 547 down
    // to -675. That leaves 37 between the ribbon's lower edge at 584 and the first section, and 25
    // above the panel's bottom edge.
    RectTransform* list = KitFactory::Node("List", safe, {0, (panelTop + panelBottom) / 2 - 50},
                                           {ListWidth + 20, panelTop - panelBottom - 150});
    // Cuts off the cards that are scrolled past the list's edges; otherwise they would be drawn
    // over the ribbon and the menu bar.
    list->gameObject().AddComponent<engine::RectMask2D>();
    // A clear catcher over the whole list: a drag that starts between or on the cards scrolls the
    // list instead of swiping the lobby's pages.
    auto* catcher = list->gameObject().AddComponent<engine::Image>();
    // Alpha zero makes the catcher invisible, yet it is still hit by touches because raycastTarget
    // is on.
    catcher->SetColor(Color(1, 1, 1, 0));
    catcher->raycastTarget = true;
    RectTransform* sections = RectTransform::Create("Content", list);
    // Stretched over the list's width and hung from its top edge, so the content is as wide as the
    // list and grows downward when its height is changed.
    sections->SetAnchors({0, 1}, {1, 1});
    sections->SetPivot({0.5f, 1});
    sections->SetSizeDelta({0, 2000});
    sections->SetAnchoredPosition({0, 0});
    auto* scroll = list->gameObject().AddComponent<framework::ZScrollRect>();
    scroll->content = sections;
    // The page scrolls vertically alone; sideways movement belongs to the carousel inside it.
    scroll->horizontal = false;
    w.Scroll = scroll;
    w.Content = sections;

    // Section returns the section's root and writes the container through the pointer, so one call
    // fills two fields of the struct.
    w.DailyDealsSection =
        Section(sections, "StoreDailyDealsSection", "DAILY DEALS", &w.DailyDealsItemContainer);
    // The countdown of the deals, on the plate's right end.
    RectTransform* timer = KitFactory::Node("TextDailyDealTimer", w.DailyDealsSection, {0, 0}, {220, 64});
    // Anchored to the top right corner of the section: 124 in from the right edge and, at -70,
    // level with the header plate.
    timer->SetAnchors({1, 1}, {1, 1});
    timer->SetAnchoredPosition({-124, -70});
    w.DailyDealTimer = Lettering(timer, 44, kGold);

    w.DailyDealBundlesSection = Section(sections, "StoreDailyDealBundlesSection", "SPECIAL BUNDLES",
                                        &w.BundlesDailyDealItemContainer);
    {
        // The carousel replaces the plain container: its content is where the bundle-deal cards go.
        RectTransform* carouselRt = w.BundlesDailyDealItemContainer;
        // The section's container becomes the outer frame of the carousel. The local pointer is
        // needed because the field in the struct is redirected to the inner row further down.
        carouselRt->gameObject().SetName("CarouselComponent");
        carouselRt->SetSizeDelta({ListWidth, CarouselHeight});
        RectTransform* viewport = KitFactory::Stretch("Viewport", carouselRt);
        // The mask sits on the viewport and not on the frame, so it clips the pages but not the
        // arrows, which are children of the frame.
        viewport->gameObject().AddComponent<engine::RectMask2D>();
        RectTransform* cards = RectTransform::Create("Content", viewport);
        // Anchor and pivot are on the left, so the row's first page stays at the viewport's left
        // edge when the controller widens the row for more cards.
        cards->SetAnchors({0, 0.5f}, {0, 0.5f});
        cards->SetPivot({0, 0.5f});
        cards->SetSizeDelta({ListWidth, CarouselHeight});
        auto* row = cards->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
        // Without forced expansion the pages keep their own size. With it, a row wider than its
        // pages would spread them apart and the page positions would no longer be multiples of the
        // card width.
        row->childForceExpandWidth = false;
        row->childForceExpandHeight = false;
        row->childAlignment = engine::TextAnchor::MiddleLeft;
        auto* carouselScroll = viewport->gameObject().AddComponent<framework::ZScrollRect>();
        carouselScroll->content = cards;
        carouselScroll->vertical = false;
        // Dragging is off for the row of pages, which leaves the two arrows as the controls built
        // for turning them.
        carouselScroll->SetIsDraggable(false);
        auto* carousel = carouselRt->gameObject().AddComponent<CarouselComponent>();
        carousel->SetScrollRect(carouselScroll);
        w.BundleCarousel = carousel;
        // From here on the field means the row inside the viewport. Cards put into it become
        // pages; put into the frame they would be neither masked nor scrolled.
        w.BundlesDailyDealItemContainer = cards;
        // Made after the viewport, so the arrows are drawn over the pages. An arrow's centre lies
        // 60 - 6 = 54 inside the frame's edge, which lets the 120 wide button reach 6 beyond it.
        w.Left = Arrow(carouselRt, "Btn_Left", -ListWidth / 2 + kArrowSize.x / 2 - 6, false);
        w.Right = Arrow(carouselRt, "Btn_Right", ListWidth / 2 - kArrowSize.x / 2 + 6, true);
        // The dots belong to the section and not to the carousel, so their offset adds up what
        // lies above them: the header, the carousel's height and a gap of 6.
        RectTransform* dots =
            RectTransform::Create("BundleItemIndexIndicatorContainer", w.DailyDealBundlesSection);
        dots->SetAnchors({0.5f, 1}, {0.5f, 1});
        dots->SetPivot({0.5f, 1});
        dots->SetSizeDelta({ListWidth, DotsHeight});
        dots->SetAnchoredPosition({0, -SectionHeaderHeight - CarouselHeight - 6});
        w.BundleItemIndexIndicatorContainer = dots;
        // Spreads the dots evenly around the centre. Four dots would sit at -1.5, -0.5, 0.5 and
        // 1.5 times the pitch, five at -2 to 2; the division by 2.0f keeps the half steps. The
        // number of dots is fixed and does not depend on how many deals there are.
        for (int i = 0; i < DotCount; ++i)
            w.Dots.push_back(
                PageDot(dots, {(static_cast<float>(i) - (DotCount - 1) / 2.0f) * DotPitch, -20}));
    }

    w.BoosterBundlesSection =
        Section(sections, "StoreBoosterBundlesSection", "BOOSTER BUNDLES", &w.BundlesBoosterItemContainer);
    {
        RectTransform* more = RectTransform::Create("MoreOffersContainer", w.BoosterBundlesSection);
        more->SetAnchors({0.5f, 1}, {0.5f, 1});
        more->SetPivot({0.5f, 1});
        more->SetSizeDelta({ListWidth, MoreOffersHeight});
        w.MoreOffersContainer = more;
        // Placed under the cards by the layout; the container is the section's, not the cards'.
        auto* anchor = RectTransform::Create("MoreOffersAnchor", w.BoosterBundlesSection);
        anchor->SetAnchors({0.5f, 1}, {0.5f, 1});
        anchor->SetPivot({0.5f, 1});
        anchor->SetAnchoredPosition({0, -SectionHeaderHeight});
        anchor->SetSizeDelta({ListWidth, 0});
        // Passing false keeps the container's local values, so it now hangs from the anchor's top
        // edge. Moving the anchor then carries the button along, while hiding the container leaves
        // the anchor in place.
        more->SetParent(anchor, false);
        w.MoreOffers = Kit().Button(more, "Btn_MoreOffers", {0, -MoreOffersHeight / 2}, {460, 140},
                                    presentation::KitButtonRole::Neutral, "MORE OFFERS");
    }
    // These two sections need no more than a header and a container; the controller fills them
    // with product cards, chosen by the reward's type.
    w.EnergySection = Section(sections, "StoreEnergySection", "ENERGY", &w.EnergyItemContainer);
    w.CurrencySection = Section(sections, "StoreCurrencySection", "GOLD", &w.CurrencyItemContainer);

    auto* view = root->gameObject().AddComponent<StoreMenuView>();
    view->SetWidgets(w);
    return view;
}

// Builds one card that can show gold, energy or a horse, and be buyable, locked or bought. The buy
// button, the trophy button and the purchased plate share one spot, 70 above the card's bottom
// edge, because they stand in for each other. The caller must still call Init with a slot; until
// then no cell is shown.
StoreDailyDealItemView* StoreMenuTemplates::BuildDailyDealCard(engine::Transform* parent) {
    RectTransform* root =
        KitFactory::Node(StoreDailyDealItemView::TemplateName, parent, {0, 0}, DealCardSize);
    Kit().Panel(root, presentation::KitPanel::Panel);
    StoreDailyDealItemView::Widgets w;
    w.Currency = MakeCell(root, "StoreDailyDealCurrencyItemUI", {220, 176}, true);
    w.Energy = MakeCell(root, "StoreDailyDealEnergyItemUI", {220, 176}, true);
    // A horse has no amount to show, so its Amount stays null.
    w.Horse = MakeCell(root, "StoreDailyDealHorseItemUI", {230, 200}, false);
    {
        // The cell stores a game object, so its transform has to be cast back. The cast succeeds
        // because MakeCell builds the cell's root as a rect transform.
        RectTransform* horse = dynamic_cast<RectTransform*>(&w.Horse.Root->transform());
        RectTransform* frame = KitFactory::Node("ImgFrame", horse, {0, 74}, {260, 240});
        w.HorseFrame = Picture(frame);
        // The frame is made after the horse's picture and would cover it; as the first sibling it
        // is drawn behind.
        frame->SetAsFirstSibling();
        // A child of the horse cell and not of the card, so it disappears together with the cell
        // on gold and energy cards.
        presentation::KitButton* reach = Kit().Button(horse, "Btn_ReachTrophy", {0, -DealCardSize.y / 2 + 70},
                                                      {270, 120}, presentation::KitButtonRole::Go, "");
        w.ReachTrophyButton = reach;
        w.ReachTrophy = reach->caption();
        StorePopupLook::UseTrophyGlyph(w.ReachTrophy);
    }
    // The horse's rating badge (rarity ring, rating, class) over the card's top left corner.
    w.Rating = HorsePageTemplates::BuildRatingBadge(
        root, {-DealCardSize.x / 2 + DealRatingSize / 2 + 6, DealCardSize.y / 2 - DealRatingSize / 2 - 6},
        DealRatingSize);
    // The badge hangs on the card's root, outside the horse cell, so hiding the cell does not hide
    // it. It has to be switched separately and starts off.
    w.Rating->gameObject().SetActive(false);

    w.Purchase = Kit().Button(root, "Btn_Purchase", {0, -DealCardSize.y / 2 + 70}, {270, 120},
                              presentation::KitButtonRole::Buy, "");
    // The price is the button's own caption, whereas FREE is a second lettering on the same
    // button. A free deal thus swaps one for the other and avoids the coin glyph set up for the
    // price.
    w.Price = w.Purchase->caption();
    StorePopupLook::UseCoinGlyph(w.Price);
    RectTransform* freeRt = KitFactory::Node("TxtFree", &w.Purchase->transform(), {0, 8}, {230, 80});
    w.Free = Lettering(freeRt, 52);
    w.Free->SetText("FREE");
    // Hidden at first, or it would lie over the price.
    freeRt->gameObject().SetActive(false);

    RectTransform* purchased =
        KitFactory::Node("GoPurchasedContainer", root, {0, -DealCardSize.y / 2 + 70}, {270, 110});
    Kit().Panel(purchased, presentation::KitPanel::Inset);
    Lettering(KitFactory::Stretch("Txt", purchased, 12), 44, Color::FromBytes(140, 240, 120))
        ->SetText("PURCHASED");
    // The plate covers the buy button's place, so it must stay off until the deal is bought.
    purchased->gameObject().SetActive(false);
    w.PurchasedContainer = &purchased->gameObject();

    // The view is added once the card is complete and gets its parts at once, before the
    // controller calls Init.
    auto* view = root->gameObject().AddComponent<StoreDailyDealItemView>();
    view->SetWidgets(w);
    return view;
}

// The card of a gold or energy pack from the store's product list. It uses the same cells and
// button place as the daily-deal card, but has no trophy button, rating badge or purchased plate.
StoreProductItemView* StoreMenuTemplates::BuildProductCard(engine::Transform* parent) {
    RectTransform* root =
        KitFactory::Node(StoreProductItemView::TemplateName, parent, {0, 0}, ProductCardSize);
    Kit().Panel(root, presentation::KitPanel::Panel);
    StoreProductItemView::Widgets w;
    // The product view has its own Cell type, so the parts made by MakeCell are copied over one by
    // one. The pointers still refer to the same objects.
    auto cell = [root](const char* name, bool amount) {
        StoreDailyDealItemView::Cell made = MakeCell(root, name, {220, 176}, amount);
        return StoreProductItemView::Cell{made.Root, made.Picture, made.Amount};
    };
    w.Currency = cell("StoreProductCurrencyItemUI", true);
    w.Energy = cell("StoreProductEnergyItemUI", true);
    w.Horse = cell("StoreProductHorseItemUI", false);
    // FREE is the starting text of the same caption that Price points to, so a price written there
    // replaces it. The daily-deal card needs two letterings for this.
    w.Purchase = Kit().Button(root, "Btn_Purchase", {0, -ProductCardSize.y / 2 + 70}, {270, 120},
                              presentation::KitButtonRole::Buy, "FREE");
    w.Price = w.Purchase->caption();
    StorePopupLook::UseCoinGlyph(w.Price);
    auto* view = root->gameObject().AddComponent<StoreProductItemView>();
    view->SetWidgets(w);
    return view;
}
