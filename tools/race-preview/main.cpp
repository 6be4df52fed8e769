// Runs a race of the game scene's race strip headless and saves a frame as PNG: the scenery of an
// environment, the starting box, the horses of the racers running at their own paces, their stamina
// bars, the player's marker and fire, and the distance indicators of the racers out of view. For looking
// at the race view over the baked art of the game scene's group before the game scene hosts it.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/shell/CommandLine.h"
#include "data/config/derby/RoundConfigData.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AssetSprites.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/ZMono.h"
#include "game/mode/session/GameplayConfig.h"
#include "game/mode/session/GameplayRaceData.h"
#include "game/mode/session/GameplayRoundData.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/game/GameSceneCameraController.h"
#include "presentation/game/race/GameplayRaceView.h"
#include "services/assets/MainKey.h"

namespace {

// Computer racers and their paces (travel units a second); the player's horse runs last in the list.
struct Runner {
    // Serves as both of the first two arguments of the horse data, and comes back as the horse's
    // name in the indicator printout.
    const char* skin;
    // Multiplied by the frame time in the race loop: a pace of 90 moves a horse 1.5 units in a
    // 1/60 s frame.
    float pace;
    // Handed to the horse data once; the race loop does not lower it, so the frame shows the
    // values from this table.
    float stamina;
};
// Seven racers: five keep close to the player's horse, one pulls far ahead and one falls far behind, so
// the frame shows both edges' indicators.
const std::vector<Runner> kRunners{{"Prince", 92, 95},     {"Fury", 104, 62},    {"Beauty", 85, 40},
                                   {"Kelso", 76, 20},      {"Midnight", 90, 74}, {"Trigger", 83, 55},
                                   {"Secretariat", 70, 80}};

// A computer racer without any decision making behind it: the zeros and nulls fill the base
// class's remaining inputs, and the race loop in main moves it like the player's racer. The box
// number fills the first two arguments and also forms the id, so box 3 becomes "ai-3".
class PreviewAIRacer final : public GameplayAIRacerData {
public:
    PreviewAIRacer(int box, int count, GameplayHorseDataPtr horse)
        : GameplayAIRacerData(box, box, 0, 0, nullptr, std::move(horse), count, "ai-" + std::to_string(box),
                              nullptr, nullptr) {}
};

// Matches the name exactly, including case, so "day" is refused. On a refusal it returns false and
// leaves out as it was.
bool ParseEnvironment(const std::string& name, EnvironmentType& out) {
    const std::vector<std::pair<const char*, EnvironmentType>> kinds{{"Day", EnvironmentType::Day},
                                                                     {"Sand", EnvironmentType::Sand},
                                                                     {"Dawn", EnvironmentType::Dawn},
                                                                     {"Night", EnvironmentType::Night}};
    for (auto& [n, kind] : kinds)
        if (name == n) {
            out = kind;
            return true;
        }
    return false;
}

}  // namespace

// Stands in for the game mode around the real race view. It loads the game scene's assets, builds
// race and round data from the runner table, sets up cameras and a backdrop, then moves the racers
// by hand frame by frame and raises the event the view follows. The screenshot is taken after the
// last frame, and the indicators are printed so that their texts can be checked without the image.
int main(int argc, char** argv) {
    CLI::App cli{"Runs the race strip headless and saves a frame as PNG."};
    std::string out = "race_preview.png";
    std::string environmentName = "Day";
    float seconds = 5.7f;
    int distance = 1000;
    cli.add_option("--out", out, "PNG to write")->check(app::CommandLine::NotEmpty());
    cli.add_option("--environment", environmentName, "Day, Sand, Dawn or Night");
    cli.add_option("--seconds", seconds, "Seconds of racing before the frame is taken")
        ->check(app::CommandLine::Number(0, 60));
    cli.add_option("--distance", distance, "Race distance in travel units")
        ->check(app::CommandLine::Number(100, 5000));
    bool glow = false;
    cli.add_flag("--glow", glow, "Take the frame while the player's horse glows from the first blast trail");
    if (auto status = app::CommandLine::Parse(cli, argc, argv, "race-preview"))
        return *status;
    EnvironmentType environment = EnvironmentType::Day;
    // Done before the display opens, so an unknown name can return at once without any teardown.
    if (!ParseEnvironment(environmentName, environment)) {
        std::fprintf(stderr, "race-preview: unknown environment '%s' (Day, Sand, Dawn or Night)\n",
                     environmentName.c_str());
        return 1;
    }

    std::string error;
    engine::DisplayOptions o;
    o.headless = true;
    // The 1080 by 1920 size is used again as the aspect ratio for halfScreenWidth below; change
    // both together.
    o.windowWidth = 1080;
    o.windowHeight = 1920;
    o.title = "Stridemix race preview";
    if (!engine::Display::Open(o, &error)) {
        std::fprintf(stderr, "race-preview: %s\n", error.c_str());
        return 1;
    }
    int status = 0;
    {
        engine::AssetStore store(engine::AssetStore::DefaultSettings());
        std::vector<engine::AssetLocation> locations;
        // Sprites may come from an atlas or stand alone, and the horse rig is a scriptable object,
        // so all three kinds are gathered and loaded in one call.
        for (engine::AssetKind kind : {engine::AssetKind::SpriteAtlas, engine::AssetKind::Sprite,
                                       engine::AssetKind::ScriptableObject}) {
            auto more = store.LoadResourceLocations(app::MainKey::Game, kind, &error);
            locations.insert(locations.end(), more.begin(), more.end());
        }
        const auto assets = store.LoadAssets(locations);
        // Walks the loaded assets in order and returns the first match, either a sprite with that
        // name or one an atlas holds under it. The lambda refers to the asset list, so the list
        // must outlive the view that receives this lookup. Without assets it returns null quietly;
        // with assets, a missing name is reported too.
        auto sprites = [&assets](const std::string& name) -> engine::SpritePtr {
            if (!assets)
                return nullptr;
            for (const engine::AssetPtr& asset : *assets) {
                if (auto sprite = std::dynamic_pointer_cast<const engine::SpriteAsset>(asset);
                    sprite && sprite->name() == name)
                    return sprite;
                if (auto atlas = std::dynamic_pointer_cast<const engine::SpriteAtlasAsset>(asset))
                    if (engine::SpritePtr sprite = atlas->GetSprite(name))
                        return sprite;
            }
            std::fprintf(stderr, "race-preview: the game scene's group lacks the sprite %s\n", name.c_str());
            return nullptr;
        };
        std::optional<HorseRig> rig;
        // Only an asset named HorseSkeleton is parsed. If none is found, the optional stays empty
        // and the race is skipped below.
        if (assets)
            for (const engine::AssetPtr& asset : *assets)
                if (auto data = std::dynamic_pointer_cast<const engine::ScriptableAsset>(asset);
                    data && data->name() == "HorseSkeleton")
                    rig = HorseRig::Parse(data->json());
        if (!rig) {
            std::fprintf(stderr,
                         "race-preview: the game scene's group has no horse rig (bake the assets first)\n");
            // No return here: the world and the display still have to be torn down below.
            status = 1;
        } else {
            const int count = static_cast<int>(kRunners.size());
            std::vector<GameplayRacerDataPtr> racers;
            for (int i = 0; i < count; ++i) {
                auto horse = std::make_shared<GameplayHorseData>(kRunners[i].skin, kRunners[i].skin,
                                                                 kRunners[i].stamina, 0, nullptr, nullptr);
                // Boxes count from 1, so with seven runners the computer racers take boxes 1 to 6
                // and the player takes box 7. The race loop relies on the same rule, that the last
                // index is the player.
                if (i < count - 1)
                    racers.push_back(std::make_shared<PreviewAIRacer>(i + 1, count, horse));
                else
                    racers.push_back(std::make_shared<GameplayPlayerRacerData>(count, count, 0.0f, 0.0f,
                                                                               nullptr, horse, count));
            }
            // The race starts in Begin and is moved to InProgress by hand once the view has been
            // shown.
            auto race = std::make_shared<GameplayNormalModeRaceData>(
                std::make_shared<GameplayRaceStateData>(RaceState::Begin), racers, distance);
            auto config = std::make_shared<RoundConfigData>("preview", RoundType::Default, 3.0f, count,
                                                            distance, std::vector<PlayLimitConfigDataPtr>{});
            // The starting layout depends on the number of racers. The race loop also reads its
            // horizontal start position, so the view and the movement share one origin.
            const RoundInitialSpawnPointData* layout = GameplayConfig::GetRoundInitialSpawnPointData(count);
            auto round = std::make_shared<GameplayRoundData>(
                RoundType::Default, std::make_shared<GameplayRoundStateData>(RoundState::InProgress),
                std::vector<GameplayPlayLimitDataPtr>{}, std::vector<RewardDataPtr>{}, config, layout);

            // The glow waits on a delayed call.
            engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
            engine::GameObject* cameras = engine::GameObject::Create("GameSceneCameraController");
            auto camera = [cameras](const char* name) {
                auto* c =
                    engine::GameObject::Create(name, &cameras->transform())->AddComponent<engine::Camera>();
                // The size is half the visible height: 9.6 shows 19.2 world units from top to
                // bottom.
                c->SetOrthographicSize(9.6f);
                c->clearFlags = engine::CameraClearFlags::SolidColor;
                // Ten units in front of the scene; the backdrop's local z of 10 brings it back to
                // world z 0.
                c->transform().SetPosition({0, 0, -10});
                return c;
            };
            engine::Camera* player = camera("PlayerCamera");
            engine::Camera* spectator = camera("SpectatorCamera");
            auto* controller = cameras->AddComponent<GameSceneCameraController>();
            controller->SetCameras(player, player, spectator);
            // The game scene's backdrop under the race, where the board stands.
            auto* back = engine::GameObject::Create("Backdrop", &player->transform())
                             ->AddComponent<engine::SpriteRenderer>();
            back->SetSprite(engine::AssetSprites::Get(sprites("Image_Background_Game")));
            back->SetSortingLayerName(PresentationConfig::DEFAULT_SORTING_LAYER_NAME);
            // Far below the other sorting orders, so that the race is drawn over it.
            back->SetSortingOrder(-5000);
            back->transform().SetLocalPosition({0, 0, 10});

            GameplayRaceView::Setup setup;
            setup.race = race;
            setup.round = round;
            setup.environment = environment;
            setup.cameras = controller;
            setup.sprites = sprites;
            setup.rig = *rig;
            setup.mainCameraX = 0;
            // Half the height times the aspect ratio: 9.6 * 1080 / 1920 = 5.4 world units from the
            // centre to a side edge.
            setup.halfScreenWidth = player->orthographicSize() * 1080.0f / 1920.0f;
            GameplayRaceView view(setup);
            view.Show(nullptr);
            // Two frames pass while the race is still in Begin, so the view is set up at the start
            // before the state change sets it going.
            engine::Application::Step(2, 1.0 / 60);
            race->StateData->ChangeState(RaceState::InProgress);
            // The seconds become whole frames at 60 a second, with any fraction cut off: 2 s gives
            // 120 frames. With 0 the loop is skipped and the picture shows the start.
            const int frames = static_cast<int>(seconds * 60);
            // The glow flares for a little over its rise before the frame is taken.
            const int glowFrame = glow ? std::max(0, frames - 12) : -1;
            for (int f = 0; f < frames; ++f) {
                if (f == glowFrame)
                    view.PlayPlayerRacerBlastTrailAnimation(0);
                const float dt = 1.0f / 60;
                const float t = static_cast<float>(f) * dt;
                // The player's pace is the lowest in the table because the bursts add to it. After
                // the default 5.7 s Fury has covered about 593 units, Kelso about 433, and the
                // player about 399 from pace plus about 97 from bursts, which places the player
                // between them.
                for (int i = 0; i < count; ++i) {
                    GameplayRacerData& r = *racers[i];
                    // Only the player gets a blast. The rounded-down value of t * 1.5 + 0.5 is odd
                    // from 1/3 s to 1 s, then from 5/3 s to 7/3 s, so bursts last 2/3 s with equal
                    // pauses between. The default 5.7 s ends just after a new burst has begun at
                    // about 5.67 s.
                    const bool player = i == count - 1;
                    // The player blasts in bursts: fast enough to light the fire now and then.
                    const float blast = player && static_cast<int>(t * 1.5f + 0.5f) % 2 == 1 ? 0.6f : 0.0f;
                    const float base = kRunners[i].pace * dt;
                    r.SetLastElapsedDuration(dt);
                    // Only this reported figure is scaled down to 15 percent; the total below
                    // grows by the full base distance.
                    r.SetLastMovedBaseDistance(base * 0.15f);
                    r.SetLastMovedBlastDistance(blast);
                    // The blast comes on top of the base distance. During a burst the player gains
                    // 0.6 units a frame, which is 36 a second.
                    r.SetTotalDistanceTravelled(r.TotalDistanceTravelled + base + blast);
                    // Worked out from the total each time instead of being added up, so the
                    // position on screen cannot drift from the distance travelled.
                    r.Position.x = layout->RacerInitialHorizontalSpawnPosition +
                                   GameplayConfig::TRAVEL_DISTANCE_TO_WORLD_POSITION_MULTIPLIER *
                                       r.TotalDistanceTravelled;
                }
                // Raised once per frame, after the whole field has moved, so that listeners
                // compare racers at the same moment. Raising it inside the loop above would mix
                // old and new positions. The frame is stepped afterwards to show the result.
                race->RaiseRacerMovementsCalculatedEvent();
                engine::Application::Step(1, dt);
            }
            if (!engine::Display::SaveScreenshot(out, &error)) {
                std::fprintf(stderr, "race-preview: %s\n", error.c_str());
                status = 1;
            } else {
                std::printf("race-preview: wrote %s (%s, %d racers, %.1f s of a %d race)\n", out.c_str(),
                            environmentName.c_str(), count, seconds, distance);
                // Each indicator is listed with its racer, side, distance text and label colour.
                for (const auto& ui : view.Indicators())
                    std::printf("  indicator %-11s %-6s %5s %s\n",
                                ui->Data().RacerData->HorseData->Name.c_str(),
                                ui->Data().DistanceInfoState == RacerDistanceInfoState::Front  ? "right"
                                : ui->Data().DistanceInfoState == RacerDistanceInfoState::Back ? "left"
                                                                                               : "closed",
                                ui->DistanceText().c_str(), ui->LabelColorHex().c_str());
            }
            // Hidden while the cameras and the other scene objects it was set up with still exist.
            view.Hide();
        }
        // Runs after the view is gone but inside the block that owns the assets, so the remaining
        // objects are cleared before the sprites' source is released.
        engine::Application::ResetWorld();
    }
    engine::Display::Close();
    SDL_Quit();
    return status;
}
