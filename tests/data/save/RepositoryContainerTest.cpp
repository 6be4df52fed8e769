// The player-data container and the data layer: what a first start writes, how one broken collection
// is contained, when saving all is allowed, and what a reset reads back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/DataLayer.h"
#include "data/save/RepositoryContainer.h"
#include "data/save/profile/ProfileDataRepository.h"
#include "support/data/SaveTestSupport.h"

using framework::Json;
using framework::ZRepositoryState;

namespace {

// Exercises the player-data container, partly through DataLayer and partly by calling it directly,
// against a fresh SaveWorld per test. The container is a singleton that outlives the fixture, so
// handlers and pointers taken from it need care. Where DataLayer is used, Init brings up
// configuration and collections and DeInit saves them; where it is not, the configuration is
// loaded first, then Init and, if collections are to be read, Launch. Results are checked both in
// the repositories' states and in the world's preferences store.
class RepositoryContainerTest : public ::testing::Test {
protected:
    savetest::SaveWorld world;

    // Keeps the container's own order, so comparing the result with a list checks the order of the
    // collections as well as their names.
    static std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        for (const auto& entry : RepositoryContainer::Instance().RepositoryInfoList())
            keys.push_back(entry.Repository->Config().Key());
        return keys;
    }
};

TEST_F(RepositoryContainerTest, AFirstStartWritesEveryCollectionAsBase64OfOneLineJson) {
    DataLayer layer;
    int completed = 0;
    // Added before Init, which raises the event; counting the calls shows that it comes exactly
    // once.
    layer.LayerInitializationCompletedEvent().Add([&](DataLayer* sender, framework::ZEventArgs) {
        EXPECT_EQ(sender, &layer);
        ++completed;
    });
    layer.Init();
    EXPECT_EQ(completed, 1);

    auto& container = RepositoryContainer::Instance();
    EXPECT_TRUE(container.Ready());
    EXPECT_EQ(Keys(), (std::vector<std::string>{"Profile", "Currency", "Energy", "Booster", "Horse", "Store",
                                                "Tutorial", "Trophy"}));
    for (const auto& entry : container.RepositoryInfoList()) {
        const std::string key = entry.Repository->Config().Key();
        SCOPED_TRACE(key);
        EXPECT_EQ(entry.State, ZRepositoryState::Succeeded);
        // The store key equals the path of the packaged file: Data/User/Profile.json names an
        // entry in the preferences here and a file under the world's root below.
        const std::string stored = world.Store().GetString("Data/User/" + key + ".json");
        ASSERT_FALSE(stored.empty());
        const std::string text = framework::Base64::Decode(stored);
        EXPECT_EQ(text.find('\n'), std::string::npos);
        const Json saved = Json::parse(text);
        const Json packaged = Json::parse(configtest::ReadFile(world.Root() + "/Data/User/" + key + ".json"));
        // Just the version is compared, because loading may complete the data, as the booster
        // collection does with missing items.
        EXPECT_EQ(saved["Version"], packaged["Version"]);
    }
    // The packaged collections match the packaged configuration: nothing to complain about.
    EXPECT_EQ(world.ErrorsContaining(""), 0);
    // Nothing else: no entries aside, no stray keys.
    EXPECT_EQ(world.Store().Keys().size(), container.RepositoryInfoList().size());
}

// With the packaged default removed and nothing saved yet, Tutorial has no source to load from,
// while the other seven still have theirs.
TEST_F(RepositoryContainerTest, ACollectionThatCannotLoadFailsAloneAndIsNotWritten) {
    world.Remove("Data/User/Tutorial.json");
    // Stands in for the part of DataLayer that loads the configuration, which has to be there
    // before the collections load.
    configtest::ConfigWorld::LoadContainers();
    auto& container = RepositoryContainer::Instance();
    int failed = 0;
    int ready = 0;
    auto failToken = container.OnFail().Add([&](RepositoryContainer*, framework::ZEventArgs) { ++failed; });
    auto readyToken = container.OnReady().Add([&](RepositoryContainer*, framework::ZEventArgs) { ++ready; });
    container.Init();
    container.Launch();
    // The handlers refer to this test's local counters. Left on the singleton, they would write to
    // dead variables when a later test raises the events.
    container.OnFail().Remove(failToken);
    container.OnReady().Remove(readyToken);

    // One broken collection gives one failure event for the whole container and no ready event,
    // although seven collections loaded.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(container.FailedRepositoryNames(), (std::vector<std::string>{"Tutorial"}));
    EXPECT_FALSE(container.Ready());
    for (const auto& entry : container.RepositoryInfoList()) {
        const std::string key = entry.Repository->Config().Key();
        const bool broken = key == "Tutorial";
        EXPECT_EQ(entry.State, broken ? ZRepositoryState::Failed : ZRepositoryState::Succeeded) << key;
        // The broken collection must leave no entry at all, so no empty or partial data is stored
        // under its key.
        EXPECT_EQ(world.Store().HasKey("Data/User/" + key + ".json"), !broken) << key;
    }
    EXPECT_EQ(world.Store().Keys().size(), container.RepositoryInfoList().size() - 1);
}

// Permission follows the lifetime of a DataLayer object: Init of the container does not grant it,
// constructing the layer does even without its Init, and leaving the inner block takes it away.
TEST_F(RepositoryContainerTest, SavingAllIsAllowedOnlyWhileTheDataLayerExists) {
    configtest::ConfigWorld::LoadContainers();
    RepositoryContainer::Instance().Init();
    EXPECT_FALSE(RepositoryContainer::AllowSaveRepositories());
    {
        DataLayer layer;
        EXPECT_TRUE(RepositoryContainer::AllowSaveRepositories());
    }
    EXPECT_FALSE(RepositoryContainer::AllowSaveRepositories());
}

TEST_F(RepositoryContainerTest, AResetSavesAndReadsBackIntoNewRepositories) {
    DataLayer layer;
    layer.Init();
    auto* before = RepositoryContainer::Instance().Profile();
    // Changed in memory only; no save is called here, so the name can reach the store only through
    // DeInit.
    before->GetProfileData()->Name = "Mara";
    int deInitialised = 0;
    layer.LayerDeInitializationCompletedEvent().Add(
        [&](DataLayer*, framework::ZEventArgs) { ++deInitialised; });
    layer.DeInit();
    EXPECT_EQ(deInitialised, 1);
    // DeInit also drops the configuration, which is why the second Init has to load and link it
    // again.
    EXPECT_FALSE(ConfigRepositoryContainer::Instance().TutorialConfig());
    EXPECT_EQ((*world.Saved("Profile"))["ProfileData"]["Name"], "Mara");

    layer.Init();
    // Fetched anew, since the second Init builds new repositories and the earlier pointer no
    // longer stands for the current one.
    auto* after = RepositoryContainer::Instance().Profile();
    EXPECT_NE(after, before);
    EXPECT_EQ(after->GetProfileData()->Name, "Mara");
    // The configuration is linked again into the new records.
    EXPECT_TRUE(after->GetLevelData()->ConfigData);
}

TEST_F(RepositoryContainerTest, ClearEmptiesThePlayersFolderAndTheStore) {
    namespace fs = std::filesystem;
    const fs::path folder = engine::Paths::PersistentDataPath();
    // A folder inside a folder, with a file at the bottom, shows that clearing goes all the way
    // down and not just through the top level.
    fs::create_directories(folder / "Screenshots" / "old");
    std::ofstream(folder / "Log.txt") << "line\n";
    std::ofstream(folder / "Screenshots" / "old" / "shot.png") << "png";
    DataLayer layer;
    layer.Init();
    // Makes sure there is something to clear; otherwise the last check could pass on a store that
    // was empty all along.
    ASSERT_FALSE(world.Store().Keys().empty());

    RepositoryContainer::Clear();
    // The folder itself must remain: is_empty throws for a path that does not exist.
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(world.Store().Keys().empty());
}

}  // namespace
