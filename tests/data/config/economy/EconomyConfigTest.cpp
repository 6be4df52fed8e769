// The economy collections with behaviour of their own: the trophy road's running totals and the slot
// lookups' fall-back to their first entry.
#include <gtest/gtest.h>

#include "data/config/economy/MatchConfigDataRepository.h"
#include "data/config/economy/OpponentNameConfigDataRepository.h"
#include "data/config/economy/ProfileConfigDataRepository.h"
#include "data/config/economy/SlotConfigDataRepository.h"
#include "data/config/economy/TrophyConfigDataRepository.h"
#include "data/config/json/ConfigRepositoryHelper.h"
#include "support/data/ConfigTestSupport.h"

using framework::Json;

namespace {

// Google Test builds a new fixture for each test, so texts and console errors in the world are
// shared by the rows of one test but not between tests.
class EconomyConfigTest : public ::testing::Test {
protected:
    configtest::ConfigWorld world;

    // Writes the text under the key, builds a repository for that key and loads it at once. The
    // repository comes back even when the load failed, so a test that expects failure has to ask
    // for the result through succeeded. Settings are needed only by collections that read with
    // their own serializer settings.
    template <class TRepository>
    std::unique_ptr<TRepository> Load(
        const std::string& key, const Json& text, bool* succeeded = nullptr,
        std::optional<framework::ZJsonSerializerSettings> settings = std::nullopt) {
        world.WriteConfig(key, text);
        auto repository = world.Repository<TRepository>(key, settings);
        // The success handler captures this local by reference, so the returned repository must
        // not be loaded a second time. The handler has to be added before Load runs, or the
        // success would go unnoticed and ok would stay false.
        bool ok = false;
        repository->OnLoadSuccess().Add([&](framework::IZRepository&) { ok = true; });
        repository->Load();
        if (succeeded)
            *succeeded = ok;
        return repository;
    }

    // A valid slot text whose entry order matters: the fall-back test expects the first entry of
    // each list, which is multiplier 1, the Good status and the value 20. Outcome 2 is given by
    // number and Energy by name, so both spellings are read.
    static Json Slot() {
        Json stakes = Json::array();
        // Naming std::pair in the first element settles the element type, which lets the others be
        // plain braces. The stake of 5 pays 6 times, so a lookup that returned the stake itself
        // would be noticed.
        for (auto [spent, multiplier] : {std::pair{1, 1}, {3, 3}, {5, 6}})
            stakes.push_back({{"SpentEnergyValue", spent}, {"RewardMultiplierValue", multiplier}});
        return {
            {"Version", "1"},
            {"SlotConfigData",
             {{"SlotSpentEnergyRewardMultiplierConfigDataList", stakes},
              {"StatusBasedSlotResultRatioConfigDataList",
               Json::array({{{"HorseStatusType", "Good"}, {"ResultRatioDict", {{"Lose", 1}, {"Energy", 3}}}},
                            {{"HorseStatusType", "Bad"}, {"ResultRatioDict", {{"Lose", 5}}}}})},
              {"SlotResultValueConfigDataList",
               Json::array({{{"SlotResultType", 2}, {"Value", 20}},
                            {{"SlotResultType", "Energy"}, {"Value", 2}}})}}}};
    }
};

// Each level's total is its own requirement added to all those before it: 10, 15 and 25 become 10,
// 25 and 50. The road's total equals the last level's total, or 0 when there are no levels.
TEST_F(EconomyConfigTest, TrophyLevelsCountTheirTrophiesFromTheStartOfTheRoad) {
    struct Case {
        std::vector<int> required;
        std::vector<int> totals;
        int roadTotal;
    } cases[] = {{{10, 15, 25}, {10, 25, 50}, 50}, {{}, {}, 0}, {{7}, {7}, 7}};
    for (const auto& c : cases) {
        // The levels are built in the order of the required counts, because the running total
        // depends on their position in the list.
        Json levels = Json::array();
        for (std::size_t i = 0; i < c.required.size(); ++i)
            levels.push_back({{"Id", "level_" + std::to_string(i)},
                              {"RequiredTrophyCount", c.required[i]},
                              {"RequiredTotalTrophyCount", 999},  // computed, whatever a text says
                              {"RewardDataList", Json::array({configtest::Reward(5)})}});
        bool ok = false;
        auto repository = Load<TrophyConfigDataRepository>(
            "TrophyConfig", {{"Version", "1"}, {"TrophyConfigData", {{"TrophyLevelConfigDataList", levels}}}},
            &ok, ConfigRepositoryHelper::CreateTrophyConfigSerializerSettings());
        // Stops here on a failed load, since the road read below would then have no data to check.
        ASSERT_TRUE(ok);
        auto road = repository->GetTrophyConfigData();
        std::vector<int> totals;
        for (const auto& level : road->TrophyLevelConfigDataList) {
            totals.push_back(level->RequiredTotalTrophyCount);
            // The reward list is checked as well, so that computing the totals cannot come at the
            // cost of the level's other data.
            EXPECT_EQ(level->RewardDataList.size(), 1u);
        }
        EXPECT_EQ(totals, c.totals);
        EXPECT_EQ(road->TotalTrophyCount, c.roadTotal);
    }
}

// A text holding only its version is well formed, yet each of these collections has to refuse it
// and name the record it lacks.
TEST_F(EconomyConfigTest, ACollectionWithoutItsOneRecordDoesNotLoad) {
    const Json empty = {{"Version", "1"}};
    struct Case {
        const char* record;
        // The repository type is a template argument and differs from row to row, so each row
        // wraps its own call behind one common signature.
        std::function<bool()> load;
    } cases[] = {
        {"TrophyConfigData",
         [&] {
             // Starts as true, so the false that is expected can only have been written by Load.
             // The other rows do the same.
             bool ok = true;
             Load<TrophyConfigDataRepository>("TrophyConfig", empty, &ok,
                                              ConfigRepositoryHelper::CreateTrophyConfigSerializerSettings());
             return ok;
         }},
        {"SlotConfigData",
         [&] {
             bool ok = true;
             Load<SlotConfigDataRepository>("SlotConfig", empty, &ok);
             return ok;
         }},
        {"MatchConfigData",
         [&] {
             bool ok = true;
             Load<MatchConfigDataRepository>("MatchConfig", empty, &ok);
             return ok;
         }},
        {"ProfileConfigData",
         [&] {
             bool ok = true;
             Load<ProfileConfigDataRepository>("ProfileConfig", empty, &ok);
             return ok;
         }},
        {"OpponentHorseNameConfigData",
         [&] {
             bool ok = true;
             Load<OpponentNameConfigDataRepository>("OpponentNameConfig", empty, &ok);
             return ok;
         }},
    };
    for (const auto& c : cases) {
        // The load runs inside this check, so it has to come before the error count. The console
        // is not cleared between rows; the count still stays at one because each message begins
        // with a different record name.
        EXPECT_FALSE(c.load()) << c.record;
        EXPECT_EQ(world.ErrorsContaining(std::string(c.record) + " is missing"), 1) << c.record;
    }
}

// A lookup with an exact match returns that entry, and one without a match returns the first entry
// of its list, whatever its key is.
TEST_F(EconomyConfigTest, SlotLookupsFallBackToTheFirstEntry) {
    auto slot = Load<SlotConfigDataRepository>("SlotConfig", Slot());
    // The prize of a spin is the outcome's value times the stake's multiplier.
    const int soft = slot->GetSlotResultValueConfigData(SlotResultType::SoftCurrency)->Value;
    // The outcome value 20 times the multiplier 3 of a stake of 3 makes 60.
    EXPECT_EQ(soft * slot->GetSlotSpentEnergyRewardMultiplierConfigData(3)->RewardMultiplierValue, 60);
    EXPECT_EQ(slot->GetSlotSpentEnergyRewardMultiplierConfigData(5)->RewardMultiplierValue, 6);
    // A stake no entry has uses the first entry's multiplier.
    EXPECT_EQ(slot->GetSlotSpentEnergyRewardMultiplierConfigData(4)->RewardMultiplierValue, 1);

    EXPECT_EQ(slot->GetStatusBasedSlotResultRatioConfigData(HorseStatusType::Bad)->HorseStatusType,
              HorseStatusType::Bad);
    // The text has only Good and Bad. VeryBad gets Good because that entry comes first, not
    // because it is the nearest status, and the whole record is returned, with its ratios.
    auto fallback = slot->GetStatusBasedSlotResultRatioConfigData(HorseStatusType::VeryBad);
    EXPECT_EQ(fallback->HorseStatusType, HorseStatusType::Good);
    EXPECT_EQ(fallback->ResultRatioDict,
              (SlotResultRatioMap{{SlotResultType::Lose, 1}, {SlotResultType::Energy, 3}}));

    EXPECT_EQ(slot->GetSlotResultValueConfigData(SlotResultType::Energy)->Value, 2);
    // Lose has no value entry of its own, so it gets the 20 of the first entry, which belongs to
    // SoftCurrency. A caller that must pay nothing for Lose cannot rely on this value.
    EXPECT_EQ(slot->GetSlotResultValueConfigData(SlotResultType::Lose)->Value, 20);
}

// The lookups need a first entry to fall back to, so an empty list is refused at load time, before
// any lookup can meet it.
TEST_F(EconomyConfigTest, ASlotListWithoutEntriesStopsTheLoad) {
    for (const char* list : {"SlotSpentEnergyRewardMultiplierConfigDataList",
                             "StatusBasedSlotResultRatioConfigDataList", "SlotResultValueConfigDataList"}) {
        SCOPED_TRACE(list);
        // All three rows share one world, so the errors of the row before are removed to make the
        // count below belong to this row alone.
        world.Console().Clear();
        // Each row starts from a complete text and empties one list, which ties the failure to
        // that list.
        Json text = Slot();
        text["SlotConfigData"][list] = Json::array();
        bool ok = true;
        Load<SlotConfigDataRepository>("SlotConfig", text, &ok);
        EXPECT_FALSE(ok);
        EXPECT_EQ(world.ErrorsContaining(std::string(list) + " is empty"), 1);
    }
}

}  // namespace
