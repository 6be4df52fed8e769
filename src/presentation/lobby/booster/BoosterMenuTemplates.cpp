#include "presentation/lobby/booster/BoosterMenuTemplates.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "data/config/StarRank.h"
#include "data/config/booster/BoosterConfigData.h"
#include "data/config/reward/RewardData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "data/save/booster/BoosterItemData.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ZButton.h"
#include "framework/ui/ZScrollRect.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/carousel/CarouselComponent.h"
#include "presentation/lobby/LobbyServices.h"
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
// The tiles: three to a row; nine common boosters and three Diamond ones.
constexpr Vec2 kTileSize{250, 250};
constexpr float kTileGap = 30;
constexpr int kTilesPerRow = 3;
constexpr float kCommonRows = 3;
constexpr float kDiamondRows = 1;
constexpr float kSectionGap = 40;
constexpr float kSectionHeaderHeight = 96;
constexpr Vec2 kBundleCardSize{960, 380};
constexpr Vec2 kArrowSize{124, 124};

const Color kText = Color::White();
const Color kTextBorder = Color::FromBytes(34, 18, 70);
const Color kGold = Color::FromBytes(255, 210, 63);

const KitFactory& Kit() {
    static const KitFactory kit = KitFactory::FromResources();
    return kit;
}

framework::BorderedTextUIComponent* Lettering(RectTransform* rt, float size, Color face,
                                              engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
    presentation::KitLettering look;
    look.size = size;
    look.face = face;
    look.faceBottom = face;
    look.outline = kTextBorder;
    look.outlineWidth = std::max(3.0f, size / 12);
    look.shadowOffset = {0, -std::max(3.0f, size / 12)};
    framework::BorderedTextUIComponent* text = KitFactory::Title(rt, "", look);
    text->TextBorder()->alignment = anchor;
    text->TextFace()->alignment = anchor;
    return text;
}

engine::Image* Sprite(RectTransform* rt, const app::SpriteResourceProvider::Sprite& sprite) {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    image->SetSprite(engine::AssetSprites::Get(sprite));
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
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
    image->raycastTarget = false;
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
    grid->SetSizeDelta(
        {kTilesPerRow * kTileSize.x + (kTilesPerRow - 1) * kTileGap, height - kSectionHeaderHeight - 16});
    grid->SetAnchoredPosition({0, -kSectionHeaderHeight - 16});
    return grid;
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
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
    RectTransform* list = KitFactory::Node("List", scroll, {0, (panelTop + panelBottom) / 2 - 40},
                                           {kPanelWidth - 40, panelTop - panelBottom - 150});
    list->gameObject().AddComponent<engine::RectMask2D>();
    RectTransform* sections = RectTransform::Create("Content", list);
    sections->SetAnchors({0, 1}, {1, 1});
    sections->SetPivot({0.5f, 1});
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

engine::GameObject* BoosterMenuTemplates::BuildBoosterTile(engine::Transform* parent,
                                                           const BoosterItemData& booster) {
    // Row by row from the top left, in the order the tiles are made.
    const int index = parent->childCount();
    RectTransform* root = RectTransform::Create("BoosterItem", parent);
    root->SetAnchors({0, 1}, {0, 1});
    root->SetPivot({0, 1});
    root->SetSizeDelta(kTileSize);
    root->SetAnchoredPosition({static_cast<float>(index % kTilesPerRow) * (kTileSize.x + kTileGap),
                               -static_cast<float>(index / kTilesPerRow) * (kTileSize.y + kTileGap)});
    const StarRank rank = booster.ConfigData && booster.ConfigData->RankConfigData
                              ? booster.ConfigData->RankConfigData->Rank
                              : StarRank::Bronze;
    Sprite(KitFactory::Stretch("Frame", root), app::SpriteResourceProvider::GetBoosterItemFrame(rank));
    Sprite(KitFactory::Node("Icon", root, {0, 18}, {150, 150}),
           app::SpriteResourceProvider::GetBoosterItem(booster.BoosterType));
    RectTransform* lockRt =
        KitFactory::Node("Lock", root, {kTileSize.x / 2 - 40, kTileSize.y / 2 - 40}, {64, 64});
    lockRt->gameObject().AddComponent<engine::Image>()->SetSprite(Kit().Sprite("Image_Badge_Lock"));
    Lettering(KitFactory::Node("Count", root, {0, -kTileSize.y / 2 + 36}, {kTileSize.x - 30, 56}), 42, kText);
    RefreshBoosterTile(root->gameObject(), booster);
    return &root->gameObject();
}

void BoosterMenuTemplates::RefreshBoosterTile(engine::GameObject& tile, const BoosterItemData& booster) {
    for (auto* text : tile.GetComponentsInChildren<framework::BorderedTextUIComponent>(true))
        text->SetText(fmt::format("x{0}", booster.Count));
    if (engine::Transform* lock = tile.transform().Find("Lock"))
        lock->gameObject().SetActive(!booster.IsUnlocked);
    for (auto* image : tile.GetComponentsInChildren<engine::Image>(true))
        if (image->gameObject().name() == "Icon")
            image->SetColor(booster.IsUnlocked ? Color::White() : Color(0.55f, 0.55f, 0.65f, 1));
}

engine::GameObject* BoosterMenuTemplates::BuildBundleCard(engine::Transform* content,
                                                          const StoreBundleItemConfigData& bundle,
                                                          float width) {
    RectTransform* root = RectTransform::Create("StoreMenuBundleBoosterItemView", content);
    root->SetSizeDelta({width, CarouselHeight});
    root->gameObject().AddComponent<engine::LayoutElement>()->SetPreferredWidth(width);
    RectTransform* card = KitFactory::Node("Card", root, {0, 0}, kBundleCardSize);
    Kit().Panel(card, presentation::KitPanel::Panel);
    // The pack on the left, the name and what it holds on the right, the price under them.
    Sprite(KitFactory::Node("Pack", card, {-kBundleCardSize.x / 2 + 190, 0}, {300, 290}),
           app::SpriteResourceProvider::GetStoreBoosterBundleSprite(bundle.ProductId));
    Lettering(KitFactory::Node("Name", card, {130, 120}, {560, 90}), 56, kGold)
        ->SetText(Upper(bundle.Name) + "!");
    RectTransform* rewards = KitFactory::Node("Rewards", card, {130, 10}, {600, 120});
    int shown = 0;
    constexpr int kMaxShown = 5;
    for (const auto& reward : bundle.RewardDataList) {
        if (!reward || shown >= kMaxShown)
            continue;
        app::SpriteResourceProvider::Sprite icon;
        std::string count;
        if (auto* item = dynamic_cast<const BoosterItemRewardData*>(reward.get())) {
            icon = app::SpriteResourceProvider::GetBoosterItem(item->BoosterType);
            count = fmt::format("x{0}", item->BoosterItemCount);
        } else if (auto* gold = dynamic_cast<const CurrencyRewardData*>(reward.get())) {
            icon = app::SpriteResourceProvider::GetBundleItemCoinWithGlow();
            count = std::to_string(gold->CurrencyData.Value);
        } else if (auto* energy = dynamic_cast<const EnergyRewardData*>(reward.get())) {
            icon = app::SpriteResourceProvider::GetBundleItemEnergyWithGlow();
            count = std::to_string(energy->EnergyAmount);
        } else {
            continue;
        }
        const float x = (static_cast<float>(shown) - 2) * 118;
        RectTransform* cell = KitFactory::Node("Reward", rewards, {x, 0}, {110, 120});
        Sprite(KitFactory::Node("Icon", cell, {0, 12}, {100, 100}), icon);
        Lettering(KitFactory::Node("Count", cell, {0, -42}, {120, 48}), 36, kText)->SetText(count);
        ++shown;
    }
    Kit().Counter(card, "Price", {130, -120}, 300, app::KitSprites::IconCoin,
                  std::to_string(bundle.PriceData.Value));
    return &root->gameObject();
}

void BoosterMenuTemplates::FitCarouselContent(engine::RectTransform& content, std::size_t count,
                                              float width) {
    content.SetSizeDelta(
        {width * static_cast<float>(std::max<std::size_t>(count, 1)), content.sizeDelta().y});
}
