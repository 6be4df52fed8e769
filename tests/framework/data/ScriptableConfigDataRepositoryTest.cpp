// Authored-asset repositories: every asset of one record type in a packaged folder, in manifest order.
#include <gtest/gtest.h>

#include "CurrencyFixture.h"
#include "DataTestSupport.h"
#include "engine/core/Console.h"
#include "framework/data/AuthoredAssetFolder.h"
#include "framework/data/ScriptableConfigDataRepository.h"
#include "framework/data/ZJson.h"
#include "framework/log/LoggerFactory.h"

using namespace framework;

namespace {

struct HorseAsset {
    std::string Id;
    int HorseOverallRating = 0;
};
// A value of the wrong type for a field makes the read fail, which the broken asset test relies on
// with a numeric Id.
void from_json(const Json& j, HorseAsset& h) {
    ZJson::RequireObject(j, "HorseAsset");
    ZJson::Read(j, "Id", h.Id);
    ZJson::Read(j, "HorseOverallRating", h.HorseOverallRating);
}

struct HorseCollection : ScriptableConfigDataRepositoryCollection {
    std::vector<std::shared_ptr<HorseAsset>> Horses;
};

// Keeps the outcome of each load in completed. Its loading hook does not catch errors itself: an
// exception from LoadAll leaves it and reaches the base class, which reports the failure.
class HorseScriptableConfigDataRepository : public ScriptableConfigDataRepository<HorseCollection> {
public:
    HorseScriptableConfigDataRepository(std::string root)
        : ScriptableConfigDataRepository("Data/Config/Scriptable/Horse"), _root(std::move(root)) {}
    std::vector<bool> completed;

protected:
    CollectionPtr OnLoadDataCollection(const std::string& path) override {
        auto c = std::make_shared<HorseCollection>();
        // The type name selects entries in the folder's manifest; _root is the folder that the
        // packaged path is resolved against, here a scratch folder.
        c->Horses = AuthoredAssetFolder::LoadAll<HorseAsset>(path, "HorseScriptableConfigData", _root);
        return c;
    }
    void OnLoadCompleted(bool ok) override { completed.push_back(ok); }

private:
    std::string _root;
};

// Writes a small packaged folder for each test: a manifest naming two horses and one avatar, and
// files for the horses only.
class AuthoredRepositoryTest : public ::testing::Test {
protected:
    datatest::DataWorld world;
    void SetUp() override {
        ZLogger::ResetForTests();
        ZLogger logger;
        // Registering through a local logger is enough, because the channel settings are shared
        // and outlive the object.
        for (auto config : LoggerFactory::ShippedConfigs())
            logger.RegisterLogConfig(config);
        // Zebra stands before Apple, so manifest order differs from alphabetical order.
        // Avatars/Crown has no file, so a load that did not filter by type would fail on it.
        world.resources.Write("Data/Config/Scriptable/Horse/Manifest.json", R"({"Assets":[
            {"Name":"Zebra","Type":"HorseScriptableConfigData"},
            {"Name":"Avatars/Crown","Type":"AvatarScriptableConfigData"},
            {"Name":"Apple","Type":"HorseScriptableConfigData"}]})");
        world.resources.Write("Data/Config/Scriptable/Horse/Zebra.json",
                              R"({"Id":"zebra","HorseOverallRating":7})");
        world.resources.Write("Data/Config/Scriptable/Horse/Apple.json",
                              R"({"Id":"apple","HorseOverallRating":3})");
    }
    void TearDown() override { ZLogger::ResetForTests(); }
    void EnableRepositoryLog() {
        // The shipped settings registered by SetUp silence this channel, so they are cleared
        // first; afterwards only RepositoryLog is set up.
        ZLogger::ResetForTests();
        ZLogger().RegisterLogConfig({"RepositoryLog", ZLogState::Enable, {}});
    }
    std::vector<std::string> Ids(const HorseScriptableConfigDataRepository& r) {
        std::vector<std::string> ids;
        for (const auto& h : r.DataCollection()->Horses)
            ids.push_back(h->Id);
        return ids;
    }
};

TEST_F(AuthoredRepositoryTest, LoadsTheAssetsOfItsTypeInManifestOrder) {
    EnableRepositoryLog();
    HorseScriptableConfigDataRepository repo(world.resources.str());
    int successes = 0;
    repo.OnLoadSuccess().Add([&](IScriptableConfigDataRepository&) { ++successes; });
    // Set by hand before loading, so the later check can show that Load leaves the state alone.
    repo.SetState(ZRepositoryState::Loading);
    repo.Load();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(repo.completed, std::vector<bool>{true});
    EXPECT_EQ(Ids(repo), (std::vector<std::string>{"zebra", "apple"}));
    EXPECT_EQ(repo.State(), ZRepositoryState::Loading);  // the container's to change
    ASSERT_EQ(ZLogger::KeptLines().size(), 1u);
    EXPECT_NE(ZLogger::KeptLines()[0].find("[HorseScriptableConfigDataRepository] - LoadDataCollection: "
                                           "(Path: Data/Config/Scriptable/Horse)"),
              std::string::npos);

    // Loading again replaces the collection.
    auto first = repo.DataCollection();
    // The earlier collection is still held by first, so the new one cannot reuse its address and
    // the pointer comparison is reliable.
    repo.Load();
    EXPECT_NE(repo.DataCollection(), first);
    EXPECT_EQ(Ids(repo), (std::vector<std::string>{"zebra", "apple"}));
}

// The scratch folder has no manifest either: the load still succeeds, with a collection that
// exists but has no horses.
TEST_F(AuthoredRepositoryTest, FolderWithoutAssetsIsNotAFailure) {
    datatest::ScratchFolder empty;
    HorseScriptableConfigDataRepository repo(empty.str());
    repo.Load();
    EXPECT_EQ(repo.completed, std::vector<bool>{true});
    EXPECT_TRUE(repo.DataCollection()->Horses.empty());
}

TEST_F(AuthoredRepositoryTest, BrokenAssetFailsTheLoadAndLeavesAnEmptyCollection) {
    // Three ways to fail: an Id that is a number instead of a text, a manifest name that climbs
    // out of its folder, and an entry of the right type whose file does not exist.
    const std::pair<const char*, const char*> broken[] = {
        {"Data/Config/Scriptable/Horse/Apple.json", R"({"Id":7})"},
        {"Data/Config/Scriptable/Horse/Manifest.json", R"({"Assets":[{"Name":"../../../../secret"}]})"},
        {"Data/Config/Scriptable/Horse/Manifest.json",
         R"({"Assets":[{"Name":"Gone","Type":"HorseScriptableConfigData"}]})"},
    };
    for (auto [file, text] : broken) {
        // Called again by hand to write the intact files back, so that each round has just its own
        // breakage. It also restores the shipped log settings, which is why the log must be
        // enabled after it.
        SetUp();
        EnableRepositoryLog();
        world.resources.Write(file, text);
        HorseScriptableConfigDataRepository repo(world.resources.str());
        int failures = 0;
        repo.OnLoadFail().Add([&](IScriptableConfigDataRepository&) { ++failures; });
        repo.Load();
        EXPECT_EQ(failures, 1) << text;
        EXPECT_EQ(repo.completed, std::vector<bool>{false});
        // The collection can be read after a failed load too, and the valid Zebra is not kept as a
        // partial result.
        EXPECT_TRUE(repo.DataCollection()->Horses.empty());
        // The first line announces the load and the second reports the error, so index 1 below is
        // the failure.
        ASSERT_EQ(ZLogger::KeptLines().size(), 2u);
        EXPECT_NE(
            ZLogger::KeptLines()[1].find("[HorseScriptableConfigDataRepository] - LoadProcess: Error! (Path: "
                                         "Data/Config/Scriptable/Horse) - Message: "),
            std::string::npos);
    }
}

TEST_F(AuthoredRepositoryTest, ShippedChannelsSilenceTheseLinesButNotTheJsonRepositoryLines) {
    // Cut-off JSON makes the horse load fail, so there is an error line to silence as well as the
    // ordinary one.
    world.resources.Write("Data/Config/Scriptable/Horse/Apple.json", "{");
    world.resources.Write("Data/User/Currency.json", R"({"Version":"1","CurrencyDataList":[]})");
    engine::ConsoleCapture console;
    HorseScriptableConfigDataRepository horses(world.resources.str());
    horses.Load();
    auto converter = std::make_shared<ZDataConverterJson>();
    // The packaged text has version "1" and an empty list, which is enough for this repository to
    // log its load.
    datatest::CurrencyDataRepository gold(
        datatest::LocalProcessor(world.resources.str(), converter),
        ZDataProcessor(std::make_shared<ZDataProviderPath>(world.store.get()), converter),
        ZRepositoryConfig("Currency", true));
    gold.Load();
    EXPECT_EQ(horses.completed, std::vector<bool>{false});
    EXPECT_FALSE(console.Contains("HorseScriptableConfigDataRepository"));
    EXPECT_TRUE(console.Contains("[CurrencyDataRepository] - LoadDataCollection: (Key: Data/User/Currency)"));
    // The currency line reached the console but was not kept, so under the shipped settings
    // KeptLines cannot be used to look for it.
    EXPECT_TRUE(ZLogger::KeptLines().empty());
}

}  // namespace
