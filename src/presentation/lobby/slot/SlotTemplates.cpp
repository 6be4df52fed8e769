/*
 * Builds the slot machine's objects in code and hands the finished parts to their behaviours.
 * BuildSlotView works from the cabinet down to the buttons, collects each part the view writes to
 * in one Widgets record and passes that record on at the end. Reels are built with an empty
 * container, and symbols come later through InstantiateReelSymbol, from the registered template or
 * directly. The animator controllers and the kit are made once, at first use, and shared from then
 * on.
 */
#include "presentation/lobby/slot/SlotTemplates.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ZButton.h"
#include "presentation/common/KitFactory.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/slot/ReelItemUI.h"
#include "presentation/lobby/slot/ReelSymbolItemUI.h"
#include "presentation/lobby/slot/SlotView.h"
#include "services/assets/KitSprites.h"
#include "services/assets/MainKey.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;
using presentation::KitFactory;

// The cabinet and its three reel windows.
constexpr Vec2 kCabinetSize{940, 560};
// Positions are offsets from the centre of the parent. The cabinet reaches from 118 - 280 = -162
// up to 398, within the machine's half height of 410.
constexpr float kCabinetY = 118;
constexpr Vec2 kWindowSize{236, 350};
// Measured from centre to centre: windows 236 wide at a distance of 270 leave 34 between them.
constexpr float kWindowGap = 270;
// Used twice in BuildReel, for the container's depth and for the reel's own radius; the two must
// stay equal.
constexpr float kReelRadius = 190;
constexpr float kSymbolSize = 132;
// The energy row and the buttons under the cabinet.
constexpr float kEnergyRowY = -214;
constexpr Vec2 kBarSize{520, 66};
// The spin button is 144 high, so its lower edge lies at -338 - 72 = -410, exactly the machine's
// lower edge. A taller button or a lower row needs a greater Height.
constexpr float kButtonRowY = -338;
constexpr Vec2 kStakeSize{250, 136};
constexpr Vec2 kSpinSize{420, 144};
constexpr Vec2 kRewardSize{440, 190};

const Color kText = Color::White();
const Color kTextBorder = Color::FromBytes(34, 18, 70);
const Color kGold = Color::FromBytes(255, 210, 63);

// The kit is read from the resources on the first call and kept for the rest of the run.
const KitFactory& Kit() {
    static const KitFactory kit = KitFactory::FromResources();
    return kit;
}

// Adds a decorative picture. A sliced one fills its rectangle whatever the proportions, a simple
// one keeps its own. Neither takes part in raycasts, so taps reach whatever lies behind it.
engine::Image* LobbyPicture(RectTransform* rt, const std::string& sprite, bool sliced = false) {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    image->SetSprite(LobbyServices::Sprite(sprite, app::MainKey::Lobby));
    image->type = sliced ? engine::ImageType::Sliced : engine::ImageType::Simple;
    image->preserveAspect = !sliced;
    image->raycastTarget = false;
    return image;
}

// Makes an empty text that the view fills later. Both face colours are the same, which gives a
// flat fill. Outline and shadow grow with the letters but stay at 3 or more: size 84 gives 7,
// while sizes up to 36 give 3.
framework::BorderedTextUIComponent* Lettering(RectTransform* rt, float size, Color face) {
    presentation::KitLettering look;
    look.size = size;
    look.face = face;
    look.faceBottom = face;
    look.outline = kTextBorder;
    look.outlineWidth = std::max(3.0f, size / 12);
    look.shadowOffset = {0, -std::max(3.0f, size / 12)};
    return KitFactory::Title(rt, "", look);
}

// One controller serves both buttons. The state carries the name ZButton::ANIMATION_CLICK, and the
// two must stay the same for the press to be found by that name.
std::shared_ptr<const engine::AnimatorController> ButtonPress() {
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto press =
            std::make_shared<engine::AnimationClip>(std::string(framework::ZButton::ANIMATION_CLICK));
        // The second step starts where the first ends: down to 0.92 within 0.08 seconds, then back
        // to full size by 0.2.
        press->Scale("", 0, 0.08f, {0.92f, 0.92f, 1}).Scale("", 0.08f, 0.12f, {1, 1, 1});
        auto c = std::make_shared<engine::AnimatorController>("SlotButton");
        int base = c->AddLayer("Base");
        c->AddState(base, "Idle", nullptr);
        c->AddState(base, std::string(framework::ZButton::ANIMATION_CLICK), press);
        return c;
    }();
    return controller;
}

// The state names come from SlotView, which plays them by the hash of the same constants.
std::shared_ptr<const engine::AnimatorController> RewardLooks() {
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto show = std::make_shared<engine::AnimationClip>(SlotView::ShowRewardState);
        // The hide clip leaves the scale at 0, so a very short first step brings it to 0.2. The
        // panel then overshoots to 1.12 at 0.21 seconds and settles at 1 at 0.35.
        show->Scale("", 0, 0.01f, {0.2f, 0.2f, 1})
            .Scale("", 0.01f, 0.2f, {1.12f, 1.12f, 1}, engine::Ease::OutQuad)
            .Scale("", 0.21f, 0.14f, {1, 1, 1}, engine::Ease::OutBack);
        auto hide = std::make_shared<engine::AnimationClip>(SlotView::HideRewardState);
        // The panel is switched off only at 0.24 seconds, after the shrinking has ended at 0.22;
        // switching it off earlier would cut the movement short.
        hide->Scale("", 0, 0.22f, {0, 0, 1}, engine::Ease::InBack).SetActive("", 0.24f, false);
        auto c = std::make_shared<engine::AnimatorController>("SlotReward");
        int base = c->AddLayer("Base");
        c->AddState(base, "Idle", nullptr);
        c->AddState(base, SlotView::ShowRewardState, show);
        c->AddState(base, SlotView::HideRewardState, hide);
        return c;
    }();
    return controller;
}

// A kit pill that is a button of the game: the face shows the look, the rectangle takes the taps.
// Two faces, the normal one and the disabled one, which the button swaps.
framework::ZButton* PillButton(engine::Transform* parent, const char* name, Vec2 pos, Vec2 size,
                               app::KitButtonRole role, const std::string& caption,
                               framework::BorderedTextUIComponent** captionText) {
    RectTransform* root = KitFactory::Node(name, parent, pos, size);
    auto* hit = root->gameObject().AddComponent<engine::Image>();
    // Fully transparent, yet still a raycast target: this image is the area that takes the taps
    // for both faces.
    hit->SetColor(Color(1, 1, 1, 0));
    hit->raycastTarget = true;
    RectTransform* normal = KitFactory::Stretch("Normal", root);
    RectTransform* disabled = KitFactory::Stretch("Disable", root);
    presentation::KitButton* normalFace = Kit().Button(normal, "Face", {0, 0}, size, role, caption);
    // The disabled face is grey whatever role the button has, and carries the same caption.
    presentation::KitButton* disabledFace =
        Kit().Button(disabled, "Face", {0, 0}, size, app::KitButtonRole::Grey, caption);
    for (presentation::KitButton* face : {normalFace, disabledFace}) {
        // The rectangle takes the taps; the face only shows the look.
        face->face()->raycastTarget = false;
        face->SetEnabled(false);
    }
    // The button starts with its normal look; SetContainers below tells it which two objects to
    // swap.
    disabled->gameObject().SetActive(false);
    // Only the normal face's caption is handed out. Text written through it later does not reach
    // the disabled face, so a button whose caption changes should do without the disabled look, as
    // the stake button does.
    if (captionText)
        *captionText = normalFace->caption();
    auto* button = root->gameObject().AddComponent<engine::Button>();
    root->gameObject().AddComponent<engine::Animator>()->SetController(ButtonPress());
    auto* zbutton = root->gameObject().AddComponent<framework::ZButton>();
    zbutton->SetButton(button);
    zbutton->SetContainers(&normal->gameObject(), &disabled->gameObject());
    zbutton->SetHasDisable(true);
    return zbutton;
}

// Makes a symbol without a parent; whoever asks for it puts it in place. It has no sprite yet,
// since the reel gives it one through RefreshReelSymbol.
ReelSymbolItemUI* BuildReelSymbol() {
    RectTransform* rt = RectTransform::Create(ReelSymbolItemUI::TemplateName, nullptr);
    rt->SetSizeDelta({kSymbolSize, kSymbolSize});
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    auto* symbol = rt->gameObject().AddComponent<ReelSymbolItemUI>();
    symbol->SetImage(image);
    return symbol;
}

ReelItemUI* BuildReel(engine::Transform* parent, float x) {
    RectTransform* window = KitFactory::Node("ReelItemUI", parent, {x, 0}, kWindowSize);
    LobbyPicture(window, "Image_Slot_ReelWindow", true);
    RectTransform* viewport = KitFactory::Stretch("Viewport", window, 10);
    // The mask cuts the symbols off at the viewport, which is 10 units smaller than the window on
    // each side, so they do not run over the window's frame.
    viewport->gameObject().AddComponent<engine::RectMask2D>();
    RectTransform* container =
        KitFactory::Node("ReelItemContainer", viewport, {0, 0}, {kSymbolSize, kSymbolSize});
    // Moves the centre of the circle one radius along z, so that the circle touches the viewport's
    // own plane at one point instead of turning around it.
    container->SetLocalPosition({0, 0, -kReelRadius});
    RectTransform* blurRt = KitFactory::Stretch("Blur", viewport);
    engine::Image* blur = LobbyPicture(blurRt, "Image_Slot_ReelBlur", true);
    // The blur starts switched off, so a resting reel is shown sharp.
    blurRt->gameObject().SetActive(false);
    LobbyPicture(KitFactory::Stretch("Shade", window, 10), "Image_Slot_ReelShade", true);
    auto* reel = window->gameObject().AddComponent<ReelItemUI>();
    // The reel needs its widgets before it is first shown, as showing it builds the symbols in the
    // container.
    reel->SetWidgets({container, blur, kReelRadius});
    return reel;
}

}  // namespace

// Each step may fail: no template, no object made from it, or no symbol component on that object.
// In all three cases the symbol is built directly, so the caller gets one either way.
ReelSymbolItemUI* SlotTemplates::InstantiateReelSymbol(engine::Transform* container) {
    if (auto tpl = engine::ObjectTemplates::Find(app::MainKey::Lobby, ReelSymbolItemUI::TemplateName))
        if (engine::GameObject* object = tpl->Instantiate(container))
            if (auto* symbol = object->GetComponent<ReelSymbolItemUI>())
                return symbol;
    ReelSymbolItemUI* symbol = BuildReelSymbol();
    symbol->transform().SetParent(container, false);
    return symbol;
}

void SlotTemplates::RegisterTemplates() {
    // The check makes repeated calls harmless. What is registered is the building function, not a
    // finished symbol.
    if (!engine::ObjectTemplates::Find(app::MainKey::Lobby, ReelSymbolItemUI::TemplateName))
        engine::ObjectTemplates::Register(app::MainKey::Lobby, ReelSymbolItemUI::TemplateName,
                                          [] { return &BuildReelSymbol()->gameObject(); });
}

SlotView* SlotTemplates::BuildSlotView(engine::Transform* parent, Vec2 position) {
    RectTransform* root = KitFactory::Node("SlotView", parent, position, {Width, Height});
    SlotView::Widgets widgets;

    // The cabinet with its reels, the payline marks and the prize panel over the middle row.
    RectTransform* cabinet = KitFactory::Node("SlotContainer", root, {0, kCabinetY}, kCabinetSize);
    LobbyPicture(cabinet, "Image_Slot_Cabinet", true);
    widgets.SlotContainer = &cabinet->gameObject();
    RectTransform* reels = KitFactory::Node("Reels", cabinet, {0, -6}, {kCabinetSize.x - 80, kWindowSize.y});
    // Places the reels at -270, 0 and 270. This order from left to right is also the order in
    // which the view assigns the stop symbols and staggers the stops.
    for (int i = 0; i < 3; ++i)
        widgets.Reels.push_back(BuildReel(reels, (static_cast<float>(i) - 1) * kWindowGap));
    // The centre lies at 470 - 34 = 436 from the middle, so the mark covers 408 to 464 and stays
    // clear of the outer window, which ends at 270 + 118 = 388. The height of -6 is that of the
    // reels, which puts the mark level with the middle row.
    LobbyPicture(KitFactory::Node("PaylineLeft", cabinet, {-kCabinetSize.x / 2 + 34, -6}, {56, 72}),
                 "Image_Slot_Payline");
    RectTransform* right = KitFactory::Node("PaylineRight", cabinet, {kCabinetSize.x / 2 - 34, -6}, {56, 72});
    LobbyPicture(right, "Image_Slot_Payline");
    // The same picture serves both sides; the negative x scale mirrors it.
    right->SetLocalScale({-1, 1, 1});

    RectTransform* reward = KitFactory::Node("RewardContent", cabinet, {0, -6}, kRewardSize);
    // A square taken from the panel's width, 440 + 160 = 600, so the burst stands out on all sides
    // of the plate.
    LobbyPicture(KitFactory::Node("Burst", reward, {0, 0}, {kRewardSize.x + 160, kRewardSize.x + 160}),
                 "Image_Slot_RewardBurst");
    Kit().Panel(KitFactory::Stretch("Plate", reward), presentation::KitPanel::HeaderPlate);
    RectTransform* rewardIcon = KitFactory::Node("Icon", reward, {-110, 6}, {150, 150});
    widgets.RewardImage = rewardIcon->gameObject().AddComponent<engine::Image>();
    widgets.RewardImage->preserveAspect = true;
    widgets.RewardImage->raycastTarget = false;
    widgets.RewardText = Lettering(KitFactory::Node("Value", reward, {70, 6}, {230, 120}), 84, kGold);
    widgets.RewardAnimator = reward->gameObject().AddComponent<engine::Animator>();
    widgets.RewardAnimator->SetController(RewardLooks());
    widgets.RewardContent = &reward->gameObject();
    // Hidden until a spin ends. The view has to switch it on before it can play the show state.
    reward->gameObject().SetActive(false);

    // The energy: bolt, bar with "value/max" on it, and the countdown to the next refill.
    RectTransform* energy = KitFactory::Node("EnergyProgressContainer", root, {0, kEnergyRowY}, {Width, 110});
    widgets.EnergyProgressContainer = &energy->gameObject();
    // The bar covers -380 to 140 and the countdown 150 to 450, so widening one means moving the
    // other.
    RectTransform* barRt = KitFactory::Node("Bar", energy, {-120, 0}, kBarSize);
    Kit().Panel(barRt, presentation::KitPanel::BarTrack);
    RectTransform* fillArea = KitFactory::Stretch("FillArea", barRt, 6);
    RectTransform* fill = KitFactory::Stretch("Fill", fillArea);
    auto* fillImage = fill->gameObject().AddComponent<engine::Image>();
    fillImage->SetSprite(Kit().Sprite(app::KitSprites::BarFill("Green")));
    fillImage->type = engine::ImageType::Sliced;
    fillImage->raycastTarget = false;
    auto* slider = barRt->gameObject().AddComponent<engine::Slider>();
    slider->fillRect = fill;
    // The slider only displays: it takes no input. Its maximum is set by the view when it is
    // shown, as it depends on the energy's config.
    slider->SetInteractable(false);
    slider->SetMinValue(0);
    widgets.EnergyProgressSlider = slider;
    widgets.EnergyProgressText = Lettering(KitFactory::Stretch("Value", barRt), 42, kText);
    // Centred at -120 - 260 - 30 = -410, so the bolt, 96 wide, overlaps the bar's left end by 18.
    Kit().Icon(KitFactory::Node("Bolt", energy, {-120 - kBarSize.x / 2 - 30, 0}, {96, 96}),
               app::KitSprites::IconEnergy);
    RectTransform* countdown = KitFactory::Node("EnergyRemainingTimeInfo", energy, {300, 0}, {300, 90});
    LobbyPicture(KitFactory::Node("Clock", countdown, {-110, 0}, {76, 76}), "Image_Slot_Clock");
    widgets.EnergyRemainingTimeText =
        Lettering(KitFactory::Node("Time", countdown, {40, 0}, {210, 80}), 40, kText);
    widgets.EnergyRemainingTimeInfo = &countdown->gameObject();

    // The stake, cycling through its entries, and the spin button.
    widgets.ChangeMultiplierButton =
        PillButton(root, "ChangeSpentEnergyMultiplier", {-300, kButtonRowY}, kStakeSize,
                   app::KitButtonRole::Neutral, "x1", &widgets.EnergySpentMultiplierText);
    if (widgets.ChangeMultiplierButton) {
        // The stake button has no disabled look: every stake can be chosen.
        widgets.ChangeMultiplierButton->SetHasDisable(false);
        Kit().Icon(KitFactory::Node("Bolt", &widgets.ChangeMultiplierButton->transform(),
                                    {-kStakeSize.x / 2 + 52, 10}, {64, 64}),
                   app::KitSprites::IconEnergy);
    }
    // No caption is asked for, because the view does not change this text.
    widgets.PrepareButton = PillButton(root, "PrepareSlot", {150, kButtonRowY}, kSpinSize,
                                       app::KitButtonRole::Go, "SPIN", nullptr);

    auto* view = root->gameObject().AddComponent<SlotView>();
    // Handed over last, once each part exists. The view must have its widgets before it is shown
    // or adds its events, since it leaves out whatever is missing.
    view->SetWidgets(widgets);
    return view;
}
