// The match cycle while the tutorial runs: a step that waits for one switch limits presses and swipes to
// its two cells, a matched switch is reported to the step and sends the first-time events of its groups,
// and the tutorial may keep the idle hint hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "framework/core/EventBusService.h"
#include "framework/data/EnumCodec.h"
#include "game/rules/boosters/BoosterTestSupport.h"
#include "game/rules/boosters/GameplayBoosterData.h"
#include "game/rules/match/GameplayMatchModule.h"
#include "game/rules/match/MatchTestSupport.h"

namespace {

using Log = std::vector<std::string>;

// Five moves remain, so WaitForInput asks for the next state with moves still to play.
const PlayLimitMap kMovesLeft{{PlayLimitType::Move, 5.0f}};

// A swipe at column 2 row 0 upwards lines up R R R along row 0.
const std::vector<std::string_view> kThree = {
    "G B P R",
    "B Y Y G",
    "B G R Y",
    "R R G P",
};
// A swipe at column 2 row 1 downwards lines up Y Y Y along row 0 and R R R R R along row 1.
const std::vector<std::string_view> kThreeAndFive = {
    "B G B G B",
    "G B G B G",
    "R R Y R R",
    "Y Y R B G",
};
// A swipe at column 2 row 0 upwards lines up R R R R along row 1.
const std::vector<std::string_view> kFour = {
    "B G B G",
    "G B G B",
    "R R Y R",
    "B G R B",
};

GameplayTutorialSwitchCells Cells(BoardTileIndexData selected, BoardTileIndexData switched) {
    return {selected, switched};
}

// Runs a real match module over a small board and gathers all that the tests observe in one shared
// log. State changes, hint requests, input resets, concluded switches and the tutorial's own lines
// land there in the order they happen, so comparing logs also checks the order. A test sets the
// tutorial's fields, calls Make, then swipes or steps frames.
class TutorialMatchCycle : public testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        bus.Build();
    }
    void TearDown() override {
        // The module is wound down in the reverse order of Make, while the board, record and bus
        // it was given still exist.
        if (module) {
            module->UnRegister();
            module->End();
        }
        module.reset();
        engine::Application::ResetWorld();
    }

    // Builds a fresh board, record and module for one case. Without a booster configuration it
    // takes a bomb that needs 10 and starts at 0, so the booster is far from full. The last string
    // of the rows is row 0: in kThree, column 2 row 0 is G and the R above it is row 1.
    void Make(const std::vector<std::string_view>& rows,
              std::shared_ptr<BoosterConfigData> boosterConfig = nullptr, int charge = 0) {
        board = matchtest::MakeBoard(rows, boostertest::Kinds());
        // The record starts in WaitingInput, so a test may swipe straight after Make without
        // calling WaitForInput.
        record = std::make_shared<GameplayMatchRecord>(board, nullptr, MatchState::WaitingInput);
        if (!boosterConfig)
            boosterConfig = boostertest::BoosterConfig(BoosterType::Bomb, 10);
        auto boosterRecord = std::make_shared<BoosterData>();
        boosterRecord->BoosterType = boosterConfig->BoosterType;
        boosterRecord->CurrentProgress = charge;
        boosterRecord->ConfigData = boosterConfig;
        auto data = std::make_shared<GameplayMatchModuleData>(
            record, std::make_shared<GameplayBoosterData>(boosterRecord), boostertest::Kinds(), bus);
        data->ResetInput = [this] { log.push_back("input reset"); };
        data->FirstTimeUserEvents = tutorial;
        // Both random slots share one seeded generator, which makes the draws repeatable from run
        // to run.
        module = std::make_unique<GameplayMatchModule>(data, BoardRandom{range, range});
        module->Build();
        module->Begin();
        module->Register();

        // These listeners are added after the module has begun and registered, so state changes
        // made while it starts up are not logged through them.
        record->MatchStateChangedEvent.Add([this](MatchState s) { log.push_back(std::string(ToString(s))); });
        record->MatchHelperShowRequestedEvent.Add([this] { log.push_back("hint shown"); });
        module->SwitchConcludedEvent.Add([this](GameplayMatchModule*, const SwitchConcludedEventArgs& e) {
            // A switch that was never matched against the board carries no result data, which is
            // logged as "none" instead of being dereferenced.
            log.push_back(fmt::format("switch concluded verified={} result={}", e.IsSwitchVerified,
                                      e.SwitchMatchResultData
                                          ? framework::EnumCodec::Name(e.SwitchMatchResultData->MatchResult)
                                          : std::string_view("none")));
        });
    }

    BoardTileData* At(int column, int row) { return board->CurrentTileDataArray.At(column, row); }
    // A whole gesture: the press picks the tile and the release gives the direction. Only the
    // pressed cell is looked up here, so a swipe that leaves the board is left for the module to
    // judge.
    void Swipe(BoardTileIndexData cell, InputDirection direction) {
        module->InitiateGameplayAction(At(cell.ColumnIndex, cell.RowIndex));
        module->ConcludeGameplayAction(At(cell.ColumnIndex, cell.RowIndex), direction);
    }
    // Back to waiting for input with the hint's countdown running, as after a settle.
    void WaitForInput() {
        module->ActivateNextMatchStateByPlayLimit(kMovesLeft, false);
        // Drops what the change of state itself logged, so that later expectations start from an
        // empty log.
        log.clear();
    }
    void Frames(int count) { engine::Application::Step(count, 1.0 / 60); }
    // Hands over the lines and leaves the log empty, so each expectation covers only what came
    // since the one before.
    Log TakeLog() { return std::exchange(log, {}); }

    // Declaration order matters from here on: range refers to source and tutorial refers to log,
    // so each must come after what it uses. The module is last and is therefore destroyed first.
    engine::RandomSource source{7};
    EngineBoardRandomSource range{source};
    framework::EventBusService bus;
    Log log;
    std::shared_ptr<matchtest::RecordingTutorial> tutorial =
        std::make_shared<matchtest::RecordingTutorial>(log);
    std::shared_ptr<BoardData> board;
    std::shared_ptr<GameplayMatchRecord> record;
    std::unique_ptr<GameplayMatchModule> module;
};

TEST_F(TutorialMatchCycle, ASwitchStepTakesPressesOnItsTwoCellsOnly) {
    struct Case {
        const char* name;
        bool step;
        BoardTileIndexData pressed;
        bool allowed;
    };
    const Case cases[] = {
        {"the step's selected cell", true, {2, 0}, true},
        {"the step's switched cell", true, {2, 1}, true},
        {"a cell in the same column", true, {2, 2}, false},
        {"a cell in the same row", true, {3, 0}, false},
        {"a cell far off", true, {0, 3}, false},
        {"any cell while no step waits for a switch", false, {0, 3}, true},
    };
    tutorial->active = true;
    Make(kThree);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tutorial->cells = c.step ? std::optional(Cells({2, 0}, {2, 1})) : std::nullopt;
        // All cases share one board, so the selection is cleared each time. Otherwise the refused
        // press at 2,2 would still find 2,1 selected from the case before it.
        board->SetSelectedBoardTileData(nullptr);
        module->InitiateGameplayAction(At(c.pressed.ColumnIndex, c.pressed.RowIndex));
        if (c.allowed) {
            EXPECT_TRUE(log.empty());
            EXPECT_EQ(board->SelectedBoardTileData, At(c.pressed.ColumnIndex, c.pressed.RowIndex));
        } else {
            EXPECT_EQ(TakeLog(), (Log{"input reset"})) << "a refused press drops the gesture";
            EXPECT_EQ(board->SelectedBoardTileData, nullptr);
        }
    }
}

TEST_F(TutorialMatchCycle, ASwitchStepTakesSwipesOntoItsOtherCellOnly) {
    struct Case {
        const char* name;
        GameplayTutorialSwitchCells cells;
        BoardTileIndexData pressed;
        InputDirection direction;
        Log expected;
    };
    // Up from 2,0 reaches 2,1, the step's other cell, while Right reaches 3,0, which is in
    // neither. Up from 3,3 would need row 4 on a board of rows 0 to 3, so it is ignored even
    // though the pressed cell belongs to the step. The tutorial line names the cell swiped onto
    // first, then the pressed one.
    const Case cases[] = {
        {"onto the step's other cell",
         Cells({2, 0}, {2, 1}),
         {2, 0},
         InputDirection::Up,
         {"SelectionVerified", "tutorial: switch 2,1 2,0", "first-time event Three_Tiles_Blast",
          "switch concluded verified=true result=DefaultMatch"}},
        {"onto a cell of neither", Cells({2, 0}, {2, 1}), {2, 0}, InputDirection::Right, {}},
        {"off the board", Cells({3, 3}, {3, 2}), {3, 3}, InputDirection::Up, {}},
    };
    tutorial->active = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Make(kThree);
        tutorial->cells = c.cells;
        const auto before = boardtest::Ascii(board->CurrentTileDataArray);
        WaitForInput();
        Swipe(c.pressed, c.direction);
        EXPECT_EQ(TakeLog(), c.expected);
        // The accepted swipe has moved tiles and left WaitingInput, so the checks below hold only
        // for the ignored ones.
        if (!c.expected.empty())
            continue;
        EXPECT_EQ(module->State(), MatchState::WaitingInput);
        EXPECT_EQ(record->MatchMoveCount, 0);
        EXPECT_EQ(boardtest::Ascii(board->CurrentTileDataArray), before);
        EXPECT_EQ(board->SelectedBoardTileData, nullptr) << "the next swipe needs a press of its own";
        // 600 frames are 10 seconds, well past the roughly 3 seconds after which a running
        // countdown shows the hint.
        Frames(600);
        EXPECT_TRUE(log.empty()) << "an ignored swipe leaves the hint hidden";
    }
}

// The counterpart of the ignored swipe: with no cells set, the same gesture off the board is
// concluded as unverified and without a result, and the hint still appears once 181 frames, just
// over 3 seconds, have passed.
TEST_F(TutorialMatchCycle, WithoutASwitchStepASwipeOffTheBoardIsConcludedAsUsual) {
    tutorial->active = true;
    Make(kThree);
    Swipe({3, 3}, InputDirection::Up);
    EXPECT_EQ(TakeLog(), (Log{"switch concluded verified=false result=none"}));
    Frames(181);
    EXPECT_EQ(TakeLog(), (Log{"hint shown"}));
}

TEST_F(TutorialMatchCycle, AMatchedSwitchReportsTheStepThenTheFirstTimeEventsOfItsGroups) {
    struct Case {
        const char* name;
        bool tutorialActive;
        std::vector<std::string_view> rows;
        BoardTileIndexData pressed;
        InputDirection direction;
        Log expected;
    };
    // Groups of 3 and 5 each have a first-time event and a group of 4 has none, so that case
    // expects the step's report alone.
    const Case cases[] = {
        {"groups of 3 and 5",
         true,
         kThreeAndFive,
         {2, 1},
         InputDirection::Down,
         {"tutorial: switch 2,0 2,1", "first-time event Three_Tiles_Blast",
          "first-time event Five_way_match_Blast"}},
        {"a group of 4", true, kFour, {2, 0}, InputDirection::Up, {"tutorial: switch 2,1 2,0"}},
        {"outside the tutorial", false, kThreeAndFive, {2, 1}, InputDirection::Down, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        tutorial->active = c.tutorialActive;
        Make(c.rows);
        Swipe(c.pressed, c.direction);
        // Requires a real match in each case, so that the empty report outside the tutorial cannot
        // come from a switch that failed.
        ASSERT_EQ(module->State(), MatchState::SelectionVerified);
        Log reported;
        // Keeps only lines that begin with one of the tutorial's two prefixes; state changes and
        // concluded switches are logged in each case and would hide the difference.
        for (const std::string& line : TakeLog())
            if (line.rfind("tutorial: ", 0) == 0 || line.rfind("first-time event ", 0) == 0)
                reported.push_back(line);
        EXPECT_EQ(reported, c.expected);
    }
}

// Swapping the two R tiles at 0,0 and 1,0 leaves the board as it was, so no group forms. The
// switch still counts as verified because both cells exist; it is the result that says Denied.
TEST_F(TutorialMatchCycle, ADeniedSwitchReportsNothing) {
    tutorial->active = true;
    Make(kThree);
    Swipe({0, 0}, InputDirection::Right);
    EXPECT_EQ(TakeLog(), (Log{"SelectionDenied", "switch concluded verified=true result=Denied"}));
}

TEST_F(TutorialMatchCycle, TheBoosterModuleHearsTheSameTutorial) {
    // The starting charge of 4 equals the configured 4, so the booster is full before the swipe
    // lines up three red tiles, each giving one event line.
    tutorial->coreActive = true;
    // Charged full by blue tiles; the red line then counts tiles of another colour.
    Make(kThree, boostertest::BoosterConfig(BoosterType::Bomb, 4, BoardTileColorType::Blue), 4);
    Swipe({2, 0}, InputDirection::Up);
    const Log lines = TakeLog();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "first-time event Thunder_boosters_blast"), 3)
        << "one per red tile; the analytics keep only the first";
}

// The hold is consulted when the countdown runs out, so lifting it later brings nothing back; only
// a new wait starts another countdown. The last steps bracket the 3 seconds: nothing after 179
// frames, the hint by 181.
TEST_F(TutorialMatchCycle, TheTutorialCanHoldTheHintAtItsExpiry) {
    tutorial->hintHeld = true;
    Make(kThree);
    WaitForInput();
    Frames(600);
    EXPECT_TRUE(log.empty()) << "held at the expiry";
    tutorial->hintHeld = false;
    Frames(600);
    EXPECT_TRUE(log.empty()) << "an expired countdown does not come back by itself";
    WaitForInput();
    Frames(179);
    EXPECT_TRUE(log.empty());
    Frames(2);
    EXPECT_EQ(TakeLog(), (Log{"hint shown"}));
}

}  // namespace
