// Saving all collections survives the game being killed at any moment: a child process saves every
// collection over and over, each time with a new generation number in each of them, and is killed at
// a random point; after each kill the store holds one generation in every collection (the old or the
// new one, never a mix), and the game's own restart reads every collection without setting any aside.
// The draws of how long to wait come from STRIDEMIX_TEST_SEED when it is set (the seed used is printed),
// so a failing run can be replayed; where the kill lands still depends on how fast the child saves.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <random>

#include "data/save/RepositoryContainer.h"
#include "data/save/booster/BoosterDataRepository.h"
#include "data/save/economy/CurrencyDataRepository.h"
#include "data/save/economy/EnergyDataRepository.h"
#include "data/save/horse/HorseDataRepository.h"
#include "data/save/profile/ProfileDataRepository.h"
#include "data/save/store/StoreDataRepository.h"
#include "data/save/trophy/TrophyDataRepository.h"
#include "data/save/tutorial/TutorialDataRepository.h"
#include "support/data/SaveTestSupport.h"
#include "support/engine/TestSeed.h"

using framework::Json;

namespace {

// Where each collection carries the generation.
struct Marker {
    const char* key;
    std::function<void(RepositoryContainer&, int)> set;
    std::function<int(const Json&)> read;
};

// The first entry of a list whose member name has that value.
const Json& Find(const Json& list, const char* name, const Json& value) {
    for (const auto& item : list)
        if (item[name] == value)
            return item;
    throw std::runtime_error("no entry " + value.dump());
}

const std::vector<Marker>& Markers() {
    static const std::vector<Marker> markers = {
        {"Profile",
         [](RepositoryContainer& c, int g) { c.Profile()->GetProfileData()->PlayerNameUpdateCount = g; },
         [](const Json& j) { return j["ProfileData"]["PlayerNameUpdateCount"].get<int>(); }},
        {"Currency",
         [](RepositoryContainer& c, int g) { c.Currency()->GetCurrencyData(CurrencyType::Gold)->Value = g; },
         [](const Json& j) { return Find(j["CurrencyDataList"], "Type", "Gold")["Value"].get<int>(); }},
        {"Energy",
         [](RepositoryContainer& c, int g) { c.Energy()->GetEnergyData(EnergyType::Slot)->Value = g; },
         [](const Json& j) { return Find(j["EnergyDataList"], "Type", "Slot")["Value"].get<int>(); }},
        {"Booster",
         [](RepositoryContainer& c, int g) {
             c.Booster()->GetBoosterItemData(BoosterType::Kraken)->Count = g;
         },
         [](const Json& j) {
             return Find(j["BoosterItemDataList"], "BoosterType", "Kraken")["Count"].get<int>();
         }},
        {"Horse",
         [](RepositoryContainer& c, int g) { c.Horse()->GetActiveHorseData()->Name = std::to_string(g); },
         [](const Json& j) {
             return std::stoi(Find(j["HorseDataList"], "Id", j["ActiveHorseId"])["Name"].get<std::string>());
         }},
        {"Store",
         [](RepositoryContainer& c, int g) {
             auto& group = c.Store()->DataCollection()->StoreDailyDealGroupData;
             if (!group)
                 group = std::make_shared<StoreDailyDealGroupData>();
             group->Index = g;
         },
         [](const Json& j) { return j["StoreDailyDealGroupData"]["Index"].get<int>(); }},
        {"Tutorial",
         [](RepositoryContainer& c, int g) {
             c.Tutorial()->GetPartData(TutorialPartId::Core)->ActionDataStart->ActionCount = g;
         },
         [](const Json& j) {
             return Find(j["TutorialPartDataList"], "Id", "Core")["ActionDataStart"]["ActionCount"]
                 .get<int>();
         }},
        {"Trophy", [](RepositoryContainer& c, int g) { c.Trophy()->GetTrophyData()->TotalTrophyCount = g; },
         [](const Json& j) { return j["TrophyData"]["TotalTrophyCount"].get<int>(); }},
    };
    return markers;
}

void StartGame() {
    configtest::ConfigWorld::LoadContainers();
    RepositoryContainer::Instance().Init();
    RepositoryContainer::Instance().Launch();
}

// The child: starts the game on the store file and saves new generations until it is killed, telling
// the parent each generation that was saved completely.
[[noreturn]] void SaveForever(const std::string& storePath, int reportFd) {
    try {
        auto store = engine::PreferencesStore::Open(storePath);
        if (!store)
            _exit(3);
        engine::Preferences::Use(store.get());
        StartGame();
        auto& container = RepositoryContainer::Instance();
        int generation = container.Profile()->GetProfileData()->PlayerNameUpdateCount;
        for (;;) {
            ++generation;
            for (const auto& marker : Markers())
                marker.set(container, generation);
            container.SaveRepositories();
            if (write(reportFd, &generation, sizeof generation) != sizeof generation)
                _exit(4);
        }
    } catch (...) {
        _exit(2);
    }
}

TEST(SaveCrashTest, AKilledSaveLeavesEveryCollectionOldOrEveryCollectionNew) {
    savetest::SaveWorld world;
    const std::string storePath = world.Root() + "/player/prefs.sqlite3";
    const unsigned seed = testing_support::TestSeed();
    SCOPED_TRACE("seed " + std::to_string(seed) + " (" + testing_support::kTestSeedVariable + ")");
    std::mt19937 random(seed);

    // Generation 0 everywhere to start from.
    {
        auto store = engine::PreferencesStore::Open(storePath);
        ASSERT_TRUE(store);
        engine::Preferences::Use(store.get());
        StartGame();
        for (const auto& marker : Markers())
            marker.set(RepositoryContainer::Instance(), 0);
        RepositoryContainer::Instance().SaveRepositories();
        engine::Preferences::Use(&world.Store());
    }

    int found = 0;  // the generation the last restart found
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveForever(storePath, fds[1]);
        }
        close(fds[1]);

        // Let it save a few generations (none: killed while it starts), then kill it a little later.
        int saved = found;
        const int reports = std::uniform_int_distribution<int>(0, 3)(random);
        for (int i = 0; i < reports; ++i)
            if (read(fds[0], &saved, sizeof saved) != sizeof saved)
                break;
        volatile int spin = 0;
        for (int n = std::uniform_int_distribution<int>(0, 300000)(random); n > 0; --n)
            spin = spin + 1;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, status " << status;

        // The store as the next start finds it.
        auto store = engine::PreferencesStore::Open(storePath);
        ASSERT_TRUE(store);
        std::vector<int> generations;
        for (const auto& marker : Markers()) {
            const std::string entry = savetest::SaveWorld::Entry(marker.key);
            ASSERT_TRUE(store->HasKey(entry)) << marker.key;
            Json j;
            ASSERT_NO_THROW(j = Json::parse(framework::Base64::Decode(store->GetString(entry))))
                << marker.key;
            generations.push_back(marker.read(j));
        }
        EXPECT_EQ(std::set<int>(generations.begin(), generations.end()).size(), 1u)
            << "collections of different saves: " << testing::PrintToString(generations);
        EXPECT_GE(generations.front(), saved) << "a completed save was lost";
        found = generations.front();

        // The game's own restart reads every collection as saved.
        engine::Preferences::Use(store.get());
        StartGame();
        for (const auto& entry : RepositoryContainer::Instance().RepositoryInfoList())
            EXPECT_EQ(entry.State, framework::ZRepositoryState::Succeeded)
                << entry.Repository->Config().Key();
        for (const auto& key : store->Keys())
            EXPECT_EQ(key.find(".corrupt"), std::string::npos) << key;
        EXPECT_EQ(RepositoryContainer::Instance().Profile()->GetProfileData()->PlayerNameUpdateCount, found);
        engine::Preferences::Use(&world.Store());
        if (HasFailure())
            break;
    }
    EXPECT_GT(found, 0) << "no save ever completed";
}

}  // namespace
