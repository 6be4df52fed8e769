// The horse page's parts, drawn from the interface kit and the horse page's own art.
//
//   [SECTION] Layout numbers
//   [SECTION] Building blocks
//   [SECTION] The active horse's panel
//   [SECTION] The horse list and its cards
#include "presentation/lobby/horse/HorsePageTemplates.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ZButton.h"
#include "presentation/common/KitFactory.h"
#include "presentation/lobby/LobbyKitPieces.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/horse/HorseIdleRig.h"
#include "presentation/lobby/horse/HorseInfoConditionItemUI.h"
#include "presentation/lobby/horse/HorseInfoView.h"
#include "presentation/lobby/horse/HorseItemView.h"
#include "presentation/lobby/horse/HorseRatingInfoComponent.h"
#include "presentation/lobby/horse/HorseSelectionMenuView.h"
#include "presentation/lobby/horse/HorseStatInfoComponent.h"
#include "services/assets/KitSprites.h"
#include "services/assets/MainKey.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;
using presentation::KitFactory;

// [SECTION] Layout numbers -------------------------------------------------------------------------------

// The panel stands between the page's ribbon and the slot machine: its bottom this far above the
// middle of the page. Every part of it that takes a tap is a finger wide and high: the horse with its
// name and stamina above, the three statistics and the change button in a row of tiles under them.
constexpr float kPanelBottom = 150;
// With its foot at 150, the panel's top is at 150 + 430 = 580 above the bottom of its area.
// Positions of the parts below are measured from the panel's middle, so they must stay within 475
// sideways and 215 up or down.
constexpr Vec2 kPanelSize{950, 430};
// The horse on its frame, on the left.
constexpr Vec2 kFrameAt{-245, 70};
// The frame covers x from -460 to -30 and y from -75 to 215. That leaves it clear of the right
// column, which begins at 3, and of the tiles, whose top is at -85.
constexpr Vec2 kFrameSize{430, 290};
constexpr Vec2 kHorseAt{16, -8};
constexpr Vec2 kHorseSize{300, 254};
constexpr Vec2 kRatingAt{-150, 80};
constexpr float kRatingSize = 110;
// The right column: name, stamina.
constexpr float kColumnX = 238;
// Centred on 238, the column runs from 3 to 473, just inside the panel's right edge at 475.
constexpr float kColumnWidth = 470;
constexpr float kNameY = 150;
// The field is centred 60 left of the column's middle, so it covers x from 8 to 348. The pencil
// takes 353 to 473, which leaves 5 between them; widening either one needs the other to shrink.
constexpr Vec2 kNameSize{340, 120};
constexpr float kNameTextSize = 54;
constexpr float kEditSize = 120;
constexpr float kStaminaY = 12;
// Stamina covers y from -48 to 72, between the name, which ends at 90, and the tiles, which begin
// at -85.
constexpr float kStaminaHeight = 120;
constexpr float kStaminaTextSize = 46;
constexpr Vec2 kBarSize{24, 52};
// A pitch of 29 against a bar width of 24 leaves a gap of 5 between neighbours.
constexpr float kBarPitch = 29;
// The row of tiles along the panel's foot: three statistics, then the change button.
constexpr float kTilesY = -145;
constexpr float kTileHeight = 120;
constexpr float kTileGap = 6;
constexpr float kStatTileWidth = 218;
constexpr float kStatTextSize = 30;
// The row is 3 * 218 + 260 + 3 * 6 = 932 wide, so the panel's 950 leaves 9 free at each end. A
// wider tile costs three times its growth.
constexpr float kChangeWidth = 260;

// The list's panel, below the page's ribbon, down to the menu bar; its top covers the panel's rename
// pencil under it.
constexpr float kListTop = 610;
// Top and bottom are measured from the middle of the page, which makes the list 610 + 690 = 1300
// high.
constexpr float kListBottom = -690;
constexpr float kListWidth = 980;
constexpr float kListInset = 30;

// A card's parts, from the card's middle.
constexpr Vec2 kCardHorseAt{0, 92};
constexpr Vec2 kCardHorseSize{226, 176};
// The bars' row is as high as its icon, 40, and so covers y from -78 to -38. The buttons at the
// foot reach up to -140 + 52 = -88, which leaves 10 between them.
constexpr float kCardBarsY = -58;
constexpr Vec2 kCardBarSize{22, 38};
constexpr float kCardBarPitch = 27;
constexpr float kCardBottomY = -140;
constexpr Vec2 kCardButtonSize{256, 104};
constexpr Vec2 kRatingCommonSize{116, 116};
constexpr Vec2 kRatingPurchaseAt{-100, 164};
constexpr Vec2 kRatingPurchaseSize{84, 84};
constexpr Vec2 kLockAt{104, 166};

const Color kText = Color::White();
const Color kTextBorder = Color::FromBytes(34, 18, 70);
const Color kGold = Color::FromBytes(255, 210, 63);

// [SECTION] Building blocks ------------------------------------------------------------------------------

const KitFactory& Kit() {
    return LobbyKitPieces::Kit();
}

// A sliced picture stretches to fill its rectangle, while a plain one keeps its proportions inside
// it. Neither takes taps, so a picture can lie over a button without blocking it.
engine::Image* Picture(RectTransform* rt, const std::string& sprite, const std::string& group,
                       bool sliced = false) {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    image->SetSprite(LobbyServices::Sprite(sprite, group));
    image->type = sliced ? engine::ImageType::Sliced : engine::ImageType::Simple;
    image->preserveAspect = !sliced;
    image->raycastTarget = false;
    return image;
}

// An image filled in later by its view (kept in proportion, takes no taps).
engine::Image* Slot(RectTransform* rt, bool sliced = false) {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    image->type = sliced ? engine::ImageType::Sliced : engine::ImageType::Simple;
    image->preserveAspect = !sliced;
    image->raycastTarget = false;
    return image;
}

framework::BorderedTextUIComponent* Lettering(RectTransform* rt, float size, Color face,
                                              engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
    framework::BorderedTextUIComponent* text = LobbyKitPieces::Lettering(rt, size, face, kTextBorder);
    // The text is drawn twice, as border and as face, so both need the same alignment or the
    // outline would part from the letters.
    text->TextBorder()->alignment = anchor;
    text->TextFace()->alignment = anchor;
    return text;
}

// The game's delayed-click button over the rectangle, which takes the taps.
framework::ZButton* MakeButton(RectTransform* rt) {
    // Being static, the press look is made on the first call and shared by every button built here
    // afterwards.
    static const std::shared_ptr<const engine::AnimatorController> press =
        LobbyKitPieces::PressLook("HorsePageButton", 0.94f);
    return LobbyKitPieces::Pressable(rt, press);
}

// A kit pill that is a game button: the face shows the look, the rectangle takes the taps.
framework::ZButton* PillButton(engine::Transform* parent, const char* name, Vec2 pos, Vec2 size,
                               app::KitButtonRole role, const std::string& caption,
                               framework::BorderedTextUIComponent** captionText = nullptr) {
    RectTransform* root = KitFactory::Node(name, parent, pos, size);
    presentation::KitButton* face = Kit().Button(root, "Face", {0, 0}, size, role, caption);
    face->face()->raycastTarget = false;
    // The kit button is kept for its look alone. Switching it off leaves the game button on the
    // root as the one that answers a tap.
    face->SetEnabled(false);
    // The caption belongs to the pill; the caller receives a pointer to it so that the view can
    // change the wording later.
    if (captionText)
        *captionText = face->caption();
    return MakeButton(root);
}

// A row of condition bars over their empty slots, with the carrot before them.
HorseInfoConditionItemUI* ConditionBars(engine::Transform* parent, const char* name, Vec2 pos, Vec2 bar,
                                        float pitch, float iconSize) {
    // The width is the icon, a gap of 10 and seven pitches: on a card 40 + 10 + 27 * 7 = 239. The
    // 7 must match the loop below.
    const float width = iconSize + 10 + pitch * 7;
    RectTransform* root = KitFactory::Node(name, parent, pos, {width, std::max(bar.y, iconSize)});
    RectTransform* iconRt =
        KitFactory::Node("ImgConditionType", root, {-width / 2 + iconSize / 2, 0}, {iconSize, iconSize});
    engine::Image* icon = Slot(iconRt);
    std::vector<engine::Image*> bars;
    for (int i = 0; i < 7; ++i) {
        // The half pitch centres each bar in its own step. On a card the first bar is at -119.5 +
        // 40 + 10 + 13.5 = -56 and the last at 106, whose step ends exactly at the row's right
        // edge, 119.5.
        const Vec2 at{-width / 2 + iconSize + 10 + pitch * (static_cast<float>(i) + 0.5f), 0};
        Picture(KitFactory::Node("BarSlot", root, at, bar), "Image_HorseCondition_BarSlot",
                app::MainKey::Lobby);
        RectTransform* barRt = KitFactory::Node("Bar", root, at, bar);
        engine::Image* image = Picture(barRt, "Image_HorseCondition_Bar", app::MainKey::Lobby);
        // Picture keeps proportions for plain sprites; here the bar has to fill the same rectangle
        // whatever the shape of its art.
        image->preserveAspect = false;
        bars.push_back(image);
    }
    auto* widget = root->gameObject().AddComponent<HorseInfoConditionItemUI>();
    widget->SetWidgets(icon, bars);
    return widget;
}

}  // namespace

HorseRatingInfoComponent* HorsePageTemplates::BuildRatingBadge(engine::Transform* parent, Vec2 pos,
                                                               float size) {
    // Every measure is a share of size, so the badge can be built at any scale. At 110 the soft
    // circle is 148.5 wide and shows around the badge, and the lettering is 39.6 high.
    RectTransform* root = KitFactory::Node("HorseRatingInfoComponent", parent, pos, {size, size});
    RectTransform* circleRt = KitFactory::Node("ImgCircle", root, {0, 0}, {size * 1.35f, size * 1.35f});
    engine::Image* circle = Picture(circleRt, "Image_Circle_Soft", app::MainKey::LocalCommon);
    engine::Image* rating = Slot(KitFactory::Stretch("ImgRating", root));
    framework::BorderedTextUIComponent* value = Lettering(
        KitFactory::Node("TxtRatingValue", root, {0, 2}, {size * 0.8f, size * 0.5f}), size * 0.36f, kText);
    engine::Image* badge =
        Slot(KitFactory::Node("ImgBadge", root, {size * 0.34f, -size * 0.36f}, {size * 0.42f, size * 0.42f}));
    auto* component = root->gameObject().AddComponent<HorseRatingInfoComponent>();
    // The list is matched to the struct by position. Three of the entries are images, so swapping
    // two of them would still compile and put the pictures in the wrong roles.
    component->SetWidgets({rating, circle, badge, value});
    return component;
}

// The skeleton gets an object of its own under the parent, apart from the picture; the rig
// component is what ties the two together.
HorseIdleRig* HorsePageTemplates::IdleRig(engine::Transform* parent, RectTransform* picture) {
    engine::GameObject* skeleton = engine::GameObject::Create("SkeletonAnimationRacer", parent);
    auto* rig = skeleton->AddComponent<HorseIdleRig>();
    rig->SetWidgets(skeleton->AddComponent<engine::SkeletonAnimation>(), picture);
    return rig;
}

// [SECTION] The active horse's panel
// -------------------------------------------------------------------------

HorseInfoView* HorsePageTemplates::BuildHorseInfoView(RectTransform* area) {
    RectTransform* panel = RectTransform::Create("HorseInfoPanel", area);
    panel->SetAnchors({0.5f, 0}, {0.5f, 0});
    // Pivot and anchor are both at the bottom, so kPanelBottom gives the height of the panel's
    // lower edge and a taller panel would grow upwards.
    panel->SetPivot({0.5f, 0});
    panel->SetSizeDelta(kPanelSize);
    panel->SetAnchoredPosition({0, kPanelBottom});
    HorseInfoView::Widgets widgets;

    // The horse on the frame of its rarity, breathing through its idle loop.
    RectTransform* frame = KitFactory::Node("ImgHorseInfoFrame", panel, kFrameAt, kFrameSize);
    // Sliced, so that the frame art can fill 430 by 290; the sprite itself is left for the view to
    // set.
    widgets.HorseInfoFrame = Slot(frame, true);
    Picture(KitFactory::Node("Spotlight", frame, {0, -40}, {360, 200}), "Image_Circle_Soft",
            app::MainKey::LocalCommon)
        ->SetColor(Color(1, 1, 1, 0.55f));
    RectTransform* pose = KitFactory::Node("ImgCurrentHorse", frame, kHorseAt, kHorseSize);
    // The pivot sits a tenth of the way up, so scaling or turning the picture happens about a
    // point near its foot and not its middle.
    pose->SetPivot({0.5f, 0.1f});
    // Moving the pivot from 0.5 to 0.1 would lift the picture by 0.4 of its height. Taking off 254
    // * 0.4 = 101.6 keeps the picture's middle at kHorseAt.
    pose->SetAnchoredPosition({kHorseAt.x, kHorseAt.y - kHorseSize.y * 0.4f});
    widgets.CurrentHorse = Slot(pose);
    widgets.IdleRig = IdleRig(panel, pose);
    widgets.RatingInfo = BuildRatingBadge(frame, kRatingAt, kRatingSize);

    // The name, in the rename field, with the pencil beside it.
    RectTransform* nameRt = KitFactory::Node("InputHorseName", panel, {kColumnX - 60, kNameY}, kNameSize);
    auto* fieldBack = nameRt->gameObject().AddComponent<engine::Image>();
    // The field's background is fully clear, so the name seems to stand directly on the panel.
    fieldBack->SetColor(Color(1, 1, 1, 0));
    RectTransform* fieldTextRt = KitFactory::Stretch("Text", nameRt);
    auto* fieldText = fieldTextRt->gameObject().AddComponent<engine::Text>();
    fieldText->SetFont(engine::Font::DefaultBold());
    fieldText->SetFontSize(kNameTextSize);
    // Smallest and largest size are equal, which leaves no room for shrinking a long name. The
    // lettering above is given the same size, so the caret in the hidden text can match the
    // visible letters.
    fieldText->fontSizeMin = kNameTextSize;
    fieldText->fontSizeMax = kNameTextSize;
    fieldText->alignment = engine::TextAnchor::MiddleCenter;
    fieldText->SetColor(Color(1, 1, 1, 0));  // the lettering over it shows the name
    fieldText->raycastTarget = false;
    auto* field = nameRt->gameObject().AddComponent<engine::InputField>();
    field->textComponent = fieldText;
    // The caret needs a colour of its own, because the field's text is fully clear.
    field->caretColor = kGold;
    field->caretWidth = 5;
    widgets.HorseName = field;
    widgets.HorseNameFace =
        Lettering(KitFactory::Stretch("InputHorseNameFace", nameRt), kNameTextSize, kText);
    // Half its size is taken from the column's right edge, which puts the pencil's middle at 238 +
    // 235 - 60 = 413 and its edge flush with the column.
    RectTransform* edit = KitFactory::Node(
        "BtnEditName", panel, {kColumnX + kColumnWidth / 2 - kEditSize / 2, kNameY}, {kEditSize, kEditSize});
    Picture(edit, "Image_HorseInfo_EditButton", app::MainKey::Lobby);
    widgets.EditName = MakeButton(edit);

    // The stamina: carrot, "value/max" and the bars, one button for the tool-tip.
    RectTransform* stamina =
        KitFactory::Node("BtnStamina", panel, {kColumnX, kStaminaY}, {kColumnWidth, kStaminaHeight});
    Kit().Panel(stamina, presentation::KitPanel::Inset);
    widgets.Stamina = MakeButton(stamina);
    // This rectangle ends at -92 + 88 = -4 and the row of bars begins at about 3, so the digits do
    // not run into the bars.
    RectTransform* staminaText = KitFactory::Node("TextHorseStaminaValue", stamina, {-92, 0}, {176, 70});
    widgets.StaminaValue = Lettering(staminaText, kStaminaTextSize, kText);
    RectTransform* container =
        KitFactory::Node("GoConditionCarrotItemContainer", stamina, {0, 0}, {kColumnWidth, kStaminaHeight});
    // ConditionBars always makes an icon. A size of 0.1 makes it practically invisible, since the
    // larger carrot added below takes its place. The row is then 0.1 + 10 + 29 * 7 = 213.1 wide.
    widgets.ConditionCarrot =
        ConditionBars(container, "HorseInfoConditionItemUI_Carrot", {110, 0}, kBarSize, kBarPitch, 0.1f);
    widgets.ConditionCarrotContainer = &container->gameObject();
    Picture(KitFactory::Node("Carrot", stamina, {-kColumnWidth / 2 + 40, 0}, {76, 76}),
            "Image_HorseConditionIcon_Carrot", app::MainKey::RemoteCommon);
    // A marker that draws nothing, set at the middle of the box's top edge with its pivot at the
    // bottom, so that it extends upwards from there.
    RectTransform* tip =
        KitFactory::Node("StaminaToolTipInfoPoint", stamina, {0, kStaminaHeight / 2}, {10, 10});
    tip->SetPivot({0.5f, 0});
    widgets.StaminaToolTipPoint = tip;

    // Three statistics, each a tile that opens its tool tip: name over the bar out of 100 and the value.
    float tileLeft = -(3 * kStatTileWidth + kChangeWidth + 3 * kTileGap) / 2;
    for (int i = 0; i < 3; ++i) {
        RectTransform* row =
            KitFactory::Node("HorseStatInfoComponent", panel, {tileLeft + kStatTileWidth / 2, kTilesY},
                             {kStatTileWidth, kTileHeight});
        // Moves on to the next tile's left edge. After the last statistic it stands at 206, and
        // the change button relies on that value.
        tileLeft += kStatTileWidth + kTileGap;
        Kit().Panel(row, presentation::KitPanel::Inset);
        framework::ZButton* button = MakeButton(row);
        framework::BorderedTextUIComponent* name =
            Lettering(KitFactory::Node("TxtStatName", row, {0, 28}, {kStatTileWidth - 20, 48}), kStatTextSize,
                      kText, engine::TextAnchor::MiddleCenter);
        // The bar covers x from -96 to 24 and the value from 39 to 103, both inside the tile's
        // half width of 109.
        presentation::KitBar* bar =
            Kit().Bar(row, "SliderProgress", {-36, -26}, {kStatTileWidth - 98, 30}, "Blue");
        bar->SetValue(1);  // the slider drives the fill from here on
        auto* slider = bar->gameObject().AddComponent<engine::Slider>();
        // The slider takes over the kit bar's fill piece, so the bar supplies the look and the
        // slider its length.
        slider->fillRect = bar->fill();
        // The slider only displays a value; the button on the whole tile is what answers taps.
        slider->SetInteractable(false);
        slider->SetMinValue(0);
        framework::BorderedTextUIComponent* value =
            Lettering(KitFactory::Node("TxtStatValue", row, {kStatTileWidth / 2 - 38, -26}, {64, 48}),
                      kStatTextSize + 4, kGold);
        RectTransform* statTip =
            KitFactory::Node("StatToolTipInfoPoint", row, {0, kTileHeight / 2}, {10, 10});
        statTip->SetPivot({0.5f, 0});
        auto* stat = row->gameObject().AddComponent<HorseStatInfoComponent>();
        // Matched by position, so the order here has to follow the fields of the component's
        // struct.
        stat->SetWidgets({button, slider, name, value, statTip});
        // Statistics are stored from left to right, so an index in Stats is also the tile's place
        // in the row.
        widgets.Stats.push_back(stat);
    }

    // Centred at 206 + 130 = 336, the button ends at 466, mirroring the row's left end at -466.
    widgets.Change = PillButton(panel, "BtnChange", {tileLeft + kChangeWidth / 2, kTilesY},
                                {kChangeWidth, kTileHeight}, app::KitButtonRole::Neutral, "CHANGE");

    // The view goes on the area, not on the panel inside it, so hiding the view's object hides the
    // whole part.
    auto* view = area->gameObject().AddComponent<HorseInfoView>();
    view->SetWidgets(widgets);
    return view;
}

// [SECTION] The horse list and its cards -------------------------------------------------------------------

HorseSelectionMenuView* HorsePageTemplates::BuildHorseSelectionMenuView(RectTransform* area) {
    const float height = kListTop - kListBottom;
    // The middle is -690 + 650 = -40, which puts the edges back at 610 and -690.
    RectTransform* panel =
        KitFactory::Node("HorseListPanel", area, {0, kListBottom + height / 2}, {kListWidth, height});
    // This has to come before the Image lookup below, which uses the component without testing it
    // and depends on the kit panel having put one on this object.
    Kit().Panel(panel, presentation::KitPanel::Popup);
    // The list takes the taps meant for the page under it.
    panel->gameObject().GetComponent<engine::Image>()->raycastTarget = true;
    RectTransform* viewport = KitFactory::Stretch("Viewport", panel, kListInset);
    // Cuts off the cards that scroll beyond the panel's inner edge.
    viewport->gameObject().AddComponent<engine::RectMask2D>();
    auto* viewportHit = viewport->gameObject().AddComponent<engine::Image>();
    // Clear but still hit by taps, so a drag that begins in a gap between cards also scrolls the
    // list.
    viewportHit->SetColor(Color(1, 1, 1, 0));
    viewportHit->raycastTarget = true;
    RectTransform* content = RectTransform::Create("HorseItemContainer", viewport);
    // Anchored across the viewport's top with the pivot there too, the content follows the
    // viewport's width and grows downwards as its height increases.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetOffsetMin({0, 0});
    content->SetOffsetMax({0, 0});
    // A width delta of 0 means exactly the viewport's width; the height starts at a single card
    // pitch.
    content->SetSizeDelta({0, CardPitch.y});
    auto* scroll = viewport->gameObject().AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = false;
    scroll->vertical = true;
    auto* view = area->gameObject().AddComponent<HorseSelectionMenuView>();
    view->SetWidgets({area, content});
    return view;
}

// The order of building is the order of drawing. The locked shade follows the frame and the horse
// and so darkens them, while the bars, badge, lock and buttons come after it and stay bright.
HorseItemView* HorsePageTemplates::BuildHorseItemView(RectTransform* container) {
    RectTransform* card = KitFactory::Node("HorseItemView", container, {0, 0}, CardSize);
    HorseItemView::Widgets widgets;
    // The whole card opens the horse's detail.
    widgets.Select = MakeButton(card);
    widgets.HorseItemFrame = Slot(KitFactory::Stretch("ImgHorseItemFrame", card), true);
    widgets.Horse = Slot(KitFactory::Node("ImgHorse", card, kCardHorseAt, kCardHorseSize));

    RectTransform* locked = KitFactory::Stretch("GoLockedContainer", card);
    // The 6 is an inset that keeps the shade off the card's outer edge.
    Picture(KitFactory::Stretch("Shade", locked, 6), "Image_HorseCard_LockedShade", app::MainKey::Lobby,
            true);
    // Nothing is put in this container here; it is still made and passed on, so the view has an
    // object for the unlocked state.
    RectTransform* unlocked = KitFactory::Stretch("GoUnlockedContainer", card);
    RectTransform* selected = KitFactory::Stretch("GoSelectedContainer", card);
    RectTransform* rim = KitFactory::Stretch("Rim", selected);
    // Negative minimum and positive maximum offsets push the rim 14 beyond the card on every side,
    // where its glow is not covered by the frame.
    rim->SetOffsetMin({-14, -14});
    rim->SetOffsetMax({14, 14});
    Picture(rim, "Image_HorseCard_SelectedRim", app::MainKey::Lobby, true);
    // The check uses the same corner as the lock further down, so the two must not be shown
    // together.
    Picture(KitFactory::Node("Check", selected, kLockAt, {78, 78}), "Image_Badge_Check",
            app::MainKey::LocalCommon);

    widgets.StaminaInfo =
        ConditionBars(card, "HorseStaminaInfoUI", {0, kCardBarsY}, kCardBarSize, kCardBarPitch, 40);

    // The badge's two places: the card's foot, or its corner when the foot holds the buying buttons.
    widgets.RatingInfoCommon =
        KitFactory::Node("RatingInfoCommon", card, {0, kCardBottomY}, kRatingCommonSize);
    widgets.RatingInfoPurchase =
        KitFactory::Node("RatingInfoPurchase", card, kRatingPurchaseAt, kRatingPurchaseSize);
    // The badge starts as a child of the common place, centred there and as wide as it.
    widgets.RatingInfo = BuildRatingBadge(widgets.RatingInfoCommon, {0, 0}, kRatingCommonSize.x);

    RectTransform* lock = KitFactory::Node("ImgLock", card, kLockAt, {70, 70});
    Picture(lock, "Image_Badge_Lock", app::MainKey::LocalCommon);
    widgets.ImgLock = &lock->gameObject();

    // Both buying buttons have the same place and size, so only one may be visible at a time.
    // Their captions begin empty and are reached through the pointers filled in here.
    widgets.Purchase = PillButton(card, "BtnPurchase", {0, kCardBottomY}, kCardButtonSize,
                                  app::KitButtonRole::Buy, "", &widgets.PurchasePrice);
    if (widgets.PurchasePrice)
        if (auto coin = Kit().Sprite(app::KitSprites::IconCoin)) {
            // Both text layers get the coin, so that an icon within the price takes the same room
            // in each and the outline stays under the letters.
            widgets.PurchasePrice->TextFace()->spriteAsset = {coin};
            widgets.PurchasePrice->TextBorder()->spriteAsset = {coin};
        }
    widgets.ReachTrophy = PillButton(card, "BtnReachTrophy", {0, kCardBottomY}, kCardButtonSize,
                                     app::KitButtonRole::Neutral, "", &widgets.ReachTrophyText);
    if (widgets.ReachTrophyText)
        if (auto trophy = Kit().Sprite(app::KitSprites::IconTrophy)) {
            // As with the coin, border and face share the trophy to keep their layouts equal.
            widgets.ReachTrophyText->TextFace()->spriteAsset = {trophy};
            widgets.ReachTrophyText->TextBorder()->spriteAsset = {trophy};
        }

    widgets.SelectedContainer = &selected->gameObject();
    widgets.UnlockedContainer = &unlocked->gameObject();
    widgets.LockedContainer = &locked->gameObject();
    auto* view = card->gameObject().AddComponent<HorseItemView>();
    // Last on purpose: the struct is complete only now, after the buttons have filled in their
    // caption pointers.
    view->SetWidgets(widgets);
    return view;
}
