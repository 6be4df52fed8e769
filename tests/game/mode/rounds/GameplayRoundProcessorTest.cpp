/*
 * Checks the round processors, from the countdown through play, last chance and fast-forward to
 * the end, along with the play limit modules for moves and time. ProcessorFixture creates a
 * processor by the round's type, initialises it and counts its events; EliminationFixture adds a
 * field of racers on top of it. Two clocks matter: environment.Step moves time for the countdown,
 * while environment.Beat sends heartbeats that each take one second off a running time limit. The
 * round's state decides what a report may still change, so tests bring a round to the wanted state
 * first and then send the report.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameplayModeTestSupport.h"
#include "../ModeTestSupport.h"
#include "game/mode/rounds/GameplayPlayLimitModule.h"
#include "game/mode/rounds/GameplayRoundModuleHelper.h"
#include "game/mode/rounds/GameplayRoundProcessor.h"

namespace {

using modetest::FakeEnvironment;
using modetest::MoveLimit;
using modetest::RoundConfig;
using modetest::RoundOf;
using modetest::TimeLimit;

// One round's processor, built and initialised, with the events it tells counted.
struct ProcessorFixture {
    // The race may be left out, and then the processor also gets no focused racer; rounds that
    // eliminate nobody work without them. Handlers are added after Build and Init, so the counters
    // cover what happens from BeginRound on.
    explicit ProcessorFixture(std::shared_ptr<RoundConfigData> config,
                              std::shared_ptr<GameplayNormalModeRaceData> race = nullptr,
                              RoundState state = RoundState::None)
        : round(RoundOf(config, state)), raceData(std::move(race)) {
        processor = GameplayRoundModuleHelper::CreateRoundProcessor(
            round, raceData, raceData ? raceData->PlayerRacerData : nullptr, environment);
        processor->Build();
        processor->Init();
        processor->RoundStartedEvent().Add([this](void*, const framework::ZEventArgs&) { ++started; });
        processor->RoundFinishedEvent().Add([this](void*, const framework::ZEventArgs&) { ++finished; });
        processor->TimeReachedZeroEvent().Add([this](void*, const TimeReachedZeroEventArgs&) { ++timeUp; });
    }
    // Runs even when a test has called DeInit itself, so a second DeInit has to be harmless.
    ~ProcessorFixture() { processor->DeInit(); }

    RoundState State() const { return round->StateData->State; }

    FakeEnvironment environment;
    std::shared_ptr<GameplayRoundData> round;
    std::shared_ptr<GameplayNormalModeRaceData> raceData;
    // Declared after the environment, round and race it works with, so it is destroyed before
    // them.
    std::unique_ptr<IGameplayRoundProcessor> processor;
    int started = 0;
    int finished = 0;
    int timeUp = 0;
};

// ---- Countdown

struct CountdownCase {
    float wait;
    float startsAfter;  // seconds after BeginRound
};

class RoundCountdownTest : public ::testing::TestWithParam<CountdownCase> {};

// The timer ticks in whole seconds, so a wait of 2.5 ends at the third tick and a wait of 0 at the
// first. The test stops one frame short, expects Begin, and then plays the missing frame.
TEST_P(RoundCountdownTest, StartsAtTheTickWhoseSecondCoversTheWait) {
    const CountdownCase c = GetParam();
    ProcessorFixture f(RoundConfig("r1", RoundType::Default, c.wait, 3, 100));
    f.processor->BeginRound();
    ASSERT_EQ(f.State(), RoundState::Begin);

    // Frames of 0.125 s are exact in binary, so their sum meets each whole second without rounding
    // error and the start cannot slip by a frame.
    f.environment.Step(c.startsAfter - 0.125f, 0.125f);
    EXPECT_EQ(f.State(), RoundState::Begin);
    EXPECT_EQ(f.started, 0);
    f.environment.Step(0.125f, 0.125f);
    EXPECT_EQ(f.State(), RoundState::InProgress);
    EXPECT_EQ(f.started, 1);
    // Exactly 0 even where the wait was 2.5 and the tick overshoots it: the remainder does not go
    // negative.
    EXPECT_EQ(f.round->RemainingDurationToStart, 0.0f);

    // Nothing more comes of the timer.
    f.environment.Step(3, 0.125f);
    EXPECT_EQ(f.started, 1);
}

INSTANTIATE_TEST_SUITE_P(Waits, RoundCountdownTest,
                         ::testing::Values(CountdownCase{3.0f, 3.0f}, CountdownCase{2.5f, 3.0f},
                                           CountdownCase{0.0f, 1.0f}));

// Both reports are repeated to show that the second has no effect. The second BeginRound comes
// halfway through the countdown of 2 and must not restart it: one more second is enough to start.
TEST(RoundProcessorTest, BeginsOnceAndEndsOnce) {
    ProcessorFixture f(RoundConfig("r1", RoundType::Default, 2, 3, 100));
    modetest::LogChannels logs({"ModuleLog"});
    f.processor->BeginRound();
    f.environment.Step(1, 0.25f);
    f.processor->BeginRound();
    EXPECT_EQ(logs.Count("ChangeState: None -> Begin"), 1);
    f.environment.Step(1, 0.25f);
    ASSERT_EQ(f.State(), RoundState::InProgress);

    f.processor->AllRacersFinishedRace();
    f.processor->AllRacersFinishedRace();
    EXPECT_EQ(f.State(), RoundState::End);
    EXPECT_TRUE(f.round->DidEnd);
    EXPECT_EQ(f.finished, 1);
    EXPECT_TRUE(f.processor->AllowNextRoundCycle());
    EXPECT_EQ(logs.Count("GameplayDefaultRoundProcessor: ChangeState: InProgress -> End"), 1);
}

// The timer's name carries the kind of processor. After DeInit neither the timer nor the heartbeat
// subscription may remain, or a finished round would go on receiving time.
TEST(RoundProcessorTest, TimerIsNamedAfterTheProcessorAndClearedOnDeInit) {
    ProcessorFixture f(RoundConfig("r1", RoundType::Sprint, 2, 3, 100));
    EXPECT_EQ(f.environment.timers.count("GameplaySprintRoundProcessor_round"), 1u);
    f.processor->DeInit();
    EXPECT_EQ(f.environment.TimerCount(), 0);
    EXPECT_FALSE(f.environment.heartbeat.HasSubscribers());
}

// The time limit is included because it is what listens to the heartbeat and to the tutorial's
// start. Build without Init must leave no subscription or timer once DeInit has run.
TEST(RoundProcessorTest, DeInitOfAProcessorThatWasNeverInitialisedLeavesNothingBehind) {
    FakeEnvironment environment;
    auto round = RoundOf(RoundConfig("r1", RoundType::Default, 2, 3, 100, {TimeLimit(10)}));
    auto processor = GameplayRoundModuleHelper::CreateRoundProcessor(round, nullptr, nullptr, environment);
    processor->Build();
    processor->DeInit();
    EXPECT_EQ(environment.TimerCount(), 0);
    EXPECT_FALSE(environment.heartbeat.HasSubscribers());
    EXPECT_FALSE(environment.tutorialDerbyStart.HasSubscribers());
}

// ---- Time limits

TEST(RoundProcessorTest, DefaultTimeLimitCountsFromTheStartAndFastForwardsOnceAtZero) {
    ProcessorFixture f(RoundConfig("r1", RoundType::Default, 0, 3, 100, {TimeLimit(3)}));
    auto time = f.round->GetPlayLimitData<GameplayPlayLimitTimeData>(PlayLimitType::Time);
    // Heartbeats before the start count nothing.
    f.environment.Beat(2);
    EXPECT_EQ(time->RemainingTime, 3.0f);
    f.processor->BeginRound();
    // The heartbeat of the start's frame counts already: the first second is short by its phase.
    f.environment.Step(1);
    ASSERT_EQ(f.State(), RoundState::InProgress);
    EXPECT_TRUE(time->IsActive);
    EXPECT_EQ(time->RemainingTime, 2.0f);

    f.environment.Beat();
    EXPECT_EQ(time->RemainingTime, 1.0f);
    EXPECT_EQ(f.timeUp, 0);
    // The first of these beats reaches zero; the other two must neither take the time below 0 nor
    // tell the event again.
    f.environment.Beat(3);
    EXPECT_EQ(time->RemainingTime, 0.0f);
    EXPECT_EQ(f.timeUp, 1);
    EXPECT_EQ(f.State(), RoundState::FastForward);
    EXPECT_TRUE(f.processor->IsPlayLimitReached(PlayLimitType::Time));
}

// The round itself still starts, but with the race held the beats take nothing off, so the full 5
// seconds are left.
TEST(RoundProcessorTest, TimeDoesNotRunWhileTheTutorialHoldsTheRace) {
    ProcessorFixture f(RoundConfig("r1", RoundType::Default, 0, 3, 100, {TimeLimit(5)}));
    f.environment.raceActive = false;
    f.processor->BeginRound();
    f.environment.Step(1);
    f.environment.Beat(3);
    EXPECT_EQ(f.round->GetPlayLimitData<GameplayPlayLimitTimeData>(PlayLimitType::Time)->RemainingTime, 5.0f);
}

// Five beats would use up the 2 seconds if the limit ran. It is still listed with its full time,
// so a reader of the list has to ask IsPlayLimitActive to know whether it counts.
TEST(RoundProcessorTest, InactiveTimeLimitNeverCountsButIsListed) {
    ProcessorFixture f(RoundConfig("r1", RoundType::Default, 0, 3, 100,
                                   {MoveLimit(4), TimeLimit(2, TimePlayLimitType::Default, false)}));
    f.processor->BeginRound();
    f.environment.Step(1);
    f.environment.Beat(5);
    EXPECT_EQ(f.timeUp, 0);
    EXPECT_FALSE(f.processor->IsPlayLimitReached(PlayLimitType::Time));
    EXPECT_FALSE(f.processor->IsPlayLimitActive(PlayLimitType::Time));
    const auto info = f.processor->GetRemainingPlayLimitInfo();
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info.at(PlayLimitType::Move), 4.0f);
    EXPECT_EQ(info.at(PlayLimitType::Time), 2.0f);
}

// A missing move limit is not the same as a spent one: each move is refused with a log line, and
// the limit does not count as reached.
TEST(RoundProcessorTest, RoundWithoutLimitsListsNoneAndRefusesEveryMove) {
    ProcessorFixture f(RoundConfig("r1", RoundType::Default, 0, 3, 100));
    modetest::LogChannels logs({"ModuleLog"});
    EXPECT_TRUE(f.processor->GetRemainingPlayLimitInfo().empty());
    f.processor->ProcessMove();
    f.processor->ProcessMove();
    EXPECT_FALSE(f.processor->IsPlayLimitReached(PlayLimitType::Move));
    EXPECT_EQ(logs.Count("[GameplayPlayLimitModule] - DecreaseMove: RETURN: AllowDecreaseMove false!"), 2);
}

// Such a limit stays inactive when the round starts. Eight beats pass before the third finish,
// four times its length, and still leave it at 2; from then on two beats use it up and lead to
// FastForward.
TEST(RoundProcessorTest, LastChanceTimeCountsOnlyFromTheThirdFinish) {
    ProcessorFixture f(
        RoundConfig("r1", RoundType::Default, 0, 5, 100, {TimeLimit(2, TimePlayLimitType::LastChance)}));
    auto time = f.round->GetPlayLimitData<GameplayPlayLimitTimeData>(PlayLimitType::Time);
    f.processor->BeginRound();
    f.environment.Step(1);
    ASSERT_EQ(f.State(), RoundState::InProgress);
    EXPECT_FALSE(time->IsActive);

    f.environment.Beat(4);
    f.processor->RacerFinishedRace(1);
    f.processor->RacerFinishedRace(2);
    f.environment.Beat(4);
    EXPECT_EQ(f.State(), RoundState::InProgress);
    EXPECT_EQ(time->RemainingTime, 2.0f);

    f.processor->RacerFinishedRace(3);
    EXPECT_EQ(f.State(), RoundState::LastChance);
    EXPECT_TRUE(time->IsActive);
    f.environment.Beat(2);
    EXPECT_EQ(f.timeUp, 1);
    EXPECT_EQ(f.State(), RoundState::FastForward);
}

// Last chance can be entered from a round in progress but not from FastForward, so a late third
// finish must not turn the state back.
TEST(RoundProcessorTest, ThirdFinishStartsNoLastChanceOnceFastForwarding) {
    ProcessorFixture f(
        RoundConfig("r1", RoundType::Default, 0, 5, 100, {TimeLimit(2, TimePlayLimitType::LastChance)}));
    f.processor->BeginRound();
    f.environment.Step(1);
    f.processor->AllRacersReachedMoveLimit();
    f.processor->RacerFinishedRace(3);
    EXPECT_EQ(f.State(), RoundState::FastForward);
}

// End is final: a late report of spent moves must not reopen the round, and the next round stays
// allowed.
TEST(RoundProcessorTest, NoFastForwardAfterTheEnd) {
    ProcessorFixture f(RoundConfig("r1", RoundType::Default, 0, 3, 100, {MoveLimit(1)}));
    f.processor->BeginRound();
    f.environment.Step(1);
    f.processor->AllRacersFinishedRace();
    ASSERT_EQ(f.State(), RoundState::End);
    f.processor->AllRacersReachedMoveLimit();
    EXPECT_EQ(f.State(), RoundState::End);
    EXPECT_TRUE(f.processor->AllowNextRoundCycle());
}

// The same report is sent twice, once in the countdown and once in play. The early one is not
// remembered either: the round starts normally after 3 seconds.
TEST(RoundProcessorTest, FastForwardOnlyFromAPlayingRound) {
    // Before the start (countdown) too, the report of spent moves changes nothing.
    ProcessorFixture f(RoundConfig("r1", RoundType::Default, 3, 3, 100));
    f.processor->BeginRound();
    f.processor->AllRacersReachedMoveLimit();
    EXPECT_EQ(f.State(), RoundState::Begin);
    f.environment.Step(3);
    f.processor->AllRacersReachedMoveLimit();
    EXPECT_EQ(f.State(), RoundState::FastForward);
}

// ---- Elimination

struct EliminationFixture {
    // Sets up four computer racers and the player, with the given number of qualifying places, and
    // brings the round to InProgress. The wait is 0, so one second is enough to start it.
    explicit EliminationFixture(int qualified, std::vector<PlayLimitConfigDataPtr> limits = {}) {
        for (int i = 0; i < 4; ++i)
            ais.push_back(modetest::AIRacer("ai" + std::to_string(i), modetest::RaceHorse(50), 5));
        player = modetest::PlayerRacer(modetest::RaceHorse(50), 5);
        std::vector<GameplayRacerDataPtr> racers(ais.begin(), ais.end());
        racers.push_back(player);
        f = std::make_unique<ProcessorFixture>(
            RoundConfig("e1", RoundType::Elimination, 0, 5, 100, std::move(limits), qualified),
            modetest::Race(racers, 100));
        f->processor->BeginRound();
        f->environment.Step(1);
    }
    // The racer crosses the line and takes the next place.
    void Finish(const GameplayRacerDataPtr& racer) {
        // The place and the finish flag must be on the racer before the processor is told, because
        // the report carries just the count of finishers and elimination is decided from the
        // racers' places.
        racer->SetStanding(++finishedCount);
        racer->SetDidFinish(true);
        f->processor->RacerFinishedRace(finishedCount);
    }

    std::vector<std::shared_ptr<GameplayAINormalModeRacerData>> ais;
    std::shared_ptr<GameplayPlayerRacerData> player;
    // Held by pointer because its race can be made only after the racers, in the constructor's
    // body.
    std::unique_ptr<ProcessorFixture> f;
    int finishedCount = 0;
};

// With a quota of 2 the first finish changes nothing and the second ends the round at once, with
// three racers still running. These are judged by their running places 3 to 5, and with the player
// among them no next round is allowed.
TEST(EliminationRoundTest, QuotaReachedEliminatesEveryoneBelowItRunnersIncluded) {
    EliminationFixture e(2);
    // Running places: the player 3rd, then ai2, ai3.
    e.player->SetStanding(3);
    e.ais[2]->SetStanding(4);
    e.ais[3]->SetStanding(5);
    e.Finish(e.ais[0]);
    EXPECT_EQ(e.f->State(), RoundState::InProgress);
    EXPECT_FALSE(e.player->IsEliminated);

    e.Finish(e.ais[1]);
    EXPECT_EQ(e.f->State(), RoundState::End);
    EXPECT_EQ(e.f->finished, 1);
    EXPECT_FALSE(e.ais[0]->IsEliminated);
    EXPECT_FALSE(e.ais[1]->IsEliminated);
    EXPECT_TRUE(e.player->IsEliminated);
    EXPECT_TRUE(e.ais[2]->IsEliminated);
    EXPECT_TRUE(e.ais[3]->IsEliminated);
    EXPECT_FALSE(e.f->processor->AllowNextRoundCycle());
}

// The player finishes first and keeps its place in the quota when the second finisher closes the
// round. The racers at places 3 to 5 go out, but that does not stop the derby for the player.
TEST(EliminationRoundTest, FocusedRacerWithinTheQuotaGoesOn) {
    EliminationFixture e(2);
    for (int i = 0; i < 3; ++i)
        e.ais[i]->SetStanding(3 + i);
    e.Finish(e.player);
    e.ais[3]->SetStanding(2);
    e.Finish(e.ais[3]);
    EXPECT_FALSE(e.player->IsEliminated);
    EXPECT_TRUE(e.ais[0]->IsEliminated);
    EXPECT_TRUE(e.f->processor->AllowNextRoundCycle());
}

// The third finish triggers two rules: it starts last chance and it fills the quota of 3. Last
// chance comes first, so the round ends in End, and the time limit must not be left running.
TEST(EliminationRoundTest, QuotaOfThreeWithLastChanceEntersLastChanceAndEndsInTheSameFinish) {
    EliminationFixture e(3, {TimeLimit(5, TimePlayLimitType::LastChance)});
    std::vector<RoundState> states;
    // Added after the round is already in progress, so the list holds just the changes made by the
    // finishes.
    e.f->round->StateData->RoundStateChangedEvent.Add(
        [&](GameplayRoundStateData*, const GameplayRoundStateChangedEventArgs& a) {
            states.push_back(a.State);
        });
    e.Finish(e.ais[0]);
    e.Finish(e.ais[1]);
    e.Finish(e.ais[2]);
    EXPECT_EQ(states, (std::vector<RoundState>{RoundState::LastChance, RoundState::End}));
    EXPECT_FALSE(e.f->round->GetPlayLimitData<GameplayPlayLimitTimeData>(PlayLimitType::Time)->IsActive);
}

// ---- Move limits

TEST(PlayLimitModuleTest, ReachingZeroIsToldBeforeTheDecreaseAndAgainAtZero) {
    FakeEnvironment environment;
    auto round = RoundOf(RoundConfig("r1", RoundType::Default, 0, 3, 100, {MoveLimit(1)}));
    GameplayPlayLimitModule limits(
        std::make_shared<GameplayPlayLimitModuleData>(round->PlayLimitDataList, round->StateData),
        environment);
    limits.Build();
    limits.Begin();
    limits.Register();
    std::vector<std::string> told;
    limits.MoveReachedZeroEvent.Add([&](void*, const MoveReachedZeroEventArgs&) { told.push_back("zero"); });
    limits.MoveDecreasedEvent.Add([&](void*, const MoveDecreasedEventArgs& a) {
        told.push_back("decreased " + std::to_string(a.CurrentMove) + "," + std::to_string(a.DecreasedValue));
    });

    limits.DecreaseMove(1);
    limits.DecreaseMove(1);
    EXPECT_EQ(told, (std::vector<std::string>{"zero", "decreased 0,1", "zero", "decreased 0,0"}));
    EXPECT_TRUE(limits.IsPlayLimitReached(PlayLimitType::Move));
    EXPECT_EQ(round->GetPlayLimitData<GameplayPlayLimitMoveData>(PlayLimitType::Move)->MoveCount, 0);
    limits.UnRegister();
    limits.End();
}

// The false that keeps a time limit from counting has no such effect on moves. Taking 3 from 2
// reaches the limit too, and moves are counted without Register having been called.
TEST(PlayLimitModuleTest, MoveLimitCountsWhateverItsConfiguredActivity) {
    FakeEnvironment environment;
    auto round = RoundOf(RoundConfig("r1", RoundType::Default, 0, 3, 100, {MoveLimit(2, false)}));
    GameplayPlayLimitModule limits(
        std::make_shared<GameplayPlayLimitModuleData>(round->PlayLimitDataList, round->StateData),
        environment);
    limits.Build();
    limits.Begin();
    limits.DecreaseMove(3);
    EXPECT_TRUE(limits.IsPlayLimitReached(PlayLimitType::Move));
    limits.End();
}

// 3 - 0.6 = 2.4 is told as 3, and 2.4 - 2 = 0.4 as 1, so a listener does not see 0 while time is
// left.
TEST(PlayLimitModuleTest, TimeUpdateReportsWholeSecondsRoundedUp) {
    FakeEnvironment environment;
    auto round = RoundOf(RoundConfig("r1", RoundType::Default, 0, 3, 100, {TimeLimit(3)}));
    auto time = round->GetPlayLimitData<GameplayPlayLimitTimeData>(PlayLimitType::Time);
    GameplayTimeModule module(std::make_shared<GameplayTimeModuleData>(time, round->StateData), environment);
    std::vector<int> told;
    module.TimeUpdatedEvent.Add(
        [&](void*, const TimeUpdatedEventArgs& a) { told.push_back(a.RemainingTime); });
    module.DecreaseTime(0.6f);
    module.DecreaseTime(2.0f);
    EXPECT_EQ(told, (std::vector<int>{3, 1}));
}

// The round is InProgress from the outset, which alone does not start the time: the first beat
// leaves 3 seconds. Only after the tutorial's signal does a beat count, giving 2.
TEST(PlayLimitModuleTest, TutorialDerbyStartStartsTheTimeLimit) {
    FakeEnvironment environment;
    auto round =
        RoundOf(RoundConfig("r1", RoundType::Default, 0, 3, 100, {TimeLimit(3)}), RoundState::InProgress);
    GameplayPlayLimitModule limits(
        std::make_shared<GameplayPlayLimitModuleData>(round->PlayLimitDataList, round->StateData),
        environment);
    limits.Build();
    limits.Begin();
    limits.Register();
    environment.Beat();
    auto time = round->GetPlayLimitData<GameplayPlayLimitTimeData>(PlayLimitType::Time);
    EXPECT_EQ(time->RemainingTime, 3.0f);
    environment.tutorialDerbyStart.Raise();
    environment.Beat();
    EXPECT_EQ(time->RemainingTime, 2.0f);
    limits.UnRegister();
    limits.End();
}

}  // namespace
