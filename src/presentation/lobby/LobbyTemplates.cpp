// The lobby's object templates, drawn from the baked interface art.
//
//   [SECTION] Layout numbers
//   [SECTION] Building blocks
//   [SECTION] Heads-up display items
//   [SECTION] Heads-up display and menu bar
//   [SECTION] Pages, settings, background
//   [SECTION] The lobby screen
#include "presentation/lobby/LobbyTemplates.h"

#include "presentation/common/bundle/PurchaseBoosterBundlePopup.h"
#include "presentation/common/playlevel/DerbyEntryPopups.h"
#include "presentation/common/popups/PopupContainerController.h"
#include "presentation/common/popups/ProfilePopup.h"
#include "presentation/common/popups/TrophyProgressPopup.h"
#include "presentation/common/tooltips/InfoToolTipContainer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/data/EnumCodec.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ExtendedScrollRect.h"
#include "framework/ui/HorizontalAutoScrollSnap.h"
#include "framework/ui/ZButton.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/popups/HorseSelectionPopupWindow.h"
#include "presentation/common/popups/PopupContainerController.h"
#include "presentation/common/popups/PopupOverlayContainer.h"
#include "presentation/common/popups/StorePurchasePopups.h"
#include "presentation/common/widgets/BoosterDailyDealOfferUI.h"
#include "presentation/lobby/BackgroundContainerView.h"
#include "presentation/lobby/LobbyConfig.h"
#include "presentation/lobby/LobbyKitPieces.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/LobbyView.h"
#include "presentation/lobby/booster/BoosterMenuTemplates.h"
#include "presentation/lobby/home/DerbyModeItemView.h"
#include "presentation/lobby/home/HomeMenuView.h"
#include "presentation/lobby/horse/HorseMenuView.h"
#include "presentation/lobby/hud/LobbyHUDContainerView.h"
#include "presentation/lobby/pages/LobbyPageTitles.h"
#include "presentation/lobby/settings/SettingsView.h"
#include "presentation/lobby/slot/SlotTemplates.h"
#include "presentation/lobby/store/StoreMenuTemplates.h"
#include "presentation/lobby/tutorial/TutorialRaise.h"
#include "services/assets/KitSprites.h"
#include "services/assets/MainKey.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;

// [SECTION] Layout numbers -------------------------------------------------------------------------------

constexpr float kCanvasWidth = 1080;
// Layout is worked out in a 1080 by 1920 space whose origin is the middle of the screen, so y runs
// from -960 at the bottom to 960 at the top. The page edges below are derived from that.
constexpr float kCanvasHeight = 1920;

// The heads-up display band along the top and its counters, centred in the band.
constexpr float kHudHeight = 190;
constexpr float kHudItemHeight = 120;
constexpr Vec2 kProfileSize{150, 150};
// The counters' x values are centres measured from the middle of the 1080-wide band, so each one
// spans its centre plus and minus half its width. The profile covers -520 to -370, gold -345 to
// -45, energy -25 to 295 and trophies 310 to 520. The gaps are 25, 20 and 15 units, and 20 units
// stay free at each end. Widening one counter means moving its neighbours too.
constexpr float kProfileX = -445;
constexpr Vec2 kGoldSize{300, kHudItemHeight};
constexpr float kGoldX = -195;
constexpr Vec2 kEnergySize{320, kHudItemHeight};
constexpr float kEnergyX = 135;
constexpr Vec2 kTrophySize{210, kHudItemHeight};
constexpr float kTrophyX = 415;
// Shared by the gold, trophy and energy items. The pill's left edge and the number's left margin
// are both derived from it, so a bigger icon also narrows the room left for the number.
constexpr float kCounterIconSize = 104;
constexpr float kCounterTextSize = 50;
// Left, top and bottom, right inset of the energy bar inside its pill.
constexpr engine::Vec3 kEnergyBarInset{46, 18, 20};
constexpr float kEnergyTextSize = 38;

// The menu bar along the bottom: five items side by side.
constexpr float kMenuBarHeight = 250;
// 1080 / 5 = 216 units for each item. The divisor has to match the number of entries in
// kMenuBarOrder and of slots in BuildMenuBar.
constexpr float kMenuItemWidth = kCanvasWidth / 5;
constexpr float kMenuItemHeight = 236;
constexpr float kMenuIconSize = 132;
constexpr float kMenuCaptionSize = 34;
// How far the bar's backdrop stands below its top edge.
constexpr float kMenuBarBackdropTop = 24;
constexpr float kSelectedItemScale = 1.08f;
constexpr float kSelectedPopDuration = 0.22f;

// A page's titled panel, between the heads-up display and the menu bar.
constexpr float kPageTop = kCanvasHeight / 2 - kHudHeight - 10;
// With the numbers above, the page area runs from y = -690 (-960 + 250 + 20) up to kPageTop at 760
// (960 - 190 - 10), which leaves 1450 units. The 10 and the 20 are the gaps to the heads-up
// display and the menu bar.
constexpr float kPageBottom = -kCanvasHeight / 2 + kMenuBarHeight + 20;
constexpr Vec2 kRibbonSize{760, 176};
constexpr float kPanelWidth = 980;
constexpr float kPageIconSize = 360;

// The tutorial's bubbles stand over whatever a step raises above the dim.
constexpr int kTutorialInfoOrder = 200;

// Left to right, and the same order as the slots array in BuildMenuBar. Here the list supplies the
// item objects' names, while the slots array decides which widget an item becomes. Reordering one
// without the other gives items whose names disagree with their place.
constexpr LobbyMenu kMenuBarOrder[] = {LobbyMenu::Store, LobbyMenu::Horse, LobbyMenu::Home,
                                       LobbyMenu::Booster, LobbyMenu::Settings};

const Color kCounterText = Color::White();
const Color kCounterBorder = Color::FromBytes(34, 18, 70);
const Color kGoldText = Color::FromBytes(255, 210, 63);
const Color kPageGlow = Color::FromBytes(255, 196, 90, 150);

// [SECTION] Building blocks ------------------------------------------------------------------------------

RectTransform* Node(const char* name, engine::Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                    Vec2 pivot = {0.5f, 0.5f}) {
    // Both anchors sit on the same point, so the size delta is the rectangle's actual size and the
    // position is the distance from that anchor to the pivot. A caller that wants an edge to stay
    // put passes the same value for anchor and pivot, as the menu bar does with {0.5, 0}.
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

RectTransform* Centered(const char* name, engine::Transform* parent, Vec2 pos, Vec2 size) {
    return Node(name, parent, {0.5f, 0.5f}, pos, size);
}

// Follows the parent's size, keeping the inset on each side. The upper offset is negative because
// it is measured from the parent's top right corner inwards. Several callers replace one offset
// afterwards, which leaves the other corner as set here.
RectTransform* Stretch(const char* name, engine::Transform* parent, Vec2 inset = {0, 0}) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin(inset);
    rt->SetOffsetMax({-inset.x, -inset.y});
    return rt;
}

// A sprite of a group on the rectangle; sliced sprites keep their corners at size.
engine::Image* Picture(RectTransform* rt, const std::string& sprite, const std::string& group,
                       bool sliced = false) {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    // The lookup gives none for a missing group or sprite, and that result is passed on unchecked,
    // so a wrong name does not stop the build.
    image->SetSprite(LobbyServices::Sprite(sprite, group));
    image->type = sliced ? engine::ImageType::Sliced : engine::ImageType::Simple;
    // A plain picture keeps its proportions inside the rectangle, while a sliced one has to fill
    // it. Choosing sliced for an icon would therefore stretch it to the box.
    image->preserveAspect = !sliced;
    // Pictures take no taps of their own. Icons, frames and badges lie over button rectangles, and
    // the hit area is meant to be the button's rectangle rather than the art.
    image->raycastTarget = false;
    return image;
}

engine::Image* UiPicture(RectTransform* rt, const std::string& sprite, bool sliced = false) {
    return Picture(rt, sprite, app::MainKey::LocalCommon, sliced);
}

// The kit's lettering: a bold face over its dark outline and a soft shadow, shrinking to fit its box.
framework::BorderedTextUIComponent* Lettering(RectTransform* rt, float size, Color face, Color border,
                                              engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
    framework::BorderedTextUIComponent* bordered = LobbyKitPieces::Lettering(rt, size, face, border);
    // The outline and the face are two separate texts, so both need the same alignment. Setting
    // one alone would slide the lettering off its outline.
    bordered->TextBorder()->alignment = anchor;
    bordered->TextFace()->alignment = anchor;
    return bordered;
}

const presentation::KitFactory& Kit() {
    return LobbyKitPieces::Kit();
}

// A pressable button over the rectangle: the game's delayed-click button with its press animation. The
// hit area is the rectangle itself.
framework::ZButton* MakeButton(RectTransform* rt) {
    // Made on the first call and shared by each button built here afterwards, so a change to this
    // look reaches the counters, the Back button and the menu bar items together.
    static const std::shared_ptr<const engine::AnimatorController> press =
        LobbyKitPieces::PressLook("LobbyButton", 0.92f);
    return LobbyKitPieces::Pressable(rt, press);
}

// A layer of its own: a screen canvas scaled from the 1080 x 1920 reference, hit-tested.
engine::Canvas* LayerCanvas(engine::GameObject& object) {
    // Has to run before a caller casts the object's transform to RectTransform, since this is what
    // gives an object made by GameObject::Create that kind of transform. The builders below rely
    // on it: they call LayerCanvas first, then cast and pass the result on as a parent.
    object.UseTransform<RectTransform>();
    auto* canvas = object.AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    // The main camera is read once, at build time. The canvas is not pointed at another camera
    // later by this code, so the camera should exist before a layer is built.
    canvas->SetWorldCamera(engine::Camera::main());
    object.AddComponent<engine::CanvasScaler>();
    object.AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

// A dark pill that holds a counter's number, with the counter's icon standing over its left end.
RectTransform* CounterPill(RectTransform* item) {
    RectTransform* pill = Stretch("Pill", item, {0, 10});
    // Replaces just the lower left offset, so the right inset of 0 and the top inset of 10 from
    // Stretch stay. The left edge moves to 104 * 0.42 = 43.68, close to the icon's centre at 46,
    // so the icon covers the pill's rounded start instead of standing beside it.
    pill->SetOffsetMin({kCounterIconSize * 0.42f, 10});
    Kit().Panel(pill, presentation::KitPanel::Counter);
    return pill;
}

// [SECTION] Heads-up display items -----------------------------------------------------------------------

struct CounterParts {
    // The root carries the button and the view, while the content under it holds what is drawn.
    // Shaking the content therefore leaves the tap area and the item's place in the band still.
    RectTransform* root = nullptr;
    RectTransform* content = nullptr;
    engine::Image* icon = nullptr;
    engine::Image* shine = nullptr;
    framework::BorderedTextUIComponent* value = nullptr;
    framework::ZButton* button = nullptr;
};

// Gold and trophies: the pill, the icon with its shine and the number, all in the shaking content.
CounterParts BuildCounter(const char* name, engine::Transform* parent, Vec2 position, Vec2 size,
                          const std::string& iconSprite, const std::string& iconGroup, Color textColor) {
    CounterParts parts;
    parts.root = Centered(name, parent, position, size);
    parts.button = MakeButton(parts.root);
    parts.content = Stretch("Content", parts.root);
    CounterPill(parts.content);
    // The anchor is the left edge's middle, so the centre lies at 104 / 2 - 6 = 46 and the icon
    // spans -6 to 98. It sticks out 6 units to the left of the item.
    RectTransform* iconRt = Node("Icon", parts.content, {0, 0.5f}, {kCounterIconSize / 2 - 6, 0},
                                 {kCounterIconSize, kCounterIconSize});
    parts.icon = Picture(iconRt, iconSprite, iconGroup);
    // A second copy of the icon's sprite, stretched exactly over it. It starts both fully
    // transparent and inactive, so whoever plays the shine has to activate the object as well as
    // raise its alpha.
    RectTransform* shineRt = Stretch("Shine", iconRt);
    parts.shine = Picture(shineRt, iconSprite, iconGroup);
    parts.shine->SetColor(Color(1, 1, 1, 0));
    shineRt->gameObject().SetActive(false);
    RectTransform* valueRt = Stretch("Value", parts.content);
    // The number starts at 108, clear of the icon that ends at 98, and stops 22 units before the
    // right edge. That leaves 300 - 108 - 22 = 170 units for gold but only 80 for trophies, where
    // a long number relies on the lettering shrinking to fit.
    valueRt->SetOffsetMin({kCounterIconSize + 4, 0});
    valueRt->SetOffsetMax({-22, 0});
    parts.value =
        Lettering(valueRt, kCounterTextSize, textColor, kCounterBorder, engine::TextAnchor::MiddleRight);
    return parts;
}

}  // namespace

ProfileHUDItemView* LobbyTemplates::BuildProfileItem(engine::Transform* parent, Vec2 position) {
    RectTransform* root = Centered("ProfileHUDItem", parent, position, kProfileSize);
    framework::ZButton* button = MakeButton(root);
    // The inset of 16 leaves the avatar 118 units square inside the 150 unit frame. The frame is
    // created after it as a later sibling, so its ring comes over the avatar's edge.
    RectTransform* avatarRt = Stretch("Avatar", root, {16, 16});
    engine::Image* avatar = Picture(avatarRt, "Image_Avatar_1", app::MainKey::RemoteCommon);
    engine::Image* frame =
        Picture(Stretch("Frame", root), "Image_Avatar_Frame_Bronze", app::MainKey::RemoteCommon);
    auto* view = root->gameObject().AddComponent<ProfileHUDItemView>();
    // The braces fill the widgets by position, so their order has to follow the struct's
    // declaration. The avatar and the frame are both images, and swapping them would still
    // compile. The currency and trophy items have the same trap with the icon and the shine.
    view->SetWidgets({avatar, frame, button});
    return view;
}

CurrencyHUDItemView* LobbyTemplates::BuildCurrencyItem(engine::Transform* parent, Vec2 position) {
    CounterParts parts = BuildCounter("CurrencyHUDItem", parent, position, kGoldSize,
                                      "Image_HUDItem_Currency_Gold", app::MainKey::RemoteCommon, kGoldText);
    auto* view = parts.root->gameObject().AddComponent<CurrencyHUDItemView>();
    view->SetWidgets({parts.icon, parts.shine, parts.value, parts.button, parts.content});
    return view;
}

TrophyHUDItemView* LobbyTemplates::BuildTrophyItem(engine::Transform* parent, Vec2 position) {
    CounterParts parts = BuildCounter("TrophyHUDItem", parent, position, kTrophySize, "Image_Trophy_Small",
                                      app::MainKey::RemoteCommon, kCounterText);
    auto* view = parts.root->gameObject().AddComponent<TrophyHUDItemView>();
    view->SetWidgets({parts.icon, parts.shine, parts.value, parts.button, parts.content});
    return view;
}

// Does not go through BuildCounter, because the number stands on a bar and there is no shine and
// no separate content to shake. The button is on the root, so a tap on the plus sign or the bar
// counts as a tap on the whole item.
EnergyHUDItemView* LobbyTemplates::BuildEnergyItem(engine::Transform* parent, Vec2 position) {
    RectTransform* root = Centered("EnergyHUDItem", parent, position, kEnergySize);
    framework::ZButton* button = MakeButton(root);
    RectTransform* pill = CounterPill(root);
    // Pulls the pill's right end in by 30 to make room for the plus sign. In the 320 wide item the
    // pill then runs from 43.68 to 290, and the plus, centred at 286, covers its end.
    pill->SetOffsetMax({-30, -10});

    // The bar fills the pill's inside; the number stands on it.
    RectTransform* barRt = Stretch("Bar", pill);
    barRt->SetOffsetMin({kEnergyBarInset.x, kEnergyBarInset.y});
    barRt->SetOffsetMax({-kEnergyBarInset.z, -kEnergyBarInset.y});
    Kit().Panel(barRt, presentation::KitPanel::BarTrack);
    // The fill is laid out within this smaller area rather than directly in the track, so that a
    // full bar still shows a 5 unit rim of track around it.
    RectTransform* fillArea = Stretch("FillArea", barRt, {5, 5});
    RectTransform* fillRt = Stretch("Fill", fillArea);
    UiPicture(fillRt, app::KitSprites::BarFill("Green"), true);
    auto* slider = barRt->gameObject().AddComponent<engine::Slider>();
    slider->fillRect = fillRt;
    // The slider serves as a progress bar: it must not be draggable. Its lower limit is fixed at 0
    // here, while the upper limit and the value are left to the view that receives it.
    slider->SetInteractable(false);
    slider->SetMinValue(0);

    RectTransform* iconRt =
        Node("Icon", root, {0, 0.5f}, {kCounterIconSize / 2 - 6, 0}, {kCounterIconSize, kCounterIconSize});
    engine::Image* icon = Picture(iconRt, "Image_HUDItem_Energy", app::MainKey::RemoteCommon);

    // A child of the track but not of the fill, so the number stays centred on the whole bar
    // however short the fill gets.
    RectTransform* valueRt = Stretch("Value", barRt);
    framework::BorderedTextUIComponent* value =
        Lettering(valueRt, kEnergyTextSize, kCounterText, kCounterBorder);

    RectTransform* plusRt = Node("Plus", root, {1, 0.5f}, {-34, 0}, {72, 72});
    UiPicture(plusRt, "Image_Button_Plus");

    auto* view = root->gameObject().AddComponent<EnergyHUDItemView>();
    view->SetWidgets({icon, value, button, slider, &plusRt->gameObject()});
    return view;
}

namespace {

// [SECTION] Heads-up display and menu bar ----------------------------------------------------------------

LobbyHUDView* BuildHUD(engine::Transform* parent) {
    // Builds one full set of counters for each lobby page and lays the sets side by side in a
    // strip that scrolls like the pages. Page i is centred at 1080 * (i + 0.5), so index 2 sits at
    // 2700, the same formula PageRoot uses. Both strips must keep the same page width and order,
    // or the counters would no longer stand over their own page.
    RectTransform* hud = Node("LobbyHUD", parent, {0.5f, 1}, {0, 0}, {kCanvasWidth, kHudHeight}, {0.5f, 1});
    RectTransform* viewport = Stretch("Viewport", hud);
    // Clips the strip to the viewport, so the neighbouring pages' counters stay hidden until they
    // scroll in.
    viewport->gameObject().AddComponent<engine::RectMask2D>();
    RectTransform* content = Node("Content", viewport, {0, 0.5f}, {0, 0},
                                  {kCanvasWidth * LobbyConfig::PageCount, kHudHeight}, {0, 0.5f});
    LobbyHUDView::Widgets widgets;
    for (int i = 0; i < LobbyConfig::PageCount; ++i) {
        // The result is dereferenced without a check, so LobbyConfig has to give a menu for each
        // index below PageCount. The same holds for PageRoot, PageTitle and BuildMenuContainer.
        const LobbyMenu page = *LobbyConfig::MenuAt(i);
        RectTransform* layout =
            Node("PageLayout", content, {0, 0.5f}, {kCanvasWidth * (static_cast<float>(i) + 0.5f), 0},
                 {kCanvasWidth, kHudHeight});
        layout->gameObject().SetName("PageLayout_" + std::string(framework::EnumCodec::Name(page)));
        engine::Transform* profileParent = layout;
        if (page == LobbyMenu::Horse) {
            // The horse page's two looks: the avatar, or the Back button of the horse selection list.
            RectTransform* defaultLook = Stretch("DefaultLook", layout);
            RectTransform* selectionLook = Stretch("SelectionLook", layout);
            // Stands at the avatar's x, because the two looks replace each other. Gold, energy and
            // trophies are parented to the layout itself and so stay visible in both looks.
            RectTransform* back = Centered("Back", selectionLook, {kProfileX, 0}, {140, 140});
            UiPicture(back, "Image_Button_Back");
            widgets.BackButton = MakeButton(back);
            selectionLook->gameObject().SetActive(false);
            widgets.HorseDefaultLook = &defaultLook->gameObject();
            widgets.HorseSelectionLook = &selectionLook->gameObject();
            profileParent = defaultLook;
        }
        // One item is pushed for each page, so an item's index in these four lists equals its page
        // index. Skipping a page for one kind of item would shift the ones after it.
        widgets.ProfileItems.push_back(LobbyTemplates::BuildProfileItem(profileParent, {kProfileX, 0}));
        widgets.CurrencyItems.push_back(LobbyTemplates::BuildCurrencyItem(layout, {kGoldX, 0}));
        engine::Transform* energyParent = layout;
        if (page == LobbyMenu::Booster) {
            // The timed booster offer's tile takes the energy counter's place while an offer shows.
            RectTransform* energyPlace = Stretch("SlotEnergyPlace", layout);
            // Wraps the energy item in an object of its own so that it can be hidden as a unit.
            // The offer's tile is a child of the layout, not of this place, and so stays visible
            // when the place is switched off.
            widgets.BoosterDailyDealPlace = &energyPlace->gameObject();
            energyParent = energyPlace;
            widgets.BoosterDailyDealOffer = BoosterDailyDealOfferUI::Create(layout, {kEnergyX, 0});
        }
        widgets.SlotEnergyItems.push_back(LobbyTemplates::BuildEnergyItem(energyParent, {kEnergyX, 0}));
        widgets.TrophyItems.push_back(LobbyTemplates::BuildTrophyItem(layout, {kTrophyX, 0}));
    }
    auto* scroll = viewport->gameObject().AddComponent<framework::ExtendedScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
    widgets.Scroll = viewport->gameObject().AddComponent<framework::HorizontalAutoScrollSnap>();
    auto* view = hud->gameObject().AddComponent<LobbyHUDView>();
    view->SetWidgets(widgets);
    return view;
}

// Builds the two states once and hands the same controller to each menu bar item. Each item has
// its own Animator, so the shared controller holds no item's current state.
std::shared_ptr<const engine::AnimatorController> MenuItemLooks() {
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto idle = std::make_shared<engine::AnimationClip>("Idle");
        // A very short clip that puts the scale back to 1. It is needed when an item is deselected
        // in the middle of its pop, which would otherwise leave it enlarged.
        idle->Scale("", 0, 0.01f, {1, 1, 1});
        auto selected = std::make_shared<engine::AnimationClip>("Selected");
        // Grows to 1.08 in the first 0.11 s and returns to 1 in the second 0.11 s, so the two
        // halves add up to kSelectedPopDuration. A selected item therefore ends at normal size,
        // and its lasting mark is the selected container, not the scale.
        selected
            ->Scale("", 0, kSelectedPopDuration / 2, {kSelectedItemScale, kSelectedItemScale, 1},
                    engine::Ease::OutQuad)
            .Scale("", kSelectedPopDuration / 2, kSelectedPopDuration / 2, {1, 1, 1}, engine::Ease::OutBack);
        auto c = std::make_shared<engine::AnimatorController>("LobbyMenuBarItem");
        int base = c->AddLayer("Base");
        c->AddState(base, "Idle", idle);
        c->AddState(base, "Selected", selected);
        return c;
    }();
    return controller;
}

MenuBarItemView* BuildMenuItem(engine::Transform* parent, int slot) {
    // Slot 2 is the middle one, so slots 0 to 4 land at -432, -216, 0, 216 and 432. The slot also
    // indexes kMenuBarOrder and must stay within 0 to 4.
    const float x = (static_cast<float>(slot) - 2) * kMenuItemWidth;
    RectTransform* root =
        Node("MenuBarItem", parent, {0.5f, 0}, {x, 6}, {kMenuItemWidth, kMenuItemHeight}, {0.5f, 0});
    root->gameObject().SetName("MenuBarItem_" + std::string(framework::EnumCodec::Name(kMenuBarOrder[slot])));
    auto* animator = root->gameObject().AddComponent<engine::Animator>();
    animator->SetController(MenuItemLooks());
    // The animator is on the root and the button on this child, so the selection pop and the press
    // animation act on different objects and do not fight over one scale.
    RectTransform* buttonRt = Stretch("Button", root);
    framework::ZButton* button = MakeButton(buttonRt);

    // The selected, normal and locked containers are made before the icon and the caption, and as
    // their siblings. Switching between the containers thus leaves the icon and caption alone, and
    // the selected plate lies behind them.
    RectTransform* selected = Stretch("Selected", buttonRt, {8, 4});
    Picture(selected, "Image_MenuBar_Selected", app::MainKey::Lobby, true);
    RectTransform* normal = Stretch("Normal", buttonRt);
    RectTransform* locked = Stretch("Locked", buttonRt);
    UiPicture(Node("Lock", locked, {1, 1}, {-44, -44}, {64, 64}), "Image_Badge_Lock");

    RectTransform* iconRt =
        Node("Icon", buttonRt, {0.5f, 1}, {0, -14}, {kMenuIconSize, kMenuIconSize}, {0.5f, 1});
    // Each item starts with the Home icon, and its caption has no text yet. Both are passed to the
    // view, which has to give the item its real look.
    engine::Image* icon = Picture(iconRt, "Image_MenuBar_Icon_Home", app::MainKey::Lobby);
    RectTransform* captionRt =
        Node("Caption", buttonRt, {0.5f, 0}, {0, 18}, {kMenuItemWidth - 6, 52}, {0.5f, 0});
    framework::BorderedTextUIComponent* caption =
        Lettering(captionRt, kMenuCaptionSize, kCounterText, kCounterBorder);

    auto* view = root->gameObject().AddComponent<MenuBarItemView>();
    MenuBarItemView::Widgets widgets;
    widgets.Icons = {icon};
    widgets.Button = button;
    widgets.Caption = caption;
    widgets.NormalContainer = &normal->gameObject();
    widgets.SelectedContainer = &selected->gameObject();
    widgets.LockedContainer = &locked->gameObject();
    widgets.Animator = animator;
    view->SetWidgets(widgets);
    return view;
}

MenuBarView* BuildMenuBar(engine::Transform* parent) {
    RectTransform* bar =
        Node("MenuBar", parent, {0.5f, 0}, {0, 0}, {kCanvasWidth, kMenuBarHeight}, {0.5f, 0});
    RectTransform* back = Stretch("Background", bar);
    // The backdrop overhangs the bar by 24 units at each side and 40 below, so its sliced borders
    // fall outside the screen edges. At the top it stops 24 units lower, which lets the items rise
    // above it.
    back->SetOffsetMin({-24, -40});
    back->SetOffsetMax({24, -kMenuBarBackdropTop});
    Picture(back, "Image_MenuBar_Background", app::MainKey::Lobby, true);
    MenuBarView::Widgets widgets;
    // Pointers to the widget fields, so that the loop can fill them by slot. The order is the left
    // to right order on screen and has to match kMenuBarOrder.
    MenuBarItemView** slots[] = {&widgets.Store, &widgets.Horse, &widgets.Home, &widgets.Booster,
                                 &widgets.Settings};
    for (int i = 0; i < 5; ++i)
        *slots[i] = BuildMenuItem(bar, i);
    auto* view = bar->gameObject().AddComponent<MenuBarView>();
    view->SetWidgets(widgets);
    return view;
}

// [SECTION] Pages, settings, background ------------------------------------------------------------------

// The ribbon with the title and the panel under it, between the heads-up display and the menu bar.
RectTransform* TitledPanel(engine::Transform* parent, LobbyMenu page,
                           framework::BorderedTextUIComponent** title) {
    // The panel's top edge goes half a ribbon below the page top, at 760 - 88 = 672, which is the
    // y the ribbon is given too, so the ribbon straddles that edge. The panel's height is 672 +
    // 690 = 1362 and its centre lies at -690 + 681 = -9.
    const float panelTop = kPageTop - kRibbonSize.y / 2;
    const float panelHeight = panelTop - kPageBottom;
    // The names Panel, Glow and Icon matter: BuildMenuContainer looks these pieces up by name to
    // hide the placeholder art on the horse page. After a rename the lookup would find nothing and
    // the art would silently stay.
    RectTransform* panel =
        Centered("Panel", parent, {0, kPageBottom + panelHeight / 2}, {kPanelWidth, panelHeight});
    Kit().Panel(panel, presentation::KitPanel::Popup);
    RectTransform* glow = Centered("Glow", panel, {0, 40}, {kPageIconSize * 1.7f, kPageIconSize * 1.7f});
    UiPicture(glow, "Image_Circle_Soft")->SetColor(kPageGlow);
    RectTransform* icon = Centered("Icon", panel, {0, 40}, {kPageIconSize, kPageIconSize});
    // The sprite's name is put together from the page's enum name, so Home gives
    // Image_MenuBar_Icon_Home. Renaming an enumerator or adding a page needs a matching sprite in
    // the lobby group.
    Picture(icon, "Image_MenuBar_Icon_" + std::string(framework::EnumCodec::Name(page)), app::MainKey::Lobby)
        ->SetColor(Color(1, 1, 1, 0.92f));
    *title = Kit().RibbonTitle(parent, "Ribbon", {0, kPageTop - kRibbonSize.y / 2}, kRibbonSize.x, "");
    return panel;
}

// A page's rectangle in its place of the scroll.
RectTransform* PageRoot(engine::Transform* content, int index) {
    const LobbyMenu page = *LobbyConfig::MenuAt(index);
    RectTransform* root =
        Node("Page", content, {0, 0.5f}, {kCanvasWidth * (static_cast<float>(index) + 0.5f), 0},
             {kCanvasWidth, kCanvasHeight});
    root->gameObject().SetName(std::string(framework::EnumCodec::Name(page)) + "MenuView");
    return root;
}

// Builds the ribbon and panel into the given root and returns the title. The plain pages pass it
// to their view, while the horse page ignores it and keeps just the objects.
framework::BorderedTextUIComponent* PageTitle(RectTransform* root, int index) {
    const LobbyMenu page = *LobbyConfig::MenuAt(index);
    framework::BorderedTextUIComponent* title = nullptr;
    TitledPanel(root, page, &title);
    title->SetText(LobbyPageTitles::TitleOf(page));
    return title;
}

LobbyPageView* BuildPage(engine::Transform* content, int index) {
    RectTransform* root = PageRoot(content, index);
    framework::BorderedTextUIComponent* title = PageTitle(root, index);
    auto* view = root->gameObject().AddComponent<LobbyPageView>();
    view->SetWidgets({title});
    return view;
}

}  // namespace

MenuContainerView* LobbyTemplates::BuildMenuContainer(engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create("MenuContainer", parent);
    engine::Canvas* canvas = LayerCanvas(*object);
    // Valid because LayerCanvas has already given the object a RectTransform. Cast before that
    // call, the result could be null, and the viewport would be built under no parent.
    auto* rt = dynamic_cast<RectTransform*>(&object->transform());
    RectTransform* viewport = Stretch("Viewport", rt);
    viewport->gameObject().AddComponent<engine::RectMask2D>();
    // Anchored and pivoted at the viewport's left edge, so the strip extends to the right from
    // page 0. PageRoot measures its page centres from this same left edge.
    RectTransform* content = Node("Content", viewport, {0, 0.5f}, {0, 0},
                                  {kCanvasWidth * LobbyConfig::PageCount, kCanvasHeight}, {0, 0.5f});
    MenuContainerView::Widgets widgets;
    widgets.Canvases.ScaleCanvas = canvas;
    for (int i = 0; i < LobbyConfig::PageCount; ++i) {
        const LobbyMenu page = *LobbyConfig::MenuAt(i);
        if (page == LobbyMenu::Home)
            widgets.Home = HomeMenuView::Build(PageRoot(content, i));
        else if (page == LobbyMenu::Horse) {
            // The title stays over the page while its parts are placed in it; the slot machine stands in
            // the lower part, under where the horse's panel goes.
            RectTransform* root = PageRoot(content, i);
            // Also creates the panel whose Glow and Icon are switched off next, so it has to come
            // first. The panel itself stays as the horse page's backdrop, and the slot machine is
            // then built into the same root.
            PageTitle(root, i);
            if (engine::Transform* panel = root->Find("Panel"))
                for (const char* placeholder : {"Glow", "Icon"})
                    if (engine::Transform* piece = panel->Find(placeholder))
                        piece->gameObject().SetActive(false);
            ::SlotView* slot =
                SlotTemplates::BuildSlotView(root, {0, kPageBottom + SlotTemplates::Height / 2 + 16});
            // The slot view must exist before this call, because the horse page takes it as an
            // argument and does not get it from the widgets.
            widgets.Horse = HorseMenuView::Build(root, slot);
        } else if (page == LobbyMenu::Booster)
            widgets.Booster = BoosterMenuTemplates::BuildBoosterMenuView(
                content, kCanvasWidth * (static_cast<float>(i) + 0.5f));
        else if (page == LobbyMenu::Store)
            widgets.Store = StoreMenuTemplates::BuildStoreMenuView(
                content, kCanvasWidth * (static_cast<float>(i) + 0.5f));
        else
            BuildPage(content, i);  // a titled page until it has a view of its own
    }
    auto* scroll = viewport->gameObject().AddComponent<framework::ExtendedScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
    widgets.Scroll = viewport->gameObject().AddComponent<framework::HorizontalAutoScrollSnap>();
    auto* view = object->AddComponent<MenuContainerView>();
    view->SetWidgets(widgets);
    return view;
}

// Stacks the counters along the top and the menu bar along the bottom on one canvas. Both are
// built complete and then switched off, so their widgets are already in place when the container
// shows them.
LobbyHUDContainerView* LobbyTemplates::BuildHUDContainer(engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create("LobbyHUDContainer", parent);
    engine::Canvas* canvas = LayerCanvas(*object);
    auto* rt = dynamic_cast<RectTransform*>(&object->transform());
    LobbyHUDContainerView::Widgets widgets;
    widgets.Canvases.ScaleCanvas = canvas;
    widgets.HUD = BuildHUD(rt);
    widgets.MenuBar = BuildMenuBar(rt);
    // Shown by the container, and only in the lobby scene.
    widgets.HUD->gameObject().SetActive(false);
    widgets.MenuBar->gameObject().SetActive(false);
    auto* view = object->AddComponent<LobbyHUDContainerView>();
    view->SetWidgets(widgets);
    return view;
}

LobbySettingsLayerView* LobbyTemplates::BuildSettingsLayer(engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create("SettingsContainer", parent);
    engine::Canvas* canvas = LayerCanvas(*object);
    auto* rt = dynamic_cast<RectTransform*>(&object->transform());
    auto* view = object->AddComponent<LobbySettingsLayerView>();
    LobbySettingsLayerView::Widgets widgets;
    widgets.Canvases.ScaleCanvas = canvas;
    // The settings page is built directly on the layer's own rectangle. The view is already on the
    // object by then but gets its widgets afterwards, so it has nothing to work with until
    // SetWidgets.
    widgets.Settings = SettingsView::Build(rt);
    view->SetWidgets(widgets);
    return view;
}

BackgroundContainerView* LobbyTemplates::BuildBackground(engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create("BackgroundContainer", parent);
    engine::Canvas* canvas = LayerCanvas(*object);
    // The backdrop is an opaque picture over the whole screen: nothing under it needs drawing.
    canvas->mayCoverScreen = true;
    auto* rt = dynamic_cast<RectTransform*>(&object->transform());
    RectTransform* imageRt = Stretch("Background", rt);
    auto* image = imageRt->gameObject().AddComponent<engine::Image>();
    image->raycastTarget = false;
    // White leaves a picture's own colours unchanged. The image gets no sprite here and is handed
    // to the view. It has to stay opaque, because mayCoverScreen above lets the drawing of what
    // lies beneath be skipped.
    image->SetColor(Color::FromBytes(255, 255, 255));
    auto* view = object->AddComponent<BackgroundContainerView>();
    BackgroundContainerView::Widgets widgets;
    widgets.Canvases.ScaleCanvas = canvas;
    widgets.Background = image;
    view->SetWidgets(widgets);
    return view;
}

// [SECTION] The lobby screen -----------------------------------------------------------------------------

namespace {

// The popup host: the dimming overlay on its own canvas, the pool the popup manager registers and the
// rectangle the open popups move to; the store's purchase popups wait in the pool.
PopupContainerView* BuildPopupHost(engine::GameObject& layer) {
    // Over the whole screen, like the popups themselves.
    engine::GameObject* overlay = &Stretch("PopupOverlay", &layer.transform())->gameObject();
    // The overlay gets a canvas of its own inside the popup layer, on the same sorting layer as
    // the popups. It is created before the pool and the active rectangle, so it precedes them in
    // sibling order.
    engine::Canvas* overlayCanvas = LayerCanvas(*overlay);
    overlayCanvas->SetSortingLayerName("UI-Popup");
    RectTransform* dim = Stretch("ImgOverlaySafeArea", &overlay->transform());
    auto* dimImage = dim->gameObject().AddComponent<engine::Image>();
    // Alpha 180 of 255 is about 0.71, so the lobby stays visible through the dim. The object
    // starts inactive, which also keeps its tap-blocking image from covering the lobby while no
    // popup is open.
    dimImage->SetColor(Color::FromBytes(8, 6, 24, 180));
    dimImage->raycastTarget = true;  // the lobby under an open popup takes no taps
    dim->gameObject().SetActive(false);
    auto* overlayContainer = overlay->AddComponent<PopupOverlayContainer>();
    overlayContainer->SetImage(dimImage);
    RectTransform* pool = Stretch("Popups", &layer.transform());
    RectTransform* active = Stretch("ActivePopups", &layer.transform());
    // These popups are built under the pool before the pool reaches the view through SetParts, so
    // the host starts with them in place. A further lobby popup belongs in this run of calls.
    StorePurchasePopups::Build(pool);
    HorseSelectionPopupWindow::Create(pool);
    PurchaseBoosterBundlePopup::Create(pool);
    DerbyEntryPopups::Build(pool);
    TrophyProgressPopup::Create(pool);
    ProfilePopup::Create(pool);
    auto* view = layer.AddComponent<PopupContainerView>();
    PopupContainerView::Parts parts;
    parts.overlayCanvas = overlayCanvas;
    parts.overlayContainer = overlayContainer;
    parts.overlaySafeArea = dimImage;
    parts.popupContainer = pool;
    parts.activePopupContainer = active;
    // A host made by a test before the lobby keeps its popups.
    parts.yieldToLiveHost = true;
    view->SetParts(parts);
    return view;
}

}  // namespace

// Builds the screen from back to front: backdrop, pages, heads-up display, settings, popups,
// tutorial and tooltips. The popups and the tutorial also name a sorting layer, so for these two
// the order of creation alone does not decide what covers what.
LobbyView* LobbyTemplates::BuildLobbyView() {
    engine::GameObject* root = engine::GameObject::Create(LobbyView::TemplateName);
    engine::Transform* tr = &root->transform();
    LobbyView::Widgets widgets;
    widgets.Background = BuildBackground(tr);
    widgets.MenuContainer = BuildMenuContainer(tr);
    widgets.HUDContainer = BuildHUDContainer(tr);
    widgets.Settings = BuildSettingsLayer(tr);
    engine::GameObject* popups = engine::GameObject::Create("PopupContainer", tr);
    // Has to come before the cast below and before BuildPopupHost, both of which use the layer's
    // rectangle.
    engine::Canvas* popupCanvas = LayerCanvas(*popups);
    popupCanvas->SetSortingLayerName("UI-Popup");
    widgets.PopupLayer = dynamic_cast<RectTransform*>(&popups->transform());
    widgets.PopupContainer = BuildPopupHost(*popups);
    engine::GameObject* tutorial = engine::GameObject::Create("TutorialContainer", tr);
    engine::Canvas* tutorialCanvas = LayerCanvas(*tutorial);
    tutorialCanvas->SetSortingLayerName(TutorialRaise::SortingLayer);
    tutorialCanvas->SetSortingOrder(kTutorialInfoOrder);
    // The callback captures the local widgets by reference, so it has to run inside this Build
    // call and must not be stored for later. It records the info view in the widgets as a side
    // effect, and that must have happened by the time SetWidgets hands them to the lobby view.
    widgets.Tutorial = TutorialContainer::Build(*tutorial, [&widgets](engine::Transform* parent) {
        widgets.TutorialInfo = LobbyTutorialInfoView::Build(parent);
        return widgets.TutorialInfo;
    });
    widgets.InfoToolTipContainer = InfoToolTipContainer::Build(tr);
    auto* view = root->AddComponent<LobbyView>();
    // Comes last because the widgets are filled piece by piece above. A layer added after this
    // line would not reach the view.
    view->SetWidgets(widgets);
    return view;
}

// Registers the templates of the derby item and the slot along with the lobby's own. What is
// stored for the lobby is a function that builds it, so no lobby object is made here.
void LobbyView::RegisterTemplate() {
    DerbyModeItemView::RegisterTemplate();
    SlotTemplates::RegisterTemplates();
    // Makes a repeated call harmless for the lobby's template: one already registered under this
    // name is kept, not replaced. The two calls above run each time and are not covered by this
    // check.
    if (!engine::ObjectTemplates::Find(app::MainKey::Lobby, TemplateName))
        engine::ObjectTemplates::Register(app::MainKey::Lobby, TemplateName,
                                          [] { return &LobbyTemplates::BuildLobbyView()->gameObject(); });
}

void LobbyView::OnShow() {
    // Both containers are initialised when the screen is shown rather than when it is built, and
    // each is skipped when its reference is empty. A lobby without a tutorial therefore still sets
    // up its tooltips.
    if (TutorialContainer* tutorial = _tutorial.get())
        tutorial->Init();
    // The leading :: names the global type, whatever LobbyView itself may have under the same
    // name.
    if (::InfoToolTipContainer* toolTips = _infoToolTipContainer.get())
        toolTips->Init();
}
