// Opens the horse selection popup headless over the lobby's sky and saves it as PNG, for an owned horse
// or one still locked behind its trophies, drawn from the interface kit and the baked horse art. For
// looking at the popup before the lobby's horse page opens it.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/shell/CommandLine.h"
#include "data/config/asset/HorseScriptableConfigData.h"
#include "data/config/horse/HorseConditionData.h"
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
#include "presentation/common/KitFactory.h"
#include "presentation/common/popups/HorseSelectionPopup.h"

// Builds one sample horse in memory, hands it to the real popup, and photographs the result after
// a few frames. The asset groups supply sprites by name through the kit, and the kit builds the
// popup's views under an overlay canvas. The chosen state drives the sample's stats, ownership and
// trophy requirement together. No player data is read, and the popup's actions are wired to
// callbacks that do nothing.
int main(int argc, char** argv) {
    CLI::App cli{"Opens the horse selection popup headless and saves it as PNG."};
    std::string out = "horse_popup.png";
    std::string state = "owned";
    std::string horseName = "Prince";
    cli.add_option("--out", out, "PNG to write")->check(app::CommandLine::NotEmpty());
    cli.add_option("--state", state, "owned (the horse in use) or locked (behind 500 trophies)");
    cli.add_option("--horse", horseName, "The horse's default name");
    if (auto status = app::CommandLine::Parse(cli, argc, argv, "horse-popup-preview"))
        return *status;
    // Checked before the display opens, so a wrong state exits with 2 and has nothing to tear
    // down. Past this point every test for "owned" can treat the other case as locked.
    if (state != "owned" && state != "locked") {
        std::fprintf(stderr, "horse-popup-preview: --state is owned or locked, not '%s'\n", state.c_str());
        return 2;
    }
    engine::DisplayOptions o;
    o.headless = true;
    o.title = "Stridemix horse popup";
    std::string error;
    if (!engine::Display::Open(o, &error)) {
        std::fprintf(stderr, "horse-popup-preview: %s\n", error.c_str());
        return 1;
    }
    int status = 0;
    {
        // The store, groups, kit and popup live in this inner block so that they are gone before
        // the display closes.
        engine::AssetStore store(engine::AssetStore::DefaultSettings());
        std::vector<std::unique_ptr<engine::AssetGroup>> groups;
        for (const char* key : {"Local_Common", "Lobby", "Init", "Remote_Common"}) {
            auto group = std::make_unique<engine::AssetGroup>(store, key);
            // Load runs only after Init succeeded. A group that fails is reported and left out,
            // and the preview goes on with the sprites of the others.
            if (!group->Init(&error) || !group->Load())
                std::fprintf(stderr, "horse-popup-preview: the group %s does not load: %s\n", key,
                             error.c_str());
            else
                groups.push_back(std::move(group));
        }
        // Groups are searched in the order they were loaded and the first match wins, so a name
        // present in both Local_Common and Remote_Common comes from Local_Common. The lambda holds
        // the vector by reference, so a lookup needs the groups to be still in place. A name found
        // nowhere is reported and gives null.
        presentation::KitFactory kit([&groups](const std::string& name) -> std::shared_ptr<engine::Sprite> {
            for (auto& g : groups)
                if (auto s = g->FindSprite(name))
                    return engine::AssetSprites::Get(s);
            std::fprintf(stderr, "horse-popup-preview: no sprite %s\n", name.c_str());
            return nullptr;
        });

        auto config = std::make_shared<HorseScriptableConfigData>();
        // The name is not checked against a list; the default gives the id "horse_Prince".
        config->Id = "horse_" + horseName;
        config->DefaultName = horseName;
        config->Rarity = state == "owned" ? Rarity::Rare : Rarity::Epic;
        config->HorseOverallRating = state == "owned" ? 72 : 88;
        config->HorseStatisticsDataList = {{HorseStatType::Speed, state == "owned" ? 70 : 90},
                                           {HorseStatType::Acceleration, state == "owned" ? 64 : 85},
                                           {HorseStatType::Durability, state == "owned" ? 80 : 78}};
        // One condition for both states: carrots at 64 within a range of 0 to 100.
        std::vector<std::shared_ptr<HorseConditionData>> conditions{
            std::make_shared<HorseConditionData>(HorseConditionType::Carrot, 64, MinMaxComponent{0, 100})};
        const bool owned = state == "owned";
        auto horse = std::make_shared<HorseItemData>(config->Id, horseName, owned, owned, conditions, config);
        // The first callback answers 0 for an owned horse and 500 for a locked one, which is the
        // trophy figure the --state help mentions. The other callbacks are empty because nobody
        // presses a button here.
        HorseSelectionPopup popup(
            {horse, owned},
            {[owned](const std::string&) { return owned ? 0 : 500; }, [](const std::string&) {}, [] {},
             [](const std::string&) {}, [](engine::Vec3, engine::Vec2) {}});
        popup.Show();

        // The safe area covers the full canvas, so no notch or border insets shift the layout.
        engine::Screen::SetSafeArea(
            {0, 0, static_cast<float>(engine::kCanvasWidth), static_cast<float>(engine::kCanvasHeight)});
        // The same 1/60 s as the frames stepped below, so the picture does not depend on the
        // machine's speed.
        engine::Time::SetFixedDelta(1.0 / 60);
        engine::GameObject* root = engine::GameObject::Create("PopupCanvas");
        // The root needs a RectTransform before the cast below, whose result is the parent of the
        // sky, the dim and the popup.
        root->UseTransform<engine::RectTransform>();
        auto* canvas = root->AddComponent<engine::Canvas>();
        canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
        root->AddComponent<engine::CanvasScaler>();
        auto* rt = dynamic_cast<engine::RectTransform*>(&root->transform());
        // The children are created from back to front: sky, dim, popup. Keep that order when
        // adding layers.
        auto* sky =
            presentation::KitFactory::Stretch("Background", rt)->gameObject().AddComponent<engine::Image>();
        if (auto s = kit.Sprite("Image_Background_Lobby"))
            sky->SetSprite(std::move(s));
        // The dim behind an open popup.
        auto* dim = presentation::KitFactory::Stretch("Dim", rt)->gameObject().AddComponent<engine::Image>();
        // An alpha of 150 out of 255 lets about 41 percent of the sky show through.
        dim->SetColor(engine::Color::FromBytes(8, 4, 24, 150));
        popup.Build(rt, kit);
        // Three frames, 0.05 s of game time, run between building the popup and taking the
        // picture.
        engine::Application::Step(3, 1.0 / 60);
        if (!engine::Display::SaveScreenshot(out, &error)) {
            std::fprintf(stderr, "horse-popup-preview: %s\n", error.c_str());
            status = 1;
        } else {
            // The popup's own account of what it shows is printed with the file name, so the owned
            // and locked looks can be told apart without opening the image.
            const auto& look = popup.CurrentLook();
            std::printf("horse-popup-preview: wrote %s (%s %s: use now %s, info %s, lock %s)\n", out.c_str(),
                        state.c_str(), horseName.c_str(), look.useNowButton ? "shown" : "hidden",
                        look.horseInfo ? "shown" : "hidden", look.lock ? "shown" : "hidden");
        }
        // The scene's objects go first and the groups their sprites came from after them, both
        // while the display is open.
        engine::Application::ResetWorld();
        groups.clear();
    }
    engine::Display::Close();
    SDL_Quit();
    return status;
}
