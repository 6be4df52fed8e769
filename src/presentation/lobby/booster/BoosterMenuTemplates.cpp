/*
 * Builds the booster page's node tree in code and gives the layout rules for filling it. The page
 * is a framed panel with a ribbon, a vertically scrolled list of two tile sections, and a one-row
 * bundle carousel with arrows above the menu bar; the nodes the page needs later are handed to the
 * view as its widgets. The tree comes without cards: the page's controller adds them, placing
 * tiles by index and fitting the carousel's content to the number of bundle cards. Sizes are fixed
 * for a 1080 x 1920 canvas.
 */
#include "presentation/lobby/booster/BoosterMenuTemplates.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ZButton.h"
#include "framework/ui/ZScrollRect.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/carousel/CarouselComponent.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/booster/BoosterItemView.h"
#include "presentation/lobby/booster/BoosterMenuView.h"
#include "services/assets/KitSprites.h"
#include "services/assets/MainKey.h"
#include "services/assets/SpriteResourceProvider.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;
using presentation::KitFactory;

constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;
constexpr float kHudHeight = 190;
constexpr Vec2 kRibbonSize{760, 176};
constexpr float kPanelWidth = 980;
// The booster cards: three to a row; nine common boosters and three Diamond ones.
constexpr Vec2 kTileSize{BoosterItemView::Width, BoosterItemView::Height};
constexpr float kTileGap = 30;
constexpr int kTilesPerRow = 3;
// Row counts set the section heights and have to grow with the stock: a tenth common booster would
// start 1140 down a grid only 1110 high and run into the Diamond section.
constexpr float kCommonRows = 3;
constexpr float kDiamondRows = 1;
constexpr float kSectionGap = 40;
constexpr float kSectionHeaderHeight = 96;
constexpr Vec2 kArrowSize{124, 124};

const KitFactory& Kit() {
    static const KitFactory kit = KitFactory::FromResources();
    return kit;
}

std::shared_ptr<const engine::AnimatorController> ButtonPress() {
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto press =
            std::make_shared<engine::AnimationClip>(std::string(framework::ZButton::ANIMATION_CLICK));
        press->Scale("", 0, 0.08f, {0.9f, 0.9f, 1}).Scale("", 0.08f, 0.12f, {1, 1, 1});
        auto c = std::make_shared<engine::AnimatorController>("BoosterPageButton");
        int base = c->AddLayer("Base");
        c->AddState(base, "Idle", nullptr);
        c->AddState(base, std::string(framework::ZButton::ANIMATION_CLICK), press);
        return c;
    }();
    return controller;
}

framework::ZButton* Arrow(engine::Transform* parent, const char* name, float x, bool pointsRight) {
    RectTransform* rt = KitFactory::Node(name, parent, {x, 0}, kArrowSize);
    RectTransform* face = KitFactory::Stretch("Face", rt);
    auto* image = face->gameObject().AddComponent<engine::Image>();
    image->SetSprite(LobbyServices::Sprite("Image_Booster_Carousel_Arrow", app::MainKey::Lobby));
    image->preserveAspect = true;
    // Taps pass the face by, so the whole 124 x 124 square of the root reacts and not just the
    // drawn arrow.
    image->raycastTarget = false;
    // The one sprite serves both sides. Only the face is flipped, so the root with the button and
    // the animator keeps its normal scale.
    if (!pointsRight)
        face->SetLocalScale({-1, 1, 1});
    auto* hit = rt->gameObject().AddComponent<engine::Image>();
    hit->SetColor(Color(1, 1, 1, 0));
    hit->raycastTarget = true;
    auto* button = rt->gameObject().AddComponent<engine::Button>();
    rt->gameObject().AddComponent<engine::Animator>()->SetController(ButtonPress());
    auto* zbutton = rt->gameObject().AddComponent<framework::ZButton>();
    zbutton->SetButton(button);
    return zbutton;
}

// Header, 16 below it, the rows and the gaps between them: three rows give 96 + 16 + 1050 + 60 =
// 1222, one row 462. The max keeps less than one row from subtracting a gap.
float SectionHeight(float rows) {
    return kSectionHeaderHeight + 16 + rows * kTileSize.y + std::max(0.0f, rows - 1) * kTileGap;
}

// A section: its gold header plate and the rectangle its tiles go into, row by row.
RectTransform* Section(engine::Transform* parent, const char* name, const std::string& caption, float top,
                       float rows) {
    const float height = SectionHeight(rows);
    RectTransform* root = RectTransform::Create(name, parent);
    root->SetAnchors({0.5f, 1}, {0.5f, 1});
    root->SetPivot({0.5f, 1});
    root->SetSizeDelta({kPanelWidth - 60, height});
    root->SetAnchoredPosition({0, top});
    Kit().HeaderTitle(root, "Header", {0, height / 2 - kSectionHeaderHeight / 2}, 520, caption);
    RectTransform* grid = RectTransform::Create("Items", root);
    grid->SetAnchors({0.5f, 1}, {0.5f, 1});
    grid->SetPivot({0.5f, 1});
    // The grid is what remains under the header, 900 x 1110 for three rows. It is returned instead
    // of the root so that the header is not among its children, whose count gives a new card its
    // index.
    grid->SetSizeDelta(
        {kTilesPerRow * kTileSize.x + (kTilesPerRow - 1) * kTileGap, height - kSectionHeaderHeight - 16});
    grid->SetAnchoredPosition({0, -kSectionHeaderHeight - 16});
    return grid;
}

}  // namespace

BoosterMenuView* BoosterMenuTemplates::BuildBoosterMenuView(engine::Transform* content, float x) {
    RectTransform* root = RectTransform::Create("BoosterMenuView", content);
    root->SetAnchors({0, 0.5f}, {0, 0.5f});
    root->SetSizeDelta({kCanvasWidth, kCanvasHeight});
    root->SetAnchoredPosition({x, 0});

    BoosterMenuView::Widgets widgets;
    // The page's frame between the heads-up display and the carousel.
    RectTransform* background = KitFactory::Stretch("Background", root);
    widgets.Background = background;
    // With y measured from the canvas centre this is 960 - 190 - 10 - 88 = 672. The panel starts
    // at the same height, so the ribbon lies half over its upper edge.
    const float ribbonY = kCanvasHeight / 2 - kHudHeight - 10 - kRibbonSize.y / 2;
    const float panelTop = ribbonY;
    const float panelBottom = -kCanvasHeight / 2 + BoosterMenuView::MenuBarHeight + CarouselHeight + 30;
    RectTransform* panel = KitFactory::Node("Panel", background, {0, (panelTop + panelBottom) / 2},
                                            {kPanelWidth, panelTop - panelBottom});
    Kit().Panel(panel, presentation::KitPanel::Popup);
    Kit().RibbonTitle(background, "Ribbon", {0, ribbonY}, kRibbonSize.x, "Boosters");

    // The two sections in the scrolled list, inside the panel.
    RectTransform* scroll = KitFactory::Stretch("Scroll", root);
    widgets.Scroll = scroll;
    // Moved down 40 and 150 shorter than the panel, the list starts 115 below the panel's top,
    // clear of the ribbon's lower 88, and ends 35 above its bottom.
    RectTransform* list = KitFactory::Node("List", scroll, {0, (panelTop + panelBottom) / 2 - 40},
                                           {kPanelWidth - 40, panelTop - panelBottom - 150});
    list->gameObject().AddComponent<engine::RectMask2D>();
    RectTransform* sections = RectTransform::Create("Content", list);
    sections->SetAnchors({0, 1}, {1, 1});
    sections->SetPivot({0.5f, 1});
    // The sections and their margins come to 20 + 1222 + 40 + 462 + 20 = 1764. The zero width adds
    // nothing to the stretched anchors, so the content is as wide as the list.
    sections->SetSizeDelta(
        {0, 20 + SectionHeight(kCommonRows) + kSectionGap + SectionHeight(kDiamondRows) + 20});
    sections->SetAnchoredPosition({0, 0});
    RectTransform* common = Section(sections, "CommonBoosterItems", "BOOSTERS", -20, kCommonRows);
    RectTransform* diamond = Section(sections, "DiamondBoosterItems", "DIAMOND",
                                     -20 - SectionHeight(kCommonRows) - kSectionGap, kDiamondRows);
    auto* listScroll = list->gameObject().AddComponent<framework::ZScrollRect>();
    listScroll->content = sections;
    listScroll->horizontal = false;
    widgets.CommonBoosterItemContainer = common;
    widgets.DiamondBoosterItemContainer = diamond;

    // The bundle carousel on the menu bar, one card per page.
    RectTransform* carouselRt = RectTransform::Create("CarouselComponent", root);
    carouselRt->SetAnchors({0.5f, 0}, {0.5f, 0});
    carouselRt->SetPivot({0.5f, 0});
    carouselRt->SetSizeDelta({kCanvasWidth, CarouselHeight});
    carouselRt->SetAnchoredPosition({0, BoosterMenuView::MenuBarHeight});
    RectTransform* viewport = KitFactory::Stretch("Viewport", carouselRt);
    viewport->gameObject().AddComponent<engine::RectMask2D>();
    RectTransform* cards = RectTransform::Create("Content", viewport);
    // Held at the left edge, so the strip grows to the right when it is fitted to more cards and
    // the first card stays in place.
    cards->SetAnchors({0, 0.5f}, {0, 0.5f});
    cards->SetPivot({0, 0.5f});
    cards->SetSizeDelta({kCanvasWidth, CarouselHeight});
    cards->SetAnchoredPosition({0, 0});
    auto* row = cards->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    row->childAlignment = engine::TextAnchor::MiddleLeft;
    auto* carouselScroll = viewport->gameObject().AddComponent<framework::ZScrollRect>();
    carouselScroll->content = cards;
    carouselScroll->vertical = false;
    carouselScroll->SetIsDraggable(false);
    auto* carousel = carouselRt->gameObject().AddComponent<CarouselComponent>();
    carousel->SetScrollRect(carouselScroll);
    widgets.Carousel = carousel;
    widgets.Left = Arrow(carouselRt, "Btn_Left", -kCanvasWidth / 2 + kArrowSize.x / 2 + 6, false);
    widgets.Right = Arrow(carouselRt, "Btn_Right", kCanvasWidth / 2 - kArrowSize.x / 2 - 6, true);

    auto* view = root->gameObject().AddComponent<BoosterMenuView>();
    view->SetWidgets(widgets);
    return view;
}

// Offsets run from the container's top left, so y is zero or negative: index 4 gives column 1, row
// 1, hence {310, -380}. The index must not be negative.
engine::Vec2 BoosterMenuTemplates::BoosterItemPosition(int index) {
    // Row by row from the top left, in the order the cards are made.
    return {static_cast<float>(index % kTilesPerRow) * (kTileSize.x + kTileGap),
            -static_cast<float>(index / kTilesPerRow) * (kTileSize.y + kTileGap)};
}

// At least one page width is kept, so with a width of 1080 an empty carousel stays 1080 wide
// instead of collapsing to nothing, and three cards give 3240. The height is left as it was.
void BoosterMenuTemplates::FitCarouselContent(engine::RectTransform& content, std::size_t count,
                                              float width) {
    content.SetSizeDelta(
        {width * static_cast<float>(std::max<std::size_t>(count, 1)), content.sizeDelta().y});
}
