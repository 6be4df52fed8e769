// The asset baker: draws every sprite and synthesises every sound the game names, and writes the five
// asset groups: the shipped ones under <out>/AssetGroups, the served one under <out>/ContentServer
// (with the remote configuration the local server answers with). It then reads every group back
// through the engine's asset store and checks that each name the game asks for is there.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>
#include <tuple>

#include "AppIcon.h"
#include "Art.h"
#include "Preview.h"
#include "Sounds.h"
#include "app/shell/CommandLine.h"
#include "engine/assets/AssetGroup.h"
#include "engine/assets/AssetStore.h"
#include "services/assets/KitSprites.h"

using namespace bake;
namespace fs = std::filesystem;

namespace {

// Each name here must also be a key in HapticTimes, because HapticJson looks it up with at(),
// which throws on a missing one. The name also ends up in the data entry, as in
// HapticClip_StormBooster.
const std::vector<std::string> kHapticPresets{"ArsenalCannonFireBooster",
                                              "BombExplosionBooster",
                                              "BuffaloRushBooster",
                                              "DiceKingBooster",
                                              "DuckSlideBooster",
                                              "FantasyFourRocketLaunchBooster",
                                              "FirecrackersExplosionBooster",
                                              "KrakenMoveOctopusArmBooster",
                                              "PaintBallGunFireBooster",
                                              "StormBooster",
                                              "TNTExplosionBooster",
                                              "ColorHazeSplashBooster",
                                              "ArrowSpecialTiles",
                                              "BombSpecialTiles",
                                              "ThunderSpecialTiles"};

// The time points of each preset's pattern; amplitudes fall off towards the end of each clip.
const std::map<std::string, std::vector<float>>& HapticTimes() {
    // Built on the first call and shared after that. The points of each pattern start at 0 and
    // rise. HapticJson derives one amplitude per point, so a pattern can grow or shrink here
    // without another table to keep in step.
    static const std::map<std::string, std::vector<float>> t{
        {"ArsenalCannonFireBooster", {0, 0.1f, 0.2f}},
        {"BombExplosionBooster", {0, 0.029f, 0.078f, 0.134f, 0.175f, 0.2f}},
        {"BuffaloRushBooster",
         {0, 0.124f, 0.253f, 0.408f, 0.565f, 0.758f, 0.935f, 1.108f, 1.282f, 1.508f, 1.792f}},
        {"DuckSlideBooster", {0, 0.098f, 0.244f, 0.384f, 0.665f, 0.814f, 0.94f, 1.0f}},
        {"FantasyFourRocketLaunchBooster", {0, 0.02f, 0.06f, 0.107f, 0.153f, 0.202f, 0.252f, 0.346f}},
        {"FirecrackersExplosionBooster", {0, 0.05f, 0.15f}},
        {"KrakenMoveOctopusArmBooster",
         {0, 0.235f, 0.494f, 0.76f, 1.086f, 1.276f, 1.392f, 1.487f, 1.58f, 1.667f, 1.748f, 1.799f, 1.875f}},
        {"DiceKingBooster",
         {0, 0.087f, 0.286f, 0.475f, 0.654f, 0.819f, 1.001f, 1.125f, 1.4f, 1.656f, 1.909f, 2.081f, 2.277f,
          2.5f}},
        {"ColorHazeSplashBooster", {0, 0.054f, 0.094f, 0.136f, 0.181f, 0.235f, 0.305f, 0.375f}},
        {"PaintBallGunFireBooster", {0, 0.045f, 0.084f}},
        {"StormBooster",
         {0,      0.032f, 0.095f, 0.174f, 0.257f, 0.33f,  0.418f, 0.525f, 0.594f, 0.645f, 0.71f,  0.767f,
          0.819f, 0.876f, 0.933f, 0.996f, 1.0f,   1.207f, 1.307f, 1.384f, 1.5f,   1.908f, 2.253f, 2.5f}},
        {"TNTExplosionBooster", {0, 0.041f, 0.085f, 0.149f, 0.183f}},
        {"ArrowSpecialTiles", {0, 0.039f, 0.095f, 0.198f, 0.484f, 0.776f, 0.94f}},
        {"BombSpecialTiles", {0, 0.101f, 0.191f, 0.319f, 0.587f, 0.78f, 0.893f, 0.989f}},
        {"ThunderSpecialTiles", {0, 0.094f, 0.178f, 0.311f, 0.417f, 0.55f, 0.648f}},
    };
    return t;
}

// Writes two arrays of equal length. The amplitude is worked out from the position in the list,
// not from the time itself: 1 - 0.6 * i / n, so three points get 1.00, 0.80 and 0.60, and no value
// falls as far as 0.40.
std::string HapticJson(const std::string& preset) {
    const auto& times = HapticTimes().at(preset);
    std::string t = "[", a = "[";
    for (std::size_t i = 0; i < times.size(); ++i) {
        char buf[32];
        // The separator goes before each entry but the first, which leaves no trailing comma for a
        // JSON reader to reject.
        std::snprintf(buf, sizeof buf, "%s%.3f", i ? ", " : "", times[i]);
        t += buf;
        std::snprintf(buf, sizeof buf, "%s%.2f", i ? ", " : "",
                      1.0 - 0.6 * static_cast<double>(i) / times.size());
        a += buf;
    }
    return "{\"times\": " + t + "], \"amplitudes\": " + a + "]}";
}

// Each colour goes to both corners of its edge, so the gradient runs only from top to bottom. The
// strings are pasted in unescaped and must hold no quotes or backslashes.
std::string GradientJson(const char* top, const char* bottom) {
    return std::string("{\"topLeft\": \"") + top + "\", \"topRight\": \"" + top + "\", \"bottomLeft\": \"" +
           bottom + "\", \"bottomRight\": \"" + bottom + "\"}";
}

// Elements of an initializer list are const, so the jobs are copied rather than moved. The order
// of the lists is kept.
Jobs Concat(std::initializer_list<Jobs> lists) {
    Jobs out;
    for (auto& l : lists)
        out.insert(out.end(), l.begin(), l.end());
    return out;
}

// Returns drawing jobs, not pictures: the buttons are drawn only when RunJobs works through the
// list. The store preview family and the Remote_Common atlas both take this list, so a button
// added here reaches both.
Jobs StoreButtonsAndLogos() {
    Jobs jobs;
    jobs.push_back([] { return Button("Image_Button_Green_Bordered_Small", Hex("#3DDC4A"), 176, 88); });
    jobs.push_back(
        [] { return Button("Image_Button_Purple_Dark_Bordered", Hex("#5A2A9A"), 240, 104, true); });
    for (auto& job : DerbyModeLogoJobs())
        jobs.push_back(std::move(job));
    return jobs;
}

// Every sprite name the game's lookups build, by group.
std::map<std::string, std::vector<std::string>> RequiredSprites() {
    // The keys must match the group names that Verify walks through, or a list would go unchecked.
    // References such as rc stay valid while further groups are added, because std::map does not
    // move its elements.
    std::map<std::string, std::vector<std::string>> r;
    auto& rc = r["Remote_Common"];
    // The shared name lists drive these loops, so a new entry in kBoosters demands three more
    // sprites without an edit here, and the bake fails its check until the group holds them.
    for (auto& b : kBoosters) {
        rc.push_back("Image_Booster_" + b + "_Small");
        rc.push_back("Image_Booster_" + b + "_Large");
        rc.push_back("Image_BoosterItem_" + b);
    }
    for (auto& k : kRanks)
        rc.push_back("Image_BoosterItem_Frame_" + k);
    for (auto& c : kTileColors)
        rc.push_back("Image_BoardTile_Default_" + c + "_Small");
    for (auto& h : kHorseNames) {
        rc.push_back("Image_Horse_" + h + "_Small");
        rc.push_back("Image_Horse_" + h + "_Large");
        rc.push_back("Image_Horse_Head_" + h);
    }
    for (auto s : {"VeryGood", "Good", "Normal", "Bad", "VeryBad"})
        rc.push_back(std::string("Image_Horse_Status_") + s);
    for (int i = 1; i <= 4; ++i)
        rc.push_back("Image_Horse_Badge_Class" + std::to_string(i));
    for (auto s : {"Carrot", "Energy", "SoftCurrency"})
        rc.push_back(std::string("Image_Reel_Item_") + s);
    for (auto s : {"Blue", "Green", "Yellow", "Turquoise", "Pink"})
        rc.push_back(std::string("Image_Light_") + s);
    for (int i = 1; i <= 6; ++i)
        rc.push_back("Image_Store_CurrencyItem_" + std::to_string(i));
    for (int i = 1; i <= 4; ++i)
        rc.push_back("Image_Store_Popup_EnergyItem_" + std::to_string(i));
    for (auto s : {"JockeysChoice", "FrontRunner", "SpecialOne", "WinningBrew", "KingOfDerby"})
        rc.push_back(std::string("Image_Store_Bundle_Booster_") + s);
    for (auto s : {"Sprint", "GrandPrix", "Stake", "Furlong"})
        rc.push_back(std::string("Image_DerbyModeItem_Logo_") + s);
    rc.push_back("Image_FeatureReward_Multiplier");
    for (auto s : {"Image_HorseRating_Small", "Image_HorseRating_Large", "Image_HUDItem_Currency_Gold",
                   "Image_HUDItem_Energy", "Image_Trophy_Small", "Image_Trophy_Large", "Image_Coin_Glow",
                   "Image_Energy_Glow", "Image_HorseConditionIcon_Carrot",
                   "Image_Button_Green_Bordered_Small", "Image_Button_Purple_Dark_Bordered",
                   "Image_Notification_Icon_Small", "Image_Notification_Icon_Large"})
        rc.push_back(s);
    auto& lobby = r["Lobby"];
    lobby.push_back("Image_Background_Lobby");
    for (auto s : {"Default", "Common", "Rare", "Epic", "Legendary"}) {
        lobby.push_back(std::string("Image_Framed_Background_") + s);
        lobby.push_back(std::string("Image_HorsePurchase_Background_Frame_") + s);
        // Default has no banner, so the five names ask for five backgrounds, five frames and four
        // banners.
        if (std::string(s) != "Default")
            lobby.push_back(std::string("Image_HorsePurchase_Banner_Frame_") + s);
    }
    for (int i = 1; i <= 4; ++i)
        lobby.push_back("Image_Store_EnergyItem_" + std::to_string(i));
    for (auto s : {"Home", "Horse", "Store", "Leaderboard", "Settings", "Booster"})
        lobby.push_back(std::string("Image_MenuBar_Icon_") + s);
    for (auto s : {"DealOfTheDay", "RaceTime", "SaddleUp", "FastTrack", "WinnersPack"})
        lobby.push_back(std::string("Image_Store_Bundle_") + s);
    for (auto s : {"On", "Off"})
        lobby.push_back(std::string("Image_Store_Carousel_Dot_") + s);
    auto& game = r["Game"];
    for (auto s :
         {"Image_Background_Game", "Image_BoardTile_Background_Dark", "Image_BoardTile_Background_Light",
          "Image_LightGreen_Framed_Green_Background", "Image_Red_Framed_DarkRed_Background"})
        game.push_back(s);
    for (auto& c : kTileColors)
        game.push_back("Image_BoardTile_Default_" + c + "_Medium");
    for (auto s : {"Gold", "Silver", "Bronze"})
        game.push_back(std::string("Image_LiveStandingItem_StandingInfo_Background_") + s);
    for (auto s : {"Gold", "Silver", "Bronz", "Default"})
        game.push_back(std::string("Image_GameEnd_RacerItem_Frame_") + s);
    // Each number asks for one starting box and three tracks, such as
    // Image_Gameplay_Race_Track_5_Sand, which makes twelve names in all.
    for (int n : {3, 5, 7}) {
        game.push_back("Image_Gameplay_Race_StartingBox_" + std::to_string(n));
        for (auto e : {"Day", "Sand", "Night"})
            game.push_back("Image_Gameplay_Race_Track_" + std::to_string(n) + "_" + e);
    }
    for (auto e : {"Day", "Dawn", "Night"})
        game.push_back(std::string("Image_Sky_") + e);
    for (auto e : {"Day", "Sand", "Night"})
        game.push_back(std::string("Image_Matchmaking_Bg_") + e);
    for (auto s : {"Gold", "Silver", "Bronz", "Green", "Red"})
        game.push_back(std::string("Image_Game_ProgressInfo_Racer_") + s);
    for (auto s : {"Gold", "Silver", "Bronz", "White"})
        game.push_back(std::string("Image_Game_ProgressInfo_Racer_Circle_") + s);
    // Six parts for each horse, so one more horse name adds six sprites here on top of its three
    // in Remote_Common.
    for (auto& h : kHorseNames)
        for (auto p : {"Body", "Head", "Tail", "LegFront", "LegBack", "Jockey"})
            game.push_back("Horse_" + h + "_" + p);
    auto& local = r["Local_Common"];
    // These names come from the app's own constants, so changing one there changes what is
    // required here as well.
    for (const char* s : {app::KitSprites::Panel, app::KitSprites::Popup, app::KitSprites::Inset,
                          app::KitSprites::Ribbon, app::KitSprites::HeaderPlate, app::KitSprites::Counter,
                          app::KitSprites::BarTrack, app::KitSprites::Backdrop})
        local.push_back(s);
    for (const char* s : app::KitSprites::kIcons)
        local.push_back(s);
    for (auto role : app::KitSprites::kRoles)
        for (auto state : app::KitSprites::kStates)
            local.push_back(app::KitSprites::Button(role, state));
    for (const auto& bar : app::KitSprites::kBarColours)
        local.push_back(app::KitSprites::BarFill(bar.first));
    r["Init"] = {"Image_Background_Init", "Image_Background_Reset"};
    return r;
}

// Goes on after a problem and returns false only at the end, so one run shows the whole list. A
// group that cannot be loaded is skipped after its message, as its sprites cannot be looked up.
bool Verify(const std::string& out, std::size_t soundCount) {
    // Read the served group as if it were shipped, so nothing is downloaded here.
    bool ok = true;
    auto required = RequiredSprites();
    for (const char* group : {"Local_Common", "Remote_Common", "Init", "Lobby", "Game"}) {
        engine::AssetStoreSettings s;
        // Remote_Common was written under ContentServer and the rest under AssetGroups, so the
        // root is chosen per group, and each gets a store of its own.
        s.localRoot = std::string(group) == "Remote_Common" ? out + "/ContentServer" : out + "/AssetGroups";
        engine::AssetStore store(s);
        engine::AssetGroup g(store, group);
        std::string error;
        // Load runs only after Init succeeds. Only Init is handed the error string, so the message
        // for a failed Load may give no reason.
        if (!g.Init(&error) || !g.Load()) {
            std::fprintf(stderr, "asset-baker: the group %s does not load back: %s\n", group, error.c_str());
            ok = false;
            continue;
        }
        for (auto& name : required[group])
            if (!g.FindSprite(name)) {
                std::fprintf(stderr, "asset-baker: %s lacks the sprite %s\n", group, name.c_str());
                ok = false;
            }
        // The sounds all go into Local_Common. This compares how many clips are listed, not their
        // names.
        if (std::string(group) == "Local_Common" &&
            g.Locations(engine::AssetKind::AudioClip).size() != soundCount) {
            std::fprintf(stderr, "asset-baker: Local_Common lists %zu of %zu sounds\n",
                         g.Locations(engine::AssetKind::AudioClip).size(), soundCount);
            ok = false;
        }
    }
    return ok;
}

}  // namespace

// Returns 0 when done, 2 for an unknown preview family or a missing --out, and 1 when the preview,
// a group, the check or the icon fails. Otherwise the options end the run with whatever code Parse
// gives.
int main(int argc, char** argv) {
    std::string out, preview, family, appVersion = "0.1.0";
    // hardware_concurrency may return 0 when the count is unknown, so at least one thread is used.
    // The default stops at 8, even on a machine with 32 hardware threads; --jobs overrides it.
    int threads = static_cast<int>(std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
    CLI::App cli{"Bakes Stridemix's sprites and sounds into asset groups."};
    using app::CommandLine;
    cli.add_option("--out", out, "Folder to write AssetGroups/ and ContentServer/ into")
        ->check(CommandLine::NotEmpty());
    cli.add_option("--app-version", appVersion,
                   "The version the content server's remote configuration announces")
        ->check(CommandLine::NotEmpty());
    cli.add_option("--preview", preview, "Write a contact sheet of one family (--family) to this PNG instead")
        ->check(CommandLine::NotEmpty());
    cli.add_option("--family", family, "Family for --preview")->check(CommandLine::NotEmpty());
    cli.add_option("--jobs", threads, "Drawing threads")->transform(CommandLine::Integer<int>(1, 64));
    if (auto status = CommandLine::Parse(cli, argc, argv, "asset-baker"))
        return *status;

    // Each entry holds a function, so only the family asked for builds its jobs. This table serves
    // --preview alone: a family added here is not baked until its jobs are also added to a group
    // below.
    const std::map<std::string, std::function<Jobs()>> families{
        {"board", BoardTileJobs},
        {"board-fx", BoardFxJobs},
        {"smalltiles", SmallTileJobs},
        {"boardspecial",
         [] {
             return Concat({BoardSpecialJobs(), BoardSpecialLineJobs()});
         }},
        {"boosters", BoosterJobs},
        {"boosterfx", BoosterFxJobs},
        {"boosterthrowfx", BoosterThrowFxJobs},
        {"boosterfx-b", BoosterFxBJobs},
        {"icons", CommonIconJobs},
        {"horseinfo", HorseInfoJobs},
        {"avatars", AvatarJobs},
        {"ui", UiKitJobs},
        {"kit", KitJobs},
        {"init", InitJobs},
        {"lobby", LobbyJobs},
        {"slot", SlotJobs},
        {"horsepage", HorsePageJobs},
        {"storedots", StoreDotJobs},
        {"horses", HorsePortraitJobs},
        {"horseparts", HorsePartJobs},
        {"race", RaceJobs},
        {"racepieces", RacePieceJobs},
        {"hud", GameHudJobs},
        {"gamescene", GameSceneJobs},
        {"store", StoreButtonsAndLogos},
        {"bg-init", [] { return BackgroundJobs("Init"); }},
        {"bg-lobby", [] { return BackgroundJobs("Lobby"); }},
        {"bg-game", [] { return BackgroundJobs("Game"); }}};
    // A preview draws one family, writes its sheet and ends before any asset group is touched,
    // which is why the parser does not insist on --out and the test for it comes later.
    if (!preview.empty()) {
        auto it = families.find(family);
        // Leaving out --family also lands here, with an empty name.
        if (it == families.end()) {
            std::fprintf(stderr, "asset-baker: unknown family '%s'\n", family.c_str());
            return 2;
        }
        bool ok = WritePreview(RunJobs(it->second(), threads), preview);
        CloseFonts();
        return ok ? 0 : 1;
    }
    if (out.empty()) {
        std::fprintf(stderr, "asset-baker: --out is required\n%s", cli.help().c_str());
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    const std::string groups = out + "/AssetGroups", server = out + "/ContentServer";
    std::error_code ec;
    // Folders that exist already are no error, so a bake can run over an earlier one.
    fs::create_directories(groups, ec);
    fs::create_directories(server, ec);
    std::vector<std::string> errors;
    // Ends one group and notes a failure instead of stopping, so the remaining groups are still
    // attempted and the errors are printed together at the end. Each block below calls it after
    // its last Add call. The sprite count is printed either way.
    auto finish = [&](GroupWriter& w) {
        std::string why;
        if (!w.Finish(&why))
            errors.push_back(w.group() + ": " + why);
        std::printf("  %-14s %4zu sprites\n", w.group().c_str(), w.spriteCount());
    };
    // Backgrounds are added as sprites of their own rather than through an atlas.
    auto singles = [&](GroupWriter& w, const std::string& group) {
        for (auto& s : RunJobs(BackgroundJobs(group), threads))
            w.AddSprite(s);
    };
    std::printf("Baking asset groups into %s\n", out.c_str());

    {
        GroupWriter w(groups + "/Local_Common", "Local_Common");
        w.AddAtlas("Atlas_Local_Ui", RunJobs(UiKitJobs(), threads), {"Ui"});
        w.AddAtlas("Atlas_Local_Kit", RunJobs(KitJobs(), threads), {"Ui"});
        // A fixed system path: the two DejaVu files are looked for on the machine that runs the
        // bake, wherever --out points.
        const std::string fonts = "/usr/share/fonts/truetype/dejavu";
        w.AddFont("DejaVuSans", fonts + "/DejaVuSans.ttf");
        w.AddFont("DejaVuSans-Bold", fonts + "/DejaVuSans-Bold.ttf");
        auto sounds = AllSounds();
        // Sized in full before the threads start, so each can write its own element without a lock
        // and the vector never moves underneath them.
        std::vector<Sound> rendered(sounds.size());
        std::vector<std::thread> pool;
        // Hands the next sound to whichever thread is free, so one long clip does not hold up the
        // others. The make functions run at the same time and must not change state they share.
        std::atomic<std::size_t> next{0};
        for (int t = 0; t < threads; ++t)
            pool.emplace_back([&] {
                // next++ yields the old value, so no index is given out twice. Each thread takes
                // one index past the end before it stops: with 10 sounds and 4 threads the counter
                // finishes at 14.
                for (std::size_t i = next++; i < sounds.size(); i = next++)
                    rendered[i] = sounds[i].make();
            });
        // The results may be read only after the threads are done, and destroying a std::thread
        // that was not joined would end the program.
        for (auto& t : pool)
            t.join();
        // Adding happens on this thread in the order of AllSounds, so the order does not depend on
        // which clip was ready first.
        for (std::size_t i = 0; i < sounds.size(); ++i)
            w.AddAudio(sounds[i].name, ToWav(rendered[i]), rendered[i].seconds(), sounds[i].loop,
                       sounds[i].mixerGroup);
        finish(w);
        std::printf("  %-14s %4zu sounds\n", "", sounds.size());
    }
    {
        GroupWriter w(server + "/Remote_Common", "Remote_Common");
        w.AddAtlas("Atlas_Remote_Boosters", RunJobs(BoosterJobs(), threads), {"Boosters"});
        w.AddAtlas("Atlas_Remote_Horses", RunJobs(Concat({HorsePortraitJobs(), HorseInfoJobs()}), threads),
                   {"Horses"});
        w.AddAtlas("Atlas_Remote_Common",
                   RunJobs(Concat({SmallTileJobs(), CommonIconJobs(), AvatarJobs(), StoreButtonsAndLogos()}),
                           threads),
                   {"Icons"});
        // Only presets named in kHapticPresets are written; a pattern that stands in HapticTimes
        // alone has no effect.
        for (auto& preset : kHapticPresets)
            w.AddData("HapticClip_" + preset, "HapticClip", HapticJson(preset));
        w.AddData("TextGradient_Standing_Gold", "TextGradient", GradientJson("#FFF6A0", "#FFB000"));
        w.AddData("TextGradient_Standing_Silver", "TextGradient", GradientJson("#FFFFFF", "#A8B4C8"));
        w.AddData("TextGradient_Standing_Bronze", "TextGradient", GradientJson("#FFD0A0", "#C0602A"));
        finish(w);
    }
    {
        GroupWriter w(groups + "/Init", "Init");
        singles(w, "Init");
        w.AddAtlas("Atlas_Init", RunJobs(InitJobs(), threads), {"Ui"});
        finish(w);
    }
    {
        GroupWriter w(groups + "/Lobby", "Lobby");
        singles(w, "Lobby");
        w.AddAtlas("Atlas_Lobby",
                   RunJobs(Concat({LobbyJobs(), SlotJobs(), HorsePageJobs(), StoreDotJobs()}), threads),
                   {"Ui"});
        w.AddMaterial("ReelItemBlurMaterial", "ReelBlur", {{"_BlurAmount", 0.0f}});
        finish(w);
    }
    {
        GroupWriter w(groups + "/Game", "Game");
        singles(w, "Game");
        w.AddAtlas("Atlas_Game_Board", RunJobs(Concat({BoardTileJobs(), BoardFxJobs()}), threads), {"Board"});
        w.AddAtlas("Atlas_Game_BoardSpecial", RunJobs(BoardSpecialJobs(), threads), {"Board"});
        // The line pieces are added one by one instead of joining the atlas above, though the
        // boardspecial preview shows both together.
        for (auto& s : RunJobs(BoardSpecialLineJobs(), threads))
            w.AddSprite(s);
        w.AddAtlas("Atlas_Game_Hud", RunJobs(GameHudJobs(), threads), {"Ui"});
        w.AddAtlas("Atlas_Game_Scene", RunJobs(GameSceneJobs(), threads), {"Ui"});
        w.AddAtlas("Atlas_Game_Race", RunJobs(Concat({RaceJobs(), RacePieceJobs()}), threads), {"Race"});
        w.AddAtlas("Atlas_Game_HorseSkins", RunJobs(HorsePartJobs(), threads), {"HorseSkins"});
        w.AddAtlas("Atlas_Game_BoosterFx", RunJobs(BoosterFxJobs(), threads), {"BoosterFx"});
        w.AddAtlas("Atlas_Game_BoosterThrowFx", RunJobs(BoosterThrowFxJobs(), threads), {"BoosterFx"});
        w.AddAtlas("Atlas_Game_BoosterFxB", RunJobs(BoosterFxBJobs(), threads), {"BoosterFx"});
        using V = engine::MaterialAsset::Vector;
        // _TileSize is repeated in BoosterOverlayMaterial with the same 1.28 by 1.28. Nothing ties
        // the two together, so a change here does not reach the other.
        w.AddMaterial("BoardTileSelectionMaterial", "BoardTileSelection",
                      {{"_TileSize", V{1.28f, 1.28f, 0, 0}},
                       {"_TileOffset", V{0, 0, 0, 0}},
                       {"_LastSelectionOffset", V{0, 0, 0, 0}},
                       {"_LastSelectionPosition", V{0, 0, 0, 0}}});
        w.AddMaterial("BoosterOverlayMaterial", "BoosterOverlay",
                      {{"_CameraSize", 9.6f},
                       {"_TileSize", V{1.28f, 1.28f, 0, 0}},
                       {"_TileOffset", V{0, 0, 0, 0}},
                       {"_Tiling", V{1, 1, 0, 0}},
                       {"_BlurAmount", 0.0f},
                       {"_ScrollSpeed", 2}});
        for (int i = 0; i < 2; ++i)
            w.AddMaterial("Material_Gameplay_Racer_Skeleton_Glow_" + std::to_string(i), "SkeletonGlow",
                          {{"_Color", V{1, 0.85f, 0.2f, 1}}, {"_GlowStrength", 1.5f}});
        w.AddData("TextGradient_Final_RoundInfo_Text", "TextGradient", GradientJson("#FFFFFF", "#FF6AC8"));
        w.AddData("HorseSkeleton", "SkeletonRig", HorseRigJson());
        finish(w);
    }
    // What the local configuration server answers with.
    {
        // trunc replaces the file of an earlier bake. The version goes between the quotes as
        // given, so it must not contain quotes or backslashes.
        std::ofstream cfg(server + "/RemoteConfig.json", std::ios::trunc);
        cfg << "{\n\t\"Version\": \"" << appVersion << "\"\n}\n";
    }
    // Follows the last RunJobs call, as in the preview branch, so that no job from these lists
    // still needs a font.
    CloseFonts();
    // Groups that could not be finished are reported before anything is read back, so Verify runs
    // only when each writer reported success.
    if (!errors.empty()) {
        for (auto& e : errors)
            std::fprintf(stderr, "asset-baker: %s\n", e.c_str());
        return 1;
    }
    // AllSounds is called again only for its length; the make functions are not run a second time
    // here.
    if (!Verify(out, AllSounds().size()))
        return 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("Baked in %.1f s\n", seconds);
    // The icon comes before the stamp, so if it fails this run ends without writing the stamp.
    if (std::string why; !WriteAppIcon(out + "/icons/stridemix.png", 256, &why)) {
        std::fprintf(stderr, "asset-baker: %s\n", why.c_str());
        return 1;
    }
    // The build's stamp: written last, so an interrupted bake runs again.
    std::ofstream(out + "/AssetGroups/.baked") << appVersion << "\n";
    return 0;
}
