/*
 * Runs computer racers through a real GameplayAIProcessorModule, with a faked environment and
 * scripted random numbers, and checks when their moves land, how long they are and when the racers
 * are out of moves. A test adds its racers to an AIFixture, calls Start, moves time on with Run or
 * FastForward, and reads what the fixture's handlers recorded. Racers must be added before Start,
 * which copies the list into the race. A move is counted when it is scheduled, not when it lands,
 * so MoveCount is one ahead of the landings while a move is pending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameplayModeTestSupport.h"
#include "game/mode/race/GameplayAIProcessorModule.h"

namespace {

using modetest::FakeEnvironment;
using modetest::ScriptedRandom;

// The time is the fixture's clock, which Run moves but FastForward does not.
struct Landing {
    float time;
    std::string racer;
    std::shared_ptr<AIBlastData> blast;
};

struct AIFixture {
    // Racers are made by the test, then Start builds and begins the module (the first moves are drawn).
    void Start(RoundState state = RoundState::InProgress) {
        std::vector<GameplayRacerDataPtr> racers(ais.begin(), ais.end());
        player = modetest::PlayerRacer(modetest::RaceHorse(50), static_cast<int>(ais.size()) + 1);
        racers.push_back(player);
        round = modetest::RoundOf(modetest::RoundConfig("r1", RoundType::Default, 0, 3, 100), state);
        race = modetest::Race(racers, 100);
        module = std::make_unique<GameplayAIProcessorModule>(
            std::make_shared<GameplayAIProcessorModuleData>(round, race, BoardDimensionsConfigData{8, 9}),
            environment, random);
        // The handlers are attached before Begin, so nothing the module reports from its start
        // onwards is missed.
        module->AIMatchConcludedEvent.Add([this](void*, const AIMatchConcludedEventArgs& a) {
            landings.push_back({clock, a.AIRacerData->ConfigData->Id, a.AIBlastData});
        });
        module->AllAIsReachedMoveLimitEvent.Add(
            [this](void*, const framework::ZEventArgs&) { ++allAtLimit; });
        boosterUses = environment.bus.Register<AIBoosterUseGameplayActionEvent>(
            [this](const AIBoosterUseGameplayActionEvent& e) { boosterEvents.push_back(e.BlastLength); });
        module->Build();
        module->Begin();
        module->Register();
    }
    ~AIFixture() {
        // Without Start there is no module and no bus registration to undo. Otherwise the steps of
        // Start are taken back in reverse.
        if (module) {
            module->UnRegister();
            module->End();
            environment.bus.Unregister<AIBoosterUseGameplayActionEvent>(boosterUses);
        }
    }
    void Run(float seconds, float delta = 0.25f) {
        // Rounds to whole frames: 1.75 s at 0.25 s gives 7. A quarter second is exact in binary,
        // so the clock gathers no rounding error.
        const int frames = static_cast<int>(seconds / delta + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // The clock moves first, so a landing is stamped with the end of its frame.
            clock += delta;
            module->Update(delta);
        }
    }
    std::shared_ptr<GameplayAINormalModeRacerData> AddAI(const std::string& id, int allowedMoves,
                                                         MinMaxComponent input, std::vector<int> rolls = {}) {
        // Both length ranges hold a single value, 3 when behind the player and 1 when in front, so
        // a move's length shows which range was used. Without rolls no move is a booster use.
        ais.push_back(modetest::AIRacer(id, modetest::RaceHorse(50), 3, 0, allowedMoves, std::move(rolls),
                                        input, {3, 3}, {1, 1}));
        return ais.back();
    }

    FakeEnvironment environment;
    ScriptedRandom random;
    std::vector<std::shared_ptr<GameplayAINormalModeRacerData>> ais;
    std::shared_ptr<GameplayPlayerRacerData> player;
    std::shared_ptr<GameplayRoundData> round;
    std::shared_ptr<GameplayNormalModeRaceData> race;
    // Declared after the environment and the random source it is given, so it is destroyed before
    // them.
    std::unique_ptr<GameplayAIProcessorModule> module;
    framework::ZEventToken boosterUses;
    std::vector<Landing> landings;
    std::vector<float> boosterEvents;
    int allAtLimit = 0;
    float clock = 0;
};

// With frames of 0.25 s, a wait of 1.9 s is still open at 1.75 s and ends in the frame that
// reaches 2.0 s. The last two scripted numbers would serve a second landing, which this test does
// not reach.
TEST(AIProcessorTest, MovesFollowEachOtherWithTheOvershootCarriedOver) {
    AIFixture f;
    auto ai = f.AddAI("ai", 5, {1.5f, 2.5f});
    // Draws in order: first wait, then per landing its length and the next wait.
    f.random.floats = {1.9f, 3, 2.0f, 3, 2.0f};
    f.Start();
    ASSERT_NE(ai->RoundData->MatchData, nullptr);
    EXPECT_EQ(ai->RoundData->MoveCount, 1);

    f.Run(1.75f);
    EXPECT_TRUE(f.landings.empty());
    f.Run(0.25f);
    ASSERT_EQ(f.landings.size(), 1u);
    EXPECT_FLOAT_EQ(f.landings[0].time, 2.0f);
    // Landed 0.1 s late, so the second 2.0 s wait has 1.9 s left.
    EXPECT_NEAR(ai->RoundData->MatchData->RemainingInputDuration, 1.9f, 1e-5);
    EXPECT_EQ(ai->RoundData->MoveCount, 2);
}

TEST(AIProcessorTest, ComputerMoveLengthsComeFromTheBehindOrInFrontRange) {
    struct Case {
        int aiStanding;
        int playerStanding;
        float expected;
    };
    // A lower standing is a better place: 2 against the player's 4 is in front and gives 1, while
    // 5 against 4 is behind and gives 3.
    for (const Case c : {Case{2, 4, 1}, Case{5, 4, 3}}) {
        AIFixture f;
        auto ai = f.AddAI("ai", 3, {1, 1});
        f.Start();
        // The standings are set after the first move was scheduled and still decide its length, so
        // the length is chosen on landing.
        ai->SetStanding(c.aiStanding);
        f.player->SetStanding(c.playerStanding);
        f.Run(1);
        ASSERT_EQ(f.landings.size(), 1u);
        EXPECT_EQ(f.landings[0].blast->BlastLength, c.expected) << "placed " << c.aiStanding;
        EXPECT_FALSE(f.landings[0].blast->IsBlastedByBooster);
        EXPECT_NE(f.landings[0].blast->DefaultBoardTileConfigData, nullptr);
    }
}

TEST(AIProcessorTest, MoveOnItsBoosterRollIsABoosterUseOfTheBoostersLength) {
    AIFixture f;
    // The roll names a move by its number, counted from 1, so 3 is the third move, at index 2 of
    // the landings.
    auto ai = f.AddAI("ai", 4, {1, 1}, {3});
    ai->BoosterData = std::make_shared<RaceBoosterData>(BoosterType::Kraken, 0, nullptr);
    f.Start();
    f.Run(3);
    ASSERT_EQ(f.landings.size(), 3u);
    EXPECT_FALSE(f.landings[1].blast->IsBlastedByBooster);
    EXPECT_TRUE(f.landings[2].blast->IsBlastedByBooster);
    // Round the rim of an 8 x 9 board.
    EXPECT_EQ(f.landings[2].blast->BlastLength, 30.0f);
    // The rim is 2 * 8 + 2 * 9 - 4 = 30 tiles, as each corner belongs to two sides. The event goes
    // out once, for the booster move only.
    EXPECT_EQ(f.boosterEvents, std::vector<float>{30.0f});
}

TEST(AIProcessorTest, AllAtTheLimitIsToldFromTheSchedulingOfTheLastMove) {
    AIFixture f;
    auto first = f.AddAI("a", 3, {1, 1});
    auto second = f.AddAI("b", 3, {1, 1});
    f.Start();
    f.Run(1);  // both land their first move and schedule their second
    EXPECT_EQ(f.allAtLimit, 0);
    // In one frame the first racer schedules its third move (the second has one left to schedule), then
    // the second racer schedules its own third: only then is it told.
    f.Run(1);
    EXPECT_EQ(first->RoundData->MoveCount, 3);
    EXPECT_EQ(second->RoundData->MoveCount, 3);
    EXPECT_EQ(f.allAtLimit, 1);
    // Two landings each, although three moves are counted for each racer: the third is still
    // pending.
    EXPECT_EQ(f.landings.size(), 4u);
    f.Run(1);  // after each of the two racers, on each of four frames, while the last moves are pending
    EXPECT_EQ(f.landings.size(), 6u);
    // The notice repeats, so a listener must cope with hearing it more than once: two racers on
    // four frames add 8 to the first.
    EXPECT_EQ(f.allAtLimit, 1 + 8);
    EXPECT_TRUE(first->RoundData->DidEnd);
    EXPECT_EQ(first->RoundData->MatchData, nullptr);
}

TEST(AIProcessorTest, FastForwardLandsEveryMoveThatFellDue) {
    AIFixture f;
    auto ai = f.AddAI("ai", 20, {2, 2});
    f.Start();
    f.Run(1);  // the first move is due in 1 s
    f.module->FastForward(10);
    // Moves fall due 1, 3, 5, 7 and 9 s into the ten. The next is due at 11 s, which leaves 1 s to
    // wait and makes six moves scheduled.
    ASSERT_EQ(f.landings.size(), 5u);
    EXPECT_NEAR(ai->RoundData->MatchData->RemainingInputDuration, 1.0f, 1e-4);
    EXPECT_EQ(ai->RoundData->MoveCount, 6);
}

TEST(AIProcessorTest, FastForwardStopsWhenTheAllowedMovesRunOut) {
    AIFixture f;
    auto ai = f.AddAI("ai", 3, {2, 2});
    f.Start();
    // Landings at 2 and 4 s use up the schedule. The rest of the ten seconds is dropped, not spent
    // on the third move.
    f.module->FastForward(10);
    // The third is scheduled, so everything is spent; it lands in its own time.
    EXPECT_EQ(f.landings.size(), 2u);
    EXPECT_EQ(ai->RoundData->MoveCount, 3);
    EXPECT_GE(f.allAtLimit, 1);
}

// Ending the round marks the racer as done but keeps its pending move data, unlike a racer who
// lands its last move, whose data is cleared. Neither frames nor a fast forward may land that
// move.
TEST(AIProcessorTest, PendingMovesStayUnlandedOnceTheRoundEnds) {
    AIFixture f;
    auto ai = f.AddAI("ai", 5, {1, 1});
    f.Start();
    f.Run(0.5f);
    f.round->StateData->ChangeState(RoundState::End);
    EXPECT_TRUE(ai->RoundData->DidEnd);
    f.Run(3);
    f.module->FastForward(5);
    EXPECT_TRUE(f.landings.empty());
    EXPECT_NE(ai->RoundData->MatchData, nullptr);
}

TEST(AIProcessorTest, NothingCountsDownOutsideAPlayingRound) {
    for (RoundState state : {RoundState::Begin, RoundState::FastForward}) {
        AIFixture f;
        auto ai = f.AddAI("ai", 5, {1, 1});
        f.Start(state);
        f.Run(2);
        EXPECT_TRUE(f.landings.empty());
        // The wait was drawn at the start, but not one frame was taken off it.
        EXPECT_FLOAT_EQ(ai->RoundData->MatchData->RemainingInputDuration, 1.0f);
    }
    // The round is in progress here, so only the inactive race holds the countdown.
    AIFixture held;
    held.AddAI("ai", 5, {1, 1});
    held.Start();
    held.environment.raceActive = false;
    held.Run(2);
    EXPECT_TRUE(held.landings.empty());
}

TEST(AIProcessorTest, RacerWithoutMovesGetsNone) {
    AIFixture f;
    auto ai = f.AddAI("ai", 0, {1, 1});
    f.Start();
    EXPECT_EQ(ai->RoundData->MatchData, nullptr);
    // With nothing to schedule, the racer counts as being at its limit from the start.
    EXPECT_TRUE(f.module->HasAllAIsReachedMoveLimit());
    f.Run(2);
    EXPECT_TRUE(f.landings.empty());
}

}  // namespace
