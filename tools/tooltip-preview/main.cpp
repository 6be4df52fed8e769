// Draws the info bubble headless over the lobby's sky and saves it as PNG: the stamina text opening
// down or up from a carrot-stamina pill's info button, as the tool-tip layer shows it. For looking at
// the bubble before the screens that offer tool tips open it in the game.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/shell/CommandLine.h"
#include "engine/assets/AssetGroup.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/AssetSprites.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "managers/presentation/PresentationConfig.h"
#include "managers/tooltip/ToolTipHelper.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/tooltips/InfoToolTipComponent.h"

// Builds a small scene, lets it run for a fixed number of frames and takes one screenshot. The
// loaded asset groups feed a sprite lookup, which the kit uses to draw the sky, the pill and the
// bubble. An invisible anchor on the pill ties scene and bubble together: its position says where
// the bubble points and its pivot which way it opens. The scene goes first at the end, then the
// groups, then the display.
int main(int argc, char** argv) {
    CLI::App cli{"Draws the info bubble headless and saves it as PNG."};
    std::string out = "tooltip.png";
    std::string side = "down";
    cli.add_option("--out", out, "PNG to write")->check(app::CommandLine::NotEmpty());
    cli.add_option("--side", side, "down (the anchor in the upper half) or up (in the lower half)");
    if (auto status = app::CommandLine::Parse(cli, argc, argv, "tooltip-preview"))
        return *status;
    // Checked by hand because the code below only asks whether the side is down; a misspelt value
    // would silently draw the upward bubble.
    if (side != "down" && side != "up") {
        std::fprintf(stderr, "tooltip-preview: --side is down or up, not '%s'\n", side.c_str());
        return 2;
    }
    engine::DisplayOptions o;
    o.headless = true;
    o.title = "Stridemix tool tip";
    std::string error;
    if (!engine::Display::Open(o, &error)) {
        std::fprintf(stderr, "tooltip-preview: %s\n", error.c_str());
        return 1;
    }
    int status = 0;
    {
        // The store, groups and kit live in this inner block so that they are destroyed while the
        // display is still open.
        engine::AssetStore store(engine::AssetStore::DefaultSettings());
        std::vector<std::unique_ptr<engine::AssetGroup>> groups;
        for (const char* key : {"Local_Common", "Lobby", "Remote_Common"}) {
            auto group = std::make_unique<engine::AssetGroup>(store, key);
            // Load is tried only after Init succeeds. A group that fails is reported and left out,
            // and the picture is drawn with what the others offer.
            if (!group->Init(&error) || !group->Load())
                std::fprintf(stderr, "tooltip-preview: the group %s does not load: %s\n", key, error.c_str());
            else
                groups.push_back(std::move(group));
        }
        // Groups are searched in loading order and the first one that knows the name wins. The
        // lambda holds a reference to the list, so the list must outlive the kit.
        presentation::KitFactory kit([&groups](const std::string& name) -> std::shared_ptr<engine::Sprite> {
            for (auto& g : groups)
                if (auto s = g->FindSprite(name))
                    return engine::AssetSprites::Get(s);
            std::fprintf(stderr, "tooltip-preview: no sprite %s\n", name.c_str());
            return nullptr;
        });

        engine::Screen::SetSafeArea(
            {0, 0, static_cast<float>(engine::kCanvasWidth), static_cast<float>(engine::kCanvasHeight)});
        // With a fixed step the animation reaches the same point on any machine, so repeated runs
        // show the same moment.
        engine::Time::SetFixedDelta(1.0 / 60);
        engine::GameObject* root = engine::GameObject::Create("ToolTipCanvas");
        root->UseTransform<engine::RectTransform>();
        auto* canvas = root->AddComponent<engine::Canvas>();
        canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
        root->AddComponent<engine::CanvasScaler>();
        auto* rt = dynamic_cast<engine::RectTransform*>(&root->transform());
        auto* sky =
            presentation::KitFactory::Stretch("Background", rt)->gameObject().AddComponent<engine::Image>();
        // Without the picture the image component stays in place with no sprite set.
        if (auto s = kit.Sprite("Image_Background_Lobby"))
            sky->SetSprite(std::move(s));

        // A stamina pill with its info button, where a horse's card shows one.
        const bool down = side == "down";
        // Positive y is the upper half. At 420 the pill leaves room below for a bubble opening
        // down, at -380 room above for one opening up.
        const engine::Vec2 pillAt{-120, down ? 420.0f : -380.0f};
        engine::RectTransform* pill = presentation::KitFactory::Node("Stamina", rt, pillAt, {520, 110});
        kit.Panel(pill, presentation::KitPanel::Counter);
        kit.Icon(presentation::KitFactory::Node("Carrot", pill, {-200, 0}, {90, 90}),
                 "Image_HorseConditionIcon_Carrot");
        presentation::KitFactory::Title(presentation::KitFactory::Node("Value", pill, {10, 0}, {300, 80}),
                                        "64/100", presentation::KitLettering{52});
        kit.Button(pill, "BtnStamina", {300, 0}, {120, 120}, presentation::KitButtonRole::Neutral, "i");
        // The point the bubble's tail sits on: the button's lower left (upper left for a bubble above).
        engine::RectTransform* anchor = presentation::KitFactory::Node("StaminaToolTipInfoPoint", pill,
                                                                       {250, down ? -50.0f : 50.0f}, {0, 0});
        // The pivot is what the direction is later read from: 0.2 in height for down, 0.8 for up.
        // The anchor has no size, so changing its pivot does not move the point.
        anchor->SetPivot({0.2f, down ? 0.2f : 0.8f});

        engine::RectTransform* layer = presentation::KitFactory::Stretch("InfoToolTipContent", rt);
        InfoToolTipComponent* bubble = InfoToolTipComponent::Build(layer, kit);
        // One frame passes before the anchor's position is read, so the canvas has had its first
        // update by then.
        engine::Application::Step(1, 1.0 / 60);
        bubble->SetData(InfoToolTipComponentData(
            PresentationConfig::GetInfoToolTipText(InfoToolTipType::Stamina), anchor->position(),
            ToolTipHelper::GetToolTipInfoDirection(anchor->pivot())));
        // The 40 frames that follow make up two thirds of a second.
        bubble->Show();
        // Past the pop-in.
        engine::Application::Step(40, 1.0 / 60);
        if (!engine::Display::SaveScreenshot(out, &error)) {
            std::fprintf(stderr, "tooltip-preview: %s\n", error.c_str());
            // Recorded rather than returned, so the clean-up below still runs.
            status = 1;
        } else {
            // Names the bubble that is really visible, which shows whether the requested side took
            // effect; "no" means neither is.
            std::printf("tooltip-preview: wrote %s (%s bubble)\n", out.c_str(),
                        bubble->IsDownLeftShown()    ? "DownLeft"
                        : bubble->IsUpperLeftShown() ? "UpperLeft"
                                                     : "no");
        }
        // Scene objects use sprites from the groups, so the world is emptied before the groups are
        // released.
        engine::Application::ResetWorld();
        groups.clear();
    }
    engine::Display::Close();
    SDL_Quit();
    return status;
}
