/*
 * Builds horses, racers, races and blast travels directly from small hand-made configurations and
 * checks the values they derive on construction and the events they raise afterwards. The
 * factories nest: a racer gets a horse, and a race gets racers from either factory, so a change to
 * the horse's constructor reaches most of the cases here. Events are observed through lambdas that
 * count calls or keep payloads, and these must be added before the setter under test runs.
 */
#include <gtest/gtest.h>

#include "../ModeTestSupport.h"
#include "framework/core/ZExtensions.h"
#include "game/mode/session/GameplayRaceData.h"

namespace {

using modetest::Horse;

// The default argument is evaluated at each call, so a caller that gives no asset does not reuse
// one fixed at start-up. The empty second argument leaves the look to the fallback checked further
// down.
GameplayHorseDataPtr MakeHorse(std::shared_ptr<const HorseScriptableConfigData> asset = Horse("id_horse_a")) {
    return std::make_shared<GameplayHorseData>("Name", "", 80, 10, std::make_shared<TravelData>(12, 4),
                                               asset);
}

std::shared_ptr<GameplayPlayerRacerData> MakePlayer(int box, int racerCount) {
    return std::make_shared<GameplayPlayerRacerData>(box, 1, 0, 0, nullptr, MakeHorse(), racerCount);
}

// The configuration holds a single derby band, from 0 to 10, so the blast length ranges (3, 4) and
// (1, 2) that the racer ends up with can have come from nowhere else.
std::shared_ptr<GameplayAINormalModeRacerData> MakeAI(int box, std::string id) {
    auto config = std::make_shared<AINormalModeConfigData>(
        "id_ai", "", MinMaxComponent(1, 2), MinMaxComponent(50, 60), Difficulty::Easy,
        std::vector<AIDerbyBasedConfigDataPtr>{std::make_shared<AIDerbyBasedConfigData>(
            0, 10, MinMaxComponent(3, 4), MinMaxComponent(1, 2), std::vector<BoosterType>{})});
    auto round = std::make_shared<AIRacerRoundData>("round_1", 10, std::vector<int>{});
    return std::make_shared<GameplayAINormalModeRacerData>(box, box, 0, 0, nullptr, MakeHorse(), 5,
                                                           std::move(id), round, config, 3);
}

// Boxes count from 1, so a racer stands box minus 1 lane widths below the first lane. With five
// racers box 3 gives 4.49 - 1.04 x 2 = 2.41. First lane, lane width and x all depend on the racer
// count.
TEST(GameplayRacerData, StartsAtTheStartOfItsLaneInTheLayoutOfItsRacerCount) {
    const struct {
        int racerCount, box;
        float x, y;
    } cases[] = {
        {5, 3, 96.03f, 4.49f - 1.04f * 2},
        {5, 1, 96.03f, 4.49f},
        {7, 7, 95.93f, 4.71f - 0.74f * 6},
        {3, 2, 96.43f, 3.89f - 1.72f},
        // No layout for four racers: the racer has no place.
        {4, 1, 0, 0},
    };
    for (const auto& c : cases) {
        auto racer = MakePlayer(c.box, c.racerCount);
        EXPECT_FLOAT_EQ(racer->Position.x, c.x) << c.racerCount << " racers, box " << c.box;
        EXPECT_FLOAT_EQ(racer->Position.y, c.y) << c.racerCount << " racers, box " << c.box;
        EXPECT_EQ(racer->Position.z, 0);
    }
    // The same place as the first case, written as a finished number, so the check does not rest
    // on the formula used in the table.
    EXPECT_NEAR(MakePlayer(3, 5)->Position.y, 2.41f, 1e-5f);
}

TEST(GameplayRacerData, StandingIsToldOnlyWhenItChangesAndAFinishAlways) {
    auto racer = MakePlayer(1, 5);
    int standingTold = 0;
    std::vector<GameplayRacerData*> finished;
    racer->RacerStandingChangedEvent.Add(
        [&](GameplayRacerData*, const framework::ZEventArgs&) { ++standingTold; });
    racer->RacerFinishedEvent.Add(
        [&](GameplayRacerData*, const RacerFinishedEventArgs& e) { finished.push_back(e.RacerData); });
    // The factory made the racer with standing 1, so this sets the value it already has and must
    // stay silent.
    racer->SetStanding(1);
    EXPECT_EQ(standingTold, 0);
    racer->SetStanding(3);
    // Repeating 3 raises nothing more, which keeps the count at one.
    racer->SetStanding(3);
    EXPECT_EQ(standingTold, 1);
    EXPECT_EQ(racer->Standing, 3);
    racer->SetDidFinish(true);
    EXPECT_TRUE(racer->DidFinish);
    // The payload names the racer that finished, so a follower can identify it from the event
    // arguments alone.
    EXPECT_EQ(finished, std::vector<GameplayRacerData*>{racer.get()});

    EXPECT_EQ(racer->LastMovedDistance(), 0) << "a fresh racer has not moved";
    // The elapsed time starts at a small positive value, not at zero.
    EXPECT_FLOAT_EQ(racer->LastElapsedDuration, 0.001f);
    racer->SetLastMovedBaseDistance(1.5f);
    racer->SetLastMovedBlastDistance(2.0f);
    // Base and blast movement are kept apart and added up on request: 1.5 + 2.0 = 3.5. Setting one
    // does not overwrite the other.
    EXPECT_FLOAT_EQ(racer->LastMovedDistance(), 3.5f);
}

TEST(GameplayRacerData, BlastTravelsComeAndGo) {
    auto racer = MakePlayer(1, 5);
    auto first = std::make_shared<RacerBlastTravelData>(nullptr, 3, 1);
    auto second = std::make_shared<RacerBlastTravelData>(nullptr, 4, 1);
    racer->AddTravelData(first);
    racer->AddTravelData(second);
    // Removal goes by the address of the record, not by its place or contents. The second travel
    // then moves up to index 0.
    racer->RemoveTravelData(first.get());
    ASSERT_EQ(racer->BlastTravelDataList.size(), 1u);
    EXPECT_EQ(racer->BlastTravelDataList[0], second);
}

// The first range of the band serves the racer while it is behind the player, the second while it
// is in front. Swapping them in the constructor would show at once, because they differ.
TEST(GameplayAIRacerData, TakesTheBlastLengthRangesOfItsDerbyBand) {
    auto ai = MakeAI(2, "guid");
    EXPECT_EQ(ai->RacerType, RacerType::AI);
    EXPECT_EQ(ai->Id, "guid");
    EXPECT_EQ(ai->BlastLengthRollLimitWhileBehindOfPlayer, MinMaxComponent(3, 4));
    EXPECT_EQ(ai->BlastLengthRollLimitWhileInFrontOfPlayer, MinMaxComponent(1, 2));
    // The typed accessor must hand out the very record the base holds, hence the comparison of
    // addresses.
    EXPECT_EQ(&ai->TypedConfigData(), ai->ConfigData.get());
}

// The constructor takes one mixed list and splits it by racer type, keeping the computer racers in
// their given order. The player stands last in the list, so it cannot be picked simply for being
// first.
TEST(GameplayRaceData, SortsItsRacersIntoComputerRacersAndThePlayer) {
    auto a = MakeAI(2, "a");
    auto b = MakeAI(3, "b");
    auto player = MakePlayer(1, 5);
    GameplayNormalModeRaceData race(std::make_shared<GameplayRaceStateData>(RaceState::None), {a, b, player},
                                    250);
    ASSERT_EQ(race.AIRacerDataList.size(), 2u);
    EXPECT_EQ(race.AIRacerDataList[0], a);
    EXPECT_EQ(race.AIRacerDataList[1], b);
    EXPECT_EQ(race.PlayerRacerData, player);
    EXPECT_EQ(race.RaceDistance, 250);
    EXPECT_EQ(race.GetFocusedRacerData(GameMode::Normal), player);
    // Rush focuses a computer racer even though a player is present; here it is the one at the
    // head of the list.
    EXPECT_EQ(race.GetFocusedRacerData(GameMode::Rush), a);

    GameplayNormalModeRaceData computersOnly(std::make_shared<GameplayRaceStateData>(RaceState::None), {a, b},
                                             250);
    EXPECT_EQ(computersOnly.PlayerRacerData, nullptr);
    // Callers must expect null in normal mode when no player takes part.
    EXPECT_EQ(computersOnly.GetFocusedRacerData(GameMode::Normal), nullptr);

    // The movement payload is one record, pointing at the race's own list.
    std::vector<const void*> payloads;
    race.RacerMovementsCalculatedEvent.Add([&](GameplayRaceData*, const RacerMovementsCalculatedEvent& e) {
        // Only the address is kept, to be compared after both raises. Equal addresses show that
        // the race reuses one payload, so a follower that holds on to it holds a record shared
        // with later events.
        payloads.push_back(&e);
        EXPECT_EQ(e.RacerDataList, &race.RacerDataList);
    });
    race.RaiseRacerMovementsCalculatedEvent();
    race.RaiseRacerMovementsCalculatedEvent();
    ASSERT_EQ(payloads.size(), 2u);
    EXPECT_EQ(payloads[0], payloads[1]);
}

// An empty name is replaced by the asset's default name and an empty appearance by the horse's own
// id. A given value wins over the asset, as the second horse shows.
TEST(GameplayHorseData, FallsBackToTheHorsesOwnNameAndLook) {
    auto asset = Horse("id_horse_a");
    GameplayHorseData plain("", "", 50, 10, std::make_shared<TravelData>(10, 4), asset);
    EXPECT_EQ(plain.Id, "id_horse_a");
    EXPECT_EQ(plain.Name, "Default id_horse_a");
    EXPECT_EQ(plain.AppearanceId, "id_horse_a");
    GameplayHorseData named("Thunder", "id_horse_b", 50, 10, std::make_shared<TravelData>(10, 4), asset);
    EXPECT_EQ(named.Name, "Thunder");
    EXPECT_EQ(named.AppearanceId, "id_horse_b");
}

// Both multipliers are straight lines from 1. Pace rises by 0.2 over speeds 15 to 100, match by
// 0.3 over accelerations 20 to 100. Acceleration 60 is halfway, so match is 1 + 0.3 x 40 / 80 =
// 1.15. The lines are not cut off at the low end: acceleration 0 gives 0.925.
TEST(GameplayHorseData, RatingsGiveTheMatchAndPaceMultipliers) {
    const struct {
        int speed, acceleration;
        float pace, match;
    } cases[] = {
        {15, 20, 1.0f, 1.0f},
        {100, 60, 1.2f, 1.15f},
        {100, 100, 1.2f, 1.3f},
        {57, 40, 1 + 0.2f * 42 / 85, 1.075f},
        // Below the range the line goes on below 1.
        {0, 0, 1 - 0.2f * 15 / 85, 1 - 0.3f * 20 / 80},
    };
    for (const auto& c : cases) {
        GameplayHorseData horse("", "", 50, 10, std::make_shared<TravelData>(10, 4),
                                Horse("id_horse_a", c.speed, c.acceleration));
        EXPECT_NEAR(horse.PaceMultiplier, c.pace, 1e-6f) << "speed " << c.speed;
        EXPECT_NEAR(horse.MatchMultiplier, c.match, 1e-6f) << "acceleration " << c.acceleration;
    }
}

TEST(GameplayHorseData, AHorseWithoutRatingsRacesAtMultiplierOneAndIsReported) {
    // The capture has to be open before the horse is built, since that is when the missing ratings
    // are reported.
    modetest::LogChannels channels({"ModuleLog"});
    auto asset = Horse("id_horse_bare");
    // The multipliers are worked out during construction, so the ratings must be gone by then.
    asset->HorseStatisticsDataList.clear();
    GameplayHorseData horse("", "", 50, 10, std::make_shared<TravelData>(10, 4), asset);
    EXPECT_FLOAT_EQ(horse.MatchMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(horse.PaceMultiplier, 1.0f);
    EXPECT_EQ(channels.Count("id_horse_bare"), 2);
}

TEST(GameplayHorseData, SettersAlwaysTellTheFollowers) {
    GameplayHorseData horse("", "", 50, 10, std::make_shared<TravelData>(10, 4), Horse("id_horse_a"));
    int told = 0;
    horse.StaminaUpdatedEvent.Add([&](GameplayHorseData*, const framework::ZEventArgs&) { ++told; });
    horse.HorseStatusUpdatedEvent.Add([&](GameplayHorseData*, const framework::ZEventArgs&) { ++told; });
    horse.SetStamina(50);
    // Passes the status the horse already has. Unlike a racer's standing, it is not compared
    // first, so the event still goes out.
    horse.SetHorseStatus(horse.HorseStatus);
    EXPECT_EQ(told, 2);
}

// The area under the curve is taken with the trapezoid rule. One step averages the two ends, (0 +
// 1) / 2 = 0.5, and more steps close in on the exact third. A step count of zero must give area 0
// and not divide by it.
TEST(RacerBlastTravelData, TheCurveIsIntegratedOnceOverTheAssetsSteps) {
    // A Hermite segment from (0, 0) with slope 0 to (1, 1) with slope 2 is t squared.
    auto asset = std::make_shared<RacerScriptableConfigDataObject>();
    asset->BlastTravelAnimationCurve = KeyframeCurve({{0, 0, 0, 0}, {1, 1, 2, 2}});
    const struct {
        int steps;
        float area;
    } cases[] = {
        {1, 0.5f},
        // 0.25 x ((0 + 1) / 2 + 0.0625 + 0.25 + 0.5625)
        {4, 0.34375f},
        {1000, 1.0f / 3},
        {0, 0.0f},
    };
    for (const auto& c : cases) {
        // Set before the travel is built, because the area is computed in the constructor from the
        // asset's current count.
        asset->BlastTravelAnimationCurveIntegrateStepCount = c.steps;
        RacerBlastTravelData travel(asset, 30, 0.6f);
        EXPECT_NEAR(travel.TotalTravelDistanceOnCurve, c.area, 1e-5f) << c.steps << " steps";
        EXPECT_FLOAT_EQ(travel.TotalDistance, 30);
        EXPECT_FLOAT_EQ(travel.TotalDuration, 0.6f);
        EXPECT_EQ(travel.TotalElapsedTime, 0);
    }

    // Played in equal parts, each part's share of the area adds up to the whole distance.
    asset->BlastTravelAnimationCurveIntegrateStepCount = 64;
    RacerBlastTravelData travel(asset, 30, 0.6f);
    float covered = 0;
    // Eight parts of eight steps sample the same points as the 64 steps behind the total, so the
    // shares add up to 1 and the distance to 30 apart from rounding.
    for (int part = 0; part < 8; ++part)
        covered += framework::ZExtensions::IntegrateCurve(travel.BlastTravelAnimationCurve, part / 8.0f,
                                                          (part + 1) / 8.0f, 8) /
                   travel.TotalTravelDistanceOnCurve * travel.TotalDistance;
    EXPECT_NEAR(covered, 30, 1e-3f);
}

TEST(AIRacerRoundData, APendingMoveCountsDownPastZero) {
    AIRacerRoundData round("round_1", 3, {2});
    auto move = std::make_shared<AIMatchData>(0.5f);
    round.SetMatchData(move);
    round.IncreaseMoveCount();
    move->DecreaseRemainingInputDuration(0.75f);
    // The remainder is not held at zero: 0.5 - 0.75 = -0.25. Code that waits for the move has to
    // test for zero or less, not for zero exactly.
    EXPECT_FLOAT_EQ(move->RemainingInputDuration, -0.25f);
    EXPECT_EQ(round.MoveCount, 1);
    // Running out does not detach the move; the round still holds the same record.
    EXPECT_EQ(round.MatchData, move);
}

}  // namespace
