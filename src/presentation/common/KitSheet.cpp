/*
 * Lays the kit out at fixed canvas positions and can save the result as an image. Build makes a
 * new root with its own canvas, fills it through the given KitFactory and keeps no reference to
 * what it made, so a second call adds another sheet to the scene. RenderToPng pins the safe area
 * and the time step before it builds, so that layout and animation start from known values, then
 * steps the application and takes the screenshot.
 */
#include "presentation/common/KitSheet.h"

#include <array>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PointerEventData.h"
#include "framework/ui/BorderedTextUIComponent.h"

namespace presentation {

namespace {

using engine::Color;
using engine::Vec2;

// Indexed by the position of a role in KitSprites::kRoles, so both lists need the same order and
// this one at least as many entries.
constexpr std::array<const char*, 5> kCaptions{"PLAY", "OK", "BUY", "CLOSE", "LATER"};

}  // namespace

void KitSheet::Build(const KitFactory& kit) {
    engine::GameObject* root = engine::GameObject::Create("KitSheet");
    // The dynamic_cast below relies on this call: with another kind of transform it would yield
    // null, and the whole sheet is parented to that pointer.
    root->UseTransform<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    root->AddComponent<engine::CanvasScaler>();
    auto* rt = dynamic_cast<engine::RectTransform*>(&root->transform());

    // The night sky the lobby's screens sit on.
    auto* sky = KitFactory::Stretch("Sky", rt)->gameObject().AddComponent<engine::Image>();
    if (auto s = kit.Sprite("Image_Background_Init"))
        sky->SetSprite(std::move(s));
    else
        sky->SetColor(Color::FromBytes(40, 30, 110));
    sky->raycastTarget = false;

    kit.RibbonTitle(rt, "Ribbon", {0, 850}, 760, "INTERFACE KIT");

    // Counters with their icons.
    kit.Counter(rt, "Gold", {-350, 690}, 300, KitSprites::IconCoin, "12,500");
    kit.Counter(rt, "Energy", {0, 690}, 300, KitSprites::IconEnergy, "25/30");
    kit.Counter(rt, "Trophies", {350, 690}, 300, KitSprites::IconTrophy, "1,240");

    // The dark panel with a well inside, and the popup, each under a header plate.
    engine::RectTransform* panel = KitFactory::Node("Panel", rt, {-265, 455}, {500, 290});
    kit.Panel(panel, KitPanel::Panel);
    engine::RectTransform* well = KitFactory::Node("Well", panel, {0, -25}, {420, 150});
    kit.Panel(well, KitPanel::Inset);
    KitFactory::Body(KitFactory::Stretch("Text", well, 16), "Body text stays plain, 32 px", 32);
    // Half of the panel's 290 units is 145, so the plate is centred on the panel's top edge.
    kit.HeaderTitle(panel, "Header", {0, 145}, 300, "PANEL");
    engine::RectTransform* popup = KitFactory::Node("Popup", rt, {265, 455}, {500, 290});
    kit.Panel(popup, KitPanel::Popup);
    KitFactory::Body(KitFactory::Node("Text", popup, {0, -25}, {420, 150}),
                     "A popup holds its message in dark body text", 32, Color::FromBytes(70, 50, 40));
    kit.HeaderTitle(popup, "Header", {0, 145}, 300, "POPUP");

    // Every role in its three states: normal, pressed, disabled.
    for (std::size_t r = 0; r < KitSprites::kRoles.size(); ++r) {
        // Rows step down by 150 for buttons 144 high, leaving 6 units between them: the first role
        // sits at 245, the fifth at -355.
        const float y = 245.0f - 150.0f * static_cast<float>(r);
        for (std::size_t s = 0; s < KitSprites::kStates.size(); ++s) {
            const KitButtonState state = KitSprites::kStates[s];
            KitButton* b = kit.Button(rt,
                                      std::string("Button_") + KitSprites::RoleName(KitSprites::kRoles[r]) +
                                          "_" + std::to_string(s),
                                      {-350.0f + 350.0f * static_cast<float>(s), y}, {320, 144},
                                      KitSprites::kRoles[r], kCaptions[r]);
            // The states are reached through the button's own calls, not by picking a sprite. The
            // press gets no matching release here, so the button stays held down for the
            // screenshot.
            if (state == KitButtonState::Pressed) {
                engine::PointerEventData press;
                b->button()->OnPointerDown(press);
            } else if (state == KitButtonState::Disabled) {
                b->SetInteractable(false);
            }
            b->Refresh();
        }
    }

    // Bars at a quarter, a half, three quarters and full.
    const std::array<const char*, 4> colours{"Green", "Gold", "Blue", "Red"};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Even indices go left and the first two go on the upper row: Green is upper left at 0.25,
        // and Red, index 3, is lower right at 0.25 * 4 = 1.
        const Vec2 at{i % 2 ? 262.0f : -262.0f, i < 2 ? -520.0f : -610.0f};
        kit.Bar(rt, std::string("Bar_") + colours[i], at, {480, 64}, colours[i])
            ->SetValue(0.25f * static_cast<float>(i + 1));
    }

    // The icons, then the round buttons of the older kit and a gold number.
    for (std::size_t i = 0; i < KitSprites::kIcons.size(); ++i)
        kit.Icon(KitFactory::Node(KitSprites::kIcons[i], rt, {-450.0f + 180.0f * static_cast<float>(i), -740},
                                  {128, 128}),
                 KitSprites::kIcons[i]);
    const std::array<const char*, 5> round{"Image_Button_Close", "Image_Button_Back", "Image_Button_Settings",
                                           "Image_Button_Plus", "Image_Button_Info"};
    // Centres run from -470 to 30, so the last picture ends at 86, just short of the reward's box,
    // which starts at 300 - 210 = 90. A sixth picture would run into it.
    for (std::size_t i = 0; i < round.size(); ++i)
        kit.Icon(KitFactory::Node(round[i], rt, {-470.0f + 125.0f * static_cast<float>(i), -870}, {112, 112}),
                 round[i]);
    KitFactory::Title(KitFactory::Node("Reward", rt, {300, -870}, {420, 110}), "+2,500",
                      KitLettering::Gold(76));
}

bool KitSheet::RenderToPng(const KitFactory& kit, const std::string& path, std::string* error) {
    // Checked before anything is built, so this failure leaves the scene untouched. The message is
    // written only when the caller passed a pointer for it.
    if (!engine::Display::renderer()) {
        if (error)
            *error = "no display is open";
        return false;
    }
    engine::Screen::SetSafeArea(
        {0, 0, static_cast<float>(engine::kCanvasWidth), static_cast<float>(engine::kCanvasHeight)});
    engine::Time::SetFixedDelta(1.0 / 60);
    Build(kit);
    engine::Application::Step(3, 1.0 / 60);
    return engine::Display::SaveScreenshot(path, error);
}

}  // namespace presentation
