// What a booster did to the board: the effect follows the record's kind, sets may share their lists, and
// the overlays centre on the mean origin position.
#include <gtest/gtest.h>

#include "game/rules/boosters/GameplayBoosterAffectData.h"

namespace {
// Config is null and the cell is (0,0) for each tile made here, so these tests can rest only on
// the id and the position.
BoardTileData Tile(const char* id, float x, float y) {
    return BoardTileData(id, nullptr, BoardTileIndexData(0, 0), engine::Vec2(x, y), engine::Vec3::One(),
                         BoardTileState::Idle);
}

TEST(BoosterAffectedSet, CentresOnTheMeanOriginPosition) {
    GameplayBoosterAffectedDataWithOrigin set(BoardTileDataList{Tile("a", 0, 0)},
                                              BoardTileDataList{Tile("a", 0, 0), Tile("b", 2, 4)});
    // The mean of (0,0) and (2,4) is (1,2). The affected list holds only (0,0), so a centre taken
    // from the wrong list would show.
    EXPECT_EQ(set.BoosterAffectedDataType, BoosterAffectedDataType::WithOrigin);
    EXPECT_EQ(set.GetOriginPosition(), engine::Vec2(1, 2));
    // An empty list and a null one both give the zero position, so the mean must not divide by a
    // count of zero or follow a null pointer.
    set.SetOriginBoosterTileDataList(std::make_shared<BoardTileDataList>());
    EXPECT_EQ(set.GetOriginPosition(), engine::Vec2(0, 0));
    set.SetOriginBoosterTileDataList(nullptr);
    EXPECT_EQ(set.GetOriginPosition(), engine::Vec2(0, 0));
}

TEST(BoosterAffectedSet, ASharedListIsOneList) {
    auto tiles = std::make_shared<BoardTileDataList>(BoardTileDataList{Tile("a", 1, 1)});
    GameplayBoosterAffectedDataWithOrigin set(tiles, tiles);
    // The tile is added through one pointer and counted through the other; the centre moves to
    // ((1+3)/2, (1+1)/2) = (2,1).
    set.AffectedTileDataList->push_back(Tile("b", 3, 1));
    EXPECT_EQ(set.OriginBoosterTileDataList->size(), 2u);
    EXPECT_EQ(set.GetOriginPosition(), engine::Vec2(2, 1));
    set.OriginBoosterTileDataList->erase(set.OriginBoosterTileDataList->begin());
    ASSERT_EQ(set.AffectedTileDataList->size(), 1u);
    EXPECT_EQ(set.AffectedTileDataList->front().Id, "b");
}

TEST(BoosterAffectRecord, TheEffectFollowsTheKindOfRecord) {
    GameplayBoosterAffectedDataList sets{std::make_shared<GameplayBoosterAffectedData>(
        BoosterAffectedDataType::Normal, BoardTileDataList{Tile("a", 0, 0)})};
    GameplayBoosterBlastAffectData blast(sets, std::nullopt, BoosterType::Kraken);
    GameplayBoosterColorChangeAffectData recolour(sets, BoardTileColorType::Purple, BoosterType::Paintball);
    EXPECT_EQ(blast.BoosterEffectType, BoosterEffectType::Blast);
    EXPECT_EQ(blast.BoosterType, BoosterType::Kraken);
    // Unset differs from an empty list: nullopt means that no groups have been worked out yet.
    EXPECT_FALSE(blast.MatchGroupDataList.has_value());
    EXPECT_EQ(recolour.BoosterEffectType, BoosterEffectType::ColorChange);
    EXPECT_EQ(recolour.ColorTypeToChange, BoardTileColorType::Purple);
}
}  // namespace
