// The player's booster on the board: its charge, when it may be fired, and what firing it does.
#include <gtest/gtest.h>

#include <optional>

#include "game/rules/boosters/BoosterHelper.h"
#include "game/rules/boosters/BoosterTestSupport.h"
#include "game/rules/boosters/GameplayBoosterData.h"
#include "game/rules/boosters/GameplayBoosterModule.h"
#include "game/rules/boosters/GameplayBoosterProcessors.h"
#include "game/rules/match/MatchTestSupport.h"

using boardtest::ScriptedRandom;
using boostertest::Describe;
using boostertest::PlainBoard;
using boostertest::ScriptedGenerators;

namespace {

// Checks the player's booster on the board: how its charge moves, in which match states it may be
// fired or cancelled, and which tiles each kind hits. The fixture's Make joins a board, the race's
// record, the booster and the module to small fakes for the match state, the statistics and the
// first-time events, and to scripted random sources. A test queues the draws it expects, sets the
// match state, calls the module, and then reads the board's BoosterAffectData, the announced
// charges and the callback counters. Draws must be queued before the shot that uses them. The last
// test looks at the processor data without the fixture.
struct MatchStateHolder final : IGameplayMatchStateData {
    MatchState GetState() const override { return State; }
    // Starts in the state that allows activation. Firing needs ActivatingBooster, so the tests
    // that fire set that state first.
    MatchState State = MatchState::WaitingInput;
};

// Only the count of used boosters is kept, so that a test can tell one use from none or from two.
struct Statistics final : IGameplayMatchStatistics {
    void IncreaseCreatedSpecialTileCount(BoardTileType) override {}
    void IncreaseUsedBoosterCount() override { ++UsedBoosterCount; }
    int UsedBoosterCount = 0;
};

struct FirstTimeEvents final : IGameplayFirstTimeUserEvents {
    bool IsCoreTutorialPartActive() const override { return CoreActive; }
    // Copies the name into a string, because the view may not outlive the call.
    void SendFirstTimeUserEvent(std::string_view eventName) override { Sent.emplace_back(eventName); }
    // Off by default, so only a test that turns it on puts the module in the core tutorial.
    bool CoreActive = false;
    std::vector<std::string> Sent;
};

// The count is the charge at which the booster is full, and the colour is that of the tiles that
// charge it.
std::shared_ptr<BoosterConfigData> Config(BoosterType type, int count,
                                          BoardTileColorType color = BoardTileColorType::Red) {
    return boostertest::BoosterConfig(type, count, color);
}

// The race's record of a booster of that configuration, with its charge.
std::shared_ptr<BoosterData> Record(const std::shared_ptr<BoosterConfigData>& config, int charge) {
    auto record = std::make_shared<BoosterData>();
    // The kind is now held twice, in the record and in its configuration. The processor data test
    // relies on this when it swaps the configuration and leaves the record's kind alone.
    record->BoosterType = config->BoosterType;
    record->CurrentProgress = charge;
    // The configuration is shared and not copied, so a later change to its settings is seen
    // through the record too.
    record->ConfigData = config;
    return record;
}

// A booster module of the player's booster over an 8 x 8 board, with every random source scripted.
class BoosterModule : public testing::Test {
protected:
    // Must run before a test touches the module, the booster or the board. Without a board of its
    // own a test gets a plain 8 x 8 one.
    void Make(const std::shared_ptr<BoosterConfigData>& config, int charge,
              std::shared_ptr<BoardData> onBoard = nullptr) {
        board = onBoard ? std::move(onBoard) : PlainBoard(8, 8);
        record = Record(config, charge);
        booster = std::make_shared<GameplayBoosterData>(record);
        // Added before Build and Begin, so an announcement made by either would be recorded too.
        // The tests compare the whole list, and so also check that setting up announces nothing.
        // The charge is read at the moment of the event, which makes each entry the value after
        // the change.
        booster->BoosterCurrentProgressChangedEvent.Add(
            [this](GameplayBoosterData*, const framework::ZEventArgs&) {
                changes.push_back(booster->GetCurrentProgress());
            });
        // The module data shares these objects with the fixture, so a test can change the match
        // state after Make and the module sees it at its next check.
        auto data = std::make_shared<GameplayBoosterModuleData>(booster, state, board, statistics, events);
        // The module cannot be built with the fixture, since it needs the data made here; hence
        // the optional and emplace.
        module.emplace(
            data, [this] { ++blasts; }, [this] { ++colorChanges; },
            GameplayBoosterRandom{engineRange, sharedPick, generators});
        module->Build();
        module->Begin();
    }

    // Scripts the delays of the match groups through its Delays queue, which the Buffalo Rush case
    // fills.
    matchtest::ScriptedChecker checker;
    std::shared_ptr<MatchStateHolder> state = std::make_shared<MatchStateHolder>();
    std::shared_ptr<Statistics> statistics = std::make_shared<Statistics>();
    std::shared_ptr<FirstTimeEvents> events = std::make_shared<FirstTimeEvents>();
    // The Fantasy Four row and column and the Arsenal shot count are drawn from this source.
    ScriptedRandom engineRange{"engine range"};
    // The recolouring boosters pick their new colour and their tiles from this source.
    ScriptedRandom sharedPick{"shared generator"};
    // Supplies the remaining draws: tiles, area centres and the tile counts of Paintball and Dice
    // King.
    ScriptedGenerators generators;
    std::shared_ptr<BoardData> board;
    std::shared_ptr<BoosterData> record;
    std::shared_ptr<GameplayBoosterData> booster;
    // Declared after the random sources, so it is destroyed before them.
    std::optional<GameplayBoosterModule> module;
    // The charge at each announcement, in order. A repeated value means the charge was announced
    // again without changing.
    std::vector<int> changes;
    int blasts = 0, colorChanges = 0;
};

// ---- Charge ----------------------------------------------------------------------------------------------

TEST_F(BoosterModule, ChargeRisesOnlyOnItsColourAndStopsAtTheCount) {
    // From 8 of 10, the red and green tiles add nothing and two of the three blue ones bring it to
    // 9 and then 10. The third blue tile meets a full booster.
    Make(Config(BoosterType::Kraken, 10, BoardTileColorType::Blue), 8);
    module->IncreaseBoosterProgress(BoardTileColorType::Red, 1);
    module->IncreaseBoosterProgress(BoardTileColorType::Blue, 1);
    module->IncreaseBoosterProgress(BoardTileColorType::Green, 1);
    module->IncreaseBoosterProgress(BoardTileColorType::Blue, 1);
    module->IncreaseBoosterProgress(BoardTileColorType::Blue, 1);
    EXPECT_EQ(booster->GetCurrentProgress(), 10);
    EXPECT_EQ(changes, (std::vector<int>{9, 10})) << "a full booster announces nothing";
}

TEST_F(BoosterModule, TheFillOptionChargesFullInOneStep) {
    Make(Config(BoosterType::Kraken, 10, BoardTileColorType::Blue), 3);
    // 3 + 999 is cut to the count of 10 and announced once, not once for each unit.
    module->IncreaseBoosterProgress(BoardTileColorType::Blue, 999);
    EXPECT_EQ(booster->GetCurrentProgress(), 10);
    EXPECT_EQ(changes, std::vector<int>{10});
}

TEST_F(BoosterModule, DecreaseAndUpdateFloorAtZeroAndAlwaysAnnounce) {
    Make(Config(BoosterType::Kraken, 10), 3);
    // 3 - 5 would be -2 and is held at 0. The two updates that follow leave the charge at 0, yet
    // each is announced.
    module->DecreaseBoosterProgress(5);
    module->UpdateBoosterProgress(-2);
    module->UpdateBoosterProgress(0);
    module->UpdateBoosterProgress(15);
    EXPECT_EQ(changes, (std::vector<int>{0, 0, 0, 15})) << "no upper bound on a plain update";
}

TEST_F(BoosterModule, TheChargeIsKeptInTheRacesRecord) {
    Make(Config(BoosterType::Kraken, 10, BoardTileColorType::Blue), 8);
    module->IncreaseBoosterProgress(BoardTileColorType::Blue, 1);
    EXPECT_EQ(record->CurrentProgress, 9);
    // Written past the booster on purpose: the check that follows passes only if the charge is
    // read from the record each time and not from a copy.
    record->CurrentProgress = 10;
    EXPECT_TRUE(module->AllowActivateBooster());
}

TEST_F(BoosterModule, ABoosterWithoutRequirementsIsNeverChargedNorFired) {
    auto config = Config(BoosterType::Kraken, 0);
    // With requirements and a count of 0, a charge of 0 would already be full. Taking the
    // requirements away is what makes both checks refuse.
    config->ActivationRequirementsConfig = nullptr;
    Make(config, 0);
    module->IncreaseBoosterProgress(BoardTileColorType::Red, 1);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(module->AllowActivateBooster());
    // Firing is checked in its own state, so that the match state cannot be the reason for the
    // refusal.
    state->State = MatchState::ActivatingBooster;
    EXPECT_FALSE(module->AllowProcessActivatedBooster());
}

// One tile dropped on a blue booster that needs 10; the charge is the value before that tile.
struct FirstTimeCase {
    const char* name;
    bool coreActive;
    int charge;
    BoardTileColorType tile;
    bool sent;
};

// Gives GoogleTest a readable form of the case for its failure messages.
void PrintTo(const FirstTimeCase& c, std::ostream* os) {
    *os << c.name;
}

// BoosterModule already derives from testing::Test, so the parameter comes from
// WithParamInterface. TestWithParam would bring in a second Test base.
class FullBoosterEvent : public BoosterModule, public testing::WithParamInterface<FirstTimeCase> {};

TEST_P(FullBoosterEvent, GoesOutForAnotherColourOnAFullBoosterDuringTheCoreTutorial) {
    const FirstTimeCase& c = GetParam();
    events->CoreActive = c.coreActive;
    Make(Config(BoosterType::Kraken, 10, BoardTileColorType::Blue), c.charge);
    module->IncreaseBoosterProgress(c.tile, 1);
    // The whole list is compared, so a second copy of the event would fail as well.
    EXPECT_EQ(events->Sent,
              c.sent ? std::vector<std::string>{"Thunder_boosters_blast"} : std::vector<std::string>{});
}

// The event needs three things together: the tutorial is active, the booster is full before the
// tile, and the tile has another colour. The first case meets them all, and each of the others
// breaks at least one.
INSTANTIATE_TEST_SUITE_P(
    BoosterModule, FullBoosterEvent,
    testing::Values(FirstTimeCase{"FullAndOtherColour", true, 10, BoardTileColorType::Red, true},
                    FirstTimeCase{"NotFull", true, 9, BoardTileColorType::Red, false},
                    // The tile that fills the booster is of its own colour.
                    FirstTimeCase{"FilledByItsOwnColour", true, 9, BoardTileColorType::Blue, false},
                    FirstTimeCase{"FullAndOwnColour", true, 10, BoardTileColorType::Blue, false},
                    FirstTimeCase{"AfterTheTutorial", false, 10, BoardTileColorType::Red, false}),
    [](const testing::TestParamInfo<FirstTimeCase>& info) { return std::string(info.param.name); });

// ---- Checks ----------------------------------------------------------------------------------------------

TEST_F(BoosterModule, ChecksFollowTheMatchStateAndTheCharge) {
    const int count = 6;
    Make(Config(BoosterType::Kraken, count), count);
    // Walks the enum by number up to BoardLocked, so a state placed after BoardLocked would not be
    // visited.
    for (int s = 0; s <= static_cast<int>(MatchState::BoardLocked); ++s) {
        state->State = static_cast<MatchState>(s);
        // One below, at and one above the count, to tell "at least" from "exactly".
        for (int charge : {count - 1, count, count + 1}) {
            booster->UpdateCurrentProgress(charge);
            // Names the state and the charge in a failure, which the line number alone cannot do
            // inside two loops.
            SCOPED_TRACE(std::string(ToString(state->State)) + " charge " + std::to_string(charge));
            EXPECT_EQ(module->AllowActivateBooster(),
                      state->State == MatchState::WaitingInput && charge >= count);
            EXPECT_EQ(module->AllowProcessActivatedBooster(),
                      state->State == MatchState::ActivatingBooster && charge >= count);
            // Cancelling asks for exactly the count. A charge of 7 against 6 may be activated and
            // fired but not cancelled.
            EXPECT_EQ(module->AllowCancelActivatedBooster(),
                      state->State == MatchState::UsingBooster && charge == count);
        }
    }
}

TEST_F(BoosterModule, WithoutABoosterEveryCheckIsFalse) {
    // Make always creates a booster, so this test sets up its board and module by hand.
    board = PlainBoard(8, 8);
    // The module data has no booster, and both callbacks are null.
    GameplayBoosterModule none(std::make_shared<GameplayBoosterModuleData>(nullptr, state, board), nullptr,
                               nullptr, GameplayBoosterRandom{engineRange, sharedPick, generators});
    none.Build();
    none.Begin();
    // These are the three states in which a full booster would pass one of the checks, so a false
    // answer here comes from the missing booster.
    for (MatchState s : {MatchState::WaitingInput, MatchState::ActivatingBooster, MatchState::UsingBooster}) {
        state->State = s;
        EXPECT_FALSE(none.AllowActivateBooster());
        EXPECT_FALSE(none.AllowProcessActivatedBooster());
        EXPECT_FALSE(none.AllowCancelActivatedBooster());
    }
    none.IncreaseBoosterProgress(BoardTileColorType::Red, 1);
    // Repeats the attempt in the state where firing is allowed. The call must return without
    // leaving any affect data on the board.
    state->State = MatchState::ActivatingBooster;
    none.ProcessActivatedBooster();
    EXPECT_EQ(board->BoosterAffectData, nullptr);
}

TEST_F(BoosterModule, FiringOutsideItsStatesChangesNothing) {
    Make(Config(BoosterType::Kraken, 5), 5);
    const BoardTileData& tile = *board->CurrentTileDataArray.At(2, 2);
    // The charge is full throughout this loop, so the match state alone must stop both ways of
    // firing.
    for (MatchState s : {MatchState::None, MatchState::WaitingInput, MatchState::SelectionVerified,
                         MatchState::UsingBooster, MatchState::BoardLocked}) {
        state->State = s;
        module->ProcessActivatedBooster();
        module->ProcessActivatedBooster(tile);
    }
    // Activating, but not full.
    state->State = MatchState::ActivatingBooster;
    // Now the state is right and the charge is one short, 4 of 5, so the other condition is tested
    // alone.
    booster->UpdateCurrentProgress(4);
    // Drops whatever the update above announced, so that the list shows only what firing does.
    changes.clear();
    module->ProcessActivatedBooster();
    EXPECT_EQ(booster->GetCurrentProgress(), 4);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(board->BoosterAffectData, nullptr);
    EXPECT_EQ(module->GetGameplayBoosterAffectData(), nullptr);
    EXPECT_EQ(statistics->UsedBoosterCount, 0);
    // Neither counter ever goes down, so a sum of 0 means that neither callback ran.
    EXPECT_EQ(blasts + colorChanges, 0);
}

// ---- Processing ------------------------------------------------------------------------------------------

TEST_F(BoosterModule, ABlastBoosterEmptiesTheChargeStoresItsGroupsAndCallsTheBlastBack) {
    // Kraken makes no random draws, so nothing has to be scripted before it is fired.
    Make(Config(BoosterType::Kraken, 5), 5);
    state->State = MatchState::ActivatingBooster;
    module->ProcessActivatedBooster();
    ASSERT_NE(board->BoosterAffectData, nullptr);
    // The board and the module must hold the same object, not two equal ones.
    EXPECT_EQ(board->BoosterAffectData, module->GetGameplayBoosterAffectData());
    auto* blast = dynamic_cast<GameplayBoosterBlastAffectData*>(board->BoosterAffectData.get());
    ASSERT_NE(blast, nullptr);
    ASSERT_TRUE(blast->MatchGroupDataList.has_value());
    // One match group for each of the four sides of the board.
    EXPECT_EQ(blast->MatchGroupDataList->size(), 4u);
    // The working board is static, so one left behind would outlive this shot and be seen by later
    // checks.
    EXPECT_EQ(MatchChecker::BoardTileDataArray(), nullptr) << "the check left its working board behind";
    EXPECT_EQ(booster->GetCurrentProgress(), 0);
    EXPECT_EQ(changes, std::vector<int>{0});
    EXPECT_EQ(statistics->UsedBoosterCount, 1);
    EXPECT_EQ(blasts, 1);
    EXPECT_EQ(colorChanges, 0);
    // Emptied, it cannot be cancelled.
    state->State = MatchState::UsingBooster;
    // Cancelling needs the charge to equal the count, and firing has left 0 against 5.
    EXPECT_FALSE(module->AllowCancelActivatedBooster());
}

TEST_F(BoosterModule, ABoosterThatNeedsNoChargeCanBeCancelledAfterUse) {
    // With a count of 0 the booster is full at charge 0, and firing leaves it equal to its count.
    // That is why the cancel check still passes afterwards.
    Make(Config(BoosterType::Kraken, 0), 0);
    state->State = MatchState::ActivatingBooster;
    module->ProcessActivatedBooster();
    EXPECT_EQ(changes, std::vector<int>{0}) << "the empty charge is announced again";
    state->State = MatchState::UsingBooster;
    EXPECT_TRUE(module->AllowCancelActivatedBooster());
}

TEST_F(BoosterModule, AColourChangeBuildsNoGroupsAndCallsTheColourChangeBack) {
    auto config = Config(BoosterType::ColorHaze, 5, BoardTileColorType::Red);
    // The cast to a reference throws if the configuration is of another class, so a wrong setup
    // cannot pass unnoticed.
    dynamic_cast<ColorHazeBoosterConfigData&>(*config).TileCount = 2;
    // The last string is row 0, so blue stands at 2,1. The tiles that are not blue, column by
    // column, are 0,0 0,1 1,0 1,1 2,0.
    Make(config, 5, matchtest::MakeBoard({"R G B", "Y P O"}, boostertest::Kinds()));
    // Pick 1 of the five other colours: Blue; then tiles among the five that are not blue.
    sharedPick.Expect({{0, 5, 1}, {0, 5, 4}, {0, 4, 0}});
    state->State = MatchState::ActivatingBooster;
    module->ProcessActivatedBooster(*board->CurrentTileDataArray.At(0, 0));
    EXPECT_TRUE(sharedPick.Done());
    auto* recolour = dynamic_cast<GameplayBoosterColorChangeAffectData*>(board->BoosterAffectData.get());
    ASSERT_NE(recolour, nullptr);
    EXPECT_EQ(recolour->ColorTypeToChange, BoardTileColorType::Blue);
    // Index 4 of the five candidates is 2,0. It then leaves the pool, so the next pick is from
    // four, and index 0 gives 0,0. No tile can be picked twice.
    EXPECT_EQ(Describe(*recolour), std::vector<std::string>{"Normal: 2,0 0,0"});
    EXPECT_EQ(colorChanges, 1);
    EXPECT_EQ(blasts, 0);
    EXPECT_EQ(statistics->UsedBoosterCount, 1);
    EXPECT_EQ(booster->GetCurrentProgress(), 0);
}

TEST_F(BoosterModule, PaintballPicksItsColourBeforeItDrawsItsCount) {
    auto config = Config(BoosterType::Paintball, 1, BoardTileColorType::Green);
    // Both ends are possible counts. A draw excludes its upper bound, so the range 1 to 2 is drawn
    // as 1 up to 3.
    dynamic_cast<PaintballBoosterConfigData&>(*config).TileCountRange = {1, 2};
    Make(config, 1, matchtest::MakeBoard({"R G B", "Y P O"}, boostertest::Kinds()));
    // Red, the first colour that is not green; one tile; then the pick among the five that are not red.
    sharedPick.Expect({{0, 5, 0}, {0, 5, 2}});
    // The count comes from the generators and the colour and tile from the shared source, so each
    // has a queue of its own.
    generators.Draws.Expect({{1, 3, 1}});
    state->State = MatchState::ActivatingBooster;
    module->ProcessActivatedBooster();
    EXPECT_TRUE(sharedPick.Done());
    EXPECT_TRUE(generators.Draws.Done());
    auto* recolour = dynamic_cast<GameplayBoosterColorChangeAffectData*>(board->BoosterAffectData.get());
    ASSERT_NE(recolour, nullptr);
    EXPECT_EQ(recolour->ColorTypeToChange, BoardTileColorType::Red);
    // Red stands at 0,1, which leaves 0,0 1,0 1,1 2,0 2,1 as candidates; index 2 is 1,1.
    EXPECT_EQ(Describe(*recolour), std::vector<std::string>{"Normal: 1,1"});
}

// Each kind's rule with its own settings, fired plainly or at a tapped tile.
struct KindCase {
    const char* name;
    std::shared_ptr<BoosterConfigData> config;
    // When empty, the booster is fired through the overload that takes no tile.
    std::optional<BoardTileIndexData> tapped;
    // Each draw is the lower bound, the excluded upper bound and the value to return, in the order
    // in which the booster asks.
    std::vector<ScriptedRandom::Draw> engineDraws;
    std::vector<ScriptedRandom::Draw> generatorDraws;
    // How many match groups ask for a random delay; every such draw returns the same value.
    int delayDraws;
    // One string for each set of hit tiles, written as column,row. The order of the tiles is
    // compared too, so a case fails if the same tiles come in another order.
    std::vector<std::string> sets;
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

// The count of 3 must match the charge that HitTheirTilesAndBlastThem passes to Make, or the
// booster would not be full and would not fire.
std::shared_ptr<BoosterConfigData> With(BoosterType type) {
    return boostertest::BoosterConfig(type, 3);
}
// As with the length tests, the settings class is named at the call and the lambda may not capture
// anything.
template <class T>
std::shared_ptr<BoosterConfigData> With(BoosterType type, void (*set)(T&)) {
    return boostertest::BoosterConfig<T>(type, set, 3);
}

class BlastKinds : public BoosterModule, public testing::WithParamInterface<KindCase> {};

TEST_P(BlastKinds, HitTheirTilesAndBlastThem) {
    const KindCase& c = GetParam();
    // All queues are filled before Make and the shot, since the draws happen inside
    // ProcessActivatedBooster.
    for (const auto& draw : c.engineDraws)
        engineRange.Expect({draw});
    for (const auto& draw : c.generatorDraws)
        generators.Draws.Expect({draw});
    for (int i = 0; i < c.delayDraws; ++i)
        checker.Delays.Expect({{0.05f, 0.3f, 0.1f}});
    Make(c.config, 3);
    state->State = MatchState::ActivatingBooster;
    if (c.tapped)
        module->ProcessActivatedBooster(*board->CurrentTileDataArray.At(*c.tapped));
    else
        module->ProcessActivatedBooster();
    // Done fails if a scripted draw was left over, for instance when a tapped tile wrongly
    // replaced a drawn one.
    EXPECT_TRUE(engineRange.Done());
    EXPECT_TRUE(generators.Draws.Done());
    EXPECT_TRUE(checker.Delays.Done());

    auto* blast = dynamic_cast<GameplayBoosterBlastAffectData*>(board->BoosterAffectData.get());
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->BoosterType, c.config->BoosterType);
    EXPECT_EQ(Describe(*blast), c.sets);
    ASSERT_TRUE(blast->MatchGroupDataList.has_value());
    // Each set of hit tiles becomes one match group: two for the Buffalo Rush case, four for
    // Kraken, one for the other kinds.
    EXPECT_EQ(blast->MatchGroupDataList->size(), c.sets.size());
    EXPECT_EQ(blasts, 1);
    EXPECT_EQ(booster->GetCurrentProgress(), 0);
}

// A drawn tile takes its row first and its column second, so the Firecrackers draws 1, 2, 3, 4
// give 2,1 and 4,3. Fantasy Four draws row 2 and column 5, lists the eight tiles of the column and
// then the seven others of the row, 15 in all. Each Kraken side leaves its last corner to the next
// side, so four sides of 7 cover the 28 rim tiles once.
INSTANTIATE_TEST_SUITE_P(
    BoosterModule, BlastKinds,
    testing::Values(
        KindCase{
            "Firecrackers",
            With<FirecrackersBoosterConfigData>(BoosterType::Firecrackers, [](auto& c) { c.TileCount = 2; }),
            std::nullopt,
            {},
            {{0, 8, 1}, {0, 8, 2}, {0, 8, 3}, {0, 8, 4}},
            0,
            {"Normal: 2,1 4,3"}},
        KindCase{
            "FirecrackersIgnoreTheTappedTile",
            With<FirecrackersBoosterConfigData>(BoosterType::Firecrackers, [](auto& c) { c.TileCount = 2; }),
            BoardTileIndexData{0, 0},
            {},
            {{0, 8, 1}, {0, 8, 2}, {0, 8, 3}, {0, 8, 4}},
            0,
            {"Normal: 2,1 4,3"}},
        KindCase{"DuckOnItsConfiguredRow",
                 With<DuckBoosterConfigData>(BoosterType::Duck, [](auto& c) { c.RowIndex = 3; }),
                 std::nullopt,
                 {},
                 {},
                 0,
                 {"Normal: 0,3 1,3 2,3 3,3 4,3 5,3 6,3 7,3"}},
        KindCase{"DuckOnTheTappedRow",
                 With<DuckBoosterConfigData>(BoosterType::Duck, [](auto& c) { c.RowIndex = 3; }),
                 BoardTileIndexData{5, 6},
                 {},
                 {},
                 0,
                 {"Normal: 0,6 1,6 2,6 3,6 4,6 5,6 6,6 7,6"}},
        KindCase{"BombAtADrawnCentre",
                 With<BombBoosterConfigData>(BoosterType::Bomb,
                                             [](auto& c) {
                                                 // A 3 x 3 area reaches one tile from its centre, so
                                                 // the centre is drawn from 1 to 6 and the area stays
                                                 // on the board. Row 2 and column 5 give columns 4 to
                                                 // 6 and rows 1 to 3.
                                                 c.AffectedHorizontalAreaSize = c.AffectedVerticalAreaSize =
                                                     3;
                                             }),
                 std::nullopt,
                 {},
                 {{1, 7, 2}, {1, 7, 5}},
                 0,
                 {"WithOrigin: 4,1 4,2 4,3 5,1 5,2 5,3 6,1 6,2 6,3 | 5,2"}},
        KindCase{"BombAtTheTappedCorner",
                 With<BombBoosterConfigData>(BoosterType::Bomb,
                                             [](auto& c) {
                                                 // A tapped centre needs no draws and may lie on the
                                                 // edge. The area is then clipped, here from 9 tiles
                                                 // to the 4 on the board.
                                                 c.AffectedHorizontalAreaSize = c.AffectedVerticalAreaSize =
                                                     3;
                                             }),
                 BoardTileIndexData{0, 0},
                 {},
                 {},
                 0,
                 {"WithOrigin: 0,0 0,1 1,0 1,1 | 0,0"}},
        KindCase{"TNTAtADrawnCentre",
                 With<TNTBoosterConfigData>(BoosterType::TNT,
                                            [](auto& c) {
                                                // An even size reaches further towards the lower
                                                // index: around the centre 2,1 a width of 4 covers
                                                // columns 0 to 3 and a height of 2 covers rows 0 and
                                                // 1. The column is drawn from 2 to 5 because the
                                                // width needs two tiles before the centre.
                                                c.AffectedHorizontalAreaSize = 4;
                                                c.AffectedVerticalAreaSize = 2;
                                            }),
                 std::nullopt,
                 {},
                 {{1, 7, 1}, {2, 6, 2}},
                 0,
                 {"WithOrigin: 0,0 0,1 1,0 1,1 2,0 2,1 3,0 3,1 | (shared)"}},
        KindCase{"TNTAtTheTappedCorner",
                 With<TNTBoosterConfigData>(BoosterType::TNT,
                                            [](auto& c) {
                                                // Clipped at the far corner: columns 6 and 7 and
                                                // rows 6 and 7 are left.
                                                c.AffectedHorizontalAreaSize = c.AffectedVerticalAreaSize = 3;
                                            }),
                 BoardTileIndexData{7, 7},
                 {},
                 {},
                 0,
                 {"WithOrigin: 6,6 6,7 7,6 7,7 | (shared)"}},
        KindCase{"StormAtADrawnCentre",
                 With<StormBoosterConfigData>(BoosterType::Storm,
                                              [](auto& c) {
                                                  // The centre is 1,6. The tiles run from the left end
                                                  // of the highest row around the rim and finish at
                                                  // the centre, unlike the column by column order of
                                                  // Bomb and TNT.
                                                  c.AffectedHorizontalAreaSize = c.AffectedVerticalAreaSize =
                                                      3;
                                              }),
                 std::nullopt,
                 {},
                 {{1, 7, 6}, {1, 7, 1}},
                 0,
                 {"WithOrigin: 0,7 1,7 2,7 2,6 2,5 1,5 0,5 0,6 1,6 | (shared)"}},
        KindCase{"StormAtTheTappedTile",
                 With<StormBoosterConfigData>(BoosterType::Storm,
                                              [](auto& c) {
                                                  // Around 1,1 the whole area just fits, so the same
                                                  // path starts at 0,2 and ends at the tapped tile.
                                                  c.AffectedHorizontalAreaSize = c.AffectedVerticalAreaSize =
                                                      3;
                                              }),
                 BoardTileIndexData{1, 1},
                 {},
                 {},
                 0,
                 {"WithOrigin: 0,2 1,2 2,2 2,1 2,0 1,0 0,0 0,1 1,1 | (shared)"}},
        KindCase{"FantasyFourIgnoresTheTappedTile",
                 With(BoosterType::FantasyFour),
                 BoardTileIndexData{3, 3},
                 {{0, 8, 2}, {0, 8, 5}},
                 {},
                 0,
                 {"WithOrigin: 5,0 5,1 5,2 5,3 5,4 5,5 5,6 5,7 0,2 1,2 2,2 3,2 4,2 6,2 7,2 | 5,2"}},
        KindCase{"Arsenal",
                 With<ArsenalBoosterConfigData>(BoosterType::Arsenal,
                                                [](auto& c) {
                                                    // Equal ends still cost a draw, from 1 up to 2,
                                                    // which can only give 1. The single shot lands on
                                                    // 3,3 and adds its right, left, upper and lower
                                                    // neighbours.
                                                    c.CannonballCountRange = {1, 1};
                                                }),
                 std::nullopt,
                 {{1, 2, 1}},
                 {{0, 8, 3}, {0, 8, 3}},
                 0,
                 {"WithOrigin: 3,3 4,3 2,3 3,4 3,2 | 3,3"}},
        // Only the number of entries counts, and each row's group gets a drawn delay.
        KindCase{"BuffaloRush",
                 With<BuffaloRushBoosterConfigData>(BoosterType::BuffaloRush,
                                                    [](auto& c) {
                                                        // Two entries hit rows 0 and 1, counted from the
                                                        // bottom index, and not rows 5 and 7.
                                                        c.RowIndexList = {5, 7};
                                                    }),
                 std::nullopt,
                 {},
                 {},
                 2,
                 {"Normal: 0,0 1,0 2,0 3,0 4,0 5,0 6,0 7,0", "Normal: 0,1 1,1 2,1 3,1 4,1 5,1 6,1 7,1"}},
        KindCase{"DiceKing",
                 With<DiceKingBoosterConfigData>(BoosterType::DiceKing,
                                                 [](auto& c) {
                                                     // The count is drawn first, from 2 up to 3, and then
                                                     // two draws follow for each of the two tiles.
                                                     c.TileCountRange = {2, 2};
                                                 }),
                 std::nullopt,
                 {},
                 {{2, 3, 2}, {0, 8, 0}, {0, 8, 0}, {0, 8, 7}, {0, 8, 7}},
                 0,
                 {"Normal: 0,0 7,7"}},
        KindCase{"KrakenIgnoresTheTappedTile",
                 With(BoosterType::Kraken),
                 BoardTileIndexData{4, 4},
                 {},
                 {},
                 0,
                 {"WithOrigin: 0,7 1,7 2,7 3,7 4,7 5,7 6,7 | (shared)",
                  "WithOrigin: 7,7 7,6 7,5 7,4 7,3 7,2 7,1 | (shared)",
                  "WithOrigin: 7,0 6,0 5,0 4,0 3,0 2,0 1,0 | (shared)",
                  "WithOrigin: 0,0 0,1 0,2 0,3 0,4 0,5 0,6 | (shared)"}}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// ---- Processor data
// ----------------------------------------------------------------------------------------

TEST(BoosterProcessorData, SeesOnlyABoosterOfItsKindAndRecordsOfItsType) {
    auto board = PlainBoard(3, 3);
    auto duck = std::make_shared<GameplayBoosterData>(Record(Config(BoosterType::Duck, 1), 0));
    // Processor data made for the wrong kind drops the booster and does not hold one whose
    // settings it cannot read.
    GameplayBombBoosterProcessorData other(duck, board);
    EXPECT_EQ(other.BoosterData, nullptr);

    auto data = BoosterHelper::CreateBoosterProcessorData(duck, board);
    // The factory returns a base pointer, so the cast shows that it chose the class by the
    // booster's kind.
    auto* typed = dynamic_cast<GameplayDuckBoosterProcessorData*>(data.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->BoosterData, duck);
    // The typed view must lead to the booster's own configuration object, not to a copy.
    EXPECT_EQ(typed->KindConfigData(), duck->GetConfigData());
    // A record whose configuration is of another kind is seen, but not its settings.
    auto mislinked = std::make_shared<GameplayBoosterData>(Record(Config(BoosterType::Duck, 1), 0));
    // Record has already copied the kind, so this swap leaves a record that says Duck with
    // settings of class Bomb.
    mislinked->BoosterData()->ConfigData = Config(BoosterType::Bomb, 1);
    EXPECT_EQ(GameplayDuckBoosterProcessorData(mislinked, board).KindConfigData(), nullptr);
    // Labelled as Duck but of the colour change class, so that only a check of the class itself
    // can tell it from a duck's blast.
    auto recolour = std::make_shared<GameplayBoosterColorChangeAffectData>(
        GameplayBoosterAffectedDataList{}, BoardTileColorType::Red, BoosterType::Duck);
    typed->UpdateBoosterAffectData(recolour);
    EXPECT_EQ(typed->BoosterAffectData, recolour);
    // The general pointer keeps whatever was stored, while the typed one gives null for a record
    // of another class.
    EXPECT_EQ(typed->KindBoosterAffectData(), nullptr);
    auto blast = BoosterHelper::GetDuckBoosterAffectData(*board, 0);
    // Replaces the earlier record, after which the typed view finds its own class again.
    typed->UpdateBoosterAffectData(blast);
    EXPECT_EQ(typed->KindBoosterAffectData(), blast);
}

}  // namespace
