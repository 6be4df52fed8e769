// The match cycle of one round: what a swipe, a settle, a regeneration and a booster do to the match
// state, the statistics and the messages for the presentation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "framework/core/EventBusService.h"
#include "framework/data/EnumCodec.h"
#include "game/rules/board/BoardHelper.h"
#include "game/rules/board/Match3BoardGenerator.h"
#include "game/rules/boosters/BoosterTestSupport.h"
#include "game/rules/boosters/GameplayBoosterData.h"
#include "game/rules/match/GameplayBusEvents.h"
#include "game/rules/match/GameplayMatchModule.h"
#include "game/rules/match/MatchTestSupport.h"

namespace {

// With moves left the cycle returns to WaitingInput after a settle, which most tests here need.
const PlayLimitMap kMovesLeft{{PlayLimitType::Move, 5.0f}};

// A round on a board written as text, its state changes, conclusions and bus messages kept in one log.
class MatchCycle : public testing::Test {
protected:
    // Builds the round around the given text board and start state. The log's listeners are added
    // after the module's Build, Begin and Register, so the log holds only what the test itself
    // causes. Call it before using `module`, `record` or `booster`, which are empty until then.
    void Make(const std::vector<std::string_view>& rows, MatchState start = MatchState::WaitingInput,
              std::shared_ptr<BoosterConfigData> boosterConfig = nullptr, int charge = 0,
              BoardTileColorTypePercentageMap shares = {}) {
        board = shares.empty() ? matchtest::MakeBoard(rows, boostertest::Kinds())
                               : matchtest::MakeBoard(rows, boostertest::Kinds(), std::move(shares));
        record = std::make_shared<GameplayMatchRecord>(board, nullptr, start);
        // The stand-by booster needs 10 tiles and starts with `charge`, zero by default, so it
        // stays out of tests that are not about boosters.
        if (!boosterConfig)
            boosterConfig = boostertest::BoosterConfig(BoosterType::Bomb, 10);
        auto boosterRecord = std::make_shared<BoosterData>();
        boosterRecord->BoosterType = boosterConfig->BoosterType;
        boosterRecord->CurrentProgress = charge;
        boosterRecord->ConfigData = boosterConfig;
        booster = std::make_shared<GameplayBoosterData>(boosterRecord);
        auto data = std::make_shared<GameplayMatchModuleData>(record, booster, boostertest::Kinds(), bus);
        // Reads the fixture's flag at each call, so a test can change `raceEnded` after the module
        // is built.
        data->IsRaceEnded = [this] { return raceEnded; };
        data->ResetInput = [this] { log.push_back("input reset"); };
        // Both generators are the same one with a fixed seed, so refills and regenerated boards
        // come out alike on each run.
        module = std::make_unique<GameplayMatchModule>(data, BoardRandom{range, range});
        module->Build();
        module->Begin();
        module->Register();

        record->MatchStateChangedEvent.Add([this](MatchState s) { log.push_back(std::string(ToString(s))); });
        record->MatchHelperShowRequestedEvent.Add([this] { log.push_back("hint shown"); });
        // A swipe that has no target tile carries no result, which the log shows as "none".
        module->SwitchConcludedEvent.Add([this](GameplayMatchModule*, const SwitchConcludedEventArgs& e) {
            log.push_back(fmt::format("switch concluded verified={} result={}", e.IsSwitchVerified,
                                      e.SwitchMatchResultData
                                          ? framework::EnumCodec::Name(e.SwitchMatchResultData->MatchResult)
                                          : std::string_view("none")));
        });
        module->AutoMatchConcludedEvent.Add(
            [this](GameplayMatchModule*, const AutoMatchConcludedEventArgs& e) {
                log.push_back(fmt::format("cascade concluded groups={}",
                                          e.AutoMatchResultData.MatchGroupDataList.size()));
            });
        module->BoosterBlastConcludedEvent.Add(
            [this](GameplayMatchModule*, const BoosterBlastConcludedEventArgs& e) {
                log.push_back(
                    fmt::format("booster blast concluded record={}", e.BoosterBlastAffectData != nullptr));
            });
        bus.Register<RegenerateBoardGameplayEvent>(
            [this](const RegenerateBoardGameplayEvent&) { log.push_back("bus: regenerate"); });
        bus.Register<BoosterColorChangeGameplayActionEvent>(
            [this](const BoosterColorChangeGameplayActionEvent& e) {
                log.push_back(
                    fmt::format("bus: colour change record={}", e.BoosterColorChangeAffectData != nullptr));
            });
    }

    void TearDown() override {
        // The module is shut down and released while the bus, the record and the board it works
        // with still exist. The check covers a test that ends before Make has run.
        if (module) {
            module->UnRegister();
            module->End();
        }
        module.reset();
        engine::Application::ResetWorld();
    }

    BoardTileData* At(int column, int row) { return board->CurrentTileDataArray.At(column, row); }
    // Both halves are needed: the press opens the gesture and the conclusion acts on it. A
    // conclusion without an accepted press does nothing.
    void Swipe(int column, int row, InputDirection direction) {
        module->InitiateGameplayAction(At(column, row));
        module->ConcludeGameplayAction(At(column, row), direction);
    }
    // Steps of a sixtieth of a second, so 180 frames are three seconds.
    void Frames(int count) { engine::Application::Step(count, 1.0 / 60); }
    // Empties the log as it returns it, so each expectation covers only what happened since the
    // last call.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    // `range` is built from `source`, so the order of these two declarations matters.
    engine::RandomSource source{7};
    EngineBoardRandomSource range{source};
    framework::EventBusService bus;
    std::shared_ptr<BoardData> board;
    std::shared_ptr<GameplayMatchRecord> record;
    std::shared_ptr<GameplayBoosterData> booster;
    std::unique_ptr<GameplayMatchModule> module;
    bool raceEnded = false;
    std::vector<std::string> log;

    void SetUp() override {
        engine::Application::ResetWorld();
        // Make registers handlers on the bus, so it has to be built first.
        bus.Build();
    }
};

// A swipe at row 0 column 2 upwards makes R R R along row 0; the fall then lines up Y Y Y in row 1.
const std::vector<std::string_view> kCascade = {
    "G B P R",
    "B Y Y G",
    "B G R Y",
    "R R G P",
};

TEST_F(MatchCycle, SwipeOffTheBoardChangesNothingAndTheHintShowsAfterThreeSeconds) {
    Make(kCascade);
    // The board has rows 0 to 3, so up from row 3 leads nowhere. The switch is reported as
    // unverified, the state stays as it was and no move is counted.
    Swipe(3, 3, InputDirection::Up);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"switch concluded verified=false result=none"}));
    EXPECT_EQ(module->State(), MatchState::WaitingInput);
    EXPECT_EQ(record->MatchMoveCount, 0);
    // 179 frames are just under three seconds and the two that follow pass the mark, so the hint
    // is pinned to within a few frames.
    Frames(179);
    EXPECT_TRUE(log.empty());
    Frames(2);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"hint shown"}));
    Frames(600);
    EXPECT_TRUE(log.empty()) << "the countdown does not restart by itself";
}

TEST_F(MatchCycle, DeniedSwipeIsConcludedWithoutChangingTheBoard) {
    Make(kCascade);
    auto before = boardtest::Ascii(board->CurrentTileDataArray);
    // Both tiles are red, so the switch makes no line. "Verified" only tells that there was a tile
    // to switch with; the refusal is in the result, and a denied swipe costs no move.
    Swipe(0, 0, InputDirection::Right);
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{"SelectionDenied", "switch concluded verified=true result=Denied"}));
    EXPECT_EQ(boardtest::Ascii(board->CurrentTileDataArray), before);
    EXPECT_EQ(record->MatchMoveCount, 0);
    // The cycle stays in SelectionDenied until it is told to go on, so the test resets the board
    // processor and asks for the next state itself.
    module->BoardProcessorModule().SetBoardToDefault();
    module->ActivateNextMatchStateByPlayLimit(kMovesLeft, false);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"WaitingInput"}));
}

TEST_F(MatchCycle, MatchingSwipeRunsItsCascadeAtTheNextSettle) {
    Make(kCascade);
    // The red at (2,1) changes places with the green at (2,0), giving R R R P in row 0. When those
    // three go, row 2 falls to row 1 as B Y Y beside the Y already at (3,1).
    Swipe(2, 0, InputDirection::Up);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"SelectionVerified",
                                                   "switch concluded verified=true result=DefaultMatch"}));
    EXPECT_EQ(record->MatchMoveCount, 1);
    // Keyed by the number of tiles in a group: one group of three so far.
    EXPECT_EQ(record->BlastTileInfoDict, (std::map<int, int>{{3, 1}}));
    // The next cascade step is worked out during the swipe and kept on the board; the settle below
    // only has to run it.
    ASSERT_FALSE(board->AutoMatchGroupDataList.empty());

    module->OnBoardShiftCompleted(kMovesLeft, false, true);
    std::vector<std::string> settle = TakeLog();
    ASSERT_GE(settle.size(), 3u);
    // The settle passes through WaitingInput before the stored cascade takes the state back to
    // SelectionVerified, so listeners see both changes.
    EXPECT_EQ(settle[0], "WaitingInput");
    EXPECT_EQ(settle[1], "SelectionVerified");
    // Only the start of the text is compared, because the number of groups may depend on the tiles
    // that were drawn as refills.
    EXPECT_EQ(settle[2].rfind("cascade concluded groups=", 0), 0u) << settle[2];
    EXPECT_EQ(record->MatchMoveCount, 1) << "a cascade step is no move of the player";
    // At least two: the player's reds and the falling yellows, with room for further threes from
    // refills.
    EXPECT_GE(record->BlastTileInfoDict[3], 2);

    // Settle until the board is still: back to waiting, no line left.
    for (int i = 0; i < 50 && module->State() == MatchState::SelectionVerified; ++i)
        module->OnBoardShiftCompleted(kMovesLeft, false, true);
    // Refills may happen to leave a board without moves. It is then locked and regenerated, and
    // one more settle is needed to unlock it.
    while (module->State() == MatchState::BoardLocked)
        module->OnBoardShiftCompleted(kMovesLeft, false, true);
    EXPECT_EQ(module->State(), MatchState::WaitingInput);
    EXPECT_FALSE(boardtest::HasLine(board->CurrentTileDataArray));
}

TEST_F(MatchCycle, SettledBoardWithoutMovesIsRegeneratedWithAFreshHint) {
    const std::vector<std::string_view> moveless = {
        "G B R G B", "R G B R G", "B R G B R", "G B R G B", "R G B R G",
    };
    // Starts in SelectionVerified, as if a match had just been blasted, so that the settle goes on
    // to choose the next state.
    Make(moveless, MatchState::SelectionVerified);
    ASSERT_FALSE(Match3BoardGenerator::HasPossibleMoves(board->CurrentTileDataArray));
    module->OnBoardShiftCompleted(kMovesLeft, false, true);
    // The missing move is found only after WaitingInput has been entered; the lock follows, and
    // then the message for the new board.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"WaitingInput", "BoardLocked", "bus: regenerate"}));
    auto [first, second] = BoardHelper::FindValidSelectedAndSwitchedTiles(board->CurrentTileDataArray);
    ASSERT_NE(first, nullptr);
    // The stored hint pair has to point at tiles of the regenerated board. A pair kept from before
    // would offer a switch that no longer matches.
    EXPECT_EQ(board->CachedValidSelectedBoardTileData, first);
    EXPECT_EQ(board->CachedValidSwitchedBoardTileData, second);
    Frames(600);
    EXPECT_TRUE(log.empty()) << "no hint while the board is locked";
    module->OnBoardShiftCompleted(kMovesLeft, false, true);
    EXPECT_EQ(TakeLog().front(), "WaitingInput");
}

TEST_F(MatchCycle, ABoardOnWhichNoMoveCanExistStopsRegeneratingWithAnError) {
    // One row of five colours, one tile each: no swap ever lines up three.
    Make({"R G B Y P"}, MatchState::SelectionVerified, nullptr, 0,
         {{BoardTileColorType::Red, 20.0f},
          {BoardTileColorType::Green, 20.0f},
          {BoardTileColorType::Blue, 20.0f},
          {BoardTileColorType::Yellow, 20.0f},
          {BoardTileColorType::Purple, 20.0f}});
    // Confirms the premise: without it the board could be regenerated into a playable one and the
    // count below would prove nothing.
    ASSERT_FALSE(board->ConfigData->CanHoldAMove());
    engine::ConsoleCapture console;
    int regenerations = 0;
    // Ten settles are well beyond the three regenerations expected, so the test shows that the
    // attempts stop and that the error is not repeated.
    for (int settle = 0; settle < 10; ++settle) {
        module->OnBoardShiftCompleted(kMovesLeft, false, true);
        for (const auto& line : TakeLog())
            regenerations += line == "bus: regenerate";
    }
    EXPECT_EQ(regenerations, 3);
    int errors = 0;
    // Matches on the wording as well as the level, so an unrelated error does not change the
    // count.
    for (const auto& line : console.Lines())
        errors += line.level == engine::ConsoleLevel::Error &&
                  line.text.find("is not regenerated again this round") != std::string::npos;
    EXPECT_EQ(errors, 1);
    // The round goes on: the player is waiting for input, not locked out by a board that never settles.
    EXPECT_EQ(record->GetState(), MatchState::WaitingInput);
}

TEST_F(MatchCycle, NextStateFollowsThePlayLimits) {
    struct Case {
        PlayLimitMap remaining;
        bool raceEnded;
        MatchState expected;
    };
    // Under a move limit the remaining moves decide: with one left the player goes on even after
    // the race has ended, with none left the wait begins. Under a time limit the end of the race
    // decides, even with 10 left.
    const Case cases[] = {
        {{{PlayLimitType::Move, 1.0f}}, true, MatchState::WaitingInput},
        {{{PlayLimitType::Move, 0.0f}}, false, MatchState::WaitingOpponent},
        {{{PlayLimitType::Time, 10.0f}}, false, MatchState::WaitingInput},
        {{{PlayLimitType::Time, 10.0f}}, true, MatchState::WaitingOpponent},
    };
    Make(kCascade);
    // One module runs all the cases in turn, so the third also shows that WaitingOpponent can be
    // left for WaitingInput.
    for (const Case& c : cases) {
        raceEnded = c.raceEnded;
        module->ActivateNextMatchStateByPlayLimit(c.remaining, false);
        EXPECT_EQ(module->State(), c.expected);
    }
}

TEST_F(MatchCycle, RefusedPressDropsTheGestureAndALateSwipeIsIgnored) {
    Make(kCascade, MatchState::InitialBoardShift);
    // The initial shift is no state for input, so the press is refused and the input side is told
    // to drop its gesture.
    module->InitiateGameplayAction(At(2, 0));
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"input reset"}));
    record->ChangeState(MatchState::WaitingInput);
    // Throws away the entry written by the state change above, so that the log is empty before the
    // swipe.
    TakeLog();
    // This is the swipe that matches in the cascade test, so the silence can only come from the
    // refused press.
    module->ConcludeGameplayAction(At(2, 0), InputDirection::Up);
    EXPECT_TRUE(log.empty()) << "a swipe whose press was refused starts no switch";
    EXPECT_EQ(record->MatchMoveCount, 0);
}

TEST_F(MatchCycle, FullBoosterBlastsAndOnlyAFullOneActivates) {
    // Three of the four tiles needed: one short of a full charge.
    Make(kCascade, MatchState::WaitingInput, boostertest::BoosterConfig(BoosterType::Bomb, 4), 3);
    module->ActivateBooster();
    EXPECT_TRUE(log.empty()) << "a booster without its full charge is refused";
    EXPECT_EQ(module->State(), MatchState::WaitingInput);

    booster->UpdateCurrentProgress(4);
    module->ActivateBooster();
    // The whole activation happens inside the one call, in this order: both state changes come
    // before the blast is announced.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"ActivatingBooster", "UsingBooster",
                                                   "booster blast concluded record=true"}));
    EXPECT_EQ(record->UsedBoosterCount, 1);
    module->OnBoardShiftCompleted(kMovesLeft, false, true);
    // Only the first entry is fixed; a cascade may follow it, depending on the refills.
    EXPECT_EQ(TakeLog().front(), "WaitingInput");
}

TEST_F(MatchCycle, ColourChangeBoosterPublishesItsRecordOnTheBus) {
    Make(kCascade, MatchState::WaitingInput, boostertest::BoosterConfig(BoosterType::ColorHaze, 2), 2);
    module->ActivateBooster();
    // A colour change is announced on the bus instead of through the module's blast event, so no
    // "booster blast concluded" entry appears.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"ActivatingBooster", "UsingBooster",
                                                   "bus: colour change record=true"}));
}

TEST_F(MatchCycle, HorseFinishingOnlyEndsWaitingForInput) {
    Make(kCascade, MatchState::SelectionVerified);
    // A match is still being played out in this state, so the finish must not cut it short.
    module->PlayerRacerFinishedRace();
    EXPECT_EQ(module->State(), MatchState::SelectionVerified);
    record->ChangeState(MatchState::WaitingInput);
    module->PlayerRacerFinishedRace();
    EXPECT_EQ(module->State(), MatchState::WaitingOpponent);
    // Once the player is waiting for the opponent, the cycle may be ended.
    EXPECT_TRUE(module->AllowTerminateMatchCycle());
}

}  // namespace

namespace {

TEST_F(MatchCycle, SwitchingTwoSpecialTilesCountsTheirCombinationOnce) {
    Make({
        "G B P R",
        "B Y Y G",
        "B G R Y",
        "Rb Gh G P",
    });
    // The red bomb at (0,0) is switched with the green arrow at (1,0); neither colour lines up
    // three, so only their being special makes this a valid switch.
    Swipe(0, 0, InputDirection::Right);
    ASSERT_EQ(module->State(), MatchState::SelectionVerified);
    // The selected tile is the bomb, yet the lookup names the arrow first: the pair is found
    // without following the order of the swipe.
    const int* combo = record->FindCombo(BoardTileType::Arrow, BoardTileType::Bomb);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(*combo, 1);
    int others = 0;
    // Adding up the whole dictionary shows that the pair was not also counted under a second key,
    // such as the two types the other way round.
    for (const auto& [key, count] : record->SpecialTileComboCountDict)
        others += count;
    EXPECT_EQ(others, 1);
    EXPECT_GE(record->UsedSpecialTileCountDict[BoardTileType::Bomb], 1);
}

}  // namespace
