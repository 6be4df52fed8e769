/*
 * Drives the round module through whole round cycles: start, moves and blast travels, racers
 * finishing, and the change to a next round or the end of the cycle. RoundModuleFixture builds a
 * model holding just the first round and race, and FakeRoundFactory supplies later ones when the
 * module asks. Tests play the part of the module's callers, reporting switches, trail arrivals and
 * finishes, and then read the model's state, the event counters and the fake environment. Time
 * passes when a test calls environment.Step, so a round does not leave its countdown by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameplayModeTestSupport.h"
#include "game/mode/rounds/GameplayRoundModule.h"
#include "game/mode/rounds/GameplayRoundProcessor.h"

namespace {

using modetest::FakeEnvironment;
using modetest::MoveLimit;
using modetest::RoundConfig;

// Makes each next round by hand, from the configuration it is asked for.
class FakeRoundFactory final : public IGameplayRoundFactory {
public:
    // Hands out a fresh race with one computer racer and a new player racer, so racers held from
    // the previous race no longer belong to the current one. The count and the player are kept for
    // the test to compare.
    std::shared_ptr<GameplayNormalModeRaceData> CreateNextRaceData(const NormalModeDerbyConfigData&,
                                                                   const RoundConfigData& next,
                                                                   const std::vector<RewardDataPtr>&,
                                                                   const GameplayNormalModeRaceData&,
                                                                   int raceCount) override {
        askedRaceCount = raceCount;
        player = modetest::PlayerRacer(modetest::RaceHorse(50), next.RacerCount);
        return modetest::Race({modetest::AIRacer("ai", modetest::RaceHorse(50), next.RacerCount), player},
                              next.RaceDistance, RaceState::None);
    }
    // Derives the round from the requested configuration alone, so the id and limits seen later
    // show which configuration the module chose.
    std::shared_ptr<GameplayRoundData> CreateNextRoundData(
        const std::shared_ptr<const RoundConfigData>& next) override {
        return modetest::RoundOf(next);
    }
    // Stays at -1 until the module asks for a race, which tells an unasked factory from one asked
    // with a real count.
    int askedRaceCount = -1;
    std::shared_ptr<GameplayPlayerRacerData> player;
};

// Holds a round module that is built but has no round cycle running yet. It needs at least one
// configuration: the first becomes the current round, the full list tells the module which rounds
// follow. Factory and environment are declared before the module, so they outlive it.
struct RoundModuleFixture {
    explicit RoundModuleFixture(std::vector<std::shared_ptr<RoundConfigData>> configs,
                                bool coreTutorialComplete = true) {
        environment.coreTutorialComplete = coreTutorialComplete;
        // The model takes pointers to const configurations while the derby takes the list as it
        // came, hence a second list over the same objects.
        std::vector<std::shared_ptr<const RoundConfigData>> constConfigs(configs.begin(), configs.end());
        auto derby = std::make_shared<NormalModeDerbyConfigData>(
            "derby", DerbyMode::Sprint, EnvironmentType::Day, std::vector<RacerStartConfigDataPtr>{}, 0,
            std::vector<HorseClass>{}, configs, "board");
        // Belongs to the first race only. After a change of round, tests must fetch the racers
        // from the model or the factory.
        player = modetest::PlayerRacer(modetest::RaceHorse(50), 3);
        ai = modetest::AIRacer("ai", modetest::RaceHorse(50), 3);
        race = modetest::Race({ai, player}, 100, RaceState::None);
        model =
            std::make_shared<NormalModeData>(std::make_shared<GameStateData>(GameState::Play),
                                             std::vector<GameplayRoundDataPtr>{modetest::RoundOf(configs[0])},
                                             std::vector<GameplayNormalModeRaceDataPtr>{race}, constConfigs,
                                             derby, std::vector<GameplayMatchDataPtr>{});
        module = std::make_unique<GameplayRoundModule>(std::make_shared<GameplayRoundModuleData>(model),
                                                       factory, environment);
        module->RoundCycleTerminatedEvent.Add([this](void*, const framework::ZEventArgs&) { ++terminated; });
        module->FocusedRacerEliminatedEvent.Add(
            [this](void*, const framework::ZEventArgs&) { ++eliminated; });
        module->RoundStartedEvent.Add(
            [this](void*, const RoundStartedEventArgs& a) { firstRoundStarts.push_back(a.IsFirstRound); });
        module->Build();
    }
    ~RoundModuleFixture() { module->End(); }

    // Goes through the model each time, so after a change of round it reports the new round's
    // state.
    RoundState State() const { return model->CurrentRoundData()->StateData->State; }
    // Rounds made with a wait of 0 still start on the timer's first tick, one second after the
    // cycle begins, which is why a whole second is stepped.
    void StartRound() {
        module->InitiateFirstRoundCycle();
        environment.Step(1);
    }
    // The distances 1, 2, 3 and so on tell the travels apart. They have no racer, which is enough
    // here because tests count them or compare pointers.
    static std::vector<RacerBlastTravelDataPtr> Travels(int count) {
        std::vector<RacerBlastTravelDataPtr> list;
        for (int i = 0; i < count; ++i)
            list.push_back(std::make_shared<RacerBlastTravelData>(nullptr, static_cast<float>(i + 1), 0.5f));
        return list;
    }

    FakeEnvironment environment;
    FakeRoundFactory factory;
    std::shared_ptr<GameplayPlayerRacerData> player;
    std::shared_ptr<GameplayAINormalModeRacerData> ai;
    std::shared_ptr<GameplayNormalModeRaceData> race;
    std::shared_ptr<NormalModeData> model;
    std::unique_ptr<GameplayRoundModule> module;
    int terminated = 0;
    int eliminated = 0;
    // One entry for each RoundStartedEvent, holding its first-round flag, so both the number and
    // the order of starts can be checked.
    std::vector<bool> firstRoundStarts;
};

// A round that starts without extra wait, for three racers over 100 units; without limits passed
// in, it has none.
std::shared_ptr<RoundConfigData> Plain(const std::string& id,
                                       std::vector<PlayLimitConfigDataPtr> limits = {}) {
    return RoundConfig(id, RoundType::Default, 0, 3, 100, std::move(limits));
}

struct KindCase {
    RoundType type;
    const char* timerId;
};

class RoundProcessorKindTest : public ::testing::TestWithParam<KindCase> {};

// The processor in use is recognised by the name of its timer, which starts with the processor's
// own name. The quota of 2 is passed for all three kinds, though just the elimination case is
// named after one.
TEST_P(RoundProcessorKindTest, RoundKindChoosesTheProcessor) {
    RoundModuleFixture f({RoundConfig("r1", GetParam().type, 0, 3, 100, {}, 2)});
    f.module->InitiateFirstRoundCycle();
    EXPECT_EQ(f.environment.timers.count(GetParam().timerId), 1u);
    EXPECT_EQ(f.State(), RoundState::Begin);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RoundProcessorKindTest,
    ::testing::Values(KindCase{RoundType::Default, "GameplayDefaultRoundProcessor_round"},
                      KindCase{RoundType::Elimination, "GameplayEliminationRoundProcessor_round"},
                      KindCase{RoundType::Sprint, "GameplaySprintRoundProcessor_round"}));

// The cost does not depend on how many travels come with a report: two switches and one cascade
// take 5 moves to 2, and the booster takes none. The travels all queue up regardless, 3 + 0 + 1 +
// 2 = 6.
TEST(RoundModuleTest, SwitchesAndCascadesSpendAMoveEachBoostersNone) {
    RoundModuleFixture f({Plain("r1", {MoveLimit(5)})});
    f.StartRound();
    f.module->SwitchConcluded(RoundModuleFixture::Travels(3), false);
    f.module->SwitchConcluded({}, false);  // a switch without a match costs a move too
    f.module->AutoMatchConcluded(RoundModuleFixture::Travels(1), false);
    f.module->BoosterBlastConcluded(RoundModuleFixture::Travels(2));
    EXPECT_EQ(f.module->GetRemainingPlayLimitInfo().at(PlayLimitType::Move), 2.0f);
    EXPECT_EQ(f.module->QueuedTravelCount(), 6u);
}

// Switch and booster travels share one queue, so the order of the reports decides. The round has
// not been started here; queueing does not need it.
TEST(RoundModuleTest, TrailArrivalsTakeTravelsOldestFirstAndNoneWhenEmpty) {
    RoundModuleFixture f({Plain("r1")});
    EXPECT_EQ(f.module->TileBlastTrailReachedHorse(), nullptr);
    auto first = RoundModuleFixture::Travels(2);
    auto second = RoundModuleFixture::Travels(1);
    f.module->SwitchConcluded(first, false);
    f.module->BoosterBlastConcluded(second);
    EXPECT_EQ(f.module->TileBlastTrailReachedHorse(), first[0]);
    EXPECT_EQ(f.module->TileBlastTrailReachedHorse(), first[1]);
    EXPECT_EQ(f.module->TileBlastTrailReachedHorse(), second[0]);
    EXPECT_EQ(f.module->TileBlastTrailReachedHorse(), nullptr);
}

TEST(RoundModuleTest, FastForwardsOnlyWhenBothSidesAreOutOfMoves) {
    {
        RoundModuleFixture f({Plain("r1", {MoveLimit(1)})});
        f.StartRound();
        // The flag says that the computer racers are out of moves. With the player's single move
        // spent by the same call, both conditions hold at once.
        f.module->SwitchConcluded({}, true);
        EXPECT_EQ(f.State(), RoundState::FastForward);
    }
    {
        RoundModuleFixture f({Plain("r1", {MoveLimit(2)})});
        f.StartRound();
        f.module->SwitchConcluded({}, true);
        EXPECT_EQ(f.State(), RoundState::InProgress);  // the player has a move left
        f.module->AllAIsReachedMoveLimit();
        EXPECT_EQ(f.State(), RoundState::InProgress);
        // Spends the player's last move, but with the flag false. The earlier reports that the
        // computer racers were done do not carry over, so one more report is needed after this.
        f.module->AutoMatchConcluded({}, false);  // the computer racers still have moves
        EXPECT_EQ(f.State(), RoundState::InProgress);
        f.module->AllAIsReachedMoveLimit();
        EXPECT_EQ(f.State(), RoundState::FastForward);
    }
}

// With a single configuration the round is first and last at once. Ending it must also clear its
// timer, so that nothing ticks on after the cycle.
TEST(RoundModuleTest, LastRoundsEndTerminatesTheCycleWithoutASound) {
    RoundModuleFixture f({Plain("r1")});
    EXPECT_TRUE(f.module->IsFirstRound());
    EXPECT_TRUE(f.module->IsLastRound());
    f.StartRound();
    EXPECT_EQ(f.firstRoundStarts, std::vector<bool>{true});
    f.module->AllRacersFinishedRace();
    EXPECT_EQ(f.terminated, 1);
    EXPECT_TRUE(f.environment.audio.empty());
    EXPECT_FALSE(f.module->AllowInitiateNextRoundCycle());
    EXPECT_EQ(f.environment.TimerCount(), 0);
}

TEST(RoundModuleTest, EliminatedFocusedRacerStopsTheDerbyWithTheFailSound) {
    RoundModuleFixture f({RoundConfig("e1", RoundType::Elimination, 0, 3, 100, {}, 1), Plain("r2")});
    f.StartRound();
    // Places and the finish flag are written by hand before the report, since RacerFinishedRace
    // gets a number and no racer. With a quota of 1 the player in second place is out.
    f.ai->SetStanding(1);
    f.ai->SetDidFinish(true);
    f.player->SetStanding(2);
    f.module->RacerFinishedRace(1);
    EXPECT_TRUE(f.player->IsEliminated);
    EXPECT_EQ(f.eliminated, 1);
    EXPECT_EQ(f.environment.audio, std::vector<std::string>{"Game_Round_End_Fail_SFXAudioData"});
    // Another round is still configured, so this is an elimination and not the regular end of the
    // cycle.
    EXPECT_EQ(f.terminated, 0);
    EXPECT_FALSE(f.module->AllowInitiateNextRoundCycle());
}

TEST(RoundModuleTest, EliminationInTheLastRoundTerminatesTheCycleWithTheFocusedRacerOut) {
    RoundModuleFixture f({Plain("r1"), RoundConfig("e2", RoundType::Elimination, 0, 3, 100, {}, 1)});
    f.StartRound();
    f.module->AllRacersFinishedRace();
    f.module->InitiateNextRoundCycle();
    // A later round's processor is not initialised by InitiateNextRoundCycle; Init has to come
    // before InitiateRoundCycle, or the round would have no timer to start it.
    f.module->CurrentRoundProcessor()->Init();
    f.module->InitiateRoundCycle();
    f.environment.Step(1);
    // The factory made a new race for this round, so the fixture's own racers would be the wrong
    // ones to place.
    auto race = f.model->CurrentRaceData();
    auto ai = race->AIRacerDataList.front();
    ai->SetStanding(1);
    ai->SetDidFinish(true);
    race->PlayerRacerData->SetStanding(2);
    // Drops the success sound of the first round's end, so that the check below sees this round
    // alone.
    f.environment.audio.clear();
    f.module->RacerFinishedRace(1);
    EXPECT_EQ(f.terminated, 1);
    EXPECT_EQ(f.eliminated, 0);
    EXPECT_TRUE(f.environment.audio.empty());
    EXPECT_TRUE(f.module->IsFocusedRacerEliminated());
}

TEST(RoundModuleTest, NextRoundIsSetUpWithItsProcessorInPlaceBeforeItBecomesCurrent) {
    RoundModuleFixture f({Plain("r1", {MoveLimit(3)}), Plain("r2", {MoveLimit(7)})});
    f.StartRound();
    f.module->SwitchConcluded(RoundModuleFixture::Travels(2), false);
    (void)f.module->TileBlastTrailReachedHorse();
    f.module->AllRacersFinishedRace();
    EXPECT_EQ(f.environment.audio, std::vector<std::string>{"Game_Round_End_Success_SFXAudioData"});
    ASSERT_TRUE(f.module->AllowInitiateNextRoundCycle());

    // Starts at a value no limit can have, so the check fails if the event is never raised.
    float movesSeenOnChange = -1;
    // Reads the limits inside the event: 7 moves prove that the new round's processor already
    // answers, where the old one would report 2.
    f.model->CurrentRoundChangedEvent.Add([&](BaseGameModeData*, const CurrentRoundChangedEventArgs&) {
        movesSeenOnChange = f.module->GetRemainingPlayLimitInfo().at(PlayLimitType::Move);
    });
    f.module->InitiateNextRoundCycle();
    EXPECT_EQ(movesSeenOnChange, 7.0f);
    EXPECT_EQ(f.factory.askedRaceCount, f.environment.raceCount);
    EXPECT_EQ(f.model->CurrentRoundData()->ConfigData->Id, "r2");
    EXPECT_EQ(f.model->CurrentRaceData()->PlayerRacerData, f.factory.player);
    EXPECT_FALSE(f.module->IsFirstRound());
    EXPECT_TRUE(f.module->IsLastRound());
    // The travel whose trail had not arrived is still handed out in the new round.
    EXPECT_NE(f.module->TileBlastTrailReachedHorse(), nullptr);

    // The manager initialises a later round's processor when the result flag is half closed.
    f.module->CurrentRoundProcessor()->Init();
    f.module->InitiateRoundCycle();
    f.environment.Step(1);
    EXPECT_EQ(f.State(), RoundState::InProgress);
    EXPECT_EQ(f.firstRoundStarts, (std::vector<bool>{true, false}));
}

// The timer count gives away whether Init has run. Neither fixture starts a cycle, so the one
// timer of the tutorial derby can come from Build alone.
TEST(RoundModuleTest, TutorialDerbyInitialisesTheFirstProcessorAtBuild) {
    RoundModuleFixture normal({Plain("r1")});
    EXPECT_EQ(normal.environment.TimerCount(), 0);  // initialised on its first cycle
    RoundModuleFixture tutorial({Plain("r1")}, false);
    EXPECT_EQ(tutorial.environment.TimerCount(), 1);
}

}  // namespace
