// The derby configuration: values derived from the rounds, the links made while it loads (themes,
// boards, the trophy table), the scripted mixes, and the derbies it refuses to load.
#include <gtest/gtest.h>

#include "data/config/asset/BoardScriptableConfigDataRepository.h"
#include "data/config/derby/DerbyConfigDataRepository.h"
#include "data/config/json/ConfigRepositoryHelper.h"
#include "support/data/ConfigTestSupport.h"
#include "support/framework/RepositoryLoading.h"

using framework::Json;

namespace {

class DerbyConfigTest : public ::testing::Test {
protected:
    configtest::ConfigWorld world;

    void SetUp() override {
        world.WriteAssets("Board", {{"Board_Known",
                                     "BoardScriptableConfigDataObject",
                                     {{"Id", "board_known"},
                                      {"DimensionsData", {{"ColumnCount", 5}, {"RowCount", 5}}},
                                      {"BoardWillBeCreatedInGame", true},
                                      {"TileColorTypePercentage", {{"Red", 50}, {"Blue", 50}}}}}});
        ScriptableConfigRepositoryContainer::Instance().Init();
        ScriptableConfigRepositoryContainer::Instance().Launch();
        ASSERT_TRUE(ScriptableConfigRepositoryContainer::Instance().Ready());
    }

    std::unique_ptr<DerbyConfigDataRepository> Load(const Json& text, bool* succeeded = nullptr) {
        world.WriteConfig("DerbyConfig", text);
        auto repository = world.Repository<DerbyConfigDataRepository>(
            "DerbyConfig", ConfigRepositoryHelper::CreateDerbyConfigSerializerSettings());
        const bool ok = testing_support::LoadSucceeded(*repository);
        if (succeeded)
            *succeeded = ok;
        return repository;
    }

    static int RewardValue(const RewardDataPtr& reward) { return configtest::GoldValue(reward); }
};

TEST_F(DerbyConfigTest, TheDerbyTakesItsDistanceAndRewardsFromItsRounds) {
    bool ok = false;
    auto repository = Load(configtest::Fixture("data/config/derby/fixtures/DerbyConfig.json"), &ok);
    ASSERT_TRUE(ok);
    auto derby = repository->GetDerbyConfigData("derby_three_rounds");
    ASSERT_TRUE(derby);
    EXPECT_EQ(derby->TotalRaceDistance, 300 + 400 + 500);
    // The rewards by final standing are the last round's very records.
    const auto& last = derby->RoundConfigDataList.back()->RewardDataList;
    ASSERT_EQ(derby->RewardDataList.size(), 2u);
    EXPECT_EQ(derby->RewardDataList, last);
    EXPECT_EQ(RewardValue(derby->RewardDataList[0]), 100);
    EXPECT_EQ(RewardValue(derby->RewardDataList[1]), 50);
    EXPECT_EQ(repository->GetDerbyConfigData("derby_night")->TotalRaceDistance, 200);

    // A round without play limits answers none for either kind.
    const auto& second = *derby->RoundConfigDataList[1];
    EXPECT_FALSE(second.GetPlayLimitConfigData<MovePlayLimitConfigData>(PlayLimitType::Move));
    EXPECT_FALSE(second.GetPlayLimitConfigData<TimePlayLimitConfigData>(PlayLimitType::Time));
}

TEST_F(DerbyConfigTest, LoadingLinksThemesBoardsAndTheSharedTrophyTable) {
    auto repository = Load(configtest::Fixture("data/config/derby/fixtures/DerbyConfig.json"));
    auto day = repository->GetDerbyConfigData("derby_three_rounds");
    auto dawn = repository->GetDerbyConfigData("derby_dawn");
    auto night = repository->GetDerbyConfigData("derby_night");
    ASSERT_TRUE(day && dawn && night);

    ASSERT_TRUE(day->DerbyThemeConfigData);
    EXPECT_EQ(day->DerbyThemeConfigData->ThemeColorData.BaseColorCode, "#7EC850");
    // Two themes of one scenery: the first wins.
    ASSERT_TRUE(dawn->DerbyThemeConfigData);
    EXPECT_EQ(dawn->DerbyThemeConfigData->ThemeColorData.BaseColorCode, "#F29E6D");
    EXPECT_FALSE(night->DerbyThemeConfigData);

    auto board = ScriptableConfigRepositoryContainer::Instance().BoardScriptableConfig()->GetBoardConfigData(
        "board_known");
    ASSERT_TRUE(board);
    EXPECT_EQ(std::static_pointer_cast<const NormalModeDerbyConfigData>(day)->BoardConfigData, board);
    EXPECT_EQ(std::static_pointer_cast<const NormalModeDerbyConfigData>(dawn)->BoardConfigData, board);
    EXPECT_FALSE(std::static_pointer_cast<const NormalModeDerbyConfigData>(night)->BoardConfigData);

    // The links that name nothing load, and are reported with the derby's id.
    EXPECT_EQ(
        world.ErrorsContaining("[DerbyConfigDataRepository] - Validate: Derby \"derby_night\": its BoardId "
                               "\"board_missing\" names no authored board"),
        1);
    EXPECT_EQ(world.ErrorsContaining("Derby \"derby_night\": no theme is configured for its scenery Night"),
              1);
    EXPECT_EQ(world.ErrorsContaining("Validate: Derby \"derby_three_rounds\""), 0);

    // Standings read from the decimal member names, in their order; every derby holds the one table.
    auto table = repository->GetTrophyRewardConfig();
    ASSERT_TRUE(table);
    EXPECT_EQ(*table, (TrophyRewardConfigMap{{1, 10}, {2, 5}}));
    EXPECT_EQ(day->TrophyRewardConfig, table);
    EXPECT_EQ(night->TrophyRewardConfig, table);
}

TEST_F(DerbyConfigTest, TheScriptedDerbyCountIsTheNumberOfScriptedMixes) {
    auto repository = Load(configtest::Fixture("data/config/derby/fixtures/DerbyConfig.json"));
    EXPECT_EQ(repository->DataCollection()->ScriptedDerbyCount, 4);  // the text says 99
    auto second = repository->GetDerbyDifficultyAIConfigData("2");
    ASSERT_TRUE(second && second->DifficultyAICount);
    EXPECT_EQ(*second->DifficultyAICount,
              (DifficultyAICountMap{{Difficulty::Easy, 2}, {Difficulty::VeryEasy, 1}}));
    EXPECT_FALSE(repository->GetDerbyDifficultyAIConfigData("5"));

    // A mode whose list is empty, or absent, has no mix to draw.
    EXPECT_FALSE(repository->GetRandomDerbyDifficultyAIConfigData(DerbyMode::Stake));
    EXPECT_FALSE(repository->GetRandomDerbyDifficultyAIConfigData(DerbyMode::Furlong));
    auto grandPrix = repository->GetRandomDerbyDifficultyAIConfigData(DerbyMode::GrandPrix);
    ASSERT_TRUE(grandPrix);
    EXPECT_TRUE(grandPrix->Id == "gp_1" || grandPrix->Id == "gp_2");

    Json none = configtest::Fixture("data/config/derby/fixtures/DerbyConfig.json");
    none["ScriptedDerbyDifficultyAIConfigDataList"] = Json::array();
    EXPECT_EQ(Load(none)->DataCollection()->ScriptedDerbyCount, 0);
}

TEST_F(DerbyConfigTest, ADerbyThatCannotBeRacedStopsTheLoad) {
    struct Case {
        const char* what;
        std::function<void(Json&)> spoil;
        const char* reported;  // in the load's error line, when the load can name it
    } cases[] = {
        {"a racer starting at the first round's finish",
         [](Json& j) {
             j["DerbyConfigDataList"][0]["RacerStartConfigDataList"][1]["TotalDistanceTravelled"] = 300;
         },
         "Derby \"derby_three_rounds\": the racer starting in box 2 starts at 300, at or beyond the first "
         "round's "
         "race distance 300"},
        {"a racer starting beyond it",
         [](Json& j) {
             j["DerbyConfigDataList"][0]["RacerStartConfigDataList"][0]["TotalDistanceTravelled"] = 301.5;
         },
         "starts at 301.5"},
        {"a round without distance",
         [](Json& j) { j["DerbyConfigDataList"][1]["RoundConfigDataList"][0]["RaceDistance"] = 0; },
         "Derby \"derby_night\": round \"round_1\" has the race distance 0"},
        {"no scripted mixes", [](Json& j) { j.erase("ScriptedDerbyDifficultyAIConfigDataList"); },
         "ScriptedDerbyDifficultyAIConfigDataList is missing"},
        {"a derby without rounds",
         [](Json& j) { j["DerbyConfigDataList"][2]["RoundConfigDataList"] = Json::array(); },
         "Data DeSerialization Fail!"},
        {"a derby whose rounds are absent",
         [](Json& j) { j["DerbyConfigDataList"][2].erase("RoundConfigDataList"); },
         "Data DeSerialization Fail!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        world.Console().Clear();
        Json text = configtest::Fixture("data/config/derby/fixtures/DerbyConfig.json");
        c.spoil(text);
        bool ok = true;
        auto repository = Load(text, &ok);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(repository->GetDerbyConfigDataList().empty());
        EXPECT_EQ(world.ErrorsContaining("[DerbyConfigDataRepository] - LoadProcess: Error! (Key: "
                                         "Data/Config/Serializable/DerbyConfig)"),
                  1);
        EXPECT_EQ(world.ErrorsContaining(c.reported), 1);
    }
}

}  // namespace
