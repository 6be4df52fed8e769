// Tiles, grids and the board: copies, identity across grids, the snapshot and the layouts a board starts
// from.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/board/BoardHelper.h"
#include "game/rules/board/BoardTestSupport.h"
#include "game/rules/board/BoardTileIds.h"
#include "game/rules/board/Match3BoardGenerator.h"

namespace {
// One set for the whole run, so tiles built in different grids point at the same records and can
// be compared by pointer. It also outlives the boards and generators that are handed it.
const BoardTileConfigDataSet& Kinds() {
    static const BoardTileConfigDataSet kinds = BoardTileConfigDataSet::EveryKind();
    return kinds;
}

BoardTileConfigDataPtr Plain(BoardTileColorType color) {
    return Kinds().GetDefaultTileConfigData(color);
}

// An authored layout; `rows` top row first, as in the board tests.
std::shared_ptr<BoardScriptableConfigDataObject> Authored(std::initializer_list<std::string_view> rows) {
    // The text grid serves only as a parser. Just the kind of each tile is carried over; ids,
    // positions and states stay behind, as a layout does not hold them.
    BoardTileGrid grid = boardtest::Grid(rows, Kinds());
    auto asset = std::make_shared<BoardScriptableConfigDataObject>();
    asset->Id = "Authored";
    asset->DimensionsData = {grid.ColumnCount(), grid.RowCount()};
    // Comes after the dimensions are set and before the loop, which writes into slots that must
    // already exist. The outer array is indexed by column, the inner one by row.
    asset->CreateNewBoard();
    for (int c = 0; c < grid.ColumnCount(); ++c)
        for (int r = 0; r < grid.RowCount(); ++r)
            asset->BoardRowConfigDataArray[static_cast<std::size_t>(c)]
                .BoardTileConfigDataArray[static_cast<std::size_t>(r)] = grid.At(c, r)->ConfigData;
    return asset;
}

// Members are built in the order they are declared, and that order matters here: each range wraps
// a source above it, and the generator takes both ranges. The fixed seeds 1 and 2 make generated
// boards repeatable from run to run.
class BoardModel : public testing::Test {
protected:
    boardtest::LogChannels channels;
    engine::RandomSource engineSource{1}, sharedSource{2};
    EngineBoardRandomSource engineRange{engineSource}, shared{sharedSource};
    Match3BoardGenerator generator{Kinds(), {engineRange, shared}};
};

// Uniqueness is tested by sampling. With 15 hexadecimal digits there are 16 to the power of 15
// possible ids, so a repeat among 20000 good ones is practically ruled out.
TEST(BoardTile, NewIdsAreFifteenHexDigitsAndNeverRepeat) {
    std::set<std::string> seen;
    for (int i = 0; i < 20000; ++i) {
        const std::string id = NewBoardTileId();
        // An assertion and not an expectation, because the second loop indexes the first 15 places
        // of each id kept here.
        ASSERT_EQ(id.size(), 15u);
        // The size alone would accept an id with a zero byte inside; the C string length would
        // then come out shorter.
        ASSERT_EQ(std::strlen(id.c_str()), 15u) << "the text ends where the id does";
        ASSERT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
        ASSERT_TRUE(seen.insert(id).second) << id << " came twice";
    }
    // Every digit turns up in every place, so no place is stuck (a letter lost, a digit doubled).
    for (std::size_t place = 0; place < 15; ++place) {
        std::set<char> digits;
        for (const std::string& id : seen)
            digits.insert(id[place]);
        // With 20000 ids a digit is expected about 1250 times in each place, so one missing
        // altogether points to a fault and not to chance.
        EXPECT_EQ(digits.size(), 16u) << "place " << place;
    }
}

// The first call sets the state the tile already has and still counts. The plain assignment
// changes the field without telling followers, so code that relies on the event has to go through
// the setter.
TEST(BoardTile, SetStateAlwaysRaisesAndDirectAssignmentNever) {
    BoardTileData tile("a", Plain(BoardTileColorType::Red), {1, 2}, BoardTileState::Idle);
    int raised = 0;
    tile.StateChangedEvent.Add([&](BoardTileData* sender, const framework::ZEventArgs&) {
        EXPECT_EQ(sender, &tile);
        ++raised;
    });
    tile.SetState(BoardTileState::Idle);
    tile.SetState(BoardTileState::Shifting);
    tile.State = BoardTileState::Spawning;
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(tile.State, BoardTileState::Spawning);
}

// Copies share the id and the configuration record but have their own index, position and state.
// Subscribers stay with the original, so a change to a copy reaches no one who watches the live
// tile.
TEST(BoardTile, ACopyIsAnotherTileWithTheSameIdAndNoSubscriber) {
    BoardTileData tile("a", Plain(BoardTileColorType::Blue), {1, 2}, {3, 4}, {1, 1, 1},
                       BoardTileState::Shifting);
    tile.ConvertToSpecialTile = true;
    int raised = 0;
    tile.StateChangedEvent.Add([&](BoardTileData*, const framework::ZEventArgs&) { ++raised; });
    BoardTileData copy(tile);
    EXPECT_EQ(copy.Id, "a");
    EXPECT_EQ(copy.ConfigData, tile.ConfigData);
    EXPECT_EQ(copy.Position, tile.Position);
    EXPECT_EQ(copy.Scale, tile.Scale);
    EXPECT_EQ(copy.State, BoardTileState::Shifting);
    EXPECT_TRUE(copy.ConvertToSpecialTile);

    copy.IndexData.ColumnIndex = 5;
    EXPECT_EQ(tile.IndexData, BoardTileIndexData(1, 2));
    // Checked in both directions: the copy's column 5 did not reach the original, and the
    // original's move to (0, 0) does not reach the copy.
    tile.SetIndexData({0, 0});
    EXPECT_EQ(copy.IndexData, BoardTileIndexData(5, 2));

    // Opened just before the state change, because raising an event without subscribers is itself
    // logged. That message is a second sign that the copy took no handler along.
    boardtest::LogChannels channels({"DefaultLog"});
    copy.SetState(BoardTileState::Blasted);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(channels.Kept("Handler is NULL: (Sender: BoardTileData)"));
}

// Takes three components but stores two; the 5 in z is dropped.
TEST(BoardTile, SetPositionKeepsXAndY) {
    BoardTileData tile("a", Plain(BoardTileColorType::Red), {0, 0}, BoardTileState::Idle);
    tile.SetPosition({1.5f, -2.0f, 5.0f});
    EXPECT_EQ(tile.Position, engine::Vec2(1.5f, -2.0f));
}

// Identity rests on the id. The copy is taken before the swap, so what it knows of its cell is out
// of date, yet the search has to lead to the red tile at its new place.
TEST(BoardGrid, FindsTilesByIdAfterTheyMoveAndNeverByAForeignHint) {
    BoardTileGrid grid = boardtest::Grid(
        {
            "R G",
            "B Y",
        },
        Kinds());
    // Row 0 is the bottom line of the text, so the red tile in the upper left corner is column 0,
    // row 1.
    BoardTileData* red = grid.At(0, 1);
    BoardTileData copy(*red);
    grid.Swap({0, 1}, {1, 0});
    EXPECT_EQ(grid.At(1, 0), red);
    EXPECT_EQ(grid.Find(copy), red);
    // A tile of another board with the same handle but another id is not in this grid.
    BoardTileGrid other = boardtest::Grid({"R G", "B Y"}, Kinds());
    other.At(0, 1)->Id = "elsewhere";
    EXPECT_EQ(grid.Find(*other.At(0, 1)), nullptr);
    // Test grids name their tiles by column and then row, which ties the id to the starting cell.
    EXPECT_EQ(grid.FindById("t1_1"), grid.At(1, 1));
}

// A shallow copy holds the same tile objects and shares in keeping them alive. The raw pointer
// taken inside the block would dangle after it if the copy held plain addresses only.
TEST(BoardGrid, AShallowCopyKeepsTheTilesAliveAfterTheirGridIsGone) {
    BoardTileGrid copy;
    BoardTileData* tile = nullptr;
    {
        BoardTileGrid grid = boardtest::Grid({"R G"}, Kinds());
        tile = grid.At(1, 0);
        copy = grid.ShallowCopy();
    }
    EXPECT_EQ(copy.At(1, 0), tile);
    EXPECT_EQ(copy.At(1, 0)->Id, "t1_0");
    // The copy may put tiles of its own beside the borrowed ones.
    BoardTileData& own = copy.Emplace(0, 0, BoardTileData(*tile));
    // The new tile was copied from column 1 and brought that index along, so its own cell has to
    // be written in. Its id is still the one of its source.
    own.IndexData = {0, 0};
    EXPECT_EQ(copy.At(0, 0)->Id, "t1_0");
    EXPECT_NE(copy.At(0, 0), tile);
}

// The row of three reds would be a match in play, but an authored layout is not filtered for
// lines. The flag passed to the board decides only how tiles start: Spawning when true, Idle when
// false.
TEST_F(BoardModel, AnAuthoredLayoutIsUsedAsItStandsLinesIncluded) {
    auto asset = Authored({
        "R R R",
        "G Bh G",
    });
    BoardData board(asset, false, generator);
    EXPECT_EQ(boardtest::Ascii(board.CurrentTileDataArray), (std::vector<std::string>{"R R R", "G Bh G"}));
    for (const BoardTileData* tile : board.CurrentTileDataArray.Cells())
        EXPECT_EQ(tile->State, BoardTileState::Idle);

    BoardData dropping(asset, true, generator);
    for (const BoardTileData* tile : dropping.CurrentTileDataArray.Cells())
        EXPECT_EQ(tile->State, BoardTileState::Spawning);
}

// The authored rows are nothing but lines, so a board free of lines cannot be the layout passed
// through. The generator must also leave at least one move.
TEST_F(BoardModel, AGeneratedBoardIsMadeWhenTheAssetSaysSo) {
    auto asset = Authored({"R R R R R", "G G G G G", "B B B B B", "Y Y Y Y Y", "P P P P P"});
    asset->BoardWillBeCreatedInGame = true;
    BoardData board(asset, true, generator);
    EXPECT_FALSE(boardtest::HasLine(board.CurrentTileDataArray));
    EXPECT_TRUE(Match3BoardGenerator::HasPossibleMoves(board.CurrentTileDataArray));
}

TEST_F(BoardModel, AnIncompleteLayoutFallsBackToAGeneratedBoard) {
    auto asset = Authored({"R G B", "G B R", "B R G"});
    asset->BoardRowConfigDataArray[1].BoardTileConfigDataArray[2] = nullptr;
    // Opened before the board is built, since the empty slot is reported during construction.
    engine::ConsoleCapture console;
    // One missing slot is enough to give up the whole layout; the hole is not patched on its own.
    BoardData board(asset, false, generator);
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Error, "the slot at column 1, row 2 is empty"));
    for (const BoardTileData* tile : board.CurrentTileDataArray.Cells())
        ASSERT_NE(tile, nullptr);
}

TEST_F(BoardModel, TheSnapshotHoldsCopiesThatLaterChangesDoNotReach) {
    BoardData board(Authored({"R G B", "G B R"}), false, generator);
    // Both references are bound to members of the board, so they go on showing the current grids
    // after an update replaces the contents.
    BoardTileGrid& live = board.CurrentTileDataArray;
    BoardTileGrid& snapshot = board.TileDataArrayOnBlast;
    ASSERT_EQ(snapshot.ColumnCount(), 3);
    ASSERT_EQ(snapshot.RowCount(), 2);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r) {
            EXPECT_NE(snapshot.At(c, r), live.At(c, r));
            EXPECT_EQ(snapshot.At(c, r)->Id, live.At(c, r)->Id);
            EXPECT_EQ(snapshot.At(c, r)->State, live.At(c, r)->State);
        }
    live.At(0, 0)->SetState(BoardTileState::Spawning);
    live.At(0, 0)->SetConfigData(Plain(BoardTileColorType::Purple));
    EXPECT_EQ(snapshot.At(0, 0)->State, BoardTileState::Idle);
    // Cell (0, 0) is the lower left one, green in the authored text. The live tile has turned
    // purple by now.
    EXPECT_EQ(snapshot.At(0, 0)->TileColorType(), BoardTileColorType::Green);

    board.UpdateBoardTileDataArrayOnBlast();
    EXPECT_EQ(snapshot.At(0, 0)->State, BoardTileState::Spawning);
    // Live and snapshot tiles share their ids, so a live tile can be used to look up its
    // counterpart in the snapshot.
    EXPECT_EQ(snapshot.Find(*live.At(2, 1)), snapshot.At(2, 1));
}

// A renewed snapshot rewrites the tiles it already has; it must still look exactly like copies made anew.
TEST_F(BoardModel, ARenewedSnapshotIsLikeCopiesMadeAfresh) {
    BoardData board(Authored({"R G B", "G B R"}), false, generator);
    BoardTileGrid& live = board.CurrentTileDataArray;
    BoardTileGrid& snapshot = board.TileDataArrayOnBlast;
    int heard = 0;
    // A reused snapshot tile could keep this handler, which a new copy would not have. The renewal
    // has to drop it.
    snapshot.At(1, 0)->StateChangedEvent.Add([&](BoardTileData*, const framework::ZEventArgs&) { ++heard; });
    // Changes the snapshot's own copy would miss if it kept its old data: cells, a sign-only position change,
    // a state, a kind, the special flag.
    live.Swap({0, 0}, {1, 0});
    live.At(0, 0)->SetIndexData({0, 0});
    live.At(1, 0)->SetIndexData({1, 0});
    // Negative zero equals positive zero under ordinary comparison, so a renewal that skips tiles
    // whose fields compare equal would miss this change. The sign bit is tested below for that
    // reason.
    live.At(2, 1)->Position = {-0.0f, 0.0f};
    live.At(2, 0)->State = BoardTileState::Shifting;
    live.At(0, 1)->SetConfigData(Plain(BoardTileColorType::Purple));
    live.At(1, 1)->SetConvertToSpecialTile(true);

    board.UpdateBoardTileDataArrayOnBlast();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r) {
            const BoardTileData& copy = *snapshot.At(c, r);
            // A copy made on the spot is the yardstick: whatever the copy constructor carries
            // over, the renewed tile must match.
            BoardTileData fresh(*live.At(c, r));
            EXPECT_NE(&copy, live.At(c, r));
            EXPECT_TRUE(copy.SameDataAs(fresh)) << c << "," << r;
            EXPECT_EQ(copy.IndexData, fresh.IndexData);
            EXPECT_FALSE(copy.StateChangedEvent.HasSubscribers()) << c << "," << r;
            EXPECT_EQ(snapshot.Find(*live.At(c, r)), &copy);
        }
    EXPECT_TRUE(std::signbit(snapshot.At(2, 1)->Position.x));
    // Either of the two tiles may now be the one that had the subscriber, since the live cells
    // were swapped, so both are changed before the count is read.
    snapshot.At(0, 0)->SetState(BoardTileState::Blasted);
    snapshot.At(1, 0)->SetState(BoardTileState::Blasted);
    EXPECT_EQ(heard, 0);

    // A live grid of another size gives a snapshot of that size.
    board.UpdateBoardTileDataArray(boardtest::Grid({"R G B Y", "G B R P", "Y P G B"}, Kinds()));
    board.UpdateBoardTileDataArrayOnBlast();
    ASSERT_EQ(snapshot.ColumnCount(), 4);
    ASSERT_EQ(snapshot.RowCount(), 3);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r)
            EXPECT_TRUE(snapshot.At(c, r)->SameDataAs(*live.At(c, r))) << c << "," << r;
}

// Someone may move the snapshot's own cells between two renewals; the renewal must not take the snapshot as
// it left it then, but make it a faithful copy of the live grid again.
TEST_F(BoardModel, ARenewalUndoesWhatWasDoneToTheSnapshotItself) {
    BoardData board(Authored({"R G B", "G B R"}), false, generator);
    BoardTileGrid& live = board.CurrentTileDataArray;
    BoardTileGrid& snapshot = board.TileDataArrayOnBlast;
    // Kept alive outside the loop because one edit puts a tile of this grid into the snapshot.
    BoardTileGrid other = boardtest::Grid({"P P", "P P"}, Kinds());
    struct Edit {
        const char* name;
        std::function<void()> apply;
    };
    // The edits run one after the other on the same board, and each is undone by its own renewal
    // before the next begins. Together they cover cells out of order, a tile the snapshot does not
    // own, an unknown id and a missing tile.
    const std::vector<Edit> edits = {
        {"swapped cells",
         [&] {
             snapshot.Swap({0, 0}, {2, 1});
         }},
        {"a tile from another grid", [&] { snapshot.Set(1, 1, other.At(0, 0)); }},
        {"a tile made in the snapshot",
         [&] {
             snapshot.Emplace(2, 0, std::string("made-here"), Plain(BoardTileColorType::Purple),
                              BoardTileIndexData(2, 0), BoardTileState::Idle);
         }},
        {"an empty cell", [&] { snapshot.Set(0, 1, nullptr); }},
    };
    for (const Edit& edit : edits) {
        edit.apply();
        board.UpdateBoardTileDataArrayOnBlast();
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 2; ++r) {
                const BoardTileData* copy = snapshot.At(c, r);
                ASSERT_NE(copy, nullptr) << edit.name;
                EXPECT_NE(copy, live.At(c, r)) << edit.name;
                // The borrowed tile must be replaced, not overwritten in place, as writing into it
                // would change the other grid.
                EXPECT_NE(copy, other.At(0, 0)) << edit.name;
                EXPECT_TRUE(copy->SameDataAs(*live.At(c, r))) << edit.name << " " << c << "," << r;
                EXPECT_EQ(snapshot.Find(*live.At(c, r)), copy) << edit.name << " " << c << "," << r;
            }
        // The lookup by id must forget the tile along with the cell; a leftover entry would lead
        // to a tile no longer on the grid.
        EXPECT_EQ(snapshot.FindById("made-here"), nullptr) << edit.name;
    }
}

TEST_F(BoardModel, ANewLiveGridForgetsTheSwipeAndRenewsTheHint) {
    // This layout has no possible move, so the pair found after the update has to come from the
    // new grid.
    BoardData board(Authored({"Y B G G", "G Y R Y", "G R G Y", "Y B B R"}), false, generator);
    board.SetSelectedBoardTileData(board.CurrentTileDataArray.At(0, 0));
    board.SetSwitchedBoardTileData(board.CurrentTileDataArray.At(1, 0));
    // Filled by hand with tiles of the grid about to be replaced. Any of these pointers left
    // standing afterwards would refer to tiles that are no longer on the board.
    board.SetCachedValidSwitchBoardTiles(board.CurrentTileDataArray.At(0, 0),
                                         board.CurrentTileDataArray.At(1, 0));

    BoardTileGrid next = boardtest::Grid(
        {
            "R G G Y",
            "Y R O R",
            "Y R G B",
            "G P B Y",
        },
        Kinds());
    // Taken before the grid is moved from. Moving hands over the tile objects themselves, so the
    // addresses stay good for the comparison. The pair is a real move: swapping R and G in the top
    // row puts R above the two in column 1, a line of three.
    BoardTileData* first = next.At(0, 3);
    BoardTileData* second = next.At(1, 3);
    board.UpdateBoardTileDataArray(std::move(next));
    EXPECT_EQ(board.SelectedBoardTileData, nullptr);
    EXPECT_EQ(board.SwitchedBoardTileData, nullptr);
    EXPECT_EQ(board.CachedValidSelectedBoardTileData, first);
    EXPECT_EQ(board.CachedValidSwitchedBoardTileData, second);

    board.UpdateBoardTileDataArray(boardtest::Grid(
        {
            "Y B G G",
            "G Y R Y",
            "G R G Y",
            "Y B B R",
        },
        Kinds()));
    // Without a possible move the old hint must be cleared and not kept, so users of the pair have
    // to allow for null.
    EXPECT_EQ(board.CachedValidSelectedBoardTileData, nullptr);
    EXPECT_EQ(board.CachedValidSwitchedBoardTileData, nullptr);
}
}  // namespace
