/*
 * Drives an asset store through lookup, download and loading against a small folder tree built on
 * disk for the running test. A lookup turns a group or label into locations, and those same
 * locations are then passed to the size query, the download and the load, so a test can compare
 * what the stages say about one list. Downloads advance when the application is stepped, which
 * makes byte counts and frame counts exact. Shipped files, served files and the cache are separate
 * folders under one root, so a test can take away, damage or replace one of them and see how the
 * store answers. The manifest reader is also tested alone, on JSON text.
 */
#include "engine/assets/AssetStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/assets/AssetGroup.h"
#include "engine/assets/AssetManifest.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Simulation.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Builds repeatable contents: byte i is the seed plus 7 times i, wrapped to one byte, so Bytes(3,
// 'a') is "aho". The same arguments give the same bytes again, which lets a test recompute the
// expected contents of a file. Another seed changes the byte at every position.
std::string Bytes(std::size_t n, char seed) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>(seed + static_cast<char>(i * 7));
    return s;
}

// Makes the parent folders first, because opening an output stream does not create them, and
// replaces a file that is already there. The stream is a temporary that closes at the end of its
// statement, so the bytes are written out before the caller goes on. Binary mode keeps the size
// equal to the string's on every platform.
void WriteFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// Writes the file and describes it from the same bytes, so size and hash agree with the disk until
// a test overwrites one of the two. The path in the entry stays relative to the group folder.
ManifestEntry FileEntry(const fs::path& groupDir, const std::string& name, AssetKind kind,
                        const std::string& file, const std::string& bytes) {
    WriteFile(groupDir / file, bytes);
    ManifestEntry e;
    e.location.name = name;
    e.location.kind = kind;
    e.location.file = file;
    e.location.bytes = static_cast<std::int64_t>(bytes.size());
    e.location.hash = HashBytes(bytes.data(), bytes.size());
    // Set for every kind, text included. Atlas sprites have to fit inside 64 by 32, and a single
    // sprite made here covers that whole area.
    e.width = 64;
    e.height = 32;
    return e;
}

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison and not as an exception.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A shipped group with an atlas, a single sprite and a material, and a served group of two files
// (1000 + 500 bytes) that has to be downloaded.
class AssetStoreTest : public ::testing::Test {
protected:
    // Clears the state that outlives a test within the process before building the folders. The
    // assertions on writing the manifests are fatal, so a test body does not run on a half-built
    // tree.
    void SetUp() override {
        Application::ResetWorld();
        Simulation::Reset();
        ObjectTemplates::Clear();
        // Process id and test name together keep test processes that run at the same time out of
        // each other's folders.
        root = fs::temp_directory_path() / ("stridemix-assets-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left a folder of the same name, and an old cache in it
        // would change the download sizes. Removing a path that does not exist is no error.
        fs::remove_all(root);

        AssetManifest local;
        local.group = "Local_Common";
        const fs::path l = root / "local" / "Local_Common";
        auto atlas =
            FileEntry(l, "Atlas_Ui", AssetKind::SpriteAtlas, "Atlases/Atlas_Ui.png", Bytes(300, 'a'));
        // The second rectangle starts at x 32 and is 32 wide, so it ends exactly at the atlas
        // width of 64. Image_Star is also the name of the single sprite below; the two can be told
        // apart by size, 32 by 32 here against 64 by 32 there.
        atlas.sprites = {{"Image_Button", {0, 0, 32, 32}, {0.5f, 0.5f}, {4, 4, 4, 4}},
                         {"Image_Star", {32, 0, 32, 32}, {0.5f, 0.0f}, {0, 0, 0, 0}}};
        atlas.location.labels = {"Ui"};
        local.entries.push_back(atlas);
        auto star = FileEntry(l, "Image_Star", AssetKind::Sprite, "Sprites/Image_Star.png", Bytes(100, 'b'));
        star.location.labels = {"Ui", "Big"};
        local.entries.push_back(star);
        // A material has no file: shader and properties stand in the manifest itself, so size and
        // hash stay unset.
        ManifestEntry mat;
        mat.location.name = "GlowMaterial";
        mat.location.kind = AssetKind::Material;
        mat.shader = "Glow";
        mat.properties = {{"_Strength", 2.5f}, {"_Tiling", MaterialAsset::Vector{1, 2, 0, 0}}};
        local.entries.push_back(mat);
        ASSERT_TRUE(local.Write((l / AssetManifest::kFileName).string()));

        AssetManifest remote;
        remote.group = "Remote_Common";
        const fs::path r = root / "server" / "Remote_Common";
        // The atlas comes before the text, as in RemoteAll. With 1000 bytes for the first file and
        // 500 for the second, the halfway point of the download, 750, falls inside the atlas.
        remote.entries.push_back(
            FileEntry(r, "Atlas_Icons", AssetKind::SpriteAtlas, "Atlases/Atlas_Icons.png", Bytes(1000, 'c')));
        remote.entries.back().sprites = {{"Image_Trophy_Small", {0, 0, 16, 16}, {0.5f, 0.5f}, {0, 0, 0, 0}}};
        remote.entries.push_back(
            FileEntry(r, "Welcome", AssetKind::TextAsset, "Texts/Welcome.txt", Bytes(500, 'd')));
        ASSERT_TRUE(remote.Write((r / AssetManifest::kFileName).string()));
    }
    // Stores made in a test body are already destroyed here. Simulation switches are cleared so
    // that a failure switched on by one test does not reach the next, and the folders go last.
    void TearDown() override {
        Simulation::Reset();
        ObjectTemplates::Clear();
        Application::ResetWorld();
        fs::remove_all(root);
    }

    // The rate is in bytes per second. Tests that pass 0 expect the whole download to finish
    // within one step. The stall timeout of 2 seconds equals 20 frames of 0.1 s, which the stall
    // test counts on.
    AssetStoreSettings Settings(double rate = 1000) const {
        AssetStoreSettings s;
        s.localRoot = (root / "local").string();
        s.serverRoot = (root / "server").string();
        s.cacheRoot = (root / "data" / "AssetCache").string();
        s.bytesPerSecond = rate;
        s.stallTimeoutSeconds = 2.0;
        return s;
    }

    // A lookup is for one kind, so the two lists are joined, atlases first. Tests rely on that
    // order: index 0 of the loaded assets is the atlas and index 1 the text. If the group cannot
    // be resolved the result is empty.
    std::vector<AssetLocation> RemoteAll(AssetStore& store) {
        auto atlases = store.LoadResourceLocations("Remote_Common", AssetKind::SpriteAtlas);
        auto texts = store.LoadResourceLocations("Remote_Common", AssetKind::TextAsset);
        atlases.insert(atlases.end(), texts.begin(), texts.end());
        return atlases;
    }

    fs::path root;
};

TEST_F(AssetStoreTest, RemoteDownloadReportsGrowingBytesAndLandsInTheCache) {
    AssetStore store(Settings(1000));
    auto locations = RemoteAll(store);
    ASSERT_EQ(locations.size(), 2u);
    EXPECT_TRUE(store.IsRemote("Remote_Common"));
    EXPECT_EQ(store.GetDownloadSize(locations), 1500);
    // Nothing is loadable before it has been fetched.
    {
        ConsoleCapture capture;
        EXPECT_FALSE(store.LoadAssets(locations));
        EXPECT_TRUE(capture.Contains("has not been downloaded"));
    }

    auto download = store.DownloadDependencies(locations);
    std::vector<std::int64_t> seen;
    // The limit of 100 frames, far above the 15 needed, ends the loop if the download hangs, and
    // the state check after it then fails.
    for (int frame = 0; frame < 100 && !download->IsDone(); ++frame) {
        Application::Step(1, 0.1);  // 100 bytes a frame at 1000 B/s
        seen.push_back(download->GetDownloadStatus().downloadedBytes);
        EXPECT_EQ(download->GetDownloadStatus().totalBytes, 1500);
    }
    ASSERT_EQ(download->GetDownloadStatus().state, DownloadState::Succeeded);
    // 1500 bytes at 100 a frame take 15 frames. The count runs on across files: frame 10 completes
    // the atlas at 1000, and frame 11 reports 1100 with the text under way.
    EXPECT_EQ(seen.size(), 15u);
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], static_cast<std::int64_t>(100 * (i + 1)));

    const fs::path cache = root / "data" / "AssetCache" / "Remote_Common";
    EXPECT_EQ(ReadFile(cache / "Atlases/Atlas_Icons.png"), Bytes(1000, 'c'));
    EXPECT_EQ(ReadFile(cache / "Texts/Welcome.txt"), Bytes(500, 'd'));
    // The name with .part belongs to a file still being fetched; after success it must be gone and
    // the final name in its place.
    EXPECT_FALSE(fs::exists(cache / "Texts/Welcome.txt.part"));
    EXPECT_EQ(store.GetDownloadSize(locations), 0);

    auto loaded = store.LoadAssets(locations);
    ASSERT_TRUE(loaded);
    auto atlas = std::dynamic_pointer_cast<const SpriteAtlasAsset>((*loaded)[0]);
    ASSERT_TRUE(atlas);
    // The loaded image has to point at the cached copy, not at the server folder it came from.
    EXPECT_EQ(atlas->image()->path(), (cache / "Atlases/Atlas_Icons.png").string());
    auto text = std::dynamic_pointer_cast<const TextAsset>((*loaded)[1]);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), Bytes(500, 'd'));
}

TEST_F(AssetStoreTest, ASecondStartFindsTheCacheAndDownloadsNothing) {
    {
        // This store lives in its own scope, so the next one can know about the download only from
        // what is on disk.
        AssetStore first(Settings(0));
        auto d = first.DownloadDependencies(RemoteAll(first));
        Application::Step(1, 0.1);
        ASSERT_EQ(d->GetDownloadStatus().state, DownloadState::Succeeded);
    }
    AssetStore second(Settings(1000));
    auto locations = RemoteAll(second);
    EXPECT_EQ(second.GetDownloadSize(locations), 0);
    auto d = second.DownloadDependencies(locations);
    // With nothing to fetch the download is finished as soon as it is returned, before any frame
    // is stepped.
    EXPECT_TRUE(d->IsDone());
    EXPECT_EQ(d->GetDownloadStatus().totalBytes, 0);
    EXPECT_TRUE(second.LoadAssets(locations));

    // Without the server the cached copy still serves the group.
    fs::remove_all(root / "server");
    AssetStore offline(Settings(1000));
    auto cached = RemoteAll(offline);
    // With the server folder gone, both locations must come from the catalogue kept in the cache.
    ASSERT_EQ(cached.size(), 2u);
    EXPECT_EQ(offline.GetDownloadSize(cached), 0);
    EXPECT_TRUE(offline.LoadAssets(cached));

    // A changed file on the server is fetched again, and only that one.
    fs::create_directories(root / "server");
    AssetStore newer(Settings(1000));
    AssetManifest m;
    m.group = "Remote_Common";
    const fs::path r = root / "server" / "Remote_Common";
    // The server now lists a 40-byte Welcome in place of the 500-byte one. The manifest is written
    // after the store was made but before its first lookup, so the lookup must find the new entry
    // and report 40 bytes although the older file is cached.
    m.entries.push_back(FileEntry(r, "Welcome", AssetKind::TextAsset, "Texts/Welcome.txt", Bytes(40, 'e')));
    ASSERT_TRUE(m.Write((r / AssetManifest::kFileName).string()));
    EXPECT_EQ(newer.GetDownloadSize(newer.LoadResourceLocations("Remote_Common", AssetKind::TextAsset)), 40);
}

TEST_F(AssetStoreTest, FailureAndStallSwitchesEndTheDownloadWithAnError) {
    struct Case {
        const char* sw;
        const char* error;
        int framesToEnd;  // 100 bytes a frame: 750 bytes by frame 8, then it ends
    };
    ConsoleCapture quiet;
    // Both switches stop the transfer at half of 1500 bytes. Seven frames bring 700, and the
    // eighth stops at 750 and not at 800. The failure is reported in that same frame, while the
    // stall must first last out the 2-second timeout, 20 frames more, giving 28.
    for (const Case& c :
         {Case{"download-fail", "cannot be reached", 8}, Case{"download-stall", "stalled", 8 + 20}}) {
        SCOPED_TRACE(c.sw);
        // The retry at the end of the previous case filled the cache; without removing it this
        // case would have nothing to download.
        fs::remove_all(root / "data");
        Simulation::Reset();
        ASSERT_TRUE(Simulation::Enable(c.sw));
        AssetStore store(Settings(1000));
        auto locations = RemoteAll(store);
        auto d = store.DownloadDependencies(locations);
        int frames = 0;
        std::int64_t last = 0;
        while (!d->IsDone() && frames < 200) {
            Application::Step(1, 0.1);
            ++frames;
            // Progress may stand still but not go back, and this includes the frame in which the
            // download fails.
            EXPECT_GE(d->GetDownloadStatus().downloadedBytes, last);
            last = d->GetDownloadStatus().downloadedBytes;
        }
        EXPECT_EQ(d->GetDownloadStatus().state, DownloadState::Failed);
        EXPECT_NE(d->GetDownloadStatus().error.find(c.error), std::string::npos)
            << d->GetDownloadStatus().error;
        EXPECT_EQ(frames, c.framesToEnd);
        // 750 bytes is less than the 1000-byte atlas, so no file was completed and the full 1500
        // bytes remain to be fetched.
        EXPECT_EQ(d->GetDownloadStatus().downloadedBytes, 750);
        // The half-fetched file is not taken for a finished one.
        EXPECT_EQ(store.GetDownloadSize(locations), 1500);
        EXPECT_FALSE(fs::exists(root / "data" / "AssetCache" / "Remote_Common" / "Atlases/Atlas_Icons.png"));
        EXPECT_FALSE(store.LoadAssets(locations));

        // A retry with the server back fetches everything.
        Simulation::Reset();
        auto retry = store.DownloadDependencies(locations);
        // The retry uses the same store and locations and counts from zero: the 750 bytes of the
        // failed attempt are not deducted, so it takes 15 frames again.
        EXPECT_EQ(retry->GetDownloadStatus().totalBytes, 1500);
        Application::Step(15, 0.1);
        EXPECT_EQ(retry->GetDownloadStatus().state, DownloadState::Succeeded);
        EXPECT_TRUE(store.LoadAssets(locations));
    }
}

TEST_F(AssetStoreTest, ADamagedFileFailsTheDownloadAndIsNotCached) {
    // Only the served file changes; the manifest keeps the hash of the right contents. As the size
    // still matches, the hash is what gives the damage away.
    WriteFile(root / "server" / "Remote_Common" / "Texts/Welcome.txt",
              Bytes(500, 'x'));  // same size, other bytes
    AssetStore store(Settings(0));
    auto locations = RemoteAll(store);
    auto d = store.DownloadDependencies(locations);
    Application::Step(1, 0.1);
    EXPECT_EQ(d->GetDownloadStatus().state, DownloadState::Failed);
    EXPECT_NE(d->GetDownloadStatus().error.find("damaged"), std::string::npos);
    // The atlas was complete and stays cached, so of 1500 bytes just the 500 of the refused text
    // are still missing.
    EXPECT_EQ(store.GetDownloadSize(locations), 500);
}

TEST_F(AssetStoreTest, ShippedGroupListsByKindAndLabelAndLoadsRecords) {
    AssetStore store(Settings());
    EXPECT_FALSE(store.IsRemote("Local_Common"));
    auto atlases = store.LoadResourceLocations("Local_Common", AssetKind::SpriteAtlas);
    auto sprites = store.LoadResourceLocations("Local_Common", AssetKind::Sprite);
    auto materials = store.LoadResourceLocations("Local_Common", AssetKind::Material);
    ASSERT_EQ(atlases.size(), 1u);
    ASSERT_EQ(sprites.size(), 1u);
    ASSERT_EQ(materials.size(), 1u);
    EXPECT_TRUE(store.LoadResourceLocations("Local_Common", AssetKind::AudioClip).empty());
    EXPECT_EQ(store.GetDownloadSize(atlases), 0);
    // A shipped group needs no download, so the request is done without a step.
    EXPECT_TRUE(store.DownloadDependencies(atlases)->IsDone());

    // Labels: "Ui" is on both images, "Big" only on the single sprite; several labels intersect.
    EXPECT_EQ(store.LoadResourceLocations("Ui", AssetKind::SpriteAtlas).size(), 1u);
    EXPECT_EQ(store.LoadResourceLocations(std::vector<std::string>{"Ui", "Big"}, AssetKind::Sprite).size(),
              1u);
    EXPECT_TRUE(
        store.LoadResourceLocations(std::vector<std::string>{"Ui", "Big"}, AssetKind::SpriteAtlas).empty());

    auto loaded = store.LoadAssets(atlases);
    ASSERT_TRUE(loaded);
    auto atlas = std::dynamic_pointer_cast<const SpriteAtlasAsset>(loaded->front());
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->spriteCount(), 2);
    // Sprites handed out carry "(Clone)" after their name, while GetSprite is asked with the plain
    // name from the manifest.
    auto copies = atlas->GetSprites();
    EXPECT_EQ(copies[0]->name(), "Image_Button(Clone)");
    EXPECT_EQ(copies[1]->name(), "Image_Star(Clone)");
    auto button = atlas->GetSprite("Image_Button");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->rect(), (RectInt{0, 0, 32, 32}));
    EXPECT_EQ(button->border()[0], 4);
    // 32 pixels come out as 0.32 units, that is 100 pixels to a unit.
    EXPECT_FLOAT_EQ(button->size().x, 0.32f);
    EXPECT_EQ(button->image(), copies[0]->image());
    // Loaded again while the first is held (another list naming the same file): the same image record,
    // so the file is decoded and kept as one texture.
    auto again = store.LoadAssets(atlases);
    ASSERT_TRUE(again);
    auto atlasAgain = std::dynamic_pointer_cast<const SpriteAtlasAsset>(again->front());
    ASSERT_TRUE(atlasAgain);
    // A second load makes a new atlas record, but both records point at one shared image.
    EXPECT_NE(atlasAgain, atlas);
    EXPECT_EQ(atlasAgain->image(), atlas->image());

    auto mat = store.LoadAssets(materials);
    ASSERT_TRUE(mat);
    auto material = std::dynamic_pointer_cast<const MaterialAsset>(mat->front());
    ASSERT_TRUE(material && material->Find("_Strength"));
    EXPECT_FLOAT_EQ(std::get<float>(*material->Find("_Strength")), 2.5f);
    EXPECT_EQ(std::get<MaterialAsset::Vector>(*material->Find("_Tiling"))[1], 2.0f);
}

TEST_F(AssetStoreTest, GroupLooksUpSingleSpritesBeforeAtlasSpritesAndReleasesEverything) {
    AssetStore store(Settings());
    {
        // The inner scope ends the group and the sprite pointers taken from it before live assets
        // are counted; a sprite still held by the test could keep its asset alive.
        AssetGroup group(store, "Local_Common");
        ASSERT_TRUE(group.Init());
        ASSERT_TRUE(group.Load());
        auto star = group.FindSprite("Image_Star");
        ASSERT_TRUE(star);
        EXPECT_EQ(star->rect(), (RectInt{0, 0, 64, 32}));  // the single sprite, not the atlas's
        auto button = group.FindSprite("Image_Button");
        ASSERT_TRUE(button);
        EXPECT_EQ(button->rect(), (RectInt{0, 0, 32, 32}));
        EXPECT_FALSE(group.FindSprite("Image_Missing"));
        EXPECT_GT(store.HeldAssetCount(), 0u);
        group.Release();
        EXPECT_FALSE(group.FindSprite("Image_Star"));
        // The test still holds two sprites at this point, so the held count does not include
        // references kept by callers. The live count is checked after those are gone too.
        EXPECT_EQ(store.HeldAssetCount(), 0u);
    }
    EXPECT_EQ(store.LiveAssetCount(), 0u);
}

// A wrong group name must give its answer at once, without a frame being stepped: an empty list,
// an error naming the group in both the out parameter and the console, and an Init that returns
// false.
TEST_F(AssetStoreTest, MissingGroupIsReportedNotWaitedFor) {
    AssetStore store(Settings());
    ConsoleCapture capture;
    std::string error;
    EXPECT_TRUE(store.LoadResourceLocations("Lobby", AssetKind::Sprite, &error).empty());
    EXPECT_NE(error.find("Lobby"), std::string::npos);
    EXPECT_TRUE(capture.Contains(ConsoleLevel::Error, "Lobby"));
    AssetGroup lobby(store, "Lobby");
    EXPECT_FALSE(lobby.Init());
}

// Needs no fixture, because Parse works on text alone and touches no files.
TEST(AssetManifestTest, RefusesEntriesThatAreBrokenOrLeaveTheGroupFolder) {
    // The entry is JSON text, and why is a piece of the message expected for it, so a refusal for
    // some other reason fails the test.
    struct Case {
        const char* entry;
        const char* why;
    };
    // Some numbers sit just past a limit. A rectangle at 4 with size 8 ends at 12 in an atlas of
    // 8. 4294967297 would become a plausible width of 1 if cut to 32 bits, and 2147483648 is one
    // more than a 32-bit int holds. 2147483647 plus a width of 1 would overflow a 32-bit sum.
    // 18446744073709551615 does not fit a signed 64-bit size, and 1e300 is too large for a float.
    const Case cases[] = {
        {R"({"name":"a","kind":"TextAsset","file":"../../outside.txt","bytes":1})", "not a path inside"},
        {R"({"name":"a","kind":"TextAsset","file":"/etc/passwd","bytes":1})", "not a path inside"},
        {R"({"name":"a","kind":"TextAsset","file":"Texts/./a.txt","bytes":1})", "not a path inside"},
        {R"({"name":"a","kind":"Sound","file":"a.wav","bytes":1})", "unknown kind"},
        {R"({"name":"a","kind":"TextAsset","file":"a.txt"})", "size in 'bytes'"},
        {R"({"kind":"TextAsset","text":"x"})", "has no name"},
        {R"({"name":"a","kind":"SpriteAtlas","file":"a.png","bytes":1,"width":8,"height":8,
            "sprites":[{"name":"s","rect":[4,4,8,8]}]})",
         "outside the atlas"},
        // Members of the wrong JSON type are refused by name, never thrown out of the reader.
        {R"({"name":"a","kind":"Sprite","file":"a.png","bytes":1,"width":"64","height":8})",
         "width and height"},
        {R"({"name":"a","kind":"Sprite","file":"a.png","bytes":1,"width":64,"height":null})",
         "width and height"},
        {R"({"name":"a","kind":"Sprite","file":"a.png","bytes":1,"width":6.5,"height":8})",
         "width and height"},
        {R"({"name":"a","kind":"Sprite","file":"a.png","bytes":1,"width":8,"height":8,"pivot":["x",0]})",
         "bad pivot"},
        {R"({"name":"a","kind":"TextAsset","file":"a.txt","bytes":"12"})", "size in 'bytes'"},
        {R"({"name":"a","kind":"TextAsset","file":"a.txt","bytes":1,"hash":7})", "'hash' is not text"},
        {R"({"name":"a","kind":"Material","shader":["Glow"]})", "'shader' is not text"},
        {R"({"name":"a","kind":"ScriptableObject","type":{"x":1}})", "names its type"},
        {R"({"name":"a","kind":"AudioClip","file":"a.wav","bytes":1,"seconds":"long"})", "'seconds'"},
        {R"({"name":"a","kind":"AudioClip","file":"a.wav","bytes":1,"loop":1})", "'loop'"},
        {R"({"name":"a","kind":"AudioClip","file":"a.wav","bytes":1,"mixerGroup":false})", "'mixerGroup'"},
        {R"({"name":"a","kind":"TextAsset","text":"x","labels":[1]})", "a label is not text"},
        // Numbers beyond their range: sums over them would overflow, conversions would be undefined.
        {R"({"name":"a","kind":"SpriteAtlas","file":"a.png","bytes":1,"width":8,"height":8,
            "sprites":[{"name":"s","rect":[2147483647,0,1,1]}]})",
         "outside the atlas"},
        {R"({"name":"a","kind":"SpriteAtlas","file":"a.png","bytes":1,"width":8,"height":8,
            "sprites":[{"name":"s","rect":[1,1,2147483647,2147483647]}]})",
         "outside the atlas"},
        {R"({"name":"a","kind":"SpriteAtlas","file":"a.png","bytes":1,"width":8,"height":8,
            "sprites":[{"name":"s","rect":[-1,0,1,1]}]})",
         "outside the atlas"},
        {R"({"name":"a","kind":"Sprite","file":"a.png","bytes":1,"width":4294967297,"height":8})",
         "width and height"},
        {R"({"name":"a","kind":"Sprite","file":"a.png","bytes":1,"width":8,"height":8,"pivot":[1e300,0]})",
         "bad pivot"},
        {R"({"name":"a","kind":"Sprite","file":"a.png","bytes":1,"width":8,"height":8,"border":[0,0,0,9e18]})",
         "bad border"},
        {R"({"name":"a","kind":"TextAsset","file":"a.txt","bytes":18446744073709551615})", "'bytes'"},
        {R"({"name":"a","kind":"Material","properties":{"_A":{"float":1e300}}})", "no valid value"},
        {R"({"name":"a","kind":"Material","properties":{"_A":{"int":2147483648}}})", "no valid value"},
    };
    for (const Case& c : cases) {
        // Puts the entry alone into an otherwise valid manifest, so the error can come from
        // nothing else. The valid entry parsed after the loop uses the same wrapper and shows that
        // it is accepted.
        std::string text = std::string(R"({"group":"Game","assets":[)") + c.entry + "]}";
        std::string error;
        EXPECT_FALSE(AssetManifest::Parse(text, &error)) << c.entry;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    EXPECT_TRUE(
        AssetManifest::Parse(R"({"group":"Game","assets":[{"name":"a","kind":"TextAsset","text":"hi"}]})"));

    // The manifest's own members.
    const Case manifests[] = {
        {R"({"group":"Game","version":"2","assets":[]})", "'version'"},
        {R"({"group":"Game","version":1e300,"assets":[]})", "'version'"},
        {R"({"group":"Game","version":4294967296,"assets":[]})", "'version'"},
        {R"({"group":7,"assets":[]})", "names no group"},
        {R"({"group":"Game","assets":{"a":1}})", "no 'assets' list"},
        {R"([{"group":"Game"}])", "not a JSON object"},
    };
    // These texts are whole manifests and are parsed without the wrapper. The error string is new
    // in each round, so a message from the round before cannot match.
    for (const Case& c : manifests) {
        std::string error;
        EXPECT_FALSE(AssetManifest::Parse(c.entry, &error)) << c.entry;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

TEST_F(AssetStoreTest, ADamagedManifestIsDroppedWhenCachedAndStopsTheStartWhenShipped) {
    const fs::path cached = root / "data" / "AssetCache" / "Remote_Common" / AssetManifest::kFileName;
    {
        AssetStore first(Settings(0));
        auto d = first.DownloadDependencies(RemoteAll(first));
        Application::Step(1, 0.1);
        ASSERT_EQ(d->GetDownloadStatus().state, DownloadState::Succeeded);
    }
    ASSERT_TRUE(fs::exists(cached));
    // Keeps the bytes of the intact catalogue to compare with the one fetched later.
    const std::string good = ReadFile(cached);
    const fs::path server = root / "server";
    // The server is renamed, not deleted, so that it can come back unchanged further down.
    fs::rename(server, root / "server-away");

    // Offline with a damaged cached catalogue: the group is missing, and the copy is gone.
    WriteFile(cached, R"({"group":"Remote_Common","version":1,"assets":[{"name":"a","kind":"Sprite",)"
                      R"("file":"a.png","bytes":1,"width":"wide","height":8}]})");
    {
        ConsoleCapture capture;
        AssetStore offline(Settings());
        std::string error;
        EXPECT_TRUE(offline.LoadResourceLocations("Remote_Common", AssetKind::SpriteAtlas, &error).empty());
        EXPECT_NE(error.find("width and height"), std::string::npos) << error;
        EXPECT_NE(error.find("dropped"), std::string::npos) << error;
        // Dropping the damaged copy matters for later starts: once the server is back, a new store
        // fetches a good catalogue in its place.
        EXPECT_FALSE(fs::exists(cached));
    }
    // With the server back it is fetched again.
    fs::rename(root / "server-away", server);
    {
        AssetStore online(Settings());
        EXPECT_EQ(RemoteAll(online).size(), 2u);
        EXPECT_EQ(ReadFile(cached), good);
    }

    // A shipped group cannot be fetched again: the check at start names it.
    std::string error;
    // The check is static and takes the shipped folder, so it can run before any store exists. It
    // passes on the intact folder first, which ties the later failure to the manifest overwritten
    // in between.
    EXPECT_TRUE(AssetStore::CheckShippedGroups((root / "local").string(), &error)) << error;
    WriteFile(root / "local" / "Local_Common" / AssetManifest::kFileName,
              R"({"group":"Local_Common","version":[1],"assets":[]})");
    EXPECT_FALSE(AssetStore::CheckShippedGroups((root / "local").string(), &error));
    EXPECT_NE(error.find("'Local_Common'"), std::string::npos) << error;
    EXPECT_NE(error.find("'version'"), std::string::npos) << error;
}

TEST_F(AssetStoreTest, ACachedFileChangedOnDiskIsFetchedAgain) {
    AssetStore store(Settings(0));
    auto locations = RemoteAll(store);
    auto d = store.DownloadDependencies(locations);
    Application::Step(1, 0.1);
    ASSERT_EQ(d->GetDownloadStatus().state, DownloadState::Succeeded);
    EXPECT_EQ(store.GetDownloadSize(locations), 0);

    // Other bytes of the same size (and an older time of change would not save it either).
    const fs::path atlas = root / "data" / "AssetCache" / "Remote_Common" / "Atlases/Atlas_Icons.png";
    // Read before the overwrite, which gives the file a new time. Setting the time five seconds
    // earlier then leaves a file of equal size that does not look newer than the cached one.
    const auto when = fs::last_write_time(atlas);
    WriteFile(atlas, Bytes(1000, 'z'));
    fs::last_write_time(atlas, when - std::chrono::seconds(5));
    ConsoleCapture capture;
    // The same store answered 0 a moment ago, so that answer must not be reused. 1000 and not 1500
    // shows that the untouched text still counts as cached.
    EXPECT_EQ(store.GetDownloadSize(locations), 1000) << "the running game looks again";
    EXPECT_FALSE(store.LoadAssets(locations));
    {
        AssetStore next(Settings(0));
        EXPECT_EQ(next.GetDownloadSize(RemoteAll(next)), 1000) << "and so does the next start";
    }
    EXPECT_TRUE(capture.Contains(ConsoleLevel::Warning, "fetched again"));
    auto refetch = store.DownloadDependencies(locations);
    Application::Step(1, 0.1);
    ASSERT_EQ(refetch->GetDownloadStatus().state, DownloadState::Succeeded);
    // The refetch has to replace the altered bytes with those the server holds.
    EXPECT_EQ(ReadFile(atlas), Bytes(1000, 'c'));
    EXPECT_EQ(store.GetDownloadSize(locations), 0);
    EXPECT_TRUE(store.LoadAssets(locations));
}

TEST_F(AssetStoreTest, ADiskThatCannotStoreTheDownloadIsNamedAndLeavesNoPartialFiles) {
    ConsoleCapture quiet;
    const fs::path cache = root / "data" / "AssetCache";
    struct Case {
        const char* name;
        std::function<void()> spoil;  // after the group was looked up
        // False where the obstacle is put in place before the lookup, which then finds nothing.
        // True where the lookup succeeds first and it is the download that meets the obstacle.
        bool resolves;
    };
    // The lambdas capture by reference and run later in the loop, while the fixture and the cache
    // path still exist. The first puts a plain file at the cache root; the second puts one at
    // Atlases, where the store needs a folder to hold Atlas_Icons.png.
    const Case cases[] = {
        {"a file where the cache folder should be",
         [&] {
             fs::create_directories(root / "data");
             WriteFile(cache, "not a folder");
         },
         false},
        {"a file where a folder of the group should be",
         [&] { WriteFile(cache / "Remote_Common" / "Atlases", "not a folder"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes the plain file left by the case before, which would otherwise block the
        // cache folder again.
        fs::remove_all(root / "data");
        AssetStore store(Settings(0));
        if (!c.resolves) {
            c.spoil();
            EXPECT_TRUE(RemoteAll(store).empty());
            EXPECT_FALSE(store.diskProblem().empty());
            EXPECT_NE(store.diskProblem().find("cache folder"), std::string::npos) << store.diskProblem();
            continue;
        }
        auto locations = RemoteAll(store);
        ASSERT_EQ(locations.size(), 2u);
        EXPECT_TRUE(store.diskProblem().empty());
        c.spoil();
        auto d = store.DownloadDependencies(locations);
        Application::Step(1, 0.1);
        EXPECT_EQ(d->GetDownloadStatus().state, DownloadState::Failed);
        EXPECT_NE(store.diskProblem().find("disk may be full"), std::string::npos) << store.diskProblem();
        // The download and the store must give the same message, so a caller may show either one.
        EXPECT_EQ(d->GetDownloadStatus().error, store.diskProblem());
        // The cache folder exists here because spoil created a file inside it; iterating over a
        // missing folder would throw.
        for (auto& entry : fs::recursive_directory_iterator(cache))
            EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
    }
}

}  // namespace
