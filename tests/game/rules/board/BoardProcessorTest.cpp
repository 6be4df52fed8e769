// The board after a blast: special tiles made at the origin of long matches, tiles falling, the refill,
// the next cascade and the hint; recolouring and the board's rest.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "game/rules/board/BoardData.h"
#include "game/rules/board/BoardHelper.h"
#include "game/rules/board/BoardTestSupport.h"
#include "game/rules/board/GameplayBoardProcessorModule.h"
#include "game/rules/board/Match3BoardGenerator.h"
#include "game/rules/boosters/BoosterTestSupport.h"
#include "game/rules/boosters/GameplayBoosterAffectData.h"
#include "game/rules/match/MatchChecker.h"
#include "game/rules/match/MatchTestSupport.h"

using boardtest::ScriptedRandom;

namespace {
// Built once on first use and handed out by reference, so a caller may keep the reference for the
// rest of the run.
const BoardTileConfigDataSet& Kinds() {
    static const BoardTileConfigDataSet kinds = matchtest::Kinds();
    return kinds;
}

// Tallies what the module reports during an update. A tile type gets an entry in Created on its
// first report, so an empty map means that no special tile was reported, and comparing the whole
// map also catches a report of a wrong type.
class CountingStatistics final : public IGameplayMatchStatistics {
public:
    void IncreaseCreatedSpecialTileCount(BoardTileType tileType) override { ++Created[tileType]; }
    void IncreaseUsedBoosterCount() override { ++UsedBoosters; }
    std::map<BoardTileType, int> Created;
    int UsedBoosters = 0;
};

// A processor over a board whose refill draws from seeded engine sources.
struct Processor {
    // One seed drives both roles of BoardRandom: the fallback colour draw and the shuffle share
    // Range, so their draws interleave in a single sequence that the seed fixes.
    explicit Processor(std::shared_ptr<BoardData> board, std::uint64_t seed = 7)
        : Board(std::move(board)), Source(seed), Range(Source) {
        Module.emplace(std::make_shared<GameplayBoardProcessorModuleData>(Board, Kinds(), Statistics),
                       BoardRandom{Range, Range});
    }
    // For tests that script the draws themselves. Source and Range are still initialised because
    // Range needs a source, but the module is given the caller's draws, which have to outlive this
    // object.
    Processor(std::shared_ptr<BoardData> board, BoardRandom random)
        : Board(std::move(board)), Source(1), Range(Source) {
        Module.emplace(std::make_shared<GameplayBoardProcessorModuleData>(Board, Kinds(), Statistics),
                       random);
    }

    // Declaration order matters here. Members are initialised from top to bottom, so Source exists
    // before Range is bound to it, and the module, filled in the constructor body, finds Board,
    // Statistics and Range ready. Destruction runs the other way, so the module goes before the
    // things it draws on.
    std::shared_ptr<BoardData> Board;
    std::shared_ptr<CountingStatistics> Statistics = std::make_shared<CountingStatistics>();
    engine::RandomSource Source;
    EngineBoardRandomSource Range;
    std::optional<GameplayBoardProcessorModule> Module;
};

// Puts the tile alone on a one by one grid and takes the single row that Ascii gives, so a tile is
// written just as it is in whole boards: "Rh" for a red horizontal arrow, "G" for a plain green
// tile. The grid stores non-const pointers, hence the cast.
std::string Token(const BoardTileData& tile) {
    BoardTileGrid one(1, 1);
    one.Set(0, 0, const_cast<BoardTileData*>(&tile));
    return boardtest::Ascii(one)[0];
}

// A group of the board's tiles at the cells, the first cell its origin.
MatchGroupData Group(const BoardData& board, BlastType type,
                     std::initializer_list<BoardTileIndexData> cells) {
    // The pointers are the board's own tiles, not copies. The list must not be empty and its first
    // cell must hold a tile, because the front one is dereferenced as the origin.
    std::vector<const BoardTileData*> tiles;
    for (BoardTileIndexData cell : cells)
        tiles.push_back(board.CurrentTileDataArray.At(cell));
    // The same tiles serve as both lists of the group, since nothing was switched to form it.
    return MatchGroupData(type, *tiles.front(), tiles, tiles, 0.0f, false);
}

// The booster type is fixed to Bomb whatever the groups look like, so a test varies the blast
// through its groups alone.
GameplayBoosterBlastAffectData BoosterRecord(std::vector<MatchGroupData> groups) {
    return GameplayBoosterBlastAffectData({}, std::move(groups), BoosterType::Bomb);
}

// ---- Special tiles ---------------------------------------------------------------------------------------

struct SpecialCase {
    const char* name;
    // Written from the top row down, so the last string is row 0, and column 0 is the leftmost
    // token.
    std::vector<std::string_view> rows;
    // A swipe from this cell, or none for the cascade already standing on the board.
    std::optional<std::pair<BoardTileIndexData, InputDirection>> swipe;
    // Where the origin's tile stands afterwards, and what it is.
    BoardTileIndexData cell;
    // Spelled as Token writes it: the colour letter, then h or v for an arrow's direction, t for a
    // thunder or b for a bomb.
    const char* token;
    // The one type the statistics must have counted, exactly once. Both arrow directions count as
    // Arrow.
    BoardTileType counted;
};

// GoogleTest finds this by the argument's type and uses it in failure messages, which then show
// the case's name instead of a dump of the struct.
void PrintTo(const SpecialCase& c, std::ostream* os) {
    *os << c.name;
}

// The two members are held for their lifetime around each case; the test body never calls them.
class SpecialTiles : public testing::TestWithParam<SpecialCase> {
protected:
    boardtest::LogChannels channels{{}, {"TestLog"}};
    matchtest::ScriptedChecker checker;
};

// Runs either kind of match through its own update method and then checks both alike. The origin
// is followed by its Id, so a case passes only if the very tile that started the match survives,
// turns special and ends at the expected cell.
TEST_P(SpecialTiles, AreMadeAtTheOriginInItsColour) {
    const SpecialCase& c = GetParam();
    Processor processor(matchtest::MakeBoard(c.rows, Kinds()));
    BoardData& board = *processor.Board;
    // Taken before the update, since the origin may have fallen to another cell afterwards and the
    // Id is what still identifies it.
    std::string originId;
    // Points into whichever result the branch below fills. Both results are declared out here so
    // that the pointer stays valid for the checks after the branch.
    std::vector<MatchGroupData>* groups = nullptr;
    SwitchMatchResultData switchResult;
    AutoMatchResultData autoResult;
    if (c.swipe) {
        switchResult = matchtest::Swipe(processor.Board, c.swipe->first, c.swipe->second);
        // The later checks read group 0 alone, so a layout that forms a second line by accident
        // has to stop the test here.
        ASSERT_EQ(switchResult.MatchGroupDataList.size(), 1u);
        originId = switchResult.MatchGroupDataList[0].OriginTileData.Id;
        processor.Module->UpdateBoardAfterMatch(switchResult);
        groups = &switchResult.MatchGroupDataList;
    } else {
        // Without a swipe the line already stands in the rows, and the scan picks the origin: the
        // left end of a row or the lowest tile of a column.
        autoResult.MatchGroupDataList = MatchChecker::FindMatches(board);
        ASSERT_EQ(autoResult.MatchGroupDataList.size(), 1u);
        originId = autoResult.MatchGroupDataList[0].OriginTileData.Id;
        processor.Module->UpdateBoardAfterAutoMatch(autoResult);
        groups = &autoResult.MatchGroupDataList;
    }

    const BoardTileData* tile = board.CurrentTileDataArray.At(c.cell);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->Id, originId);
    EXPECT_EQ(Token(*tile), c.token);
    // Spawning marks a refilled tile. The origin must keep its place in the column as a survivor
    // and not be recycled as a new tile at the top.
    EXPECT_NE(tile->State, BoardTileState::Spawning);
    EXPECT_EQ(processor.Statistics->Created, (std::map<BoardTileType, int>{{c.counted, 1}}));
    // Only the tile that turns special is marked, in the group's origin and in its own record.
    const MatchGroupData& group = (*groups)[0];
    EXPECT_TRUE(group.OriginTileData.ConvertToSpecialTile);
    for (const BlastedTileData& record : group.BlastTileDataList)
        EXPECT_EQ(record.BoardTileData.ConvertToSpecialTile, record.BoardTileData.Id == originId)
            << MatchChecker::GetTileLog(record.BoardTileData);
    // Every other tile of the board is plain.
    int specials = 0;
    // Tiles are dereferenced without a null check, which relies on the refill having left no empty
    // cell. Each special tile adds one to the sum.
    for (const BoardTileData* t : board.CurrentTileDataArray.Cells())
        specials += t->IsSpecial();
    EXPECT_EQ(specials, 1);
}

// Rows read from the top, so falls can be traced by hand. In TheNewArrowFallsWithItsColumn the red
// tile at (0, 2) moves to (1, 2) and completes column 1 from row 0 to row 3. The other three
// blast, rows 0 and 1 below the origin are free, and the arrow lands at (1, 0). The swiped four
// stays at (2, 1) because the yellow tile switched down to (2, 0) still stands beneath it. The
// last argument names each test, and GoogleTest needs those names unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    BoardProcessor, SpecialTiles,
    testing::Values(
        // The cascade's origin is the left end of a row.
        SpecialCase{"FourInARowMakeAHorizontalArrow",
                    {"G B Y G B", "B G P B G", "R R R R P"},
                    std::nullopt,
                    {0, 0},
                    "Rh",
                    BoardTileType::Arrow},
        SpecialCase{"FourInAColumnMakeAVerticalArrow",
                    {"B G Y", "P B P", "Y O B", "O Y P", "R P O", "R G P", "R B Y", "R G B"},
                    std::nullopt,
                    {0, 0},
                    "Rv",
                    BoardTileType::Arrow},
        // A swipe's origin is the moved tile, wherever it lies in the line; it falls with its column.
        SpecialCase{"SwipedFourMakeTheArrowAtTheMovedTile",
                    {"G B G Y", "Y O P G", "B B Y B", "P G B P"},
                    std::pair{BoardTileIndexData{2, 0}, InputDirection::Up},
                    {2, 1},
                    "Bh",
                    BoardTileType::Arrow},
        // The new special tile falls into the cells its line left below it.
        SpecialCase{"TheNewArrowFallsWithItsColumn",
                    {"G B Y", "B R G", "R P O", "Y R B", "G R P"},
                    std::pair{BoardTileIndexData{0, 2}, InputDirection::Right},
                    {1, 0},
                    "Rv",
                    BoardTileType::Arrow},
        SpecialCase{"FiveInARowMakeAThunder",
                    {"G B Y G B P", "B G P B G O", "R R R R R Y"},
                    std::nullopt,
                    {0, 0},
                    "Rt",
                    BoardTileType::Thunder},
        SpecialCase{"FiveInAColumnMakeAThunder",
                    {"G B", "Y R", "Y R", "P R", "B R", "O R"},
                    std::nullopt,
                    {1, 0},
                    "Rt",
                    BoardTileType::Thunder},
        SpecialCase{"AnLOfThreeAndThreeMakesABomb",
                    {"G B Y G", "R P O B", "R Y G P", "R R R Y"},
                    std::nullopt,
                    {0, 0},
                    "Rb",
                    BoardTileType::Bomb},
        // Six records: four in the origin's row, three in its column; neither line reaches five.
        SpecialCase{"FourCrossedByThreeMakeABomb",
                    {"G R G B Y", "B R B G P", "R Y R R G", "P R O Y B"},
                    std::pair{BoardTileIndexData{1, 0}, InputDirection::Up},
                    {1, 1},
                    "Rb",
                    BoardTileType::Bomb}),
    [](const testing::TestParamInfo<SpecialCase>& info) { return std::string(info.param.name); });

TEST(BoardProcessor, ABoosterNeverMakesASpecialTile) {
    boardtest::LogChannels channels{{}, {"TestLog"}};
    matchtest::ScriptedChecker checker;
    Processor processor(matchtest::MakeBoard({"G B Y G B P", "B G P B G O", "R R R R R Y"}, Kinds()));
    BoardData& board = *processor.Board;
    // Even a group that looks like a line of five.
    auto record = BoosterRecord({Group(board, BlastType::Match, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}})});
    // What counts is the method called, not the group's shape: the same bottom row makes a thunder
    // when it goes through UpdateBoardAfterAutoMatch.
    processor.Module->UpdateBoardAfterBoosterBlast(record);
    for (const BoardTileData* tile : board.CurrentTileDataArray.Cells())
        EXPECT_FALSE(tile->IsSpecial()) << MatchChecker::GetTileLog(*tile);
    EXPECT_TRUE(processor.Statistics->Created.empty());
    EXPECT_FALSE((*record.MatchGroupDataList)[0].OriginTileData.ConvertToSpecialTile);
}

// ---- Gravity
// -----------------------------------------------------------------------------------------------

TEST(BoardProcessor, TilesFallToTheLowestFreeRowsInTheirOrder) {
    boardtest::LogChannels channels{{}, {"TestLog"}};
    matchtest::ScriptedChecker checker;
    // Rows 0 and 2 blast; A (row 1) and B (row 3) fall.
    Processor processor(matchtest::MakeBoard({"B", "Y", "G", "P"}, Kinds()));
    BoardData& board = *processor.Board;
    BoardTileGrid& grid = board.CurrentTileDataArray;
    // From bottom to top the column is P, G, Y, B, so a is the green tile, b the blue one, x the
    // purple one and y the yellow one.
    const std::string a = grid.At(0, 1)->Id, b = grid.At(0, 3)->Id;
    const std::string x = grid.At(0, 0)->Id, y = grid.At(0, 2)->Id;
    // Records each state a tile reports, in order, keyed by Id because the tiles change cells.
    // Comparing whole lists later also catches a tile that passes through an extra state.
    std::map<std::string, std::vector<BoardTileState>> changes;
    for (BoardTileData* tile : grid.Cells())
        tile->StateChangedEvent.Add([&changes](BoardTileData* sender, const framework::ZEventArgs&) {
            changes[sender->Id].push_back(sender->State);
        });

    auto record = BoosterRecord({Group(board, BlastType::Booster, {{0, 0}, {0, 2}})});
    processor.Module->UpdateBoardAfterBoosterBlast(record);

    EXPECT_EQ(grid.At(0, 0)->Id, a);
    EXPECT_EQ(grid.At(0, 1)->Id, b);
    // The emptied tiles collect at the top and wait there, refilled.
    EXPECT_EQ(grid.At(0, 2)->Id, y);
    // The blasted tiles are reused, not replaced: x began below y and ends above it, with two
    // survivors now under both.
    EXPECT_EQ(grid.At(0, 3)->Id, x);
    EXPECT_EQ(grid.At(0, 2)->State, BoardTileState::Spawning);
    EXPECT_EQ(grid.At(0, 3)->State, BoardTileState::Spawning);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(grid.At(0, r)->IndexData, BoardTileIndexData(0, r));
        // A tile that changes cells takes over the position of its new cell.
        EXPECT_EQ(grid.At(0, r)->Position, engine::Vec2(0.0f, static_cast<float>(r)))
            << "positions stay with cells";
    }
    EXPECT_EQ(changes[a], std::vector<BoardTileState>{BoardTileState::Shifting});
    EXPECT_EQ(changes[b], std::vector<BoardTileState>{BoardTileState::Shifting});
    // Blasted never shows up here as a reported change; that mark is found on the snapshot's tiles
    // instead.
    EXPECT_EQ(changes[x], std::vector<BoardTileState>{BoardTileState::Spawning});
    EXPECT_EQ(changes[y], std::vector<BoardTileState>{BoardTileState::Spawning});
    // The snapshot is the board before the blast, with the blasted tiles marked.
    const BoardTileGrid& snapshot = board.TileDataArrayOnBlast;
    EXPECT_EQ(snapshot.At(0, 0)->Id, x);
    EXPECT_EQ(snapshot.At(0, 0)->State, BoardTileState::Blasted);
    EXPECT_EQ(snapshot.At(0, 1)->Id, a);
    EXPECT_EQ(snapshot.At(0, 1)->State, BoardTileState::Idle);
    EXPECT_EQ(snapshot.At(0, 2)->State, BoardTileState::Blasted);
}

// ---- Refill
// ------------------------------------------------------------------------------------------------

TEST(BoardProcessor, ARefillSkipsColoursThatCompleteALineToTheLeftOrBelow) {
    boardtest::LogChannels channels{{}, {"TestLog"}};
    matchtest::ScriptedChecker checker;
    // Each scripted entry is a lower bound, an exclusive upper bound and the answer to give. A
    // call with other bounds does not match the script, so the script also pins down how the list
    // is shuffled.
    ScriptedRandom shuffle("refill shuffle");
    // The shuffle leaves Red first and Blue second: Red would line up with the two to the left, Blue with
    // the two below, so Green is taken, which lines up with the two to its right.
    shuffle.Expect({{0, 6, 5}, {0, 5, 4}, {0, 4, 3}, {0, 3, 1}, {0, 2, 1}});
    // Nothing is expected from this one: a fitting colour is found in the shuffled list, so the
    // fallback draw is not needed.
    ScriptedRandom fallback("refill fallback");
    Processor processor(matchtest::MakeBoard({"R R Y G G", "P O B Y P", "O P B P O"}, Kinds()),
                        BoardRandom{fallback, shuffle});
    BoardData& board = *processor.Board;
    // Cell (2, 2) is the top of its column, so nothing falls and the refilled tile stays where it
    // was blasted, with its neighbours unchanged.
    auto record = BoosterRecord({Group(board, BlastType::Booster, {{2, 2}})});
    processor.Module->UpdateBoardAfterBoosterBlast(record);

    EXPECT_TRUE(shuffle.Done());
    const BoardTileData* refilled = board.CurrentTileDataArray.At(2, 2);
    EXPECT_EQ(Token(*refilled), "G");
    EXPECT_EQ(refilled->State, BoardTileState::Spawning);
    // The cascade scan finds the line the refill made with the tiles to its right.
    EXPECT_EQ(matchtest::Describe(board.AutoMatchGroupDataList),
              std::vector<std::string>{"Match 2,2 +0.00: 2,2 3,2 4,2"});
}

TEST(BoardProcessor, AHemmedInCellOfATwoColourBoardTakesADrawnColourOfTheBoard) {
    boardtest::LogChannels channels{{}, {"TestLog"}};
    matchtest::ScriptedChecker checker;
    // With two colours the shuffle takes a single draw from 0 to 1. Once both colours are
    // rejected, one more draw over the same two entries picks the colour regardless of lines.
    ScriptedRandom shuffle("refill shuffle"), fallback("refill fallback");
    shuffle.Expect({{0, 2, 0}});
    fallback.Expect({{0, 2, 1}});
    Processor processor(
        matchtest::MakeBoard({"R R G", "B G B", "B R B"}, Kinds(),
                             {{BoardTileColorType::Blue, 50.0f}, {BoardTileColorType::Red, 50.0f}}),
        BoardRandom{fallback, shuffle});
    BoardData& board = *processor.Board;
    // (2, 2) has Red twice to its left and Blue twice below it: no colour of the board fits.
    auto record = BoosterRecord({Group(board, BlastType::Booster, {{2, 2}})});
    processor.Module->UpdateBoardAfterBoosterBlast(record);
    // Proves that the fallback path was taken. Index 1 of Red, Blue gives Blue, although it
    // completes a column with the two blue tiles below.
    EXPECT_TRUE(fallback.Done());
    // The draw indexes the board's colours in the enumeration's order: Red, Blue.
    EXPECT_EQ(Token(*board.CurrentTileDataArray.At(2, 2)), "B");
}

TEST(BoardProcessor, RefillColoursAreTheBoardsOwnOrAllSix) {
    // The board holds a single red tile in each call, so the colours in the answer can only come
    // from the shares and not from what stands on the board.
    auto colorsOf = [](BoardTileColorTypePercentageMap shares) {
        auto board = matchtest::MakeBoard({"R"}, Kinds(), std::move(shares));
        return GameplayBoardProcessorModule::GetRefillColorTypeList(*board);
    };
    using C = BoardTileColorType;
    // Blue is listed with a share of zero and drops out, and the rest come back in the
    // enumeration's order, not the order they were given in.
    EXPECT_EQ(colorsOf({{C::Orange, 30.0f}, {C::Green, 40.0f}, {C::Blue, 0.0f}, {C::Red, 30.0f}}),
              (std::vector<C>{C::Red, C::Green, C::Orange}));
    // With no shares at all, the list falls back to the full set of six.
    EXPECT_EQ(colorsOf({}), (std::vector<C>{C::Red, C::Green, C::Blue, C::Yellow, C::Purple, C::Orange}));
}

// ---- Whole updates over many boards
// ------------------------------------------------------------------------

int ColorAt(const BoardTileGrid& grid, int c, int r) {
    // Gives -1 for a cell without a coloured tile. Callers also ask for columns and rows below
    // zero, as c - 2 is at the left edge, and rely on At answering null there. As -1 is no refill
    // colour, the edge can never complete a line.
    const BoardTileData* tile = grid.At(c, r);
    return tile && tile->ConfigData ? static_cast<int>(tile->TileColorType()) : -1;
}

std::shared_ptr<BoardData> GeneratedBoard(std::uint64_t seed, BoardTileColorTypePercentageMap shares) {
    auto asset = std::make_shared<BoardScriptableConfigDataObject>();
    asset->Id = "Generated";
    asset->DimensionsData = {8, 8};
    asset->BoardWillBeCreatedInGame = true;
    asset->TileColorTypePercentage = std::move(shares);
    // The source, its range and the generator end with this function, so the board has to be
    // filled while it is constructed; the loop below already reads its tiles.
    engine::RandomSource source(seed);
    EngineBoardRandomSource range(source);
    Match3BoardGenerator generator(Kinds(), {range, range});
    auto board = std::make_shared<BoardData>(asset, false, generator);
    // Places each tile at its column and row as plain numbers, which lets the later checks work
    // out a cell's expected position from its indices.
    for (BoardTileData* tile : board->CurrentTileDataArray.Cells())
        tile->Position = {static_cast<float>(tile->IndexData.ColumnIndex),
                          static_cast<float>(tile->IndexData.RowIndex)};
    return board;
}

// What must hold after every update; `refillColors` are the colours a refill may bring.
void ExpectSettledOutcome(const BoardData& board, const std::set<int>& refillColors,
                          const std::set<std::string>& ids) {
    const BoardTileGrid& grid = board.CurrentTileDataArray;
    // Collects the Ids met on the board. Blasted tiles are recycled under their old Id, so the set
    // must equal the one taken before the first blast. A doubled tile would show as a missing Id,
    // because the number of cells is fixed.
    std::set<std::string> seen;
    for (int c = 0; c < grid.ColumnCount(); ++c) {
        // Rows are walked from the bottom up. Once a refilled cell is met, each cell above it must
        // be refilled too: Shifting, Spawning, Spawning is fine, while Shifting, Spawning, Idle
        // fails at the third row.
        bool emptyBelow = false;
        for (int r = 0; r < grid.RowCount(); ++r) {
            const BoardTileData* tile = grid.At(c, r);
            ASSERT_NE(tile, nullptr);
            ASSERT_EQ(tile->IndexData, BoardTileIndexData(c, r));
            ASSERT_EQ(tile->Position, engine::Vec2(static_cast<float>(c), static_cast<float>(r)));
            seen.insert(tile->Id);
            const bool refilled = tile->State == BoardTileState::Spawning;
            ASSERT_FALSE(emptyBelow && !refilled)
                << "a tile stands above a refilled cell at " << c << "," << r;
            emptyBelow = emptyBelow || refilled;
            if (!refilled)
                continue;
            const int k = ColorAt(grid, c, r);
            ASSERT_TRUE(refillColors.count(k)) << "refill colour " << k << " at " << c << "," << r;
            // Only the left and the cells below are looked at. A refill may line up with tiles to
            // its right, and that is one way for a cascade to start.
            ASSERT_FALSE(ColorAt(grid, c - 1, r) == k && ColorAt(grid, c - 2, r) == k)
                << "refill completes a row at " << c << "," << r;
            ASSERT_FALSE(ColorAt(grid, c, r - 1) == k && ColorAt(grid, c, r - 2) == k)
                << "refill completes a column at " << c << "," << r;
        }
    }
    ASSERT_EQ(seen, ids) << "a tile was lost or doubled";
    // The stored cascade and hint are those of the board as it now stands.
    const auto stored = matchtest::Describe(board.AutoMatchGroupDataList);
    // Scans the board again and compares with what the update stored. A scan may draw for a
    // thunder, so the caller must put the thunder source back to the seed the update started from,
    // or the two could differ.
    ASSERT_EQ(stored, matchtest::Describe(MatchChecker::FindMatches(board)));
    BoardTileIndexData from, to;
    // The cached hint is held against an exhaustive search: both must name the same first move, in
    // the same direction. When the search finds none, both cached tiles have to be null, not left
    // over from an earlier board.
    if (boardtest::BruteForceFirstMove(grid, from, to)) {
        ASSERT_NE(board.CachedValidSelectedBoardTileData, nullptr);
        ASSERT_EQ(board.CachedValidSelectedBoardTileData->IndexData, from);
        ASSERT_EQ(board.CachedValidSwitchedBoardTileData->IndexData, to);
    } else {
        ASSERT_EQ(board.CachedValidSelectedBoardTileData, nullptr);
        ASSERT_EQ(board.CachedValidSwitchedBoardTileData, nullptr);
    }
}

struct ShareCase {
    const char* name;
    BoardTileColorTypePercentageMap shares;
    // The colours as numbers of the enumeration, which starts with Red at 0 and ends with Orange
    // at 5.
    std::set<int> refillColors;
};

void PrintTo(const ShareCase& c, std::ostream* os) {
    *os << c.name;
}

class RandomBlasts : public testing::TestWithParam<ShareCase> {};

// Random blasts and the cascades they set off, as the match cycle plays them, on many boards.
TEST_P(RandomBlasts, LeaveEveryColumnFilledWithoutRefillLines) {
    boardtest::LogChannels channels({}, {"TestLog"});
    // Thunder draws restart from the same seed for the update and for the check that repeats its scan.
    engine::RandomSource thunderSource;
    EngineBoardRandomSource thunder(thunderSource);
    matchtest::ScriptedFloatRandom noDelays;
    // The checker's draws are static, so this one setting reaches both the scans started inside
    // the module and those repeated by the checks.
    MatchChecker::SetRandom(thunder, noDelays);
    // Grows across all boards and is not reset per seed. The board, the refill and the picked
    // cells depend on `seed` alone, but the thunder draws depend on how many updates came before,
    // so starting the loop at a later seed can change them.
    std::uint64_t scan = 0;
    const ShareCase& c = GetParam();
    std::set<int> refillSeen;
    int cascades = 0;
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        auto board = GeneratedBoard(seed, c.shares);
        Processor processor(board, seed * 31);
        std::set<std::string> ids;
        for (const BoardTileData* tile : board->CurrentTileDataArray.Cells())
            ids.insert(tile->Id);
        engine::RandomSource pick(seed);
        for (int blast = 0; blast < 4; ++blast) {
            std::vector<const BoardTileData*> tiles;
            // The upper bound is exclusive, so 1 to 11 tiles are taken and the list is never
            // empty, as front() below needs. The same cell may be picked twice, so the update also
            // has to cope with duplicates in a group.
            const int count = pick.Range(1, 12);
            for (int i = 0; i < count; ++i)
                tiles.push_back(board->CurrentTileDataArray.At(pick.Range(0, 8), pick.Range(0, 8)));
            auto record = BoosterRecord(
                {MatchGroupData(BlastType::Booster, *tiles.front(), tiles, tiles, 0.0f, false)});
            // Each update gets a fresh seed, and the same value is set again before the check so
            // that its scan repeats the draws.
            thunderSource.Seed(++scan);
            processor.Module->UpdateBoardAfterBoosterBlast(record);
            thunderSource.Seed(scan);
            ASSERT_NO_FATAL_FAILURE(ExpectSettledOutcome(*board, c.refillColors, ids)) << "seed " << seed;
            // At most 30 steps are played per blast, so a long run of cascades cannot hold up the
            // test. If lines are still left then, the next blast simply starts from that board.
            for (int step = 0; step < 30 && !board->AutoMatchGroupDataList.empty(); ++step, ++cascades) {
                // Has to happen before the board is set to rest, while Spawning still tells which
                // tiles the last update refilled.
                for (const BoardTileData* tile : board->CurrentTileDataArray.Cells())
                    if (tile->State == BoardTileState::Spawning)
                        refillSeen.insert(static_cast<int>(tile->TileColorType()));
                // The checks read Spawning as refilled by the latest update. Marks left from the
                // step before would make fallen tiles look like new ones, so the board is put to
                // rest between updates.
                processor.Module->SetBoardToDefault();
                processor.Module->UpdateBoardDataOnBlast();
                // Takes a copy of the stored groups, because the update replaces the board's list
                // with the next cascade while it works from this result.
                AutoMatchResultData result{true, board->AutoMatchGroupDataList};
                thunderSource.Seed(++scan);
                processor.Module->UpdateBoardAfterAutoMatch(result);
                thunderSource.Seed(scan);
                ASSERT_NO_FATAL_FAILURE(ExpectSettledOutcome(*board, c.refillColors, ids))
                    << "seed " << seed << " cascade " << step;
            }
            // Brings the board to rest after the last step as well, so that the next blast starts
            // from the same condition as the first.
            processor.Module->SetBoardToDefault();
            processor.Module->UpdateBoardDataOnBlast();
        }
    }
    MatchChecker::ResetRandom();
    EXPECT_EQ(MatchChecker::BoardTileDataArray(), nullptr) << "a scan left its working board behind";
    // Without a single cascade the inner loop and its checks would pass without having run.
    EXPECT_GT(cascades, 0) << "the boards should have cascaded now and then";
    // Equality works both ways: no colour outside the set was brought in, and each colour of the
    // set turned up at least once among the refills that led to a cascade.
    EXPECT_EQ(refillSeen, c.refillColors);
}

// In FourColours, Orange has a share of zero and Yellow is not listed, which leaves 0, 1, 2 and 4.
// The row to the left and the column below can rule out two colours at most, so four colours still
// leave at least two that fit. That is why the checks can forbid completed lines outright; a
// two-colour board could not keep that rule.
INSTANTIATE_TEST_SUITE_P(BoardProcessor, RandomBlasts,
                         testing::Values(ShareCase{"DefaultShares",
                                                   BoardScriptableConfigDataObject().TileColorTypePercentage,
                                                   {0, 1, 2, 3, 4, 5}},
                                         ShareCase{"FourColours",
                                                   {{BoardTileColorType::Green, 25.0f},
                                                    {BoardTileColorType::Red, 25.0f},
                                                    {BoardTileColorType::Purple, 25.0f},
                                                    {BoardTileColorType::Blue, 25.0f},
                                                    {BoardTileColorType::Orange, 0.0f}},
                                                   {0, 1, 2, 4}}),
                         [](const testing::TestParamInfo<ShareCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- Recolouring, rest and the log
// ----------------------------------------------------------------------------

TEST(BoardProcessor, RecolouringKeepsEachTilesTypeAndScansForLines) {
    // Naming the channel in the first list keeps its lines, so that they can be searched through
    // Kept further down.
    boardtest::LogChannels channels({"TestLog"});
    matchtest::ScriptedChecker checker;
    Processor processor(matchtest::MakeBoard({"G Bv Y P O", "Y Pb O G B", "Y R G G B"}, Kinds()));
    BoardData& board = *processor.Board;
    const BoardTileGrid& grid = board.CurrentTileDataArray;
    const std::string before = grid.At(0, 0)->Id;
    // These are copies, so the module has to find the board's own tiles from them. They cover a
    // vertical arrow, a bomb and a plain tile, none of them green.
    BoardTileDataList tiles{*grid.At(1, 2), *grid.At(1, 1), *grid.At(4, 0)};
    // Shares its cell with the first tile but carries an Id that no board tile has. The update
    // must get past it without changing anything more.
    BoardTileData stranger = tiles[0];
    stranger.Id = "not on the board";
    tiles.push_back(stranger);
    GameplayBoosterColorChangeAffectData record(
        {std::make_shared<GameplayBoosterAffectedData>(BoosterAffectedDataType::Normal, tiles)},
        BoardTileColorType::Green, BoosterType::ColorHaze);
    processor.Module->UpdateBoardAfterBoosterColorChange(record);

    // Three tiles turn green while the arrow stays an arrow and the bomb a bomb.
    EXPECT_EQ(boardtest::Ascii(grid), (std::vector<std::string>{"G Gv Y P O", "Y Gb O G B", "Y R G G G"}));
    EXPECT_EQ(grid.At(1, 2)->State, BoardTileState::ColorChanged);
    EXPECT_EQ(grid.At(1, 1)->State, BoardTileState::ColorChanged);
    EXPECT_EQ(grid.At(4, 0)->State, BoardTileState::ColorChanged);
    EXPECT_EQ(grid.At(1, 0)->State, BoardTileState::Idle);
    EXPECT_EQ(grid.At(0, 0)->Id, before) << "nothing falls";
    // Recolouring leaves the blast snapshot alone, so the bomb that is now green is still purple
    // there.
    EXPECT_EQ(Token(*board.TileDataArrayOnBlast.At(1, 1)), "Pb") << "the snapshot stays";
    // Turning (4, 0) green completes the bottom row with the two greens beside it, and the scan
    // stores that line for the next cascade.
    EXPECT_EQ(matchtest::Describe(board.AutoMatchGroupDataList),
              std::vector<std::string>{"Match 2,0 +0.00: 2,0 3,0 4,0"});
    EXPECT_TRUE(channels.Kept("ColorTypeToChange: Green"));
    // The log counts from 1 and shows the colour the tile had before the change, here Blue and not
    // Green.
    EXPECT_TRUE(channels.Kept(
        "3. AffectedTile: (ColumnIndex: 4 - RowIndex: 0) - TileType: Default - TileColor: Blue"));
}

TEST(BoardProcessor, LogsTheGroupsOfCascadesAndBoosters) {
    boardtest::LogChannels channels({"TestLog"});
    matchtest::ScriptedChecker checker;
    Processor processor(matchtest::MakeBoard({"G B Y G", "B G P B", "R R R Y"}, Kinds()));
    AutoMatchResultData step{true, MatchChecker::FindMatches(*processor.Board)};
    processor.Module->UpdateBoardAfterAutoMatch(step);
    const std::vector<std::string>& lines = framework::ZLogger::KeptLines();
    ASSERT_FALSE(lines.empty());
    // One kept entry holds the whole message with its line breaks, which is why the search text
    // can span several lines. Both names are references into the logger's list, so nothing may be
    // logged while they are in use.
    const std::string& text = lines.back();
    EXPECT_NE(
        text.find("GameplayBoardProcessorModule: UpdateBoardAfterAutoMatch: MatchGroups:\n"
                  "-----------------------------------------------\n"
                  "BlastType: Match - IsInitialMatch: True - Delay: 0\n"
                  "OriginTileData: (ColumnIndex: 0 - RowIndex: 0) - TileType: Default - TileColor: Red"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("3. BlastedTileData: (ColumnIndex: 2 - RowIndex: 0)"), std::string::npos) << text;
    // A cascade switches nothing, yet the list from before the switch is still written, again
    // counted from 1.
    EXPECT_NE(text.find("1. BlastedTileDataBeforeSwitch: (ColumnIndex: 0 - RowIndex: 0)"), std::string::npos)
        << text;
}

}  // namespace

namespace {
// The spare refill draw, unused by the game: its integer arithmetic never reaches the last colour.
TEST(BoardProcessor, APossibleTileTakesItsColourFromTheModulesOwnDraw) {
    auto board = matchtest::MakeBoard({"R G", "B Y"}, Kinds());
    boostertest::ScriptedGenerators generators("possible tile");
    engine::RandomSource source(1);
    EngineBoardRandomSource range(source);
    // No statistics are passed here. BoardRandom is given ordinary seeded draws, while the
    // scripted ones come through the generators, so the colours expected below show which of the
    // two the module uses.
    GameplayBoardProcessorModule module(std::make_shared<GameplayBoardProcessorModuleData>(board, Kinds()),
                                        BoardRandom{range, range}, generators);
    // The module asks for its own generator once, on construction, and not again for each draw.
    EXPECT_EQ(generators.Made, 1);
    BoardColorCountMap counts;
    counts.Set(BoardTileColorType::Orange, 2);
    counts.Set(BoardTileColorType::Red, 0);
    counts.Set(BoardTileColorType::Blue, 1);
    // The first two answers go to the direct calls and the third to SetPossibleTile. Out of 0 to
    // 99, the lowest draw gives Red, 40 gives Blue and even the highest gives Purple, not Orange.
    generators.Draws.Expect({{0, 100, 0}, {0, 100, 99}, {0, 100, 40}});
    // Red comes out although its count is zero, and Purple below has no count at all, so the
    // counts do not limit this draw.
    EXPECT_EQ(module.GetPossibleRandomTile(counts), BoardTileColorType::Red);
    EXPECT_EQ(module.GetPossibleRandomTile(counts), BoardTileColorType::Purple);
    module.SetPossibleTile(1, 0, counts);
    // Column 1 of row 0 is the right tile of the lower string; it was yellow and takes Blue from
    // the draw of 40.
    EXPECT_EQ(boardtest::Ascii(board->CurrentTileDataArray), (std::vector<std::string>{"R G", "B B"}));
    // Unlike the draw, this list does heed the counts: Red is left out for its zero. Orange comes
    // before Blue, so the result does not follow the enumeration's order.
    EXPECT_EQ(GameplayBoardProcessorModule::GetPossibleTileTypeList(counts),
              (std::vector<BoardTileColorType>{BoardTileColorType::Orange, BoardTileColorType::Blue}));
}
}  // namespace
