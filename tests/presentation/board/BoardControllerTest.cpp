// The board on a stepped clock over the engine's real tweens and delayed calls: when its falls land,
// when it tells the rules it has settled, the order of a blast, regeneration and swaps.
#include "presentation/board/board/BoardController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BoardTestWorld.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldClip.h"
#include "game/rules/board/GameplayBoardProcessorModule.h"
#include "game/rules/match/GameplayBusEvents.h"
#include "game/rules/match/GameplaySwitchVerifyModule.h"
#include "presentation/board/BoardHelper.h"

namespace boardview {
namespace {

constexpr double kSettle = 0.3 + 0.13;
// A landing or a completion is seen on the first frame at or after it, and a fall starts moving on the
// frame after the one its delay ends in.
constexpr double kLate = 2 * BoardWorld::kFrame + 1e-6;

class BoardControllerTest : public BoardWorld {
protected:
    // The column delays the board will draw, replayed from the same seed.
    std::vector<double> ColumnDelays(int columns) {
        engine::RandomSource replay(seed);
        std::vector<double> delays;
        for (int c = 0; c < columns; ++c)
            delays.push_back(replay.Range(0.0f, 0.1f));
        return delays;
    }
    float Y(int column, int row) const { return View(column, row)->transform().position().y; }
};

// ---- Shift timing

struct ShiftCase {
    const char* name;
    std::vector<std::string_view> rows;
    bool spawning;
    // Tiles falling per column.
    int falling;
};

class ShiftCompletionTest : public BoardControllerTest, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(ShiftCompletionTest, ComesWhenTheLatestColumnHasLandedAndSettled) {
    const ShiftCase& c = GetParam();
    Build(c.rows, c.spawning);
    const auto delays = ColumnDelays(boardData->CurrentTileDataArray.ColumnCount());
    double latest = 0;
    for (double delay : delays)
        latest = std::max(latest, delay + 0.03 * c.falling);

    board->MatchStateChanged(MatchState::InitialBoardShift);
    const double start = Now();
    const double at = RunUntil([&] { return !shiftCompletedAt.empty(); }, 2.0);
    ASSERT_GE(at, 0) << "the board never said it had settled";
    EXPECT_NEAR(shiftCompletedAt.front() - start, latest + kSettle, kLate) << c.name;
    EXPECT_GE(shiftCompletedAt.front() - start, latest + kSettle - 1e-6) << c.name;
    Run(0.5);
    EXPECT_EQ(shiftCompletedAt.size(), 1u) << "the board settled more than once";
}

INSTANTIATE_TEST_SUITE_P(Boards, ShiftCompletionTest,
                         ::testing::Values(
                             // Nothing falls: still done after the largest column delay plus 0.43 s.
                             ShiftCase{"standing board", {"R G B", "G B R", "B R G"}, false, 0},
                             // A round's start: every tile drops in.
                             ShiftCase{"round start", {"R G B", "G B R", "B R G", "R G B"}, true, 4}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(BoardControllerTest, FourTilesOfAColumnLandInPointThreeToPointThreeNineSecondsFromTheBottomUp) {
    Build({"R", "G", "B", "Y"}, true);
    const double delay = ColumnDelays(1).front();
    board->MatchStateChanged(MatchState::InitialBoardShift);
    const double start = Now();
    // Every tile starts 20 units above its place.
    for (int r = 0; r < 4; ++r)
        EXPECT_NEAR(Y(0, r), Cell(0, r).y + 20.0f, 1e-4) << "row " << r;

    std::vector<double> landed(4, -1);
    std::vector<engine::Vec3> squashBeforeLanding(4);
    while (Now() - start < 1.0) {
        for (int r = 0; r < 4; ++r)
            if (landed[r] < 0) {
                if (Y(0, r) <= Cell(0, r).y + 1e-3f)
                    landed[r] = Now() - start;
                else
                    squashBeforeLanding[r] = View(0, r)->transform().localScale();
            }
        Step();
    }
    const double falls[] = {0.3, 0.33, 0.36, 0.39};
    for (int r = 0; r < 4; ++r) {
        EXPECT_NEAR(landed[r], delay + falls[r], kLate) << "row " << r;
        // A fall of 20 units squashes the tile the most: 0.85 wide and 1.2 tall just before it lands.
        EXPECT_NEAR(squashBeforeLanding[r].x, 0.85f, 0.01f) << "row " << r;
        EXPECT_NEAR(squashBeforeLanding[r].y, 1.2f, 0.01f) << "row " << r;
        // Settled: on its place at its own size.
        EXPECT_NEAR(Y(0, r), Cell(0, r).y, 1e-4) << "row " << r;
        EXPECT_NEAR(View(0, r)->transform().localScale().x, 1.0f, 1e-4) << "row " << r;
    }
    ASSERT_EQ(shiftCompletedAt.size(), 1u);
    EXPECT_NEAR(shiftCompletedAt.front() - start, delay + 0.12 + kSettle, kLate);
}

struct LandingCase {
    const char* name;
    float fallFrom;  // units above the tile's place
    float lift;      // how far the landing bounces it back up: 0.15 d + 0.05, d = distance / 10
};

class LandingBounceTest : public BoardControllerTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingBounceTest, BouncesUpInProportionToTheFallAndComesBack) {
    const LandingCase& c = GetParam();
    coreTutorialComplete = false;  // the board stands, tile by tile in place
    Build({"R"});
    BoardTileData* tile = boardData->CurrentTileDataArray.At(0, 0);
    const float place = Cell(0, 0).y;
    View(0, 0)->transform().SetPosition({Cell(0, 0).x, place + c.fallFrom, 0});
    tile->State = BoardTileState::Shifting;
    board->ShiftBoard(false);
    float highestAfterLanding = -1e9f;
    bool landed = false;
    while (shiftCompletedAt.empty() && Now() < 1.0) {
        Step();
        const float y = Y(0, 0) - place;
        landed = landed || y <= 1e-3f;
        if (landed)
            highestAfterLanding = std::max(highestAfterLanding, y);
    }
    EXPECT_TRUE(landed);
    EXPECT_NEAR(highestAfterLanding, c.lift, 2e-3f) << c.name;
    EXPECT_NEAR(Y(0, 0), place, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Falls, LandingBounceTest,
                         ::testing::Values(LandingCase{"from_above_the_board", 20, 0.2f},
                                           LandingCase{"five_units", 5, 0.125f},
                                           LandingCase{"already_in_place", 0, 0.05f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The board's window

struct ClipCase {
    const char* name;
    int columns;
    int rows;
};

class BoardClipTest : public BoardControllerTest, public ::testing::WithParamInterface<ClipCase> {
protected:
    // A board of plain tiles, all falling in as at a round's start.
    void BuildFalling(int columns, int rows) {
        static const char* const kColours[] = {"R", "G", "B", "Y", "P", "O"};
        std::vector<std::string> lines;
        for (int r = 0; r < rows; ++r) {
            std::string line;
            for (int c = 0; c < columns; ++c)
                line += std::string(c ? " " : "") + kColours[(c + 2 * r) % 6];
            lines.push_back(line);
        }
        Build(std::vector<std::string_view>(lines.begin(), lines.end()), true);
    }
    // A point in the tiles' own space, where the clip's rectangle is given.
    engine::Vec2 Local(engine::Vec2 world) const {
        return boardView->TransformBoardTilesParent()->InverseTransformPoint({world.x, world.y, 0}).xy();
    }
};

TEST_P(BoardClipTest, ShowsTheTilesOnlyInsideTheBoardsFrameAgainstItsOutermostCells) {
    const ClipCase& c = GetParam();
    BuildFalling(c.columns, c.rows);
    const auto* clip = boardView->TransformBoardTilesParent()->gameObject().GetComponent<engine::WorldClip>();
    ASSERT_NE(clip, nullptr) << c.name;
    const engine::Rect rect = clip->localRect();

    // The clip runs the mask's padding (half of 0.6 a side) beyond the outermost cells' edges: the top
    // row's top, the bottom row's bottom, the first and last columns' sides.
    const float cell =
        board->TileControllerAt(0, 0)->BoardTileData()->Scale.x * presentation::BoardHelper::_defaultTileSize;
    const float pad = presentation::BoardHelper::_boardMaskTotalPaddingSize / 2;
    const engine::Vec2 topLeft = Local(Cell(0, 0));
    const engine::Vec2 bottomRight = Local(Cell(c.columns - 1, c.rows - 1));
    const float top = std::max(topLeft.y, bottomRight.y) + cell / 2;
    const float bottom = std::min(topLeft.y, bottomRight.y) - cell / 2;
    EXPECT_NEAR(rect.yMax(), top + pad, 1e-4f) << c.name << ": against the top row";
    EXPECT_NEAR(rect.y, bottom - pad, 1e-4f) << c.name;
    EXPECT_NEAR(rect.x, std::min(topLeft.x, bottomRight.x) - cell / 2 - pad, 1e-4f) << c.name;
    EXPECT_NEAR(rect.xMax(), std::max(topLeft.x, bottomRight.x) + cell / 2 + pad, 1e-4f) << c.name;

    // Through the round's first fall: a tile is out of the window while more than a cell above it, and
    // a tile of the top row bouncing on its landing stays inside.
    board->MatchStateChanged(MatchState::InitialBoardShift);
    const int topRow = Cell(0, 0).y > Cell(0, c.rows - 1).y ? 0 : c.rows - 1;
    bool seenAbove = false;
    std::vector<bool> landed(static_cast<std::size_t>(c.columns), false);
    float highestLanded = -1e9f;
    RunUntil(
        [&] {
            for (int col = 0; col < c.columns; ++col) {
                const engine::Transform& t = View(col, topRow)->transform();
                const float y = Local(t.position().xy()).y;
                seenAbove = seenAbove || y > rect.yMax() + cell;
                landed[col] = landed[col] || y <= top - cell / 2 + 1e-3f;
                if (landed[col])
                    highestLanded = std::max(highestLanded, y + presentation::BoardHelper::_defaultTileSize *
                                                                    t.localScale().y / 2);
            }
            return !shiftCompletedAt.empty();
        },
        2.0);
    EXPECT_TRUE(seenAbove) << c.name << ": the tiles fall in from above the window";
    EXPECT_GT(highestLanded, top) << c.name << ": a landing tile bounces past its cell";
    EXPECT_LE(highestLanded, rect.yMax() + 1e-4f) << c.name << ": and stays in the window";
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardClipTest,
                         ::testing::Values(ClipCase{"the play board", 7, 7}, ClipCase{"a small board", 3, 4},
                                           // Cells shrink to fit eight columns; the gaps keep their size.
                                           ClipCase{"eight columns", 8, 6}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// ---- Blast

class BoardBlastTest : public BoardControllerTest {
protected:
    // Swaps the tile at `cell` upwards through the rules and lets the rules apply the match, as the
    // match module does before the board animates it.
    SwitchMatchResultData SwipeUp(BoardTileIndexData cell) {
        GameplaySwitchVerifyModule verify(
            std::make_shared<GameplaySwitchVerifyModuleData>(boardData, nullptr));
        BoardTileData* tile = boardData->CurrentTileDataArray.At(cell);
        verify.InitiateSwitch(tile);
        SwitchValidationData target = verify.IsSwitchValid(*tile, InputDirection::Up);
        EXPECT_TRUE(target.IsSwitchValid);
        verify.SetSwitchedBoardTileData(target);
        SwitchMatchResultData result = verify.CheckSwitchMatched();
        engine::RandomSource source(3);
        EngineBoardRandomSource range(source);
        GameplayBoardProcessorModule processor(
            std::make_shared<GameplayBoardProcessorModuleData>(boardData, kinds), BoardRandom{range, range});
        processor.UpdateBoardAfterMatch(result);
        return result;
    }
    bool ReIndexed() const {
        const BoardTileGrid& grid = boardData->CurrentTileDataArray;
        for (int c = 0; c < grid.ColumnCount(); ++c)
            for (int r = 0; r < grid.RowCount(); ++r)
                if (!Tile(c, r) || Tile(c, r)->BoardTileData() != grid.At(c, r))
                    return false;
        return true;
    }
};

TEST_F(BoardBlastTest, BlastsThenWaitsThenReIndexesSpawnsShiftsAndSaysSo) {
    coreTutorialComplete = false;
    Build({"Y P O", "B G P", "R R G", "G B R"});
    const std::string blastedId = boardData->CurrentTileDataArray.At(0, 1)->Id;
    SwitchMatchResultData result = SwipeUp({2, 0});
    ASSERT_EQ(result.MatchResult, MatchResult::DefaultMatch);
    ASSERT_EQ(result.MatchGroupDataList.size(), 1u);

    bool switched = false;
    board->PlaySwitchAnimation(result, [&] { switched = true; });
    const double swapEnd = RunUntil([&] { return switched; }, 1.0);
    EXPECT_NEAR(swapEnd, 0.2, kLate);
    EXPECT_EQ(haptics, std::vector<std::string>{"medium"});

    const auto timeline = presentation::BoardHelper::GetBlastTileSequenceDataList(result.MatchGroupDataList);
    ASSERT_EQ(timeline.size(), 3u);
    double lastBlast = 0;
    for (const auto& entry : timeline)
        lastBlast = std::max<double>(lastBlast, entry.BlastDelay() + entry.ExtraDelay());
    board->InitializeBlastedBoardTileControllerList(result.MatchGroupDataList);
    EXPECT_EQ(board->BlastedBoardTileControllerList().size(), 3u);
    const int pooledBefore = static_cast<int>(pool->ActivePooledObjects().size());
    board->PlayBlastSequence(timeline);
    const double blastStart = Now();

    // Waiting: the three tiles fade where they stood, nothing else has moved on.
    Run(lastBlast + 0.15 - 2 * kFrame);
    EXPECT_EQ(board->BlastedBoardTileControllerList().size(), 3u);
    EXPECT_FALSE(ReIndexed());
    EXPECT_EQ(static_cast<int>(pool->ActivePooledObjects().size()), pooledBefore);
    EXPECT_TRUE(shiftCompletedAt.empty());

    const double allGone = RunUntil([&] { return board->BlastedBoardTileControllerList().empty(); }, 0.5);
    ASSERT_GE(allGone, 0);
    EXPECT_NEAR(allGone - blastStart, lastBlast + 0.15, kLate);
    // In the same frame: re-indexed by tile, the blasted tile's controller now stands for the new tile
    // at the top of its column, which has a view again, 20 units above its place.
    EXPECT_TRUE(ReIndexed());
    BoardTileController* reborn = Tile(0, 3);
    ASSERT_NE(reborn, nullptr);
    EXPECT_EQ(reborn->BoardTileData()->Id, blastedId);
    EXPECT_EQ(reborn->BoardTileData()->State, BoardTileState::Spawning);
    ASSERT_NE(reborn->ShownView(), nullptr);
    EXPECT_GT(reborn->ShownView()->transform().position().y, Cell(0, 3).y + 19.0f);
    EXPECT_TRUE(shiftCompletedAt.empty());

    // Then the fall, each column: two tiles shifting down one cell and one spawning tile.
    const auto delays = ColumnDelays(3);
    double latest = 0;
    for (double delay : delays)
        latest = std::max(latest, delay + 0.09);
    const double settled = RunUntil([&] { return !shiftCompletedAt.empty(); }, 2.0);
    ASSERT_GE(settled, 0);
    EXPECT_NEAR(settled - allGone, latest + kSettle, kLate);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 4; ++r) {
            ASSERT_NE(View(c, r), nullptr) << c << "," << r;
            EXPECT_NEAR(Y(c, r), Cell(c, r).y, 1e-4) << c << "," << r;
        }
}

TEST_F(BoardBlastTest, ABlastWithNothingToWaitForStillGoesOnAtOnce) {
    coreTutorialComplete = false;
    Build({"R G B", "G B R", "B R G"});
    BoardTileData& origin = *boardData->CurrentTileDataArray.At(1, 1);
    // A group whose only tile turns special: the board waits for no fade.
    origin.SetConvertToSpecialTile(true);
    const BoardTileData* only[] = {&origin};
    const std::vector<MatchGroupData> converting{
        MatchGroupData(BlastType::Match, origin, only, only, 0, true)};
    origin.SetConvertToSpecialTile(false);
    origin.SetConfigData(kinds.GetBombTileConfigData(BoardTileColorType::Blue));

    for (const auto& groups : {converting, std::vector<MatchGroupData>{}}) {
        shiftCompletedAt.clear();
        board->InitializeBlastedBoardTileControllerList(groups);
        EXPECT_TRUE(board->BlastedBoardTileControllerList().empty());
        board->PlayBlastSequence(presentation::BoardHelper::GetBlastTileSequenceDataList(groups));
        const double start = Now();
        // Nothing falls: the largest column delay (at most 0.1 s) and the settle.
        const double settled = RunUntil([&] { return !shiftCompletedAt.empty(); }, 1.5);
        ASSERT_GE(settled, 0) << groups.size() << " groups";
        EXPECT_LE(settled - start, 0.1 + kSettle + kLate);
        EXPECT_GE(settled - start, kSettle - 1e-6);
    }
    // The converted tile stands on as its new kind, idling.
    ASSERT_NE(View(1, 1), nullptr);
    EXPECT_TRUE(View(1, 1)->IdleRotationSequence().IsActive());
    EXPECT_NEAR(View(1, 1)->transform().localScale().x, 1.0f, 1e-4);
}

// ---- Regeneration

TEST_F(BoardControllerTest, ARegeneratedBoardWhirlsAwayAndFallsInAgainPointSixFiveSecondsLater) {
    coreTutorialComplete = false;
    Build({"R G B", "G B R", "B R G"});
    std::vector<presentation::BoardTileView*> oldViews;
    std::vector<engine::Vec2> places;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            oldViews.push_back(View(c, r));
            places.push_back(Cell(c, r));
        }
    // The rules replace the whole grid (the old tiles are the board's to keep alive now), then say so.
    auto fresh = MakeBoard({"P O Y", "O Y P", "Y P O"}, kinds, true);
    boardData->UpdateBoardTileDataArray(std::move(fresh->CurrentTileDataArray));
    bus.Raise(RegenerateBoardGameplayEvent{});
    const double start = Now();

    // Whirled out: scaled away and back in the pool by 0.6 s.
    Run(0.6 + kLate);
    for (presentation::BoardTileView* view : oldViews) {
        EXPECT_FALSE(view->Visible());
        EXPECT_EQ(view->transform().parent(), &pool->transform());
    }
    EXPECT_EQ(Tile(0, 0)->ShownView(), nullptr);

    const double rebuilt = RunUntil([&] { return Tile(0, 0)->ShownView() != nullptr; }, 0.5);
    ASSERT_GE(rebuilt, 0);
    EXPECT_NEAR(rebuilt - start, 0.65, kLate);
    const BoardTileGrid& grid = boardData->CurrentTileDataArray;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(Tile(c, r)->BoardTileData(), grid.At(c, r));
            // The new records got their cell's place and size.
            const engine::Vec2 place = places[static_cast<std::size_t>(c * 3 + r)];
            EXPECT_NEAR(grid.At(c, r)->Position.x, place.x, 1e-5);
            EXPECT_NEAR(grid.At(c, r)->Position.y, place.y, 1e-5);
            EXPECT_EQ(grid.At(c, r)->Scale.x, 1.0f);
        }
    const double settled = RunUntil([&] { return !shiftCompletedAt.empty(); }, 2.0);
    ASSERT_GE(settled, 0);
    EXPECT_LE(settled - rebuilt, 0.1 + 0.09 + kSettle + kLate);
    EXPECT_GE(settled - rebuilt, 0.09 + kSettle - kLate);
    EXPECT_NEAR(Y(1, 2), Cell(1, 2).y, 1e-4);
}

// ---- Swaps

struct SwapCase {
    const char* name;
    MatchResult result;
    double duration;
    const char* haptic;
    bool otherMoves;
    bool endSwapped;
};

class BoardSwapTest : public BoardControllerTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(BoardSwapTest, TakesItsTimeEndsWithItsHapticAndMovesTheRightTiles) {
    const SwapCase& c = GetParam();
    coreTutorialComplete = false;
    Build({"R G B"});
    const engine::Vec2 left = Cell(0, 0), right = Cell(1, 0);
    SwitchMatchResultData result;
    result.MatchResult = c.result;
    result.SelectedBoardTileData = *boardData->CurrentTileDataArray.At(0, 0);
    result.SwitchedBoardTileData = *boardData->CurrentTileDataArray.At(1, 0);
    bool done = false;
    board->PlaySwitchAnimation(result, [&] { done = true; });
    const double at = RunUntil([&] { return done; }, 1.0);
    EXPECT_NEAR(at, c.duration, kLate) << c.name;
    EXPECT_EQ(haptics, std::vector<std::string>{c.haptic}) << c.name;
    Run(0.1);
    const float draggedX = View(0, 0)->transform().position().x;
    const float otherX = View(1, 0)->transform().position().x;
    EXPECT_NEAR(draggedX, c.endSwapped ? right.x : left.x, 1e-4) << c.name;
    EXPECT_NEAR(otherX, c.otherMoves && c.endSwapped ? left.x : right.x, 1e-4) << c.name;
    EXPECT_EQ(View(0, 0)->TileRenderer()->sortingOrder(), 50);
    EXPECT_EQ(View(1, 0)->TileRenderer()->sortingOrder(), 50);
}

INSTANTIATE_TEST_SUITE_P(
    Results, BoardSwapTest,
    ::testing::Values(SwapCase{"refused", MatchResult::Denied, 0.4, "light", true, false},
                      SwapCase{"accepted", MatchResult::DefaultMatch, 0.2, "medium", true, true},
                      SwapCase{"special_combination", MatchResult::SpecialComboMatch, 0.2, "light", false,
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Recolour, round change, tutorial board

TEST_F(BoardControllerTest, ARecolourCompletesWhenEveryListedTileHasItsColourAndAnEmptyOneAtOnce) {
    coreTutorialComplete = false;
    Build({"R G B"});
    std::vector<BoardTileData> recoloured;
    for (int c = 0; c < 2; ++c) {
        BoardTileData* tile = boardData->CurrentTileDataArray.At(c, 0);
        tile->SetConfigData(kinds.GetDefaultTileConfigData(BoardTileColorType::Purple));
        recoloured.push_back(*tile);
    }
    board->InitializeColorChangedBoardTileControllerList(recoloured);
    EXPECT_EQ(board->ColorChangedBoardTileControllerList().size(), 2u);
    board->PlayColorChangeAnimations(recoloured);
    Run(0.05);
    EXPECT_EQ(colorChangeCompletedAt.size(), 1u);
    EXPECT_TRUE(board->ColorChangedBoardTileControllerList().empty());

    board->InitializeColorChangedBoardTileControllerList({});
    board->PlayColorChangeAnimations({});
    EXPECT_EQ(colorChangeCompletedAt.size(), 2u);
}

TEST_F(BoardControllerTest, TheTutorialBoardStandsAndAnyOtherBoardWaitsForItsFirstFall) {
    coreTutorialComplete = false;
    Build({"R G", "B Y"});
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r) {
            ASSERT_NE(View(c, r), nullptr);
            EXPECT_NEAR(Y(c, r), Cell(c, r).y, 1e-4);
        }
    board->DeInit();
    board.reset();
    EXPECT_TRUE(pool->ActivePooledObjects().empty()) << "the board's tiles went back to the pool";

    coreTutorialComplete = true;
    Build({"R G", "B Y"}, true);
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(View(c, r), nullptr);
    EXPECT_TRUE(pool->ActivePooledObjects().empty());
}

TEST_F(BoardControllerTest, TheStormHidesItsTilesAndTheDiceKingShakesThemOtherBoostersLeaveTheBoard) {
    coreTutorialComplete = false;
    Build({"R G B"});
    auto raise = [&](BoosterType booster, int column) {
        GameplayBoosterAffectedDataList affected{std::make_shared<GameplayBoosterAffectedData>(
            BoosterAffectedDataType::Normal,
            BoardTileDataList{*boardData->CurrentTileDataArray.At(column, 0)})};
        bus.Raise(BoosterBlastGameplayActionEvent(
            std::make_shared<GameplayBoosterBlastAffectData>(affected, std::nullopt, booster)));
    };
    raise(BoosterType::Storm, 0);
    raise(BoosterType::Bomb, 1);
    raise(BoosterType::DiceKing, 2);
    EXPECT_EQ(View(0, 0)->TileRenderer()->alpha(), 0.0f);
    EXPECT_EQ(View(1, 0)->TileRenderer()->alpha(), 1.0f);
    // The dice king's shake starts once its dice have rolled, 1.5375 s in, and ends with the booster.
    Run(1.5);
    EXPECT_NEAR(View(2, 0)->transform().localScale().x, 1.0f, 1e-6);
    bool shook = false;
    while (Now() < 2.5) {
        Step();
        shook = shook || std::abs(View(2, 0)->transform().localScale().x - 1) > 0.02f;
    }
    EXPECT_TRUE(shook);
    Run(0.1);
    EXPECT_NEAR(View(2, 0)->transform().localScale().x, 1.0f, 1e-4);
    EXPECT_NEAR(View(1, 0)->transform().localScale().x, 1.0f, 1e-6);
}

TEST_F(BoardControllerTest, ATileStoppedHalfwayThroughASwapIsDrawnAtItsBaseOrderWhenItComesBack) {
    coreTutorialComplete = false;
    Build({"R G"}, false);
    SwitchMatchResultData result;
    result.MatchResult = MatchResult::Denied;
    result.SelectedBoardTileData = *boardData->CurrentTileDataArray.At(0, 0);
    result.SwitchedBoardTileData = *boardData->CurrentTileDataArray.At(1, 0);
    board->PlaySwitchAnimation(result, nullptr);
    Run(0.05);
    EXPECT_NE(View(0, 0)->TileRenderer()->sortingOrder(), 50);
    // The round ends under the swap; the next round's board takes the same views again.
    board->PrepareForNextRound();
    for (BoardTileData* tile : boardData->CurrentTileDataArray.Cells())
        tile->State = BoardTileState::Spawning;
    board->MatchStateChanged(MatchState::InitialBoardShift);
    for (int c = 0; c < 2; ++c) {
        ASSERT_NE(View(c, 0), nullptr);
        EXPECT_EQ(View(c, 0)->TileRenderer()->sortingOrder(), 50);
    }
}

}  // namespace
}  // namespace boardview
