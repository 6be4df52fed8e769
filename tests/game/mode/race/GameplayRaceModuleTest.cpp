/*
 * Checks how the race module moves racers, drains stamina, gives places and tells finishes.
 * RaceFixture sets up one module over a race of hand-made racers and a fake environment; a test
 * then feeds it time through ProcessRacerMovements, or blast travels through
 * ProcessGameplayAction, and reads the results from the racer data and the fixture's counters. The
 * racer objects are shared with the module, so a test can place a racer or change its pace before
 * the first step and keep its own pointer. The last test needs no module and checks the match
 * calculator's arithmetic directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../GameplayModeTestSupport.h"
#include "game/mode/race/GameplayMatchCalculator.h"
#include "game/mode/race/GameplayRaceModule.h"

namespace {

using modetest::FakeEnvironment;

// Owns one race module from setup to teardown. Round and race are given the same distance; by
// default the core tutorial counts as complete and the round is already InProgress, so the first
// step moves racers without a countdown.
struct RaceFixture {
    RaceFixture(std::vector<GameplayRacerDataPtr> racers, int raceDistance, bool coreTutorialComplete = true,
                RoundState roundState = RoundState::InProgress) {
        // Has to be set before the module is set up, because a tutorial race already gets its
        // places during setup, before a step has run.
        environment.coreTutorialComplete = coreTutorialComplete;
        round = modetest::RoundOf(modetest::RoundConfig("r1", RoundType::Default, 0, 3, raceDistance),
                                  roundState);
        race = modetest::Race(std::move(racers), raceDistance);
        module = std::make_unique<GameplayRaceModule>(std::make_shared<GameplayRaceModuleData>(round, race),
                                                      environment);
        // Both handlers are added ahead of Build, Begin and Register, so that a finish told during
        // setup would be recorded as well; a racer may start on the line.
        module->RacerFinishedRaceEvent.Add(
            [this](void*, const RacerFinishedRaceEventArgs& a) { finishedOrder.push_back(a.RacerData); });
        module->AllRacersFinishedEvent.Add([this](void*, const framework::ZEventArgs&) { ++allFinished; });
        module->Build();
        module->Begin();
        module->Register();
    }
    // Takes the setup back in reverse order, Register before Begin, while the environment, round
    // and race are still alive.
    ~RaceFixture() {
        module->UnRegister();
        module->End();
    }
    // The travel carries environment.racer, not a racer of the race; once it goes through
    // ProcessGameplayAction its distance shows up on the race's player racer.
    RacerBlastTravelDataPtr Travel(float distance, float duration) {
        return std::make_shared<RacerBlastTravelData>(environment.racer, distance, duration);
    }

    // Declared before the module and therefore destroyed after it. Tests change its flags after
    // construction and expect the module to follow, so the module has to work on this very object.
    FakeEnvironment environment;
    std::shared_ptr<GameplayRoundData> round;
    std::shared_ptr<GameplayNormalModeRaceData> race;
    std::unique_ptr<GameplayRaceModule> module;
    // Filled in the order the events arrive, so it records who was told first and, by its size,
    // whether a finish was told twice.
    std::vector<GameplayRacerDataPtr> finishedOrder;
    int allFinished = 0;
};

// A horse that drains no stamina and covers `pace` units per travel duration.
std::shared_ptr<GameplayHorseData> SteadyHorse(float stamina = 50, float travelDuration = 1,
                                               float paceMultiplier = 1) {
    // The 0 is the carrot cost: no stamina is drained, so the pace of 6 + 0.08 * stamina stays
    // constant, 10 units for the default stamina of 50.
    return modetest::RaceHorse(stamina, 0, travelDuration, paceMultiplier);
}

// ---- Base pace

struct PaceCase {
    float stamina;
    float paceMultiplier;
    float travelDuration;
    // Equals (6 + 0.08 * stamina) * paceMultiplier / travelDuration.
    float expectedPerSecond;
};

class RacePaceTest : public ::testing::TestWithParam<PaceCase> {};

// Two half-second steps have to add up to the distance of one second, and the race of 1000 units
// keeps the finish out of reach.
TEST_P(RacePaceTest, BasePaceInUnitsPerSecond) {
    const PaceCase c = GetParam();
    auto player = modetest::PlayerRacer(SteadyHorse(c.stamina, c.travelDuration, c.paceMultiplier));
    RaceFixture f({player}, 1000);
    f.module->ProcessRacerMovements(0.5f);
    f.module->ProcessRacerMovements(0.5f);
    EXPECT_NEAR(player->TotalDistanceTravelled, c.expectedPerSecond, 1e-4);
    EXPECT_NEAR(player->TotalElapsedDuration, 1.0f, 1e-6);
    // The position on the track moves 0.15 for each unit travelled, counted from the spawn point:
    // 11 units shift x by 1.65.
    EXPECT_NEAR(
        player->Position.x,
        f.round->InitialSpawnPointData->RacerInitialHorizontalSpawnPosition + c.expectedPerSecond * 0.15f,
        1e-4);
}

// Stamina 50 gives (6 + 4) * 1.1 = 11, and 100 gives 14 over two seconds, so 7. At stamina 0 the
// base of 6 remains: 6 * 1.2 / 0.5 = 14.4.
INSTANTIATE_TEST_SUITE_P(Paces, RacePaceTest,
                         ::testing::Values(PaceCase{50, 1.1f, 1, 11}, PaceCase{100, 1, 2, 7},
                                           PaceCase{0, 1.2f, 0.5f, 14.4f}));

TEST(RaceModuleTest, RacerFinishingInAStepGetsItsExactCrossingTimeAndPlace) {
    // Both cross the line of 100 in one 0.02 s step of 4 units: the one at 98 needs half of it, the one
    // at 97 three quarters, so it is second although it comes first in the race's list.
    auto behind = modetest::AIRacer("behind", SteadyHorse(), 3, 97);
    auto ahead = modetest::PlayerRacer(SteadyHorse(), 3, 98);
    // Replaces the pace of 10 that the stamina would give. The value survives the module's setup
    // and drives the first step, which is all this test runs.
    behind->HorseData->TravelData->SetTotalDistance(200);
    ahead->HorseData->TravelData->SetTotalDistance(200);
    RaceFixture f({behind, ahead}, 100);
    f.module->ProcessRacerMovements(0.02f);
    EXPECT_NEAR(ahead->TotalElapsedDuration, 0.01f, 1e-6);
    EXPECT_NEAR(behind->TotalElapsedDuration, 0.015f, 1e-6);
    EXPECT_EQ(ahead->Standing, 1);
    EXPECT_EQ(behind->Standing, 2);
    ASSERT_EQ(f.finishedOrder.size(), 2u);
    EXPECT_EQ(f.finishedOrder[0], ahead);
    EXPECT_EQ(f.allFinished, 1);
}

TEST(RaceModuleTest, RacersOvertakenInTheStepOfAFinishAreAlreadyBehindWhenTheFinishIsTold) {
    // The player led the last step at 90; in this one both computer racers, at 85 and 80, cross the line of
    // 100 before the player does (or while the player stays short of it): when the first crossing is told
    // the player is already third, so a quota decided then counts the player out.
    for (const float playerPace : {10.0f, 210.0f}) {
        auto first = modetest::AIRacer("first", SteadyHorse(), 3, 85);
        auto second = modetest::AIRacer("second", SteadyHorse(), 3, 80);
        auto player = modetest::PlayerRacer(SteadyHorse(), 3, 90);
        for (const auto& racer : {first, second})
            racer->HorseData->TravelData->SetTotalDistance(1000);
        // In the 0.05 s step the computer racers cover 50 units and cross after 0.015 s and 0.02
        // s. At 210 the player covers 10.5 units and crosses after 10 / 210, about 0.048 s, still
        // third; at 10 it stops at 90.5.
        player->HorseData->TravelData->SetTotalDistance(playerPace);
        player->SetStanding(1);
        first->SetStanding(2);
        second->SetStanding(3);
        RaceFixture f({first, second, player}, 100);
        std::vector<int> playerPlaceAtFinish;
        // The place is copied inside the handler: read after the step, it could not show whether
        // places were settled before the finish was told.
        f.module->RacerFinishedRaceEvent.Add([&](void*, const RacerFinishedRaceEventArgs&) {
            playerPlaceAtFinish.push_back(player->Standing);
        });
        f.module->ProcessRacerMovements(0.05f);
        const bool crosses = playerPace > 200;
        ASSERT_EQ(playerPlaceAtFinish.size(), crosses ? 3u : 2u) << playerPace;
        for (const int place : playerPlaceAtFinish)
            EXPECT_EQ(place, 3) << playerPace;
        EXPECT_EQ(player->DidFinish, crosses);
    }
}

// ---- Blast travels

struct TravelCase {
    const char* name;
    float duration;
    float step;
    float expectedShare;  // of the travel's distance added in the step
    bool removed;
};

class RaceTravelTest : public ::testing::TestWithParam<TravelCase> {};

// LastMovedBlastDistance leaves out the horse's own 10 units per second, so the 12 units of the
// travel can be compared alone.
TEST_P(RaceTravelTest, TravelAdvancesInWholeStepsOfItsCurve) {
    const TravelCase c = GetParam();
    auto player = modetest::PlayerRacer(SteadyHorse());
    RaceFixture f({player}, 1000);
    f.module->ProcessGameplayAction(f.Travel(12, c.duration));
    f.module->ProcessRacerMovements(c.step);
    EXPECT_NEAR(player->LastMovedBlastDistance, 12 * c.expectedShare, 1e-4) << c.name;
    EXPECT_EQ(player->BlastTravelDataList.empty(), c.removed) << c.name;
}

// A step of 0.04 s is 0.08 of a 0.5 s travel, below the first tenth, so nothing moves but the
// travel stays listed. A step of 0.25 s is half of it and adds 6 of the 12 units.
INSTANTIATE_TEST_SUITE_P(
    Travels, RaceTravelTest,
    ::testing::Values(TravelCase{"shorter than the step: played out", 0.8f, 1.0f, 1.0f, true},
                      TravelCase{"within a tenth of the curve: nothing", 0.5f, 0.04f, 0.0f, false},
                      TravelCase{"half of it", 0.5f, 0.25f, 0.5f, false}));

TEST(RaceModuleTest, TravelsOfARacerAddUpAndZeroDurationMovesNothing) {
    auto player = modetest::PlayerRacer(SteadyHorse());
    RaceFixture f({player}, 1000);
    f.module->ProcessGameplayAction(f.Travel(10, 0.5f));
    f.module->ProcessGameplayAction(f.Travel(4, 0.5f));
    // Dividing a step by this duration would not give a usable share. The 7 units are not added,
    // yet the travel must still leave the list, and the total distance must not become NaN.
    f.module->ProcessGameplayAction(f.Travel(7, 0));
    f.module->ProcessRacerMovements(1);
    EXPECT_NEAR(player->LastMovedBlastDistance, 14, 1e-4);
    EXPECT_TRUE(player->BlastTravelDataList.empty());
    EXPECT_FALSE(std::isnan(player->TotalDistanceTravelled));
}

// ---- Stamina

struct StaminaCase {
    float stamina;
    // Distance per travel of one second, and therefore also the units covered in the one-second
    // step.
    float moved;
    float expected;
};

class RaceStaminaTest : public ::testing::TestWithParam<StaminaCase> {};

// The cost is moved / 1000 * 20, so 50 units cost 1 stamina. The race is 5000 long on purpose:
// spread over that distance the cost would be 0.2 and the first case would end at 49.8.
TEST_P(RaceStaminaTest, CarrotCostSpreadOverTheDerbyDistance) {
    const StaminaCase c = GetParam();
    // 20 carrots over a derby of 1000 units.
    auto horse = modetest::RaceHorse(c.stamina, 20, 1, 1);
    horse->TravelData->SetTotalDistance(c.moved);
    auto player = modetest::PlayerRacer(horse);
    RaceFixture f({player}, 5000);
    f.module->ProcessRacerMovements(1);
    EXPECT_NEAR(horse->Stamina, c.expected, 1e-5);
    // After the step the travel distance is worked out again from the stamina left, which replaces
    // the hand-set value: 6 + 0.08 * 49 = 9.92 in the first case.
    EXPECT_NEAR(horse->TravelData->TotalDistance, 6 + 0.08f * c.expected, 1e-5);
}

// In the second case 25 units cost 0.5 but 0.3 is left, so stamina stops at 0 and does not go
// negative.
INSTANTIATE_TEST_SUITE_P(Drains, RaceStaminaTest,
                         ::testing::Values(StaminaCase{50, 50, 49}, StaminaCase{0.3f, 25, 0},
                                           StaminaCase{10, 0, 10}));

TEST(RaceModuleTest, NoStaminaDrainsBeforeTheRoundRuns) {
    auto horse = modetest::RaceHorse(50, 20);
    auto player = modetest::PlayerRacer(horse);
    RaceFixture f({player}, 1000, true, RoundState::Begin);
    f.module->ProcessRacerMovements(1);
    EXPECT_EQ(horse->Stamina, 50.0f);
}

TEST(RaceModuleTest, PlayersStaminaIsMirroredRoundedHalfToEvenOutsideTheTutorial) {
    auto player = modetest::PlayerRacer(SteadyHorse(50.5f));
    {
        RaceFixture f({player}, 1000);
        f.module->ProcessRacerMovements(0.1f);
        ASSERT_FALSE(f.environment.mirroredStamina.empty());
        // 50.5 lies halfway and goes to the even 50; rounding halves up would give 51.
        EXPECT_EQ(f.environment.mirroredStamina.back(), 50);
        EXPECT_EQ(f.environment.saves, 0);
    }
    {
        RaceFixture f({modetest::PlayerRacer(SteadyHorse(50.5f))}, 1000, false);
        f.module->ProcessRacerMovements(0.1f);
        EXPECT_TRUE(f.environment.mirroredStamina.empty());
    }
    {
        // Once the player's horse is over the line its stamina is the saved one: it is written no more.
        auto finishing = modetest::PlayerRacer(modetest::RaceHorse(50, 20), 3, 999);
        RaceFixture f({finishing}, 1000);
        f.module->ProcessRacerMovements(0.5f);
        ASSERT_TRUE(finishing->DidFinish);
        const auto written = f.environment.mirroredStamina.size();
        for (int i = 0; i < 4; ++i)
            f.module->ProcessRacerMovements(0.5f);
        EXPECT_EQ(f.environment.mirroredStamina.size(), written);
    }
}

// ---- Fast-forward

struct FastForwardCase {
    float distanceLeft;
    float expectedFactor;
};

class RaceFastForwardTest : public ::testing::TestWithParam<FastForwardCase> {};

// The factor is distance left / pace / 5, with 10 as its upper bound. It follows the last racer:
// the leader has just 10 units to go. Places are set by hand because the factor is read before a
// step has run.
TEST_P(RaceFastForwardTest, FactorLetsTheLastRacerFinishInAboutFiveTravels) {
    const FastForwardCase c = GetParam();
    auto leader = modetest::AIRacer("lead", SteadyHorse(), 3, 1990);
    auto last = modetest::PlayerRacer(SteadyHorse(50), 3, 2000 - c.distanceLeft);  // pace 10
    leader->SetStanding(1);
    last->SetStanding(2);
    RaceFixture f({leader, last}, 2000);
    f.round->StateData->ChangeState(RoundState::FastForward);
    EXPECT_NEAR(f.module->SpeedMultiplier(), c.expectedFactor, 1e-5);

    // Time runs faster by the factor.
    const float before = last->TotalDistanceTravelled;
    f.module->ProcessRacerMovements(0.1f);
    EXPECT_NEAR(last->TotalDistanceTravelled - before, 10 * 0.1f * c.expectedFactor, 1e-3);
}

// 300 / 10 / 5 = 6; 1000 units would give 20 and are held at 10; 20 units give 0.4, so the factor
// is not raised to 1 and time then runs slower.
INSTANTIATE_TEST_SUITE_P(Factors, RaceFastForwardTest,
                         ::testing::Values(FastForwardCase{300, 6}, FastForwardCase{1000, 10},
                                           FastForwardCase{20, 0.4f}));

// ---- Finishing

TEST(RaceModuleTest, EveryRacerFinishesOnceAndAllFinishedIsToldOnce) {
    auto ai = modetest::AIRacer("ai", SteadyHorse(), 3, 0);
    auto player = modetest::PlayerRacer(SteadyHorse(100), 3, 0);  // pace 14 against 10
    RaceFixture f({ai, player}, 50);
    // Ten seconds in all, twice what the slower racer needs, so that a finish told again on a
    // later step would show in the counts.
    for (int i = 0; i < 40; ++i)
        f.module->ProcessRacerMovements(0.25f);
    ASSERT_EQ(f.finishedOrder.size(), 2u);
    EXPECT_EQ(f.finishedOrder[0], player);
    EXPECT_EQ(f.allFinished, 1);
    EXPECT_NEAR(player->TotalElapsedDuration, 50.0f / 14, 1e-4);
    EXPECT_NEAR(ai->TotalElapsedDuration, 5.0f, 1e-4);
    EXPECT_EQ(player->Standing, 1);
    EXPECT_EQ(ai->Standing, 2);
    // Finished racers run on down the track; their time and place stay.
    EXPECT_GT(player->TotalDistanceTravelled, 100);
    EXPECT_EQ(f.environment.haptics, 2);
}

TEST(RaceModuleTest, TutorialSpeedsTheRestUpOnceThePlayerHasFinished) {
    auto ai = modetest::AIRacer("ai", SteadyHorse(50), 3, 900);  // pace 10
    auto player = modetest::PlayerRacer(SteadyHorse(), 3, 999);
    RaceFixture f({ai, player}, 1000, false);
    f.module->ProcessRacerMovements(0.5f);
    ASSERT_TRUE(player->DidFinish);
    EXPECT_EQ(ai->Standing, 2);
    // The 95 units left take about three of its horse's travels.
    EXPECT_NEAR(f.module->SpeedMultiplier(), 95.0f / 10 / 3, 1e-4);
    const float before = ai->TotalDistanceTravelled;
    f.module->ProcessRacerMovements(0.1f);
    EXPECT_NEAR(ai->TotalDistanceTravelled - before, 10 * 0.1f * 95.0f / 30, 1e-3);
}

TEST(RaceModuleTest, LevelRacersArePlacedComputerRacersFirst) {
    auto ai1 = modetest::AIRacer("a", SteadyHorse(), 3);
    auto ai2 = modetest::AIRacer("b", SteadyHorse(), 3);
    auto player = modetest::PlayerRacer(SteadyHorse(), 3);
    RaceFixture f({ai1, ai2, player}, 100);
    f.module->ProcessRacerMovements(0.5f);
    EXPECT_EQ(ai1->Standing, 1);
    EXPECT_EQ(ai2->Standing, 2);
    EXPECT_EQ(player->Standing, 3);
    // Both kinds of racer run 5 units per step here. The travel ends within the step and adds its
    // full 5, so the player reaches 15 against 10 and the tie is broken.
    f.module->ProcessGameplayAction(f.Travel(5, 0.5f));
    f.module->ProcessRacerMovements(0.5f);
    EXPECT_EQ(player->Standing, 1);
    EXPECT_EQ(ai1->Standing, 2);
}

// No step is run: the places must come from setup alone. The computer racer has nothing left to
// run, so its crossing time has to come out as 0, and the player's position must stay a number.
TEST(RaceModuleTest, TutorialRoundIsPlacedBeforeItsFirstFrameEvenWithARacerOnTheLine) {
    auto ai = modetest::AIRacer("ai", SteadyHorse(), 3, 100);
    auto player = modetest::PlayerRacer(SteadyHorse(), 3, 10);
    RaceFixture f({ai, player}, 100, false);
    EXPECT_EQ(ai->TotalElapsedDuration, 0.0f);
    EXPECT_TRUE(ai->DidFinish);
    EXPECT_EQ(ai->Standing, 1);
    EXPECT_EQ(player->Standing, 2);
    EXPECT_FALSE(std::isnan(player->Position.x));
}

TEST(RaceModuleTest, PlayerDataIsSavedAtTheEndOfThePlayersRaceWhenAllowed) {
    for (bool allowed : {true, false}) {
        RaceFixture f({modetest::PlayerRacer(SteadyHorse())}, 100);
        // Set after setup, so the permission has to be looked up when the race ends.
        f.environment.allowSave = allowed;
        f.module->StartRace();
        EXPECT_EQ(f.environment.audio, std::vector<std::string>{"Game_RaceStart_SfxAudioData"});
        f.module->EndRace();
        EXPECT_EQ(f.race->StateData->State, RaceState::End);
        EXPECT_EQ(f.environment.saves, allowed ? 1 : 0);
        // The others run on after the player's finish.
        EXPECT_TRUE(f.module->AllowProcessRacerMovements());
    }
}

TEST(RaceModuleTest, NoMovementWhileTheTutorialHoldsTheRace) {
    RaceFixture f({modetest::PlayerRacer(SteadyHorse())}, 100);
    EXPECT_TRUE(f.module->AllowFastForward());
    f.environment.raceActive = false;
    EXPECT_FALSE(f.module->AllowProcessRacerMovements());
    EXPECT_FALSE(f.module->AllowFastForward());
}

// Each blasted tile gives its own travel of 1.25 * 3 = 3.75 units, lasting as long as the racer's
// BlastTravelDuration. The second overload makes a single travel and also multiplies by its
// leading number: 4 * 1.25 * 3 = 15.
TEST(MatchCalculatorTest, TravelsFromBlastedTilesAndComputerMoves) {
    FakeEnvironment environment;
    auto red = std::make_shared<DefaultBoardTileScriptableConfigData>();
    red->TileDistanceMultiplier = 3;
    auto travels =
        GameplayMatchCalculator::CalculateRacerBlastTravelData(1.25f, {red, red}, environment.racer);
    ASSERT_EQ(travels.size(), 2u);
    EXPECT_FLOAT_EQ(travels[0]->TotalDistance, 3.75f);
    EXPECT_FLOAT_EQ(travels[0]->TotalDuration, environment.racer->BlastTravelDuration);
    auto move = GameplayMatchCalculator::CalculateRacerBlastTravelData(4, 1.25f, *red, environment.racer);
    EXPECT_FLOAT_EQ(move->TotalDistance, 15);
}

}  // namespace
