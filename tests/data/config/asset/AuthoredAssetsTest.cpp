// The authored-asset repositories: tile kinds filed by record type and direction, boards read through
// the loaded tile kinds, the single racer record, and the racer's curve.
#include <gtest/gtest.h>

#include "data/config/asset/AvatarScriptableConfigDataRepository.h"
#include "data/config/asset/BoardScriptableConfigDataRepository.h"
#include "data/config/asset/BoardTileScriptableConfigDataRepository.h"
#include "data/config/asset/HorseScriptableConfigDataRepository.h"
#include "data/config/asset/KeyframeCurve.h"
#include "data/config/asset/RacerScriptableConfigDataRepository.h"
#include "support/data/ConfigTestSupport.h"

using framework::Json;

namespace {

configtest::ConfigWorld::Asset Tile(const std::string& name, const char* type, const char* tileType,
                                    const char* color, const char* arrow = nullptr) {
    Json j = {{"TileSprite", name},
              {"TileType", tileType},
              {"TileColorType", color},
              {"TileDistanceMultiplier", 2}};
    if (arrow)
        j["ArrowType"] = arrow;
    return {name, type, j};
}

class AuthoredAssetsTest : public ::testing::Test {
protected:
    configtest::ConfigWorld world;

    void WriteTiles() {
        using R = BoardTileScriptableConfigDataRepository;
        world.WriteAssets("BoardTile", {
                                           Tile("red_a", R::kDefaultType, "Default", "Red"),
                                           Tile("red_b", R::kDefaultType, "Default", "Red"),
                                           Tile("blue", R::kDefaultType, "Default", "Blue"),
                                           Tile("red_h", R::kArrowType, "Arrow", "Red", "Horizontal"),
                                           Tile("blue_v", R::kArrowType, "Arrow", "Blue", "Vertical"),
                                           Tile("red_v", R::kArrowType, "Arrow", "Red", "Vertical"),
                                           Tile("red_bomb", R::kBombType, "Bomb", "Red"),
                                           Tile("red_thunder", R::kThunderType, "Thunder", "Red"),
                                           {"not_a_tile", "AvatarScriptableConfigData", Json{{"Id", "x"}}},
                                       });
    }
    static std::string Sprite(const BoardTileConfigDataPtr& kind) {
        return kind ? kind->TileSprite : "(none)";
    }
};

TEST_F(AuthoredAssetsTest, TileKindsAreFiledByRecordTypeAndDirectionAndLookedUpByColour) {
    WriteTiles();
    BoardTileScriptableConfigDataRepository tiles("Data/Config/Scriptable/BoardTile");
    tiles.Load();
    ASSERT_EQ(tiles.GetDefaultTileConfigDataList().size(), 3u);
    EXPECT_EQ(tiles.GetArrowTileConfigDataList(BoardTileArrowType::Vertical).size(), 2u);
    EXPECT_EQ(tiles.GetArrowTileConfigDataList(BoardTileArrowType::Horizontal).size(), 1u);

    struct Case {
        const char* what;
        BoardTileConfigDataPtr found;
        const char* sprite;
    } cases[] = {
        {"the first of two red kinds", tiles.GetDefaultTileConfigData(BoardTileColorType::Red), "red_a"},
        {"vertical arrows only",
         tiles.GetArrowTileConfigData(BoardTileColorType::Red, BoardTileArrowType::Vertical), "red_v"},
        {"horizontal arrows",
         tiles.GetArrowTileConfigData(BoardTileColorType::Red, BoardTileArrowType::Horizontal), "red_h"},
        {"no blue horizontal arrow",
         tiles.GetArrowTileConfigData(BoardTileColorType::Blue, BoardTileArrowType::Horizontal), "(none)"},
        {"another direction value searches the horizontal arrows",
         tiles.GetArrowTileConfigData(BoardTileColorType::Red, static_cast<BoardTileArrowType>(7)), "red_h"},
        {"a bomb", tiles.GetBombTileConfigData(BoardTileColorType::Red), "red_bomb"},
        {"a colour without thunder", tiles.GetThunderTileConfigData(BoardTileColorType::Blue), "(none)"},
        {"a colour with thunder", tiles.GetThunderTileConfigData(BoardTileColorType::Red), "red_thunder"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sprite(c.found), c.sprite) << c.what;
}

TEST_F(AuthoredAssetsTest, AnAssetThatIsNotTheKindItsManifestNamesFailsTheFolder) {
    world.WriteAssets("BoardTile",
                      {Tile("liar", BoardTileScriptableConfigDataRepository::kBombType, "Default", "Red")});
    BoardTileScriptableConfigDataRepository tiles("Data/Config/Scriptable/BoardTile");
    bool failed = false;
    tiles.OnLoadFail().Add([&](framework::IScriptableConfigDataRepository&) { failed = true; });
    tiles.Load();
    EXPECT_TRUE(failed);
    EXPECT_TRUE(tiles.GetDefaultTileConfigDataList().empty());
}

TEST_F(AuthoredAssetsTest, ABoardsLayoutIsMadeOfTheLoadedTileKinds) {
    WriteTiles();
    Json layout = {
        {"Id", "board_a"},
        {"DimensionsData", {{"ColumnCount", 2}, {"RowCount", 1}}},
        {"BoardWillBeCreatedInGame", false},
        {"BoardRowConfigDataArray",
         Json::array({{{"BoardTileConfigDataArray",
                        Json::array({{{"TileType", "Default"}, {"TileColorType", "Red"}}})}},
                      {{"BoardTileConfigDataArray", Json::array({{{"TileType", "Arrow"},
                                                                  {"TileColorType", "Blue"},
                                                                  {"ArrowType", "Vertical"}}})}}})}};
    world.WriteAssets("Board", {{"Board_A", BoardScriptableConfigDataRepository::kBoardType, layout}});
    BoardTileScriptableConfigDataRepository tiles("Data/Config/Scriptable/BoardTile");
    tiles.Load();
    BoardScriptableConfigDataRepository boards("Data/Config/Scriptable/Board", &tiles);
    boards.Load();
    auto board = boards.GetBoardConfigData("board_a");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->BoardRowConfigDataArray[0].BoardTileConfigDataArray[0],
              tiles.GetDefaultTileConfigData(BoardTileColorType::Red));
    EXPECT_EQ(Sprite(board->BoardRowConfigDataArray[1].BoardTileConfigDataArray[0]), "blue_v");
    EXPECT_FALSE(boards.GetBoardConfigData("Board_A"));  // ids compare exactly
}

TEST_F(AuthoredAssetsTest, TheRacerRecordIsTheAssetListedAsRacerConfigData) {
    // Absent: no record, and no failure.
    RacerScriptableConfigDataRepository missing("Data/Config/Scriptable/Racer");
    bool failed = false;
    missing.OnLoadFail().Add([&](framework::IScriptableConfigDataRepository&) { failed = true; });
    missing.Load();
    EXPECT_FALSE(failed);
    EXPECT_FALSE(missing.GetRacerConfigData());

    Json racer = {{"BlastTravelAnimationCurve",
                   {{"Keys", Json::array({{{"Time", 0}, {"Value", 0}, {"OutTangent", 1}},
                                          {{"Time", 1}, {"Value", 1}, {"InTangent", 1}}})}}},
                  {"BlastTravelAnimationCurveIntegrateStepCount", 10},
                  {"BlastTravelDuration", 0.4}};
    world.WriteAssets("Racer", {{"OtherRacer", RacerScriptableConfigDataRepository::kRacerType,
                                 Json{{"BlastTravelDuration", 9}}},
                                {"RacerConfigData", RacerScriptableConfigDataRepository::kRacerType, racer}});
    RacerScriptableConfigDataRepository present("Data/Config/Scriptable/Racer");
    present.Load();
    auto record = present.GetRacerConfigData();
    ASSERT_TRUE(record);
    EXPECT_FLOAT_EQ(record->BlastTravelDuration, 0.4f);
    EXPECT_EQ(record->BlastTravelAnimationCurveIntegrateStepCount, 10);
    EXPECT_FLOAT_EQ(record->BlastTravelAnimationCurve.Evaluate(0.25f), 0.25f);
}

TEST_F(AuthoredAssetsTest, HorsesAndAvatarsAreFoundByIdOrNotAtAll) {
    world.CopyPackaged();
    world.WriteTwoHorses();
    HorseScriptableConfigDataRepository horses("Data/Config/Scriptable/Horse");
    horses.Load();
    auto horsie = horses.GetHorseConfigData("id_horse_horsie");
    ASSERT_TRUE(horsie);
    EXPECT_TRUE(horsie->IsDefault);
    EXPECT_EQ(horsie->HorseCarrotConsumeData.size(), 4u);
    EXPECT_FALSE(horses.GetHorseConfigData("id_horse_nobody"));
    AvatarScriptableConfigDataRepository avatars("Data/Config/Scriptable/Avatar");
    avatars.Load();
    EXPECT_TRUE(avatars.GetAvatarConfigData("id_avatar_01"));
    EXPECT_FALSE(avatars.GetAvatarConfigData("id_avatar_99"));
}

TEST(KeyframeCurveTest, HermiteSegmentsBetweenKeysAndTheEndValuesOutside) {
    // An ease with flat ends, then a straight rise of slope 2.
    KeyframeCurve curve({{0, 0, 0, 0}, {0.5f, 0.5f, 0, 2}, {1, 1.5f, 2, 2}});
    struct Case {
        float time, value;
    } cases[] = {{-1, 0}, {0, 0}, {0.25f, 0.25f}, {0.5f, 0.5f}, {0.75f, 1.0f}, {1, 1.5f}, {2, 1.5f}};
    for (const auto& c : cases)
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-6f) << c.time;
    EXPECT_EQ(KeyframeCurve().Evaluate(0.3f), 0);
    EXPECT_THROW(KeyframeCurve({{0, 0, 0, 0}, {0, 1, 0, 0}}), std::invalid_argument);
}

}  // namespace
