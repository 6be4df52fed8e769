// The saved trophy road: how won trophies fill the levels, how an old save is rebuilt once from its
// total, and how a missing record is made from the configuration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/trophy/TrophyDataRepository.h"
#include "support/data/SaveTestSupport.h"

using framework::Json;

namespace {

// A road with levels needing 5, 10 and 20 trophies; counts and claims as given.
TrophyData Road(std::vector<int> counts, std::vector<bool> claimed = {false, false, false}) {
    // The three requirements are fixed here and the loop runs three times, so a caller has to give
    // at least three counts and, if it passes claims, at least three of those.
    const int required[] = {5, 10, 20};
    std::vector<TrophyLevelDataPtr> levels;
    for (std::size_t i = 0; i < 3; ++i) {
        auto level =
            std::make_shared<TrophyLevelData>("level_" + std::to_string(i + 1), counts[i], claimed[i]);
        // The requirement comes from the injected configuration, not from the level's constructor.
        // That separation lets a later test take the configuration away from one level by
        // injecting null.
        level->InjectTrophyLevelConfigData(
            std::make_shared<TrophyLevelConfigData>(level->Id, 0, required[i], std::vector<RewardDataPtr>{}));
        levels.push_back(level);
    }
    // The total is summed from the counts, so each road starts out consistent: {3, 0, 0} starts at
    // 3 and {5, 10, 20} at 35.
    int total = 0;
    for (int c : counts)
        total += c;
    return TrophyData(total, std::move(levels), false);
}

// Puts counts, claims and total into one string, so a single comparison checks all three. A star
// marks a claimed level: "5* 3 0 = 8" is a claimed first level, 3 trophies in the second and a
// total of 8.
std::string Describe(const TrophyData& road) {
    std::string out;
    for (const auto& level : road.TrophyLevelDataList)
        out += std::to_string(level->TrophyCount) + (level->IsClaimed ? "* " : " ");
    return out + "= " + std::to_string(road.TotalTrophyCount);
}

// Keeps the order of the list, so a comparison also fails when the right levels come back in the
// wrong order.
std::vector<std::string> Ids(const std::vector<TrophyLevelDataPtr>& levels) {
    std::vector<std::string> out;
    for (const auto& level : levels)
        out.push_back(level->Id);
    return out;
}

TEST(TrophyDataTest, WonTrophiesFillTheLevelsInRoadOrder) {
    engine::ConsoleCapture console;
    const struct Case {
        const char* what;
        TrophyData road;
        int added;
        std::string after;
        std::vector<std::string> completed;
    } cases[] = {
        {"fills two levels and part of the third",
         Road({3, 0, 0}),
         15,
         "5* 10* 3 = 18",
         {"level_1", "level_2"}},
        {"fills the first exactly", Road({3, 0, 0}), 2, "5* 0 0 = 5", {"level_1"}},
        {"stays inside a level", Road({3, 0, 0}), 1, "4 0 0 = 4", {}},
        {"more than the road holds: the total keeps them all",
         Road({0, 0, 0}),
         50,
         "5* 10* 20* = 50",
         {"level_1", "level_2", "level_3"}},
        {"a negative amount lowers the total only", Road({3, 0, 0}), -2, "3 0 0 = 1", {}},
        {"every level claimed: nothing changes",
         Road({5, 10, 20}, {true, true, true}),
         4,
         "5* 10* 20* = 35",
         {}},
    };
    // Taken by value because the table is const and IncreaseTrophy changes the road it is called
    // on.
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        // In the first case 15 trophies meet a road holding 3: level 1 takes 2 to reach 5, level 2
        // takes 10, and the last 3 stay in level 3. Only the levels completed by this call are
        // returned.
        auto completed = c.road.IncreaseTrophy(c.added);
        EXPECT_EQ(Describe(c.road), c.after);
        EXPECT_EQ(Ids(completed), c.completed);
    }

    // The last table case also adds to a fully claimed road. Without clearing, its message could
    // satisfy the check below.
    console.Clear();
    auto full = Road({5, 10, 20}, {true, true, true});
    full.IncreaseTrophy(4);
    EXPECT_TRUE(console.Contains("No more trophy level data to increase."));
    // With nothing left to fill, the last level stays the current one, so callers still get a
    // level here and not null.
    EXPECT_EQ(full.GetCurrentTrophyLevelData()->Id, "level_3");

    auto road = Road({3, 0, 0});
    road.IncreaseTrophy(15);
    // Unlike a negative IncreaseTrophy, which leaves the levels alone, this spreads the new total
    // over the road again: 18 - 10 = 8, so 5 go to level 1 and 3 to level 2, which loses its
    // claim.
    road.DecreaseTrophy(10);  // recounted for 8: claims again without a list of new levels
    EXPECT_EQ(Describe(road), "5* 3 0 = 8");
    EXPECT_EQ(road.GetCurrentTrophyLevelData()->Id, "level_2");
    // Taking 10 from 8 stops at 0 instead of going negative, and the claim of level 1 is withdrawn
    // too.
    road.DecreaseTrophy(10);
    EXPECT_EQ(Describe(road), "0 0 0 = 0");
    // The argument is the new total, not a difference: 16 fills 5 and 10 and leaves 1.
    road.UpdateTrophy(16);
    EXPECT_EQ(Describe(road), "5* 10* 1 = 16");
}

TEST(TrophyDataTest, ALevelTheConfigurationNoLongerHasIsPassedOver) {
    engine::ConsoleCapture console;
    auto road = Road({0, 0, 0});
    road.TrophyLevelDataList[1]->InjectTrophyLevelConfigData(nullptr);
    // Level 1 takes 5, level 2 has no requirement and takes none, level 3 takes 20. The remaining
    // 1 shows up in the total only, so the levels add up to 25 and the total to 26.
    auto completed = road.IncreaseTrophy(26);
    EXPECT_EQ(Describe(road), "5* 0 20* = 26");
    EXPECT_EQ(Ids(completed), (std::vector<std::string>{"level_1", "level_3"}));
}

class TrophyDataRepositoryTest : public ::testing::Test {
protected:
    savetest::SaveWorld world;

    void SetUp() override {
        // Each level hands out something the player uses up and something it unlocks.
        const Json rewards[] = {
            {{{"Type", "Currency"}, {"CurrencyData", {{"Type", "Gold"}, {"Value", 100}}}},
             {{"Type", "DerbyMode"}, {"DerbyMode", "GrandPrix"}}},
            {{{"Type", "BoosterItem"}, {"BoosterType", "Duck"}, {"BoosterItemCount", 2}},
             {{"Type", "HorseCondition"}, {"HorseConditionType", "Carrot"}, {"HorseConditionValue", 10}},
             {{"Type", "Feature"}, {"FeatureType", "Multiplier"}},
             {{"Type", "HorsePurchase"}, {"HorseId", "id_horse_beauty"}}},
            {{{"Type", "Energy"}, {"EnergyType", "Slot"}, {"EnergyAmount", 5}},
             {{"Type", "AvatarSet"}, {"AvatarSetId", "id_avatar_set_01"}}}};
        // The same requirements as in Road, so the expected strings of both groups of tests read
        // alike.
        const int required[] = {5, 10, 20};
        Json levels = Json::array();
        for (int i = 0; i < 3; ++i)
            levels.push_back({{"Id", "level_" + std::to_string(i + 1)},
                              {"RequiredTrophyCount", required[i]},
                              {"RewardDataList", rewards[i]}});
        world.WriteConfig(
            "TrophyConfig",
            Json{{"Version", "1"}, {"TrophyConfigData", {{"TrophyLevelConfigDataList", levels}}}});
        // Has to follow WriteConfig, because the containers load what was written there. The
        // assertion after it keeps a test body from running on a configuration that did not load.
        configtest::ConfigWorld::LoadContainers();
        ASSERT_TRUE(ConfigRepositoryContainer::Instance().Ready());
    }

    // Builds a new repository over the same store on each call, so a second call stands for the
    // next start of the game. The checks are EXPECT because gtest's ASSERT macros cannot be used
    // in a function that returns a value.
    std::unique_ptr<TrophyDataRepository> Load() {
        auto repository = world.Repository<TrophyDataRepository>("Trophy");
        EXPECT_TRUE(savetest::SaveWorld::Load(*repository));
        EXPECT_FALSE(world.Store().HasKey("Data/User/Trophy.json.corrupt"));
        return repository;
    }
};

TEST_F(TrophyDataRepositoryTest, AMissingRecordIsMadeFromTheConfigurationAndSavedAtOnce) {
    // Three ways to lack a record: no save at all (the null entry), a save without the TrophyData
    // key, and one where it is null.
    for (const Json& saved :
         {Json(nullptr), Json{{"Version", "1"}}, Json{{"Version", "2"}, {"TrophyData", nullptr}}}) {
        SCOPED_TRACE(saved.dump());
        // Loading writes a record, so without this the next case would find the one made by the
        // case before.
        world.Store().DeleteAll();
        if (!saved.is_null())
            world.WriteSaved("Trophy", saved);
        auto repository = Load();
        auto road = repository->GetTrophyData();
        EXPECT_EQ(Describe(*road), "0 0 0 = 0");
        EXPECT_FALSE(road->ForceUpdate);
        EXPECT_EQ(road->TrophyLevelDataList[2]->ConfigData->RequiredTrophyCount, 20);
        // No test line calls Save, so whatever is found here was written by the load itself. The
        // version is 2 even where the save said 1.
        auto stored = world.Saved("Trophy");
        ASSERT_TRUE(stored);
        EXPECT_EQ((*stored)["TrophyData"]["TrophyLevelDataList"].size(), 3u);
        EXPECT_EQ((*stored)["Version"], "2");
    }
}

TEST_F(TrophyDataRepositoryTest, AFirstVersionSaveIsRebuiltOnceFromItsTotal) {
    // An old save whose levels no longer match its total.
    world.WriteSaved("Trophy",
                     {{"Version", "1"},
                      {"TrophyData",
                       {{"TotalTrophyCount", 17},
                        {"TrophyLevelDataList",
                         Json::array({{{"Id", "level_1"}, {"TrophyCount", 5}, {"IsClaimed", true}},
                                      {{"Id", "level_old"}, {"TrophyCount", 3}, {"IsClaimed", false}}})},
                        {"ForceUpdate", false}}}});
    auto repository = Load();
    // The save itself says false, so it is the upgrade from version 1 that raises this flag.
    ASSERT_TRUE(repository->GetTrophyData()->ForceUpdate);
    // The stored version is already 2 before the rebuild has run, so the version cannot tell
    // whether a rebuild is still due; ForceUpdate does.
    EXPECT_EQ((*world.Saved("Trophy"))["Version"], "2");

    // The saved counts are ignored and the total is spread again: 17 = 5 + 10 + 2. Level_1 is
    // reported although the save had it claimed, and level_old gives way to the configured levels.
    auto claimed = repository->RebuildTrophyData();
    EXPECT_EQ(Ids(claimed), (std::vector<std::string>{"level_1", "level_2"}));
    // What the claimed levels unlock is derived again; gold, boosters and carrots were handed out when
    // the levels first filled and are not offered a second time.
    std::vector<RewardType> unlocks;
    // Level 3 holds only 2 of its 20 trophies, so its avatar set is not among the unlocks.
    for (const auto& reward : TrophyDataRepository::GetUnlockRewardDataList(claimed))
        unlocks.push_back(reward->Type);
    EXPECT_EQ(unlocks, (std::vector<RewardType>{RewardType::DerbyMode, RewardType::Feature,
                                                RewardType::HorsePurchase}));
    EXPECT_EQ(Describe(*repository->GetTrophyData()), "5* 10* 2 = 17");
    EXPECT_FALSE(repository->GetTrophyData()->ForceUpdate);
    // The rebuild stores its result itself, with the flag lowered; the reload below depends on
    // that.
    auto stored = world.Saved("Trophy");
    EXPECT_EQ((*stored)["TrophyData"]["TotalTrophyCount"], 17);
    EXPECT_EQ((*stored)["TrophyData"]["ForceUpdate"], false);

    // Once only: neither a second call nor the next load rebuilds again.
    EXPECT_TRUE(repository->RebuildTrophyData().empty());
    auto reloaded = Load();
    EXPECT_FALSE(reloaded->GetTrophyData()->ForceUpdate);
    EXPECT_TRUE(reloaded->RebuildTrophyData().empty());
    EXPECT_EQ(Describe(*reloaded->GetTrophyData()), "5* 10* 2 = 17");
}

}  // namespace
