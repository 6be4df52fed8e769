// The board's cell sizes and places, and the blast timeline built from the rules' blast groups.
#include "presentation/board/BoardHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

using presentation::BoardHelper;

// A cell sprite of 160 pixels is 1.6 world units across.
constexpr engine::Vec2 kCell{1.6f, 1.6f};

// ---- Cell scale --------------------------------------------------------------------------------------

struct ScaleCase {
    // The counts are ordered columns then rows, the same order CalculateCellScale takes them.
    // Swapping them would still pass for the square boards, so the uneven pairs are the ones that
    // catch it.
    int columns;
    int rows;
    // Expected factor rounded to four decimals. The exact values, such as 0.859765625 for eight
    // cells, differ from it by less than the 1e-4 tolerance.
    float scale;
};

// Each case is one board size with the single factor that fits its longer line into 12.37 units. A
// line shorter than seven cells leaves room to spare, but its cells stay at 1 and do not grow.
class CellScaleTest : public ::testing::TestWithParam<ScaleCase> {};

// One factor applies to the whole cell, so the shorter line shrinks as well: on a board of 8
// columns by 5 rows, the five rows also get 0.8598 although they would fit at full size.
TEST_P(CellScaleTest, ShrinksOnlyTheCellsOfTheLongerLine) {
    const ScaleCase c = GetParam();
    const engine::Vec3 s = BoardHelper::CalculateCellScale(kCell, c.columns, c.rows);
    EXPECT_NEAR(s.x, c.scale, 1e-4f);
    // Compared exactly, since all three axes must carry the same factor. A cell that differed
    // between axes would be drawn stretched.
    EXPECT_EQ(s.x, s.y);
    EXPECT_EQ(s.x, s.z);
}

INSTANTIATE_TEST_SUITE_P(Boards, CellScaleTest,
                         ::testing::Values(
                             // Seven cells and six gaps are exactly the 12.37 a line may take.
                             ScaleCase{7, 7, 1.0f}, ScaleCase{5, 6, 1.0f},
                             // Eight columns: (12.37 - 7 x 0.195) / 8 / 1.6, whatever the rows up to 8.
                             ScaleCase{8, 5, 0.8598f}, ScaleCase{8, 7, 0.8598f}, ScaleCase{8, 8, 0.8598f},
                             // Nine rows outgrow eight columns: the rows decide.
                             ScaleCase{8, 9, 0.7507f}, ScaleCase{7, 9, 0.7507f},
                             // Taller than wide by a little, still by the rows.
                             ScaleCase{6, 8, 0.8598f}));

// ---- Cell positions ----------------------------------------------------------------------------------

class CellPositionTest : public ::testing::Test {
protected:
    // The world is reset before the area is created, so objects left by an earlier test cannot
    // remain and the new area belongs to the fresh world.
    void SetUp() override {
        engine::Application::ResetWorld();
        area = &engine::GameObject::Create("BoardTilesParent")->transform();
        // The centre lies away from the origin, and differs between x and y, so a position that
        // ignored the area or mixed up its axes would fail.
        area->SetPosition({0.5f, -4.0f, 0});
    }
    // Resetting the world discards the area with it, so `area` must not be used after this point.
    void TearDown() override { engine::Application::ResetWorld(); }

    // Columns and rows count from 1 here, unlike the zero-based BoardTileIndexData of the timeline
    // tests. The scale is worked out from the same board size as the position, because a scale
    // taken from another size would give a step that does not match the cells.
    engine::Vec2 At(int column, int row, int columns, int rows) {
        const engine::Vec3 scale = BoardHelper::CalculateCellScale(kCell, columns, rows);
        return BoardHelper::CalculateCellPosition(kCell, column, row, scale, *area, columns, rows);
    }

    // Not owned: it points into the world that SetUp fills and TearDown clears.
    engine::Transform* area = nullptr;
};

TEST_F(CellPositionTest, SevenColumnsHaveTheMiddleColumnOnTheCentre) {
    // A step is a cell and a gap: 1.6 + 0.195.
    const float step = 1.795f;
    // The offset of a column is (column - 4) steps. Column 1 is therefore expected at 0.5 - 3 x
    // 1.795 = -4.885, and column 4 exactly at the area's x.
    const float xs[] = {-3 * step, -2 * step, -step, 0, step, 2 * step, 3 * step};
    for (int column = 1; column <= 7; ++column)
        EXPECT_NEAR(At(column, 4, 7, 7).x, 0.5f + xs[column - 1], 1e-4f) << "column " << column;
    // Rows follow the same rule upwards from the bottom row.
    EXPECT_NEAR(At(4, 1, 7, 7).y, -4.0f - 3 * step, 1e-4f);
    // Row 4 is the middle of seven, so it lies on the area's own y with three rows on either side.
    EXPECT_NEAR(At(4, 4, 7, 7).y, -4.0f, 1e-4f);
    EXPECT_NEAR(At(4, 7, 7, 7).y, -4.0f + 3 * step, 1e-4f);
}

TEST_F(CellPositionTest, EightColumnsHaveTheCentreInTheMiddleGap) {
    // The unrounded factor is needed here. With 0.8598 the outer columns, three and a half cells
    // from the centre, would be off by about 0.0002, which is more than the tolerance.
    const float cell = 1.6f * 0.859765625f;
    // Only the cell shrinks and the gap keeps its 0.195, so a step is 1.375625 + 0.195 = 1.570625.
    const float step = cell + 0.195f;
    // Columns 4 and 5 lie half a cell plus half a gap either side of the centre.
    EXPECT_NEAR(At(4, 1, 8, 8).x, 0.5f - 0.0975f - cell / 2, 1e-4f);
    // 0.0975 is half of the 0.195 gap. Column 5 comes to 0.5 + 0.0975 + 0.6878 = 1.2853, and
    // column 4 mirrors it about 0.5.
    EXPECT_NEAR(At(5, 1, 8, 8).x, 0.5f + 0.0975f + cell / 2, 1e-4f);
    EXPECT_NEAR(At(1, 1, 8, 8).x, 0.5f - 0.0975f - cell / 2 - 3 * step, 1e-4f);
    // The outermost column is three whole steps beyond column 5: 1.2853 + 4.7119 = 5.9972.
    EXPECT_NEAR(At(8, 1, 8, 8).x, 0.5f + 0.0975f + cell / 2 + 3 * step, 1e-4f);
    // Neighbours are one step apart everywhere, across the middle gap too.
    for (int column = 1; column < 8; ++column)
        EXPECT_NEAR(At(column + 1, 1, 8, 8).x - At(column, 1, 8, 8).x, step, 1e-4f);
}

TEST_F(CellPositionTest, AShrunkenBoardAreaKeepsCellsAndGapsInProportion) {
    // This is the area's own scale, separate from the cell scale, which stays at 1 for a board of
    // seven by seven. It multiplies the whole step, gaps included, whereas the cell scale leaves
    // gaps alone.
    area->SetLocalScale({0.8f, 0.8f, 1});
    const engine::Vec2 first = At(1, 1, 7, 7);
    const engine::Vec2 last = At(7, 7, 7, 7);
    // Six steps separate the first and last columns: 0.8 x 6 x 1.795 = 8.616, against 10.77 on a
    // full-size area.
    EXPECT_NEAR(last.x - first.x, 0.8f * 6 * 1.795f, 1e-4f);
    // The midpoint of opposite corners must still be the area's position. Scaling about any other
    // point would keep the spacing right but shift the board.
    EXPECT_NEAR((first.x + last.x) / 2, 0.5f, 1e-4f);
    EXPECT_NEAR((first.y + last.y) / 2, -4.0f, 1e-4f);
}

TEST(BoardSizesTest, FrameBackgroundAndMaskPadTheLineOfCells) {
    const engine::Vec3 one{1, 1, 1};
    // Seven columns and six rows make the two sides differ, so swapped dimensions would show.
    const engine::Vec2 frame = BoardHelper::GetBoardFrameSize(one, BoardDimensionsConfigData{7, 6});
    EXPECT_NEAR(frame.x, 12.37f + 0.45f, 1e-4f);
    // The padding is added once to the whole line, not once per side: 9.6 + 0.975 + 0.45 = 11.025.
    EXPECT_NEAR(frame.y, 6 * 1.6f + 5 * 0.195f + 0.45f, 1e-4f);
    EXPECT_NEAR(BoardHelper::GetBoardBackgroundSize(one, 7, 7).x, 12.37f + 0.3f, 1e-4f);
    // The mask counts 2.5 units for a cell where the frame and background count 1.6, with the same
    // gaps between: 17.5 + 1.17 + 0.6 = 19.27.
    EXPECT_NEAR(BoardHelper::GetBoardMaskSize(one, 7, 7).x, 7 * 2.5f + 6 * 0.195f + 0.6f, 1e-4f);
}

// ---- Blast timeline ----------------------------------------------------------------------------------

template <class TKind>
std::shared_ptr<const TKind> Kind(BoardTileColorType color) {
    // The colour is set while the object is still mutable, since callers receive it as a pointer
    // to const.
    auto kind = std::make_shared<TKind>();
    kind->TileColorType = color;
    return kind;
}

// Sets the direction alone and leaves the colour at whatever the type starts with, so tests using
// arrows must not depend on their colour.
std::shared_ptr<const ArrowBoardTileScriptableConfigData> Arrow(BoardTileArrowType direction) {
    auto kind = std::make_shared<ArrowBoardTileScriptableConfigData>();
    kind->ArrowType = direction;
    return kind;
}

// Builds tiles and blast groups by hand, without running the rules, so each test controls the
// group order, delays and flags that the timeline is made from.
class BlastTimelineTest : public ::testing::Test {
protected:
    // A tile at its cell, one step of 1.795 per cell from the origin.
    BoardTileData& Tile(const std::string& id, BoardTileConfigDataPtr kind, int column, int row) {
        // Each tile has its own allocation, so the references handed out earlier stay valid when
        // the vector grows. Tests hold several at once and put their addresses into groups.
        tiles.push_back(std::make_unique<BoardTileData>(
            id, std::move(kind), BoardTileIndexData{column, row},
            engine::Vec2{1.795f * static_cast<float>(column), 1.795f * static_cast<float>(row)},
            engine::Vec3{1, 1, 1}, BoardTileState::Verified));
        return *tiles.back();
    }
    BoardTileData& Plain(const std::string& id, int column, int row) { return Tile(id, red, column, row); }
    // The same list is passed for both tile lists of the group. `initial` marks the group made by
    // the move itself, and false marks one that follows from it, which decides whether special
    // tiles in it delay the timeline.
    static MatchGroupData Group(BlastType type, const BoardTileData& origin,
                                std::vector<const BoardTileData*> blasted, float delay, bool initial) {
        return MatchGroupData(type, origin, blasted, blasted, delay, initial);
    }

    std::shared_ptr<const BoardTileScriptableConfigData> red =
        Kind<DefaultBoardTileScriptableConfigData>(BoardTileColorType::Red);
    std::shared_ptr<const BoardTileScriptableConfigData> redBomb =
        Kind<BombBoardTileScriptableConfigData>(BoardTileColorType::Red);
    std::shared_ptr<const BoardTileScriptableConfigData> redThunder =
        Kind<ThunderBoardTileScriptableConfigData>(BoardTileColorType::Red);
    // Owns every tile until the test ends, so the pointers given to groups stay valid throughout.
    std::vector<std::unique_ptr<BoardTileData>> tiles;
};

TEST_F(BlastTimelineTest, NoGroupsNoEntries) {
    EXPECT_TRUE(BoardHelper::GetBlastTileSequenceDataList({}).empty());
}

TEST_F(BlastTimelineTest, APlainMatchFadesThreeTilesAtOnceWithTheDefaultBurst) {
    const BoardTileData& a = Plain("a", 0, 0);
    const BoardTileData& b = Plain("b", 1, 0);
    const BoardTileData& c = Plain("c", 2, 0);
    // Entries come out in the order of the group's blasted tiles, which is why the checks below
    // can go by index.
    const auto timeline =
        BoardHelper::GetBlastTileSequenceDataList({Group(BlastType::Match, a, {&a, &b, &c}, 0, true)});
    ASSERT_EQ(timeline.size(), 3u);
    const char* ids[] = {"a", "b", "c"};
    for (std::size_t i = 0; i < 3; ++i) {
        const BlastTileSequenceData& e = timeline[i];
        EXPECT_EQ(e.BoardTileData().Id, ids[i]);
        EXPECT_EQ(e.BoardTileDataBeforeSwitch().Id, ids[i]);
        EXPECT_EQ(e.BlastTileVFXData().BlastVFXType(), BlastVFXType::Default);
        EXPECT_EQ(e.BlastTileAnimationData().BlastAnimationType(), BlastAnimationType::FadeOut);
        EXPECT_EQ(e.BlastDelay(), 0);
        EXPECT_EQ(e.ExtraDelay(), 0);
        EXPECT_EQ(e.BlastType(), BlastType::Match);
    }
}

TEST_F(BlastTimelineTest, FourInARowMergesIntoTheTileThatBecomesTheArrowAndSpecialTilesInItFade) {
    BoardTileData& convert = Plain("convert", 1, 0);
    // Marked before the group is built, so the group is made from a tile already due to convert.
    // The unmarked match of three above fades instead of merging.
    convert.SetConvertToSpecialTile(true);
    const BoardTileData& a = Plain("a", 0, 0);
    const BoardTileData& b = Plain("b", 2, 0);
    const BoardTileData& bomb = Tile("bomb", redBomb, 3, 0);
    const auto timeline = BoardHelper::GetBlastTileSequenceDataList(
        {Group(BlastType::Match, convert, {&a, &convert, &b, &bomb}, 0, true)});
    ASSERT_EQ(timeline.size(), 4u);

    // The tile at index 1 is the one that stays and changes kind, so it shows no burst.
    EXPECT_EQ(timeline[1].BlastTileVFXData().BlastVFXType(), BlastVFXType::None);
    EXPECT_EQ(timeline[1].BlastTileAnimationData().BlastAnimationType(),
              BlastAnimationType::ConvertToSpecialTile);
    for (std::size_t i : {0u, 2u}) {
        EXPECT_EQ(timeline[i].BlastTileVFXData().BlastVFXType(), BlastVFXType::Default);
        // The entry exposes only the base animation type, and the merge target exists on the
        // derived one. The assertion below stops the test before a failed cast is dereferenced.
        const auto* merge =
            dynamic_cast<const BlastTileMergeAnimationData*>(&timeline[i].BlastTileAnimationData());
        ASSERT_NE(merge, nullptr) << timeline[i].BoardTileData().Id;
        EXPECT_EQ(merge->BlastAnimationType(), BlastAnimationType::Merge);
        EXPECT_EQ(merge->MergePosition(), convert.Position);
    }
    // The bomb shares the group with the converting tile, yet keeps its own burst and does not
    // travel to the merge position.
    EXPECT_EQ(timeline[3].BlastTileVFXData().BlastVFXType(), BlastVFXType::Bomb);
    EXPECT_EQ(timeline[3].BlastTileAnimationData().BlastAnimationType(), BlastAnimationType::FadeOut);
}

TEST_F(BlastTimelineTest, ASpecialTileTheMoveLinedUpDelaysEveryEntryCascadesIncluded) {
    const BoardTileData& arrow = Tile("arrow", Arrow(BoardTileArrowType::Vertical), 0, 0);
    const BoardTileData& a = Plain("a", 1, 0);
    const BoardTileData& b = Plain("b", 2, 0);
    const BoardTileData& c = Plain("c", 4, 4);
    const BoardTileData& d = Plain("d", 5, 4);
    const BoardTileData& e = Plain("e", 6, 4);
    const auto timeline =
        BoardHelper::GetBlastTileSequenceDataList({Group(BlastType::Match, a, {&arrow, &a, &b}, 0, true),
                                                   Group(BlastType::Match, c, {&c, &d, &e}, 0.5f, false)});
    // Entries 0 to 2 belong to the first group and 3 to 5 to the second, in the order the groups
    // were passed.
    ASSERT_EQ(timeline.size(), 6u);
    for (const BlastTileSequenceData& entry : timeline)
        EXPECT_FLOAT_EQ(entry.ExtraDelay(), 0.33f) << entry.BoardTileData().Id;
    // The blasts keep their own times: the delay waits on top of them.
    EXPECT_EQ(timeline[0].BlastDelay(), 0);
    // The two waits add up: the cascade's tiles go at 0.5 + 0.33 = 0.83 s.
    EXPECT_FLOAT_EQ(timeline[3].BlastDelay(), 0.5f);
    EXPECT_EQ(timeline[0].BlastTileVFXData().BlastVFXType(), BlastVFXType::VerticalArrow);

    // The same special tile only in the cascade's group delays nothing.
    const auto cascade = BoardHelper::GetBlastTileSequenceDataList(
        {Group(BlastType::Match, c, {&c, &d, &e}, 0, true),
         Group(BlastType::Match, a, {&arrow, &a, &b}, 0.5f, false)});
    for (const BlastTileSequenceData& entry : cascade)
        EXPECT_EQ(entry.ExtraDelay(), 0) << entry.BoardTileData().Id;
}

TEST_F(BlastTimelineTest, AThunderTileCarriesThePlacesOfTheTilesItsOwnGroupHits) {
    const BoardTileData& thunder = Tile("thunder", redThunder, 3, 3);
    const BoardTileData& x = Plain("x", 0, 6);
    const BoardTileData& y = Plain("y", 5, 1);
    const BoardTileData& z = Plain("z", 2, 2);
    // A second thunder tile in the same match that is the origin of no group, to separate having
    // the kind from setting off a blast.
    const BoardTileData& stray = Tile("stray", redThunder, 6, 6);
    const auto timeline = BoardHelper::GetBlastTileSequenceDataList(
        {Group(BlastType::Match, thunder, {&thunder, &stray}, 0, true),
         Group(BlastType::Thunder, thunder, {&x, &y, &z}, 0.2f, false)});
    ASSERT_EQ(timeline.size(), 5u);

    const auto* bolts = dynamic_cast<const BlastTileThunderVFXData*>(&timeline[0].BlastTileVFXData());
    ASSERT_NE(bolts, nullptr);
    EXPECT_EQ(bolts->BlastVFXType(), BlastVFXType::Thunder);
    // The positions come from the later Thunder group, in its order, although the entry belongs to
    // the match. They are compared exactly because they should be passed on unchanged.
    EXPECT_EQ(bolts->BlastedTilePositionList(),
              (std::vector<engine::Vec2>{x.Position, y.Position, z.Position}));
    // A thunder tile that sets off no group of its own shows the plain burst.
    EXPECT_EQ(timeline[1].BlastTileVFXData().BlastVFXType(), BlastVFXType::Default);
    // The tiles the thunder hits blast with the thunder group.
    for (std::size_t i = 2; i < 5; ++i) {
        EXPECT_EQ(timeline[i].BlastType(), BlastType::Thunder);
        // All three tiles go at the group's own 0.2 s, with nothing added for their distance from
        // the thunder tile.
        EXPECT_FLOAT_EQ(timeline[i].BlastDelay(), 0.2f);
        EXPECT_EQ(timeline[i].BlastTileVFXData().BlastVFXType(), BlastVFXType::Default);
    }
}

TEST_F(BlastTimelineTest, ArrowEffectsFollowTheComboOrTheTilesOwnDirection) {
    const BoardTileData& horizontal = Tile("h", Arrow(BoardTileArrowType::Horizontal), 3, 3);
    const BoardTileData& vertical = Tile("v", Arrow(BoardTileArrowType::Vertical), 4, 3);
    // Two arrows swapped into each other sweep both lines: the first the row, the other the column.
    const auto plus = BoardHelper::GetBlastTileSequenceDataList(
        {Group(BlastType::PlusArrow, vertical, {&vertical, &horizontal}, 0, true)});
    ASSERT_EQ(plus.size(), 2u);
    // The vertical arrow is listed first on purpose. Going by each tile's own direction would give
    // the opposite pair, so this shows that place in the list decides for a PlusArrow.
    EXPECT_EQ(plus[0].BlastTileVFXData().BlastVFXType(), BlastVFXType::HorizontalArrow);
    EXPECT_EQ(plus[1].BlastTileVFXData().BlastVFXType(), BlastVFXType::VerticalArrow);

    // Same tiles in the same order, with only the blast type changed, so the different effects can
    // come from nothing else.
    const auto own = BoardHelper::GetBlastTileSequenceDataList(
        {Group(BlastType::Match, vertical, {&vertical, &horizontal}, 0, true)});
    EXPECT_EQ(own[0].BlastTileVFXData().BlastVFXType(), BlastVFXType::VerticalArrow);
    EXPECT_EQ(own[1].BlastTileVFXData().BlastVFXType(), BlastVFXType::HorizontalArrow);
}

TEST_F(BlastTimelineTest, ATileTwoGroupsBlastHasTwoEntriesEachWithItsGroupsTime) {
    const BoardTileData& arrow = Tile("arrow", Arrow(BoardTileArrowType::Horizontal), 0, 0);
    const BoardTileData& a = Plain("a", 1, 0);
    const BoardTileData& b = Plain("b", 2, 0);
    // Kept in a variable because the expected time is read back from the second group's own tile
    // delays.
    const std::vector<MatchGroupData> groups{
        Group(BlastType::Match, a, {&a, &b, &arrow}, 0, true),
        Group(BlastType::HorizontalArrow, arrow, {&arrow, &a, &b}, 0.4f, false)};
    const auto timeline = BoardHelper::GetBlastTileSequenceDataList(groups);
    // Nothing is merged by tile: three entries per group, with b at index 1 for the match and
    // index 5 for the arrow's sweep.
    ASSERT_EQ(timeline.size(), 6u);
    EXPECT_EQ(timeline[1].BoardTileData().Id, "b");
    EXPECT_EQ(timeline[5].BoardTileData().Id, "b");
    EXPECT_EQ(timeline[1].BlastDelay(), 0);
    // In the arrow's group b blasts when the sweep reaches it: the group's time plus b's own.
    const float own = groups[1].BlastTileDataList[2].Delay;
    // Guards the next check: with a delay of zero it would pass even if the tile's own time were
    // ignored.
    EXPECT_GT(own, 0);
    EXPECT_FLOAT_EQ(timeline[5].BlastDelay(), 0.4f + own);
}

// Arrow, bomb and thunder can pair up in six ways, each with its own blast type and sound. The
// other three types listed are not pairings.
TEST(SpecialTileMatchSfxTest, EachComboHasItsSoundAndOtherBlastsNone) {
    const std::pair<BlastType, const char*> cases[] = {
        {BlastType::PlusArrow, "Game_SpecialTile_ComboArrowArrow"},
        {BlastType::ArrowBomb, "Game_SpecialTile_ComboArrowBomb"},
        {BlastType::ArrowThunder, "Game_SpecialTile_ComboArrowThunder"},
        {BlastType::BombBomb, "Game_SpecialTile_ComboBombBomb"},
        {BlastType::BombThunder, "Game_SpecialTile_ComboBombThunder"},
        {BlastType::ThunderThunder, "Game_SpecialTile_ComboThunderThunder"},
        {BlastType::Match, ""},
        {BlastType::Thunder, ""},
        {BlastType::Booster, ""},
    };
    for (const auto& [type, sound] : cases)
        EXPECT_EQ(BoardHelper::GetSpecialTileMatchSfxName(type), sound) << ToString(type);
}

TEST(MinMaxIndexTest, ScansTheTilesOnce) {
    std::vector<BoardTileData> tiles;
    // The extremes fall on different tiles and the list is unsorted: the columns are 3, 1, 6 and
    // the rows 5, 2, 4. The tiles have no kind, so the scan may read nothing but their indices.
    for (auto [c, r] : {std::pair{3, 5}, {1, 2}, {6, 4}})
        tiles.emplace_back(std::to_string(c), nullptr, BoardTileIndexData{c, r}, BoardTileState::Idle);
    EXPECT_EQ(BoardHelper::GetMinMaxColumnIndex(tiles), MinMaxComponent(1, 6));
    EXPECT_EQ(BoardHelper::GetMinMaxRowIndex(tiles), MinMaxComponent(2, 5));
    // With no tiles the starting values come back, leaving a minimum far above the maximum. A
    // caller must handle an empty list before using the pair as a range. As a float, 2147483647 is
    // held as 2147483648.
    EXPECT_EQ(BoardHelper::GetMinMaxRowIndex({}), MinMaxComponent(2147483647.0f, 0));
}

}  // namespace
