// The asset groups, their adapter and the resource service over a small set of groups on disk.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AssetGroupFixture.h"
#include "engine/assets/AssetRecords.h"
#include "engine/assets/ImageDecodeQueue.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "services/assets/AddressableAssetAdapter.h"
#include "services/assets/MainKey.h"
#include "services/assets/ResourceService.h"
#include "services/assets/ResourceServiceExtensions.h"

namespace app_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Tests the asset groups on three levels over the same files: single groups, the adapter that
// downloads and loads them, and the resource service that chooses groups by scene name.
// AssetGroupsTest drives the adapter directly and collects its events in vectors;
// ResourceServiceTest lets the service start up and works from the ready state. Time passes only
// through Frames, so a test decides whether a download can move on. Many checks read the log,
// which is why ClearLines comes just before the step being checked.
const std::vector<std::string> kKeys{"Local_Common", "Remote_Common", "Init", "Lobby", "Game"};

class AssetGroupsTest : public AssetGroupFixture {
protected:
    // Returns an adapter over the current store with its groups added but not started; the caller
    // runs Init. The listeners are attached here because Init itself already raises events. They
    // write into the fixture's vectors, so a second adapter in the same test adds to the first
    // one's entries unless these are cleared.
    std::unique_ptr<app::AddressableAssetAdapter> MakeAdapter() {
        auto adapter = std::make_unique<app::AddressableAssetAdapter>(store.get(), timers);
        // The order of kKeys can be seen in the tests: groups that need no download announce
        // themselves in it.
        for (const std::string& key : kKeys)
            adapter->AddGroup(key);
        adapter->AssetGroupInitializedEvent.Add(
            [this](app::AddressableAssetAdapter*, const app::AssetGroupInitializedEventArgs& e) {
                initialized.push_back(e.MainKey());
            });
        // Goes into the same vector as the group names, so its position shows that ready comes
        // after the last group.
        adapter->ReadyEvent.Add([this](app::AddressableAssetAdapter*, const framework::ZEventArgs&) {
            initialized.push_back("ready");
        });
        adapter->AssetDownloadStartedEvent.Add(
            [this](app::AddressableAssetAdapter*, const app::AssetDownloadStartedEventArgs& e) {
                // Gives texts such as "Remote_Common 0/2", the current pack number over the number
                // of packs.
                started.push_back(e.MainKey + " " + std::to_string(e.CurrentPackNo) + "/" +
                                  std::to_string(e.TotalPackCount));
            });
        adapter->AssetDownloadProgressEvent.Add(
            [this](app::AddressableAssetAdapter*, const app::AssetDownloadProgressEventArgs& e) {
                progress.push_back(e.TotalDownloadedBytes);
                // Checked at each report: the total has to stay at the full 1500 bytes while the
                // downloaded part grows.
                EXPECT_EQ(e.TotalDownloadSize, 1500);
            });
        adapter->AssetDownloadSpeedUpdatedEvent.Add(
            [this](app::AddressableAssetAdapter*, const app::AssetDownloadSpeedUpdatedEventArgs& e) {
                speeds.push_back(e.DownloadByteSpeed);
            });
        return adapter;
    }
    // Brings every group onto the device.
    std::unique_ptr<app::AddressableAssetAdapter> ReadyAdapter() {
        auto adapter = MakeAdapter();
        adapter->Init();
        // At most 100 frames, which is 10 seconds of game time. The limit turns a download that
        // never ends into a failed check instead of a test that hangs.
        for (int i = 0; i < 100 && !adapter->IsInitialized(); ++i)
            Frames(1);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns an adapter.
        EXPECT_TRUE(adapter->IsInitialized());
        return adapter;
    }

    // These vectors are filled by the listeners from MakeAdapter, in the order the events arrive.
    std::vector<std::string> initialized, started;
    std::vector<std::int64_t> progress;
    std::vector<float> speeds;
};

TEST_F(AssetGroupsTest, AFirstStartDownloadsTheRemoteGroupWithGrowingProgressThenAnnouncesReady) {
    auto adapter = MakeAdapter();
    adapter->Init();
    EXPECT_EQ(adapter->TotalDownloadablePackageCount(), 2);  // the remote atlas and the remote text
    EXPECT_EQ(adapter->TotalDownloadSize(), 1500);
    // The local groups count at once; the remote one waits for its two downloads.
    EXPECT_EQ(initialized, (std::vector<std::string>{"Local_Common", "Init", "Lobby", "Game"}));
    // Both downloads start within Init, before either pack has arrived, so both report pack 0 of
    // 2.
    EXPECT_EQ(started, (std::vector<std::string>{"Remote_Common 0/2", "Remote_Common 0/2"}));

    for (int i = 0; i < 100 && !adapter->IsInitialized(); ++i)
        Frames(1);
    ASSERT_TRUE(adapter->IsInitialized());
    // Remote_Common stands behind the other four although it was added second, because it had to
    // wait for its files.
    EXPECT_EQ(initialized,
              (std::vector<std::string>{"Local_Common", "Init", "Lobby", "Game", "Remote_Common", "ready"}));
    ASSERT_GE(progress.size(), 5u);
    EXPECT_GT(progress.back(), progress.front());
    ASSERT_FALSE(speeds.empty());
    EXPECT_GT(speeds.front(), 0.0f);
    EXPECT_EQ(Lines("DownloadResourceAsync: Key: Remote_Common - SpriteAtlas: Downloading...").size(), 1u);
    // Each speed update goes with one progress line in the log, so the two counts have to be
    // equal.
    EXPECT_EQ(Lines("AddressableAssetAdapter: OnAssetDownloadProgress:\nTotalDownloadedBytes: ").size(),
              speeds.size());

    // Once ready, nothing more is reported however long the game runs.
    const auto reports = progress.size();
    // Three more seconds of game time, long enough for a report on a timer to show itself if one
    // were still running.
    Frames(30);
    EXPECT_EQ(progress.size(), reports);
}

TEST_F(AssetGroupsTest, ASecondStartFindsEverythingCachedAndIsReadyWithinInitWithoutAnyDownloadReport) {
    // The returned adapter is dropped at once. What counts is the cache folder it filled on the
    // way.
    ReadyAdapter();
    initialized.clear();
    started.clear();
    progress.clear();
    // A new store over the same folders plays the part of a new start of the program: it can know
    // of the earlier downloads only from disk.
    store = std::make_unique<engine::AssetStore>(Settings());
    auto adapter = MakeAdapter();
    adapter->Init();
    // No frame has passed since Init, so the adapter has to become ready inside that call.
    EXPECT_TRUE(adapter->IsInitialized());
    EXPECT_EQ(adapter->TotalDownloadSize(), 0);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(initialized.back(), "ready");
    Frames(20);
    EXPECT_TRUE(progress.empty());
}

// Needs groups in four conditions at once: Remote_Common is not initialized, as no frame passes
// and its download cannot finish; Game is loaded; Lobby is initialized but not loaded; and Nope
// was never added.
TEST_F(AssetGroupsTest, WhatAGroupsStateDoesNotAllowIsRefusedWithItsLine) {
    auto adapter = MakeAdapter();
    adapter->Init();  // the remote group is still downloading
    adapter->LoadGroup("Game");
    ClearLines();

    struct Case {
        std::function<void()> run;
        std::string line;
    };
    // The GetAsset cases also check that the answer is empty. In the one for Image_Missing the
    // group is loaded and only the asset is absent, so the line comes from the group and not from
    // the adapter.
    const std::vector<Case> cases{
        {[&] { adapter->LoadGroup("Nope"); },
         "AddressableAssetAdapter: LoadGroup: Group is NULL! (MainKey: Nope)"},
        {[&] { adapter->LoadGroup("Remote_Common"); },
         "AddressableAssetAdapter: LoadGroup: Group is not initialized! (MainKey: Remote_Common)"},
        {[&] { adapter->LoadGroup("Game"); },
         "AddressableAssetAdapter: LoadGroup: Group is already loaded! (MainKey: Game)"},
        {[&] { adapter->ReleaseGroup("Nope"); },
         "AddressableAssetAdapter: Release: Group is NULL! (MainKey: Nope)"},
        {[&] { adapter->ReleaseGroup("Remote_Common"); },
         "AddressableAssetAdapter: Release: Group is not initialized! (MainKey: Remote_Common)"},
        {[&] { adapter->ReleaseGroup("Lobby"); },
         "AddressableAssetAdapter: Release: Group is not loaded! (MainKey: Lobby)"},
        {[&] { EXPECT_FALSE(adapter->GetAsset<engine::SpriteAsset>("Nope", "Image_Star")); },
         "AddressableAssetAdapter: GetAsset: Group is NULL! (MainKey: Nope)"},
        {[&] { EXPECT_FALSE(adapter->GetAsset<engine::TextAsset>("Remote_Common", "Welcome")); },
         "AddressableAssetAdapter: GetAsset: Group is not initialized! (MainKey: Remote_Common)"},
        {[&] { EXPECT_FALSE(adapter->GetAsset<engine::SpriteAsset>("Lobby", "Image_Background_Lobby")); },
         "AddressableAssetAdapter: GetAsset: Group is not loaded! (MainKey: Lobby)"},
        {[&] { EXPECT_FALSE(adapter->GetAsset<engine::SpriteAsset>("Game", "Image_Missing")); },
         "AddressableAssetGroup: GetAsset: Key: Game - Sprite: Image_Missing Asset is NULL!"},
        {[&] { adapter->InitGroup("Nope"); },
         "AddressableAssetAdapter: InitGroup: Group is NULL! (MainKey: Nope)"},
    };
    for (const Case& c : cases) {
        // With the log emptied before each case, ElementsAre demands exactly one line, so a
        // refusal that logs twice or logs something else fails.
        ClearLines();
        c.run();
        EXPECT_THAT(Lines(), ElementsAre(c.line));
    }
    // A refused release leaves a loaded group as it was.
    EXPECT_TRUE(adapter->IsGroupLoaded("Game"));
    EXPECT_TRUE(adapter->GetAsset<engine::SpriteAsset>("Game", "Image_Background_Game"));
}

TEST_F(AssetGroupsTest, SpritesAreFoundSingleFirstThenInsideTheGroupsAtlasesAndAReleaseForgetsBoth) {
    auto adapter = ReadyAdapter();
    ClearLines();
    adapter->LoadGroup("Local_Common");
    // The second atlas repeats a name: the first one stays.
    EXPECT_THAT(
        Lines("already added"),
        ElementsAre("AddressableAssetGroup: OnAtlasLoaded: Key: Local_Common Sprite: Image_Button - Sprite "
                    "already added!"));
    auto star = adapter->GetAsset<engine::SpriteAsset>("Local_Common", "Image_Star");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->rect().w, 64);  // the single sprite, not the atlas's 32-pixel one
    auto button = adapter->GetAsset<engine::SpriteAsset>("Local_Common", "Image_Button");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->rect().w, 32);
    EXPECT_EQ(button->name(), "Image_Button");
    EXPECT_TRUE(adapter->GetAsset<engine::SpriteAsset>("Local_Common", "Image_Coin"));
    // Atlas sprites belong to their group and are no atlases of their own.
    EXPECT_FALSE(adapter->GetAsset<engine::SpriteAsset>("Game", "Image_Coin"));
    EXPECT_FALSE(adapter->GetAsset<engine::SpriteAtlasAsset>("Local_Common", "Image_Coin"));
    EXPECT_TRUE(adapter->GetAsset<engine::SpriteAtlasAsset>("Local_Common", "Atlas_More"));

    // Kept across the release to look at the group afterwards: the group object stays with the
    // adapter and only its contents go.
    app::AddressableAssetGroup* group = adapter->GetGroup("Local_Common");
    adapter->ReleaseGroup("Local_Common");
    EXPECT_FALSE(group->IsLoaded());
    EXPECT_EQ(group->AtlasSpriteCount(), 0u);
    for (engine::AssetKind kind : app::AddressableHelper::GetAddressableItemTypes())
        EXPECT_TRUE(group->Items(kind).empty());
    EXPECT_EQ(Lines("AddressableAssetGroup: Release: Key: Local_Common").size(), 6u);

    ClearLines();
    adapter->LoadGroup("Local_Common");
    // Leftover sprites from before the release would make all four atlas sprites count as already
    // added, giving four lines instead of one.
    EXPECT_EQ(Lines("already added").size(), 1u);  // only the real duplicate again
    // The two atlases hold four sprites, and the repeated Image_Button counts once: Image_Button,
    // Image_Star and Image_Coin.
    EXPECT_EQ(group->AtlasSpriteCount(), 3u);
}

TEST_F(AssetGroupsTest, AFailedDownloadIsReportedAndARetryBringsTheGroupOn) {
    // Switched on before Init, because the downloads start inside that call.
    ASSERT_TRUE(engine::Simulation::Enable("download-fail"));
    auto adapter = MakeAdapter();
    std::vector<std::string> failures;
    bool missingFromInstall = false;
    adapter->AssetGroupsFailedEvent.Add(
        [&](app::AddressableAssetAdapter*, const app::AssetGroupsFailedEventArgs& e) {
            failures.push_back(e.MainKey);
            missingFromInstall = missingFromInstall || e.MissingFromInstall;
        });
    engine::ConsoleCapture console;
    adapter->Init();
    // Forty frames are 4 seconds, twice the stall timeout of 2 seconds in Settings.
    Frames(40);
    ASSERT_FALSE(failures.empty());
    // Only the first report is looked at; how often the failure is reported is left open.
    EXPECT_EQ(failures.front(), "Remote_Common");
    EXPECT_FALSE(adapter->IsInitialized());
    EXPECT_FALSE(missingFromInstall) << "a failed download is a network fault, for the retry";

    // The simulated fault has to be off before the retry, or the new attempt would fail as well.
    engine::Simulation::Reset();
    EXPECT_TRUE(adapter->RetryFailedDownloads());
    for (int i = 0; i < 100 && !adapter->IsInitialized(); ++i)
        Frames(1);
    EXPECT_TRUE(adapter->IsInitialized());
    EXPECT_EQ(initialized.back(), "ready");
    // The failed attempt and the retry together must announce the group once, or listeners would
    // take it as initialized twice.
    EXPECT_EQ(std::count(initialized.begin(), initialized.end(), "Remote_Common"), 1);
    // False now, because no failed download is left to retry; the earlier call answered true for
    // the opposite reason.
    EXPECT_FALSE(adapter->RetryFailedDownloads());
}

TEST_F(AssetGroupsTest, AGroupMissingFromTheStoreFailsAtOnceInsteadOfWaiting) {
    fs::remove_all(root / "local" / "Lobby");
    // The fixture's store was opened while the folder still existed, so a new one is made that
    // finds no Lobby group.
    store = std::make_unique<engine::AssetStore>(Settings());
    auto adapter = MakeAdapter();
    std::vector<std::string> failures;
    std::vector<app::AssetGroupsFailedEventArgs> reports;
    adapter->AssetGroupsFailedEvent.Add(
        [&](app::AddressableAssetAdapter*, const app::AssetGroupsFailedEventArgs& e) {
            failures.push_back(e.MainKey);
            reports.push_back(e);
        });
    engine::ConsoleCapture console;
    adapter->Init();
    // No frame has passed since Init, so the failure has to be reported within that call.
    EXPECT_EQ(failures, (std::vector<std::string>{"Lobby"}));
    // Remote_Common would normally start its two downloads during Init; with a group missing from
    // the install, none is started.
    EXPECT_TRUE(started.empty());
    // An install problem, named with the folders looked in, not a download to retry.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].MissingFromInstall);
    EXPECT_NE(reports[0].Reason.find((root / "local" / "Lobby").string()), std::string::npos)
        << reports[0].Reason;
}

// ---- the resource service ----------------------------------------------------------------------------

class ResourceServiceTest : public AssetGroupFixture {
protected:
    // Store and timers are handed over before Build and Begin. The listener is attached before
    // them too, so that no ready event can be missed, and frames are then run until the remote
    // files have arrived.
    void SetUp() override {
        AssetGroupFixture::SetUp();
        engine::GameObject* go = engine::GameObject::Create("Resource");
        service = go->AddComponent<app::ResourceService>();
        service->SetAssetStore(store.get());
        service->SetTimerService(timers);
        service->ResourcesReadyEvent.Add([this](framework::IZService*, const framework::ZEventArgs&) {
            // Keeps the number of log lines at the moment of the event, so a test can tell which
            // lines came before it and which after.
            ready.push_back(Lines().size());
            // Looked up inside the listener: a group loaded only after the event could no longer
            // be told apart from one loaded before it.
            commonLoadedAtReady = service->Adapter()->IsGroupLoaded("Local_Common") &&
                                  service->Adapter()->IsGroupLoaded("Remote_Common");
        });
        service->Build();
        service->Begin();
        for (int i = 0; i < 100 && !service->IsReady(); ++i)
            Frames(1);
        // A fatal failure in SetUp keeps the test body from running, so the tests below can rely
        // on a ready service.
        ASSERT_TRUE(service->IsReady());
    }
    bool Loaded(const std::string& key) const { return service->Adapter()->IsGroupLoaded(key); }

    app::ResourceService* service = nullptr;
    // One entry for each ready event, so its size is also the number of times the event was
    // raised.
    std::vector<std::size_t> ready;
    bool commonLoadedAtReady = false;
};

TEST_F(ResourceServiceTest, ReadyOnceWithBothCommonGroupsLoadedAndItsLineAfterTheEvent) {
    EXPECT_EQ(ready.size(), 1u);
    EXPECT_TRUE(commonLoadedAtReady);
    EXPECT_FALSE(Loaded("Init") || Loaded("Lobby") || Loaded("Game"));
    // The line comes after everything the ready event set off.
    const auto lines = Lines();
    // The lines present at the event plus exactly one more, which is the service's own line
    // checked next.
    ASSERT_EQ(lines.size(), ready.front() + 1);
    EXPECT_EQ(lines.back(), "(ResourceService - OnAdapterReady)");
}

TEST_F(ResourceServiceTest, SceneGroupsFollowTheScenesAndTheCommonOnesStay) {
    struct Step {
        std::string load, release;
        std::vector<std::string> loaded;
    };
    // Each step starts from the groups the step before it left. In the second, Game is loaded
    // while Lobby is still there, and Lobby goes with the release that follows. "99 - Reset"
    // belongs to no group: nothing is loaded and the release leaves no scene group behind.
    const std::vector<Step> steps{
        {"02 - Lobby", "02 - Lobby", {"Lobby"}}, {"03 - Game", "03 - Game", {"Game"}},
        {"03 - Game", "03 - Game", {"Game"}},  // already loaded: nothing happens but the line
        {"99 - Reset", "99 - Reset", {}},        {"01 - Init", "01 - Init", {"Init"}},
    };
    for (const Step& step : steps) {
        ClearLines();
        app::ResourceServiceExtensions::LoadResourcePack(*service, step.load);
        // The reset step has an empty list, and front() must not be called on that, so its key is
        // left empty.
        const std::string key = step.load == "99 - Reset" ? "" : step.loaded.front();
        if (!key.empty())
            EXPECT_THAT(Lines("(ResourceService - "), ElementsAre("(ResourceService - " + key + " Loaded.)"));
        else
            EXPECT_TRUE(Lines("Loaded.").empty());
        app::ResourceServiceExtensions::ReleaseAllResourcePacksExcept(*service, step.release);
        for (const char* scene : {"Init", "Lobby", "Game"})
            EXPECT_EQ(Loaded(scene),
                      std::find(step.loaded.begin(), step.loaded.end(), scene) != step.loaded.end())
                << step.load << " " << scene;
        // The release call is given only the scene to keep, so the common groups have to survive
        // without being named.
        EXPECT_TRUE(Loaded("Local_Common") && Loaded("Remote_Common"));
    }
    // Releasing what is not loaded says nothing at all.
    ClearLines();
    // Only Init is loaded after the last step. The adapter answers such a release with a refusal
    // line, as the refusal test above shows; through the service the log has to stay empty.
    service->ReleaseGroup("Lobby");
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ResourceServiceTest, TemplatesAreCopiedAtTheOriginUnderAParentOrAtAPosition) {
    using Ext = app::ResourceServiceExtensions;
    app::ResourceServiceExtensions::LoadResourcePack(*service, "03 - Game");
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    // Moved and scaled so that local and world values differ: a child at local x = 1 stands at 10
    // + 3 * 1 = 13 in the world.
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalScale({3, 3, 3});

    auto* origin = Ext::InstantiateGameObject<engine::GameObject>(*service, "GameView", "Game");
    ASSERT_TRUE(origin);
    // Without a parent or a position, the template's own (1, 2, 3) is replaced by the origin.
    EXPECT_EQ(origin->transform().position(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(origin->transform().parent(), nullptr);

    auto* child =
        Ext::InstantiateGameObject<engine::GameObject>(*service, "GameView", "Game", &parent->transform());
    ASSERT_TRUE(child);
    EXPECT_EQ(child->transform().parent(), &parent->transform());
    // Under a parent the template's position and scale are kept as local values, not reset and not
    // corrected for the parent's scale.
    EXPECT_EQ(child->transform().localPosition(), (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(child->transform().localScale(), (engine::Vec3{2, 2, 2}));

    auto* placed =
        Ext::InstantiateGameObject<engine::GameObject>(*service, "GameView", "Game", engine::Vec3{4, 5, 0});
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->transform().position(), (engine::Vec3{4, 5, 0}));

    auto* scaled = Ext::InstantiateGameObject<engine::GameObject>(
        *service, "GameView", "Game", engine::Vec3{4, 5, 0}, engine::Vec3{0.5f, 0.5f, 1});
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->transform().position(), (engine::Vec3{4, 5, 0}));
    // The scale passed in replaces the template's (2, 2, 2) and is not multiplied with it.
    EXPECT_EQ(scaled->transform().localScale(), (engine::Vec3{0.5f, 0.5f, 1}));

    // A copy without the asked component answers null and stays; a missing template makes nothing.
    const auto before = engine::GameObject::FindAll(true).size();
    EXPECT_EQ(Ext::InstantiateGameObject<engine::Image>(*service, "GameView", "Game"), nullptr);
    // Starts before the two calls for missing templates, so that both of their messages are caught
    // for the checks below.
    engine::ConsoleCapture console;
    EXPECT_EQ(Ext::InstantiateGameObject<engine::GameObject>(*service, "LobbyView", "Game"), nullptr);
    // GameView is registered under Game only; asking for it under Lobby shows that the group is
    // part of the lookup.
    EXPECT_EQ(Ext::InstantiateGameObject<engine::GameObject>(*service, "GameView", "Lobby"), nullptr);
    EXPECT_EQ(engine::GameObject::FindAll(true).size(), before + 1);
    EXPECT_TRUE(console.Contains("no template 'LobbyView' in the group 'Game'"));
    EXPECT_TRUE(console.Contains("no template 'GameView' in the group 'Lobby'"));
}

TEST_F(ResourceServiceTest, TypedLookupsAnswerTheirKindOnly) {
    using Ext = app::ResourceServiceExtensions;
    EXPECT_TRUE(Ext::GetMaterial(*service, "GlowMaterial", "Local_Common"));
    EXPECT_TRUE(Ext::GetTextAsset(*service, "Welcome", "Remote_Common"));
    // This sprite exists only inside Atlas_Icons, so the typed lookup reaches into atlases too.
    EXPECT_TRUE(Ext::GetSprite(*service, "Image_Trophy_Small", "Remote_Common"));
    EXPECT_TRUE(Ext::GetScriptableObject(*service, "HapticClip_Success", "Local_Common", "HapticClip"));
    // Same name and group as the line before; only the type differs, so the type alone decides the
    // answer.
    EXPECT_FALSE(Ext::GetScriptableObject(*service, "HapticClip_Success", "Local_Common", "TextGradient"));
    // Welcome does exist in this group, but as a text, so a lookup by name alone would wrongly
    // find it.
    EXPECT_FALSE(Ext::GetMaterial(*service, "Welcome", "Remote_Common"));
}

// A scene change decodes its group's images ahead, and with them the images of the common groups that
// no view has shown yet: the scene's views cut sprites from those too, and an image without a texture
// would otherwise decode in the frame that builds the scene.
TEST_F(ResourceServiceTest, ASceneGroupsPrefetchTakesTheCommonImagesWithoutATextureAlong) {
    app::ResourceServiceExtensions::LoadResourcePack(*service, "03 - Game");
    // Finds a loaded atlas by name and returns its image, or null if the group has none of that
    // name, which the ASSERT below catches.
    auto imageOf = [&](const std::string& group, const std::string& atlas) {
        for (const auto& item : service->Adapter()->GetGroup(group)->Items(engine::AssetKind::SpriteAtlas))
            if (auto a = std::dynamic_pointer_cast<const engine::SpriteAtlasAsset>(item->GetAssetBase());
                a && a->name() == atlas)
                return a->image();
        return std::shared_ptr<const engine::ImageFile>();
    };
    const auto shown = imageOf("Local_Common", "Atlas_Ui");
    const auto unseen = imageOf("Local_Common", "Atlas_More");
    const auto remote = imageOf("Remote_Common", "Atlas_Icons");
    ASSERT_TRUE(shown && unseen && remote);
    // Gives the image renderer data, as a texture would. The test only needs it to be present, so
    // a shared int will do.
    shown->SetRendererData(std::make_shared<int>(1));  // on screen already

    app::ResourceServiceExtensions::PrefetchResourcePackImages(*service, "03 - Game");
    // Asked for: taken with the decoder's reason (the test files are no PNGs); not asked for: no reason.
    auto askedFor = [](const std::string& path) {
        std::string why;
        SDL_Surface* pixels = engine::ImageDecodeQueue::Take(path, &why);
        EXPECT_EQ(pixels, nullptr);
        return !why.empty();
    };
    EXPECT_TRUE(askedFor((root / "local" / "Game" / "Background.png").string())) << "the scene's own";
    EXPECT_TRUE(askedFor(unseen->path()));
    EXPECT_TRUE(askedFor(remote->path())) << "from the download cache";
    EXPECT_FALSE(askedFor(shown->path())) << "its texture is kept; decoding it again would be waste";
    // The queue is reached through static calls and outlives the test, so what is left in it is
    // dropped here.
    engine::ImageDecodeQueue::Clear();
}

}  // namespace
}  // namespace app_testing
