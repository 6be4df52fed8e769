// Loading and saving a collection through the packaged default and the saved copy.
#include <gtest/gtest.h>

#include <optional>

#include "CurrencyFixture.h"
#include "DataTestSupport.h"
#include "engine/core/Console.h"
#include "framework/data/Base64.h"
#include "framework/data/ZRepositoryMulti.h"

using namespace datatest;
using framework::Base64;

namespace {

// The store key is folder, file name and extension. The text of an unreadable entry is copied to
// the same key with .corrupt added.
constexpr const char* kEntry = "Data/User/Currency.json";
constexpr const char* kCorrupt = "Data/User/Currency.json.corrupt";
// The balance of 100 differs from the balances in the saved copies, so a test can tell from the
// number which source was used.
constexpr const char* kDefault = R"({"Version":"2","CurrencyDataList":[{"Type":"Gold","Value":100}]})";

// Each test gets its own folders and store. Repositories made within one test share the store, the
// converter and the provider for saved data, so a second one can read what the first wrote.
class RepositoryTest : public ::testing::Test {
protected:
    // Declared first because the saved provider below takes a raw pointer to this object's store.
    // Members are built in this order and destroyed in reverse, so the store outlives the
    // provider.
    DataWorld world;
    std::shared_ptr<framework::ZDataConverterJson> converter =
        std::make_shared<framework::ZDataConverterJson>();
    std::shared_ptr<framework::ZDataProviderPath> saved =
        std::make_shared<framework::ZDataProviderPath>(world.store.get());

    // Runs before each test body. Tests that need another packaged default overwrite this file
    // before they call Load.
    void SetUp() override { world.resources.Write("Data/User/Currency.json", kDefault); }

    // The first processor reads the packaged default, the second reads and writes the saved copy.
    // Both repositories of a batch must use the same saved provider object, because WriteTogether
    // is called on that provider.
    std::unique_ptr<CurrencyDataRepository> Make(bool savable = true, const std::string& key = "Currency") {
        return std::make_unique<CurrencyDataRepository>(LocalProcessor(world.resources.str(), converter),
                                                        framework::ZDataProcessor(saved, converter),
                                                        framework::ZRepositoryConfig(key, savable));
    }
    std::string StoredJson(const std::string& entry = kEntry) {
        return Base64::Decode(world.store->GetString(entry));
    }
};

TEST_F(RepositoryTest, SavedCopyIsBase64OfCompactJsonUnderTheKeyWithExtensionAndReadsBackEqual) {
    auto repo = Make();
    repo->Load();
    ASSERT_EQ(repo->DataCollection()->Path, "Data/User/");
    ASSERT_EQ(repo->DataCollection()->FileName, "Currency");
    // Makes the collection differ from the packaged default, so the second repository can only get
    // the Gem entry from the saved copy.
    repo->DataCollection()->CurrencyDataList.push_back({CurrencyType::Gem, 7});
    repo->Save();

    // The flag is set after a Save. The test for a repository that is not savable expects it to
    // stay false.
    EXPECT_TRUE(repo->IsDirty());
    // A normal save leaves exactly one entry, with no backup beside it.
    EXPECT_EQ(world.store->Keys(), std::vector<std::string>{kEntry});
    const std::string stored = world.store->GetString(kEntry);
    // The two raw strings join into one compact JSON text. Comparing the encoded form fixes member
    // order, spacing and enumeration names, which existing saved data depends on.
    EXPECT_EQ(stored, Base64::Encode(R"({"Version":"2","CurrencyDataList":[{"Type":"Gold","Value":100},)"
                                     R"({"Type":"Gem","Value":7}]})"));

    auto again = Make();
    again->Load();
    EXPECT_EQ(again->DataCollection()->CurrencyDataList, repo->DataCollection()->CurrencyDataList);
    EXPECT_EQ(again->DataCollection()->Version, "2");
}

// One row of the load table: what the store holds before the load, and what the repository must
// use, call and log afterwards.
struct LoadCase {
    const char* name;
    std::optional<std::string> stored;  // the saved entry's text as kept in the store; none = no entry
    int gold;                           // the balance in use after the load
    bool broken;                        // the saved text is kept aside and the default used
    std::vector<std::string> calls;     // hooks in order
    const char* message = nullptr;      // what the recovery line says went wrong, when a case names it
};

std::string B64(const std::string& s) {
    return Base64::Encode(s);
}

// Joins the fixture with the table, so each row runs as a separate test with a fresh store.
class LoadDecisionTest : public RepositoryTest, public ::testing::WithParamInterface<LoadCase> {};

// Every row must end as a successful load with one usable collection, whatever state the saved
// copy is in. Only the chosen balance, the hooks called and the backup differ.
TEST_P(LoadDecisionTest, ChoosesTheCollectionAndKeepsBrokenSavedText) {
    const LoadCase& c = GetParam();
    if (c.stored)
        world.store->SetString(kEntry, *c.stored);
    // Has to exist before Load, since the checks below look for lines logged during it.
    engine::ConsoleCapture console;
    auto repo = Make();
    int successes = 0, failures = 0;
    repo->OnLoadSuccess().Add([&](framework::IZRepository&) { ++successes; });
    repo->OnLoadFail().Add([&](framework::IZRepository&) { ++failures; });

    repo->Load();

    // Falling back to the default still counts as one success. A broken saved copy is reported in
    // the log, not through the failure event.
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(repo->completions, std::vector<bool>{true});
    const auto& data = *repo->DataCollection();
    ASSERT_EQ(data.CurrencyDataList.size(), 1u);
    EXPECT_EQ(data.CurrencyDataList[0].Value, c.gold);
    // The collection in use carries the packaged version in each case: a saved copy of another
    // version has been either upgraded or replaced by then.
    EXPECT_EQ(data.Version, "2");
    EXPECT_EQ(data.Path, "Data/User/");
    EXPECT_EQ(repo->calls, c.calls);
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Log,
                                 "[CurrencyDataRepository] - LoadDataCollection: (Key: Data/User/Currency)"));
    const bool errorLogged =
        console.Contains(engine::ConsoleLevel::Error,
                         "[CurrencyDataRepository] - LoadProcess: Error! (Key: Data/User/Currency)");
    EXPECT_EQ(errorLogged, c.broken);
    if (c.broken) {
        // The backup holds the stored text exactly as it was, still encoded. The dereference holds
        // because each row marked broken supplies a stored text.
        EXPECT_EQ(world.store->GetString(kCorrupt), *c.stored);
        EXPECT_TRUE(console.Contains(kCorrupt));
        if (c.message) {
            EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Error, std::string("Message: ") + c.message))
                << "the recovery line says why the saved copy could not be read";
        }
        // Nothing is overwritten by the load itself.
        EXPECT_EQ(world.store->GetString(kEntry), *c.stored);
    } else {
        // A copy replaced only because of its version is not treated as broken, so it gets no
        // backup.
        EXPECT_FALSE(world.store->HasKey(kCorrupt));
    }
    // The next save writes the collection in use, so the broken text survives only in the backup.
    repo->Save();
    // Compares with the collection in memory, so it holds both for a saved copy that was accepted
    // and for the default.
    EXPECT_EQ(StoredJson(), converter->Serialize(data));
}

// The hooks of a load that needs no version update and no second attempt, in the order they run.
const std::vector<std::string> kPlain = {"merge", "load", "inject"};

// Versions are compared as text, so 2.0 differs from 2 and goes through the update hook. Version 1
// is upgraded and keeps its 40, while 3 and 2.0 end at the default's 100 without being called
// broken. Empty text counts as no copy. A failing upgrade stops before merge, so the later hooks
// are listed once, for the default. A failing inject comes after merge and load, so all three are
// listed twice: first for the saved -5, then for the default.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadDecisionTest,
    ::testing::Values(
        LoadCase{"NoSavedCopy", std::nullopt, 100, false, kPlain},
        LoadCase{"SameVersion", B64(R"({"Version":"2","CurrencyDataList":[{"Type":"Gold","Value":250}]})"),
                 250, false, kPlain},
        LoadCase{"OlderVersionUpgraded",
                 B64(R"({"Version":"1","CurrencyDataList":[{"Type":"Gold","Value":40}]})"),
                 40,
                 false,
                 {"update 1", "merge", "load", "inject"}},
        LoadCase{"NewerVersionReplacedByDefault",
                 B64(R"({"Version":"3","CurrencyDataList":[{"Type":"Gold","Value":999}]})"),
                 100,
                 false,
                 {"update 3", "merge", "load", "inject"}},
        LoadCase{"VersionSpelledDifferently",
                 B64(R"({"Version":"2.0","CurrencyDataList":[{"Type":"Gold","Value":999}]})"),
                 100,
                 false,
                 {"update 2.0", "merge", "load", "inject"}},
        LoadCase{"EmptyText", std::string(), 100, false, kPlain},
        LoadCase{"NotBase64", std::string("eyJWZXJzaW9uIjoiMiJ9*"), 100, true, kPlain},
        // The parser's own account of the fault comes with the converter's.
        LoadCase{"Base64OfTextThatIsNotJson", B64(R"({"Version":"2","CurrencyDataList":[)"), 100, true,
                 kPlain,
                 "Data DeSerialization Fail! ([json.exception.parse_error.101] parse error at line 1"},
        LoadCase{"JsonThatIsNotTheCollection",
                 B64(R"({"Version":"2","CurrencyDataList":[{"Type":"Silver","Value":5}]})"), 100, true,
                 kPlain},
        LoadCase{"Base64OfBytesThatAreNotUtf8", B64("{\"Version\":\"\xff\"}"), 100, true, kPlain},
        LoadCase{"UpgradeFails",
                 B64(R"({"Version":"0","CurrencyDataList":[{"Type":"Gold","Value":5}]})"),
                 100,
                 true,
                 {"update 0", "merge", "load", "inject"}},
        LoadCase{"InjectFails",
                 B64(R"({"Version":"2","CurrencyDataList":[{"Type":"Gold","Value":-5}]})"),
                 100,
                 true,
                 {"merge", "load", "inject", "merge", "load", "inject"}}),
    [](const auto& info) { return std::string(info.param.name); });

// There is a single backup entry per key, so an older broken text is lost when a new one is set
// aside.
TEST_F(RepositoryTest, NewestBrokenTextReplacesAnOlderBackup) {
    world.store->SetString(kCorrupt, "older");
    world.store->SetString(kEntry, "%%%");
    Make()->Load();
    EXPECT_EQ(world.store->GetString(kCorrupt), "%%%");
}

TEST_F(RepositoryTest, MissingPackagedDefaultFailsTheLoadAndLeavesTheSavedCopyAlone) {
    const std::string savedText = B64(R"({"Version":"2","CurrencyDataList":[{"Type":"Gold","Value":250}]})");
    // This saved copy is perfectly readable. The load must still fail, because a packaged default
    // is needed even when a saved copy exists.
    world.store->SetString("Data/User/Gems.json", savedText);
    engine::ConsoleCapture console;
    auto repo = Make(true, "Gems");
    int failures = 0;
    repo->OnLoadFail().Add([&](framework::IZRepository&) { ++failures; });

    repo->Load();

    EXPECT_EQ(failures, 1);
    EXPECT_EQ(repo->completions, std::vector<bool>{false});
    // After a failed load the list is empty, yet DataCollection still gives an empty collection
    // that can be dereferenced.
    EXPECT_TRUE(repo->DataCollectionList().empty());
    EXPECT_TRUE(repo->DataCollection()->CurrencyDataList.empty());
    // The folder is filled in by a successful load. Left empty here, it decides where the save
    // further down goes.
    EXPECT_EQ(repo->DataCollection()->Path, "");
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Warning,
                                 "[ZDataProviderResource]: OnRead - Wrong key! (Key: Data/User/Gems)"));
    EXPECT_TRUE(
        console.Contains(engine::ConsoleLevel::Error,
                         "[CurrencyDataRepository] - LoadProcess: Error! (Key: Data/User/Gems) - Message: "));
    // The saved text was not at fault, so it is neither set aside nor changed.
    EXPECT_FALSE(world.store->HasKey("Data/User/Gems.json.corrupt"));
    EXPECT_EQ(world.store->GetString("Data/User/Gems.json"), savedText);
    // A save of the empty collection lands under the bare key, not over the player's entry.
    repo->Save();
    EXPECT_EQ(world.store->GetString("Data/User/Gems.json"), savedText);
    // With no folder the entry is named from the key and extension alone, Gems.json instead of
    // Data/User/Gems.json.
    EXPECT_TRUE(world.store->HasKey("Gems.json"));
}

TEST_F(RepositoryTest, PackagedDefaultThatFailsItsCompletionIsALoadFailureNotACrash) {
    // The JSON is well formed and converts without error. It is the negative balance that fails
    // later, when the collection is injected.
    world.resources.Write("Data/User/Currency.json", R"({"Version":"2","CurrencyDataList":[{"Value":-1}]})");
    engine::ConsoleCapture console;
    auto repo = Make();
    int failures = 0;
    repo->OnLoadFail().Add([&](framework::IZRepository&) { ++failures; });

    // The exception from the hook has to be caught inside Load and turned into the failure event
    // and a false completion.
    EXPECT_NO_THROW(repo->Load());

    EXPECT_EQ(failures, 1);
    EXPECT_EQ(repo->completions, std::vector<bool>{false});
    // The rejected default must not stay in use, so the collection is empty again after the
    // failure.
    EXPECT_TRUE(repo->DataCollection()->CurrencyDataList.empty());
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Error,
                                 "[CurrencyDataRepository] - LoadProcess: Error! (Key: Data/User/Currency) - "
                                 "Message: a balance below zero"));
    // There was no saved entry, so the failure of the default must not create a backup.
    EXPECT_FALSE(world.store->HasKey(kCorrupt));
}

TEST_F(RepositoryTest, BrokenPackagedDefaultFailsWithTheConverterMessage) {
    // A lone brace is cut-off JSON, so the converter fails before any hook can see a collection.
    world.resources.Write("Data/User/Currency.json", "{");
    engine::ConsoleCapture console;
    auto repo = Make();
    repo->Load();
    EXPECT_EQ(repo->completions, std::vector<bool>{false});
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Error,
                                 "[CurrencyDataRepository] - LoadProcess: Error! (Key: Data/User/Currency) - "
                                 "Message: Data DeSerialization Fail!"));
    // The cause goes with it, and the repository keeps it for the start-up's message: the entry, the
    // JSON position and why.
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Error, "parse error"));
    // The kept text starts with the key, then gives the converter's fixed message and the parser's
    // cause in brackets. A find result other than npos means the text is present.
    EXPECT_NE(repo->LoadFailure().find("Data/User/Currency: Data DeSerialization Fail! ("), std::string::npos)
        << repo->LoadFailure();
    EXPECT_NE(repo->LoadFailure().find("unexpected end of input"), std::string::npos) << repo->LoadFailure();
}

TEST_F(RepositoryTest, RepositoryThatIsNotSavableNeverWrites) {
    // The load works as usual; the savable setting only affects Save, which then neither writes
    // nor sets the flag.
    auto repo = Make(false);
    repo->Load();
    repo->Save();
    EXPECT_FALSE(repo->IsDirty());
    // The load does not copy the packaged default into the store either.
    EXPECT_TRUE(world.store->Keys().empty());
}

TEST_F(RepositoryTest, SavingSeveralRepositoriesTogetherIsOneTransaction) {
    // A second repository needs its own packaged default, or its load would fail before the batch
    // is tried.
    world.resources.Write("Data/User/Energy.json", R"({"Version":"1","CurrencyDataList":[]})");
    auto gold = Make(true, "Currency");
    auto energy = Make(true, "Energy");
    gold->Load();
    energy->Load();
    // Stores a good copy of both first. The test stops if this fails, since the later checks
    // compare against these two entries.
    ASSERT_TRUE(saved->WriteTogether([&] {
        gold->Save();
        energy->Save();
    }));
    const std::string goldBefore = world.store->GetString("Data/User/Currency.json");
    const std::string energyBefore = world.store->GetString("Data/User/Energy.json");

    // Both collections change, so a batch that was only partly written would show up as a
    // difference in one of the entries.
    gold->DataCollection()->CurrencyDataList[0].Value = 1;
    energy->DataCollection()->CurrencyDataList.push_back({CurrencyType::Gem, 2});
    // One write is let through and the next one fails, which puts the fault between the two
    // entries.
    world.store->FailWritesAfter(1);  // the second write of the transaction fails
    // A failure in the store is reported as false, not as an exception.
    EXPECT_FALSE(saved->WriteTogether([&] {
        gold->Save();
        energy->Save();
    }));
    // The first write had succeeded before the second failed, so the old text here shows that it
    // was rolled back.
    EXPECT_EQ(world.store->GetString("Data/User/Currency.json"), goldBefore);
    EXPECT_EQ(world.store->GetString("Data/User/Energy.json"), energyBefore);

    // A failing save inside the batch writes nothing either, and the failure reaches the caller.
    world.store->FailWritesAfter(-1);
    // The balance in memory is still 1, so the Save before the throw would change the entry if the
    // batch were committed. An exception from the callback drops the pending writes and is passed
    // on.
    EXPECT_THROW(saved->WriteTogether([&] {
        gold->Save();
        throw std::runtime_error("serialisation failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(world.store->GetString("Data/User/Currency.json"), goldBefore);
}

// One collection per folder: in order, stopping at the first folder that fails; the hooks still run
// for those loaded before it.
class CurrencyMulti : public framework::ZRepositoryMulti<CurrencyDataCollection> {
public:
    using ZRepositoryMulti::ZRepositoryMulti;
    // Read again on each Load, so a test may change the list between two loads of the same
    // repository.
    std::vector<std::string> paths;
    // Folders in the order their collections were injected. It keeps growing over several loads
    // until a test clears it.
    std::vector<std::string> injected;

protected:
    std::vector<std::string> OnGetPathList() override { return paths; }
    void OnInjectDataCollection(const CollectionPtr& c) override { injected.push_back(c->Path); }
};

TEST_F(RepositoryTest, ListFormLoadsEachFolderInOrderAndStopsAtTheFirstFailure) {
    // Folders A and C get a default and B does not, so the failure falls in the middle of the
    // list.
    world.resources.Write("A/Currency.json", R"({"Version":"1","CurrencyDataList":[{"Value":1}]})");
    world.resources.Write("C/Currency.json", R"({"Version":"1","CurrencyDataList":[{"Value":3}]})");
    CurrencyMulti repo(LocalProcessor(world.resources.str(), converter),
                       framework::ZDataProcessor(saved, converter),
                       framework::ZRepositoryConfig("Currency", true));
    repo.paths = {"A/", "B/", "C/"};
    bool failed = false;
    repo.OnLoadFail().Add([&](framework::IZRepository&) { failed = true; });
    repo.Load();
    EXPECT_TRUE(failed);
    // A was injected before B failed. C was not reached, although its file is there.
    EXPECT_EQ(repo.injected, std::vector<std::string>{"A/"});

    repo.paths = {"A/", "C/"};
    failed = false;
    // Without this the A/ from the first load would still be in the list and the comparison below
    // would fail.
    repo.injected.clear();
    repo.Load();
    EXPECT_FALSE(failed);
    EXPECT_EQ(repo.injected, (std::vector<std::string>{"A/", "C/"}));
    // One call saves every loaded collection, each under its own folder, so the same file name
    // does not collide.
    repo.Save();
    EXPECT_TRUE(world.store->HasKey("A/Currency.json"));
    EXPECT_TRUE(world.store->HasKey("C/Currency.json"));
}

}  // namespace
