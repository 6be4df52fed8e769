/*
 * Writes small manifests and asset files to disk and opens a real asset store over them, so that
 * tests of loading and downloading know each byte they work on. SetUp resets the engine's shared
 * state, writes the files, registers an object template and then makes the store and a timer
 * component; Frames moves time on. The private helpers derive each file's manifest entry from the
 * bytes just written, so size and hash agree with the file. A test that changes the files makes a
 * new store over the same Settings.
 */
#pragma once
// Five small asset groups in a temporary folder: the common local group with two atlases and single
// sprites, the common remote group (1500 bytes to download at 100 bytes a frame), and the three scene
// groups, the game's with an object template. The lines of "AddressablesLog" and "ServiceLog" are kept.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetManifest.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Simulation.h"
#include "framework/core/ZMono.h"
#include "framework/log/LoggerFactory.h"
#include "framework/log/ZLogger.h"
#include "framework/services/ZTimerService.h"
#include "support/framework/LogLines.h"

namespace app_testing {

namespace fs = std::filesystem;

// Length of one frame in seconds. With the store's rate it gives 1000 * 0.1 = 100 bytes a frame,
// so changing either value changes how many frames a download takes.
inline constexpr double kAssetFrame = 0.1;

class AssetGroupFixture : public ::testing::Test {
protected:
    // World, simulation, templates and logger are shared by the whole test program, so what an
    // earlier test left in them is cleared before anything is set up.
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::Simulation::Reset();
        engine::ObjectTemplates::Clear();
        framework::ZLogger::ResetForTests();
        framework::ZLogger logger;
        logger.RegisterLogConfig(
            {framework::LoggerFactory::ADDRESSABLES_LOG, framework::ZLogState::Enable, {}});
        logger.RegisterLogConfig({framework::LoggerFactory::SERVICE_LOG, framework::ZLogState::Enable, {}});
        // Process id and test name keep test programs that run side by side out of each other's
        // files. A folder left over under the same name is removed before the groups are written.
        root = fs::temp_directory_path() / ("stridemix-groups-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        WriteGroups();
        engine::ObjectTemplates::Register("Game", "GameView", [] {
            engine::GameObject* go = engine::GameObject::Create("GameView");
            // Neither position nor scale is a default, so a test can tell whether a copy kept the
            // template's values or was given others.
            go->transform().SetLocalPosition({1, 2, 3});
            go->transform().SetLocalScale({2, 2, 2});
            return go;
        });
        // Comes after WriteGroups, so that the manifests are on disk when the store is opened.
        store = std::make_unique<engine::AssetStore>(Settings());
        engine::GameObject* host = engine::GameObject::Create("ZMono");
        host->AddComponent<framework::ZMono>();
        timers = engine::GameObject::Create("Timers")->AddComponent<Timers>();
    }
    // The world goes before the store, because components in it may hold the store's raw pointer.
    // The files go last, after the store that reads them.
    void TearDown() override {
        engine::Application::ResetWorld();
        store.reset();
        engine::ObjectTemplates::Clear();
        engine::Simulation::Reset();
        framework::ZLogger::ResetForTests();
        fs::remove_all(root);
    }

    // A timer service whose four life-cycle hooks do nothing, so it can be added as a plain
    // component without a service container around it.
    class Timers : public framework::ZTimerService {
    protected:
        void OnBuild() override {}
        void OnBegin() override {}
        void OnReBegin() override {}
        void OnEnd() override {}
    };

    // The three folders lie under root, so TearDown removes them together. The cache folder
    // outlives a single store: a second store made with these settings in the same test finds what
    // the first one downloaded.
    engine::AssetStoreSettings Settings() const {
        engine::AssetStoreSettings s;
        s.localRoot = (root / "local").string();
        s.serverRoot = (root / "server").string();
        s.cacheRoot = (root / "cache").string();
        s.bytesPerSecond = 1000;  // 100 bytes a frame
        s.stallTimeoutSeconds = 2.0;
        return s;
    }

    void Frames(int n) { engine::Application::Step(n, kAssetFrame); }

    // The kept lines of the channels without their colour tag and time.
    static std::vector<std::string> Lines(const std::string& containing = "") {
        return testing_support::ChannelTexts(containing);
    }
    // Resetting the logger empties the kept lines. Both channels are then registered again as in
    // SetUp, so that later lines are still kept.
    static void ClearLines() {
        framework::ZLogger::ResetForTests();
        framework::ZLogger logger;
        logger.RegisterLogConfig(
            {framework::LoggerFactory::ADDRESSABLES_LOG, framework::ZLogState::Enable, {}});
        logger.RegisterLogConfig({framework::LoggerFactory::SERVICE_LOG, framework::ZLogState::Enable, {}});
    }

    fs::path root;
    std::unique_ptr<engine::AssetStore> store;
    // Belongs to its game object, so the pointer is no longer valid once TearDown has reset the
    // world.
    Timers* timers = nullptr;

private:
    // Gives content that is the same on each run and differs by seed. Each byte is 7 above the one
    // before, so 'a' gives 'a', 'h', 'o'; further on the values wrap around within a char.
    static std::string Bytes(std::size_t n, char seed) {
        std::string s(n, '\0');
        for (std::size_t i = 0; i < n; ++i)
            s[i] = static_cast<char>(seed + static_cast<char>(i * 7));
        return s;
    }
    // Writes the file and describes it from the same string, so the recorded size and hash match
    // what is on disk. Parent folders are made on the way, which Write later relies on for the
    // manifest.
    static engine::ManifestEntry Entry(const fs::path& dir, const std::string& name, engine::AssetKind kind,
                                       const std::string& file, const std::string& bytes) {
        fs::create_directories((dir / file).parent_path());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its entry is used.
        std::ofstream(dir / file, std::ios::binary) << bytes;
        engine::ManifestEntry e;
        e.location.name = name;
        e.location.kind = kind;
        e.location.file = file;
        e.location.bytes = static_cast<std::int64_t>(bytes.size());
        e.location.hash = engine::HashBytes(bytes.data(), bytes.size());
        // The same size for each entry made here, even a text. The width of 64 lets a test tell a
        // single sprite from a 32-pixel one cut from an atlas.
        e.width = 64;
        e.height = 32;
        return e;
    }
    void Write(const fs::path& dir, engine::AssetManifest& m) {
        ASSERT_TRUE(m.Write((dir / engine::AssetManifest::kFileName).string()));
    }
    void WriteGroups() {
        const fs::path l = root / "local" / "Local_Common";
        engine::AssetManifest local;
        local.group = "Local_Common";
        auto ui = Entry(l, "Atlas_Ui", engine::AssetKind::SpriteAtlas, "Atlas_Ui.png", Bytes(300, 'a'));
        // Two names are repeated on purpose: Image_Star is also a single sprite below, and
        // Image_Button is in the second atlas too. They show which one a lookup prefers.
        ui.sprites = {{"Image_Button", {0, 0, 32, 32}}, {"Image_Star", {32, 0, 32, 32}}};
        local.entries.push_back(ui);
        auto more = Entry(l, "Atlas_More", engine::AssetKind::SpriteAtlas, "Atlas_More.png", Bytes(200, 'e'));
        more.sprites = {{"Image_Button", {0, 0, 16, 16}}, {"Image_Coin", {16, 0, 16, 16}}};
        local.entries.push_back(more);
        local.entries.push_back(
            Entry(l, "Image_Star", engine::AssetKind::Sprite, "Image_Star.png", Bytes(100, 'b')));
        // This entry and the data entry after it have no file, so they are filled in by hand
        // instead of through Entry; what they hold is in the manifest itself.
        engine::ManifestEntry mat;
        mat.location.name = "GlowMaterial";
        mat.location.kind = engine::AssetKind::Material;
        mat.shader = "Glow";
        local.entries.push_back(mat);
        engine::ManifestEntry data;
        data.location.name = "HapticClip_Success";
        data.location.kind = engine::AssetKind::ScriptableObject;
        data.type = "HapticClip";
        data.data = "{}";
        local.entries.push_back(data);
        Write(l, local);

        const fs::path r = root / "server" / "Remote_Common";
        // Two files of 1000 and 500 bytes make up the two packages and 1500 bytes that the
        // download tests expect.
        engine::AssetManifest remote;
        remote.group = "Remote_Common";
        auto icons =
            Entry(r, "Atlas_Icons", engine::AssetKind::SpriteAtlas, "Atlas_Icons.png", Bytes(1000, 'c'));
        icons.sprites = {{"Image_Trophy_Small", {0, 0, 16, 16}}};
        remote.entries.push_back(icons);
        remote.entries.push_back(
            Entry(r, "Welcome", engine::AssetKind::TextAsset, "Welcome.txt", Bytes(500, 'd')));
        Write(r, remote);

        // The three groups use the same file name in different folders. The seed is the scene's
        // first letter, so their bytes differ as well.
        for (const char* scene : {"Init", "Lobby", "Game"}) {
            const fs::path s = root / "local" / scene;
            engine::AssetManifest m;
            m.group = scene;
            m.entries.push_back(Entry(s, std::string("Image_Background_") + scene, engine::AssetKind::Sprite,
                                      "Background.png", Bytes(50, scene[0])));
            Write(s, m);
        }
    }
};

}  // namespace app_testing
