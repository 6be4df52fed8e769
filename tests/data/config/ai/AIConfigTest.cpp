// The computer racers: the band chosen by the player's derby count, the booster plans linked by Id, and
// the racers the configuration cannot load with.
#include <gtest/gtest.h>

#include "data/config/ai/AIConfigDataRepository.h"
#include "data/config/json/ConfigRepositoryHelper.h"
#include "framework/core/ZExtensions.h"
#include "support/data/ConfigTestSupport.h"

using framework::Json;

namespace {

// The behind-the-player range starts at behindMin and is one wide, so its Min serves as the band's
// mark: Band(4, 10, 20) gives 20 to 21. The other range is the same in each band.
Json Band(int lower, int higher, float behindMin, Json boosters = Json::array({0})) {
    return {{"LowerDerbyNumber", lower},
            {"HigherDerbyNumber", higher},
            {"BlastLengthRollLimitWhileBehindOfPlayer", {{"Min", behindMin}, {"Max", behindMin + 1}}},
            {"BlastLengthRollLimitWhileInFrontOfPlayer", {{"Min", 1}, {"Max", 2}}},
            {"AllowedBoosterTypeList", std::move(boosters)}};
}

// The fixed ranges are the right way up, so a racer built here causes no range report until a test
// changes one.
Json Racer(const std::string& id, Json bands) {
    return {{"Id", id},
            {"GameMode", "Normal"},
            {"HorseId", "h"},
            {"InputDurationRollLimit", {{"Min", 1}, {"Max", 2}}},
            {"PossibleStaminaGap", {{"Min", 60}, {"Max", 90}}},
            {"Difficulty", "Easy"},
            {"AIDerbyBasedConfigDataList", std::move(bands)}};
}

// Builds a plan with one derby mode, one round named round_1 and one roll range two wide:
// Plan("a", 1, 2) gives 2 to 4. Mode 2 is read as Stake. The difficulty is a number here and a
// name in Racer, since the loader takes both.
Json Plan(const std::string& id, int difficulty, int roundRoll) {
    return {{"Id", id},
            {"Difficulty", difficulty},
            {"AIDerbyBasedBoosterUseConfigDataList",
             Json::array({{{"DerbyMode", 2},
                           {"AIRoundBasedBoosterUseConfigDataList",
                            Json::array({{{"Id", "round_1"},
                                          {"BoosterUseRollConfigDataList",
                                           Json::array({{{"Id", "roll"},
                                                         {"LowerRollCount", roundRoll},
                                                         {"HigherRollCount", roundRoll + 2}}})}}})}}})}};
}

class AIConfigTest : public ::testing::Test {
protected:
    configtest::ConfigWorld world;

    // Writes the racers and plans as the AIConfig text and loads them with that configuration's
    // own serializer settings, so the tests cover reading, linking and validation together. The
    // repository is returned after a failed load too.
    std::unique_ptr<AIConfigDataRepository> Load(const Json& racers, const Json& plans,
                                                 bool* succeeded = nullptr) {
        world.WriteConfig(
            "AIConfig",
            Json{{"Version", "1"}, {"AIConfigDataList", racers}, {"AIBoosterUseConfigDataList", plans}});
        auto repository = world.Repository<AIConfigDataRepository>(
            "AIConfig", ConfigRepositoryHelper::CreateAIConfigSerializerSettings());
        bool ok = false;
        // Added before Load, because success is told by an event raised while loading; ok stays
        // false if it never comes.
        repository->OnLoadSuccess().Add([&](framework::IZRepository&) { ok = true; });
        repository->Load();
        // Tests that do not care about the outcome leave the pointer null.
        if (succeeded)
            *succeeded = ok;
        return repository;
    }
};

// A count below the first band's lower number takes the first band. Otherwise the first band that
// holds the count is used, and if none does, the last one. So "gap" at 4, between 1 to 3 and 6 to
// 8, gets the 9 to 9 band and its 30, not the nearest band.
TEST_F(AIConfigTest, TheBandFollowsTheDerbyCount) {
    // Each band is told apart by the Min of its behind-the-player range.
    auto repository =
        Load(Json::array({Racer("split", Json::array({Band(1, 3, 10), Band(4, 10, 20)})),
                          Racer("overlap", Json::array({Band(3, 5, 10), Band(1, 10, 20)})),
                          Racer("gap", Json::array({Band(1, 3, 10), Band(6, 8, 20), Band(9, 9, 30)}))}),
             Json::array());
    struct Case {
        const char* racer;
        int derbyCount;
        float band;
    } cases[] = {
        {"split", 0, 10},   {"split", 2, 10}, {"split", 5, 20}, {"split", 11, 20},  // before, inside, after
        {"overlap", 4, 10},                                                         // the earlier band wins
        {"overlap", 2, 10},  // below the first band: the first band, though a later one holds the count
        {"gap", 4, 30},      // between bands: the last
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.racer) + " at " + std::to_string(c.derbyCount));
        auto racer = repository->GetAINormalModeConfigData(c.racer);
        ASSERT_TRUE(racer);
        EXPECT_EQ(racer->GetBlastLengthRollLimitWhileBehindOfPlayer(c.derbyCount).Min, c.band);
        EXPECT_EQ(racer->GetBlastLengthRollLimitWhileInFrontOfPlayer(c.derbyCount), MinMaxComponent(1, 2));
    }
}

TEST_F(AIConfigTest, TheBoosterIsDrawnFromTheBandsAllowedList) {
    // The list mixes a name and a number on purpose: 9 is read as Paintball, so both spellings
    // must work.
    auto repository =
        Load(Json::array({Racer(
                 "r", Json::array({Band(0, 2, 1, Json::array({"TNT", 9})), Band(3, 4, 1, Json::array())}))}),
             Json::array());
    auto racer = repository->GetAINormalModeConfigData("r");
    ASSERT_TRUE(racer);
    // A fixed seed makes the draws the same in each run. The checks ask only whether a draw is in
    // the list, so they do not depend on the sequence.
    framework::ZExtensions::SeedRng(7);
    for (int i = 0; i < 20; ++i) {
        auto drawn = racer->GetRandomAllowedBoosterType(1);
        EXPECT_TRUE(drawn == BoosterType::TNT || drawn == BoosterType::Paintball);
    }
    // A band that allows none gives the first booster kind.
    EXPECT_EQ(racer->GetRandomAllowedBoosterType(3), BoosterType::Firecrackers);
}

TEST_F(AIConfigTest, EachRacerIsLinkedToTheFirstPlanOfItsId) {
    // Two plans share the Id "a" and differ in their rolls, 2 and 7. Racer "b" has no plan, and
    // the plan "orphan" has no racer.
    auto repository = Load(
        Json::array({Racer("a", Json::array({Band(0, 9, 1)})), Racer("b", Json::array({Band(0, 9, 1)}))}),
        Json::array({Plan("a", 1, 2), Plan("a", 1, 7), Plan("orphan", 4, 1)}));
    auto a = repository->GetAINormalModeConfigData("a");
    ASSERT_TRUE(a);
    auto round = a->GetAIRoundBasedBoosterUseConfigData(DerbyMode::Stake, "round_1");
    ASSERT_TRUE(round);
    ASSERT_EQ(round->BoosterUseRollConfigDataList.size(), 1u);
    // A 2 comes from the first plan; a 7 would mean that the later one had replaced it.
    EXPECT_EQ(round->BoosterUseRollConfigDataList[0]->LowerRollCount, 2);
    EXPECT_EQ(round->BoosterUseRollConfigDataList[0]->HigherRollCount, 4);
    // The racer and its plan hold the same records.
    EXPECT_EQ(a->AIDerbyBasedBoosterUseConfigDataList,
              repository->GetAIBoosterUseConfigData("a")->AIDerbyBasedBoosterUseConfigDataList);
    // An unknown round gives null, and so does a mode that the plan does not cover.
    EXPECT_FALSE(a->GetAIRoundBasedBoosterUseConfigData(DerbyMode::Stake, "round_2"));
    EXPECT_FALSE(a->GetAIRoundBasedBoosterUseConfigDataList(DerbyMode::Sprint));
    // Looked up by difficulty, 4 being VeryHard. A plan that no racer uses is still kept and can
    // be found.
    EXPECT_EQ(repository->GetAIBoosterUseConfigData(Difficulty::VeryHard)->Id, "orphan");

    // A racer without a plan loads without one, and is reported.
    auto b = repository->GetAINormalModeConfigData("b");
    EXPECT_TRUE(b->AIDerbyBasedBoosterUseConfigDataList.empty());
    EXPECT_FALSE(b->GetAIRoundBasedBoosterUseConfigData(DerbyMode::Stake, "round_1"));
    EXPECT_EQ(world.ErrorsContaining(
                  "[AIConfigDataRepository] - Validate: Racer \"b\": no booster plan has its Id"),
              1);
}

TEST_F(AIConfigTest, UpsideDownRangesAreReportedWithTheRacersId) {
    Json racer = Racer("r", Json::array({Band(5, 2, 1)}));
    racer["PossibleStaminaGap"] = {{"Min", 90}, {"Max", 60}};
    racer["AIDerbyBasedConfigDataList"][0]["BlastLengthRollLimitWhileInFrontOfPlayer"] = {{"Min", 4},
                                                                                          {"Max", 3}};
    bool ok = false;
    // The plan carries the racer's Id, so the missing-plan report does not mix with the range
    // reports.
    Load(Json::array({racer}), Json::array({Plan("r", 1, 5)}), &ok);
    // Upside-down ranges are reported but do not stop the load, unlike a racer without bands in
    // the next test.
    EXPECT_TRUE(ok);
    EXPECT_EQ(world.ErrorsContaining("Racer \"r\": PossibleStaminaGap has Min 90 above Max 60"), 1);
    EXPECT_EQ(world.ErrorsContaining(
                  "Racer \"r\": the band 5 to 2 has its lower derby number above its higher one"),
              1);
    EXPECT_EQ(
        world.ErrorsContaining(
            "Racer \"r\": the band 5 to 2: BlastLengthRollLimitWhileInFrontOfPlayer has Min 4 above Max 3"),
        1);
    // This range runs from 1 to 2, so it shows that the right ranges of the same racer are left
    // alone.
    EXPECT_EQ(world.ErrorsContaining("InputDurationRollLimit"), 0);
}

TEST_F(AIConfigTest, ARacerWithoutBandsStopsTheLoad) {
    // Starts as true, so the false below has to come from the load.
    bool ok = true;
    auto repository = Load(Json::array({Racer("lost", Json::array())}), Json::array(), &ok);
    EXPECT_FALSE(ok);
    // The failed load leaves no racers behind, not even the faulty one.
    EXPECT_TRUE(repository->GetAIConfigDataList().empty());
    EXPECT_EQ(world.ErrorsContaining("Racer \"lost\": it has no AIDerbyBasedConfigDataList band"), 1);
}

}  // namespace
