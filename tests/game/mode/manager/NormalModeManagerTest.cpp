// The game-mode manager playing whole derbies on the real derby set-up, rounds, race and board rules, with
// the application around it faked: the order of the state machine, the hand-off from blasts to travels,
// finishes, round changes, elimination, leaving, fast-forward and the results with their analytics.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "../GameplayModeTestSupport.h"
#include "../ManagerTestSupport.h"
#include "../ModeTestSupport.h"
#include "data/config/board/BoardScriptableConfigDataObject.h"
#include "data/config/economy/MatchConfigData.h"
#include "data/config/economy/OpponentNameConfigData.h"
#include "data/save/horse/HorseItemData.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/core/ZMono.h"
#include "game/mode/manager/GameManagerContainer.h"
#include "game/mode/manager/NormalModeManager.h"
#include "game/mode/race/GameplayMatchCalculator.h"
#include "game/rules/board/BoardTileConfigDataSet.h"

namespace {

// Runs the real manager frame by frame inside the faked derby world. The tests call Derby first to
// build the manager, then StartDerby to reach a running round, and after that push racers or raise
// events by hand.
class NormalModeManagerTest : public modetest::DerbyWorld {
protected:
    // One frame: delayed calls, the timers and heartbeat, the board's completions and the frame step.
    void Frame() override {
        engine::Application::Step(1, kDelta);
        // Passing the same value twice makes Step run exactly one frame. It comes before the
        // manager's own step, so the manager sees timers and heartbeat already up to date.
        env.Step(kDelta, kDelta);
        auto match = manager->NormalModeData()->CurrentMatchData();
        // No board view is there to report that the first tiles have settled, so the frame answers
        // in its place. The match data is checked first because it can be null.
        if (match && match->GetState() == MatchState::InitialBoardShift)
            manager->OnBoardShiftCompleted();
        StepManager();
    }
    // A computer racer pushed far ahead at once.
    void PushAI(std::size_t index, float distance) {
        // Needs a current race, so call it after the round has started; at() throws on an index
        // outside the field.
        auto& ai = *manager->NormalModeData()->CurrentRaceData()->AIRacerDataList.at(index);
        manager->RaceModule()->ProcessAIBlast(
            ai, GameplayMatchCalculator::CreateRacerBlastTravelData(env.racer, distance, 0.25f));
    }
    // Goes through the states in the order the game does and then waits out the countdown. An
    // ASSERT in a helper leaves just the helper, so the calling test goes on after a failed start.
    void StartDerby() {
        manager->InitiateMatchmakingState();
        manager->InitiateGameplayState();
        manager->InitiateRacerIntroduction();
        ASSERT_TRUE(RunUntil([&] { return Round() == RoundState::InProgress; }, 30));
    }
    // Plays the finish flag's three calls in their order, then waits until the following round
    // runs. The current round must have ended and another must follow.
    void NextRound() {
        manager->OnCheckeredFlagOpened();
        manager->OnCheckeredFlagClosedMiddle();
        manager->OnCheckeredFlagClosed();
        ASSERT_TRUE(RunUntil([&] { return Round() == RoundState::InProgress; }, 30));
    }
};

TEST_F(NormalModeManagerTest, BuildingCountsTheDerbyAndSendsTheStartEventsInOrder) {
    // Set before Derby, because building the derby is what raises the count.
    services.stats[StatType::RaceCount] = 4;
    Derby({modetest::Round("round_1", 3, 100)});
    EXPECT_EQ(services.GetStat(StatType::RaceCount), 5);
    EXPECT_EQ(services.GetStat(StatType::Multiplierx2Count), 1);
    EXPECT_EQ(services.multiplierX2, 1) << "sent after the increase";
    EXPECT_EQ((std::vector<std::string>{"Multiplier_Stats", "Derby_Start"}), services.analytics);
    // The stored count goes from 4 to 5 while the reported number is 6, one above it. In the
    // second half 0 stays stored and 1 is reported.
    EXPECT_EQ(services.derbyNumber, 6);
    EXPECT_TRUE(manager->IsAllModulesReady());
    EXPECT_EQ(services.updates.count(NormalModeManager::UPDATE_FUNCTION_ID), 1u);

    // Before the derby-introduction tutorial the count stays and every derby reports number 1.
    manager->UnRegister();
    manager->End();
    // The first manager must have given up its frame update before a second derby is built on the
    // same services.
    EXPECT_EQ(services.updates.size(), 0u);
    services.stats[StatType::RaceCount] = 0;
    services.introduceDerbyComplete = false;
    services.analytics.clear();
    Derby({modetest::Round("round_1", 3, 100)});
    EXPECT_EQ(services.GetStat(StatType::RaceCount), 0);
    EXPECT_EQ(services.derbyNumber, 1);
}

TEST_F(NormalModeManagerTest, AWonDerbyGivesRewardStatisticsRefundTrophiesAndFinishEventsOnce) {
    Derby({modetest::Round("round_1", 3, 60, {}, {modetest::Gold(100), modetest::Gold(50)})});
    // A streak of 3 shows that the win overwrites the value; starting from 0 could not tell
    // setting it to 1 from adding 1.
    services.stats[StatType::LoseStreak] = 3;
    StartDerby();
    EXPECT_EQ(manager->CurrentGameState(), GameState::Play);
    // Taken after the start, so saves made during set-up don't count towards the finish.
    const int savesBefore = env.saves;
    ASSERT_TRUE(RunUntil([&] { return Player()->DidFinish; }));
    EXPECT_GT(env.saves, savesBefore) << "the player's finish saves";
    ASSERT_EQ(Player()->Standing, 1);
    EXPECT_EQ(manager->CurrentGameState(), GameState::End);
    EXPECT_EQ(services.GetStat(StatType::WinCount), 1);
    EXPECT_EQ(services.GetStat(StatType::WinStreak), 1);
    EXPECT_EQ(services.GetStat(StatType::LoseStreak), 1) << "set to 1, not 0";
    // The last five entries are compared, so whatever set-up and countdown logged doesn't matter,
    // but the order of the finishing steps does: reward, then refund, then trophies, then camera.
    const std::vector<std::string> tail(services.log.end() - 5, services.log.end());
    EXPECT_EQ((std::vector<std::string>{"game-end", "reward+anim", "booster-refund", "trophies 30",
                                        "camera spectator"}),
              tail);
    // Here the whole list counts: the round's statistics go out before the derby's finish event,
    // and the common statistics come last.
    EXPECT_EQ((std::vector<std::string>{"Multiplier_Stats", "Derby_Start", "Derby_Round_Stats",
                                        "Round_PowerUp_Stats", "Derby_Finished", "Derby_Common_Stats"}),
              services.analytics);
    EXPECT_EQ(services.commonStanding, 1);

    // The rest of the field finishes; the second flag opening on the last round changes nothing.
    ASSERT_TRUE(RunUntil([&] { return Round() == RoundState::End; }));
    manager->OnCheckeredFlagOpened();
    EXPECT_EQ(manager->CurrentGameState(), GameState::End);
    EXPECT_EQ(std::count(services.analytics.begin(), services.analytics.end(), "Derby_Finished"), 1);
    EXPECT_EQ(services.Count("lobby"), 0);
}

// Two tables are too short on purpose: the reward list has one entry and the trophy table knows
// first place alone, while the player comes third. The missing entries must not stop the loss from
// being counted or the finish from being sent.
TEST_F(NormalModeManagerTest, ALostLastRoundWithAShortRewardListStillCountsStatisticsAndTrophies) {
    services.trophyTable = {{1, 30}};  // third place has no entry
    Derby({modetest::Round("round_1", 3, 60, {}, {modetest::Gold(100)})});
    services.stats[StatType::WinStreak] = 4;
    StartDerby();
    // A travel of 200 on a track of 60 carries both computer racers over the line well before the
    // player.
    PushAI(0, 200);
    PushAI(1, 200);
    ASSERT_TRUE(RunUntil([&] { return Player()->DidFinish; }));
    ASSERT_EQ(Player()->Standing, 3);
    EXPECT_EQ(services.Count("reward+anim"), 0);
    EXPECT_EQ(services.Count("booster-refund"), 0);
    EXPECT_EQ(services.GetStat(StatType::LoseCount), 1);
    EXPECT_EQ(services.GetStat(StatType::LoseStreak), 1);
    // A loss sets the win streak to 1, from 4 here, the mirror of what a win does to the lose
    // streak.
    EXPECT_EQ(services.GetStat(StatType::WinStreak), 1);
    EXPECT_EQ(services.Count("trophies 30"), 0);
    EXPECT_EQ(services.finishTypes, std::vector<DerbyFinishType>{DerbyFinishType::Finished});
    // The player finished last: the round ends on the field's all-finished event, after the switch.
    EXPECT_EQ(services.Count("camera spectator"), 1);
}

// The finish statistics belong to the player's own finish. With two of three racers home, game and
// race must still be running and nothing may have been sent.
TEST_F(NormalModeManagerTest, ComputerRacersFinishingFirstLeaveThePlayersFinishUntilItComes) {
    Derby({modetest::Round("round_1", 3, 60, {}, {modetest::Gold(100)})});
    StartDerby();
    PushAI(0, 200);
    PushAI(1, 200);
    auto count = [&](const char* event) {
        return std::count(services.analytics.begin(), services.analytics.end(), event);
    };
    // The reference points into the current race's data, which holds here because the test stays
    // within one round.
    const auto& ais = manager->NormalModeData()->CurrentRaceData()->AIRacerDataList;
    ASSERT_TRUE(RunUntil([&] { return ais.at(0)->DidFinish && ais.at(1)->DidFinish; }));
    // Guards the checks below: had the player finished in the same stretch, they would prove
    // nothing.
    ASSERT_FALSE(Player()->DidFinish);
    EXPECT_EQ(Game(), GameState::Play);
    EXPECT_NE(Race(), RaceState::End);
    EXPECT_EQ(count("Derby_Round_Stats"), 0);
    EXPECT_EQ(count("Round_PowerUp_Stats"), 0);
    EXPECT_EQ(services.Count("game-end"), 0);

    ASSERT_TRUE(RunUntil([&] { return Player()->DidFinish; }));
    EXPECT_EQ(Game(), GameState::End);
    EXPECT_EQ(Race(), RaceState::End);
    // The field is complete now: the round ends and its flag opens, and nothing of the finish repeats.
    ASSERT_TRUE(RunUntil([&] { return Round() == RoundState::End; }));
    manager->OnCheckeredFlagOpened();
    // Another second of frames gives a repeated event the chance to show up before the counts are
    // compared.
    RunFor(1);
    EXPECT_EQ(count("Derby_Round_Stats"), 1);
    EXPECT_EQ(count("Round_PowerUp_Stats"), 1);
    EXPECT_EQ(count("Derby_Finished"), 1);
    EXPECT_EQ(services.Count("game-end"), 1);
}

// The twelve counts all differ, so two fields swapped on the way to the analytics make at least
// one check fail.
TEST_F(NormalModeManagerTest, TheRoundsPowerUpStatsCarryEachCountUnderItsOwnName) {
    Derby({modetest::Round("round_1", 3, 60)});
    StartDerby();
    // Fetched after the start and filled by hand, so no board has to be played; the numbers are
    // read when the player finishes.
    auto& match = *manager->NormalModeData()->CurrentMatchData();
    using T = BoardTileType;
    match.UsedSpecialTileCountDict = {{T::Arrow, 4}, {T::Bomb, 5}, {T::Thunder, 6}};
    match.CreatedSpecialTileCountDict = {{T::Arrow, 7}, {T::Bomb, 8}, {T::Thunder, 9}};
    // Mixed pairs count under either order of their two kinds.
    *match.FindCombo(T::Arrow, T::Bomb) = 2;
    *match.FindCombo(T::Thunder, T::Bomb) = 1;
    *match.FindCombo(T::Arrow, T::Arrow) = 3;
    *match.FindCombo(T::Arrow, T::Thunder) = 10;
    *match.FindCombo(T::Bomb, T::Bomb) = 11;
    *match.FindCombo(T::Thunder, T::Thunder) = 12;
    ASSERT_TRUE(RunUntil([&] { return Player()->DidFinish; }));
    // Arrow tiles are reported under the rocket names, and the pair stored as Thunder with Bomb
    // comes out as BombThunder.
    const RoundPowerUpStatsAnalytics& p = services.powerUp;
    EXPECT_EQ(p.UsedRocketCount, 4);
    EXPECT_EQ(p.UsedBombCount, 5);
    EXPECT_EQ(p.UsedThunderCount, 6);
    EXPECT_EQ(p.CreatedRocketCount, 7);
    EXPECT_EQ(p.CreatedBombCount, 8);
    EXPECT_EQ(p.CreatedThunderCount, 9);
    EXPECT_EQ(p.RocketBomb, 2);
    EXPECT_EQ(p.BombThunder, 1);
    EXPECT_EQ(p.RocketRocket, 3);
    EXPECT_EQ(p.RocketThunder, 10);
    EXPECT_EQ(p.BombBomb, 11);
    EXPECT_EQ(p.ThunderThunder, 12);
}

// Both tutorial settings are made before the derby is built. A win still gives the reward and
// still asks for the booster refund; trophies and the camera switch are what must stay away.
TEST_F(NormalModeManagerTest, DuringTheCoreTutorialNoTrophiesNoRefundAndNoCameraSwitch) {
    env.coreTutorialComplete = false;
    services.coreActive = true;
    Derby({modetest::Round("round_1", 3, 60, {}, {modetest::Gold(100)})});
    StartDerby();
    ASSERT_TRUE(RunUntil([&] { return Player()->DidFinish; }));
    // The player's place isn't forced here, so the refund is checked on a win alone and the reward
    // check below follows the standing.
    if (Player()->Standing == 1) {
        EXPECT_EQ(services.Count("booster-refund"), 1) << "the booster manager decides the tutorial refund";
    }
    EXPECT_EQ(services.Count("trophies 30"), 0);
    EXPECT_EQ(services.Count("camera spectator"), 0);
    EXPECT_EQ(services.Count("reward+anim"), Player()->Standing == 1 ? 1 : 0);
}

// Round two lets one racer of three qualify. Once the pushed computer racer takes that place the
// round is over and the player is out, although a third round is still planned.
TEST_F(NormalModeManagerTest, EliminationInRoundTwoSendsTheEventsOnceAndReturnsToTheLobbyAfterTheFlag) {
    Derby({modetest::Round("round_1", 3, 60),
           modetest::RoundConfig("round_2", RoundType::Elimination, 3, 3, 60, {}, 1),
           modetest::Round("round_3", 3, 60)});
    StartDerby();
    ASSERT_TRUE(RunUntil([&] { return Round() == RoundState::End; }));
    EXPECT_EQ(services.Count("camera spectator"), 1) << "the player's finish while the round still ran";
    NextRound();
    EXPECT_EQ(manager->NormalModeData()->CurrentRoundData()->ConfigData->Id, "round_2");
    // Each round gets match data of its own, and the first round's stays in the list.
    EXPECT_EQ(manager->NormalModeData()->MatchDataList().size(), 2u);
    PushAI(0, 200);
    const int savesBefore = env.saves;
    ASSERT_TRUE(RunUntil([&] { return Round() == RoundState::End; }));
    EXPECT_TRUE(manager->RoundModule()->IsFocusedRacerEliminated());
    EXPECT_EQ(services.GetStat(StatType::LoseCount), 1);
    EXPECT_EQ(services.finishTypes, std::vector<DerbyFinishType>{DerbyFinishType::Eliminated});
    EXPECT_GT(env.saves, savesBefore) << "an elimination saves";
    // The game stays in Play, because the elimination came before the last round; the way out is
    // the flag and the return to the lobby.
    EXPECT_EQ(manager->CurrentGameState(), GameState::Play);

    manager->OnCheckeredFlagOpened();
    // The return comes about 3 seconds after the flag opens: nothing at 2.9, done at 2.9 + 0.2 =
    // 3.1.
    RunFor(2.9f);
    EXPECT_EQ(services.Count("lobby"), 0);
    RunFor(0.2f);
    EXPECT_EQ(services.Count("lobby"), 1);

    // Leaving now counts no second loss and sends no second finish.
    manager->LeaveGame();
    // The elimination already counted as the loss, so the number stays at 1.
    EXPECT_EQ(services.GetStat(StatType::LoseCount), 1);
    EXPECT_EQ(services.finishTypes.size(), 1u);
}

// With no round left, the same elimination takes the game to End. The finish must still be
// reported as Eliminated, not as Finished, and the loss counted once.
TEST_F(NormalModeManagerTest, EliminatedInALastEliminationRoundEndsTheDerbyAsAnElimination) {
    Derby({modetest::RoundConfig("round_1", RoundType::Elimination, 3, 3, 60, {}, 1)});
    StartDerby();
    PushAI(0, 200);
    ASSERT_TRUE(RunUntil([&] { return manager->CurrentGameState() == GameState::End; }));
    EXPECT_EQ(services.GetStat(StatType::LoseCount), 1);
    EXPECT_EQ(services.GetStat(StatType::WinCount), 0);
    EXPECT_EQ(services.finishTypes, std::vector<DerbyFinishType>{DerbyFinishType::Eliminated});
    EXPECT_EQ(services.Count("reward+anim"), 0);
}

// One place qualifies and the player takes it, so the player's finish itself ends the round. No
// race is left to watch, which is why the camera stays, unlike a finish while others still run.
TEST_F(NormalModeManagerTest, APlayerFinishThatFillsAnEliminationQuotaKeepsThePlayerCamera) {
    Derby({modetest::RoundConfig("round_1", RoundType::Elimination, 3, 3, 60, {}, 1),
           modetest::Round("round_2", 3, 60)});
    StartDerby();
    ASSERT_TRUE(RunUntil([&] { return Player()->DidFinish; }));
    ASSERT_EQ(Player()->Standing, 1);
    // Checked right after the finish with no further frames, so the round has to end along with
    // it.
    EXPECT_EQ(Round(), RoundState::End);
    EXPECT_EQ(services.Count("camera spectator"), 0);
    EXPECT_EQ(services.analytics.back(), "Round_PowerUp_Stats") << "a round, not the derby, was finished";
}

// Leaves in the middle of the first of two rounds, before anything was won or lost. It counts as a
// loss with its own finish type, and the change of scene comes after the sound has stopped.
TEST_F(NormalModeManagerTest, LeavingCountsOneLossSendsQuitOnceAndEndsTheDerby) {
    Derby({modetest::Round("round_1", 3, 60), modetest::Round("round_2", 3, 60)});
    StartDerby();
    RunFor(1);
    const int savesBefore = env.saves;
    manager->LeaveGame();
    EXPECT_EQ(services.GetStat(StatType::LoseCount), 1);
    EXPECT_EQ(services.finishTypes, std::vector<DerbyFinishType>{DerbyFinishType::Quit});
    EXPECT_EQ((std::vector<std::string>{"stop-audio", "end-derby"}),
              std::vector<std::string>(services.log.end() - 2, services.log.end()));
    EXPECT_GT(env.saves, savesBefore);
    // Counts can't be negative, so a sum of 0 means that neither happened.
    EXPECT_EQ(services.Count("reward+anim") + services.Count("booster-refund"), 0);
}

TEST_F(NormalModeManagerTest, AfterLeavingNothingOfTheDerbyChangesThePlayersDataAgain) {
    // A short race the player would win within a second or two of leaving.
    Derby({modetest::Round("round_1", 3, 12, {}, {modetest::Gold(300)})});
    StartDerby();
    ASSERT_FALSE(Player()->DidFinish);
    manager->LeaveGame();
    // Copies, not references: the originals go on recording, and at the end they must still equal
    // these.
    const auto log = services.log;
    const auto analytics = services.analytics;
    const int saves = env.saves;

    // The scene change takes a moment: the frames, the board's trails, a fast-forward, another leave and
    // the flag's calls all come too late.
    RunFor(5);
    services.fastForward.Raise(30.0f);
    manager->OnTileBlastTrailReachedHorse();
    manager->LeaveGame();
    manager->OnCheckeredFlagOpened();
    manager->OnCheckeredFlagClosedMiddle();
    manager->OnCheckeredFlagClosed();
    // Even a finish the race module still announces is not the player's any more.
    manager->RaceModule()->ProcessGameplayAction(
        GameplayMatchCalculator::CreateRacerBlastTravelData(env.racer, 100, 0.25f));
    // One second covers the whole 0.25 travel, and its distance of 100 is far beyond the track of
    // 12, so this would be a finish.
    manager->RaceModule()->ProcessRacerMovements(1.0f);

    EXPECT_TRUE(manager->HasLeft());
    EXPECT_EQ(services.updates.count(NormalModeManager::UPDATE_FUNCTION_ID), 0u) << "no frame step";
    EXPECT_EQ(services.GetStat(StatType::LoseCount), 1);
    EXPECT_EQ(services.GetStat(StatType::WinCount), 0);
    EXPECT_EQ(services.log, log) << "no reward, refund, trophies, camera or second scene change";
    EXPECT_EQ(services.analytics, analytics);
    EXPECT_EQ(services.finishTypes, std::vector<DerbyFinishType>{DerbyFinishType::Quit});
    EXPECT_EQ(env.saves, saves);
    // Leaving must not pass for a finished derby, so the End state isn't reached.
    EXPECT_NE(manager->CurrentGameState(), GameState::End);
}

// Each row builds a new derby from its start settings. A player's start that carries a booster
// decides the kind; without one, or with a computer racer's start alone, the active item, TNT
// here, is used.
TEST_F(NormalModeManagerTest, ThePlayersStartSettingGivesTheBoosterKindItSetsOtherwiseTheActiveItem) {
    struct Case {
        const char* what;
        std::vector<RacerStartConfigDataPtr> starts;
        BoosterType expected;
    };
    // The rows differ in racer type and booster; the other start values are the same throughout.
    auto start = [](RacerType type, std::shared_ptr<const BoosterData> booster) {
        return std::make_shared<RacerStartConfigData>(type, 60.0f, 1, 0.0f, 0.0f, std::move(booster), -1);
    };
    auto storm = std::make_shared<BoosterData>();
    storm->BoosterType = BoosterType::Storm;
    storm->CurrentProgress = 3;
    const std::vector<Case> cases = {
        {"no start settings", {}, BoosterType::TNT},
        {"a player start with a booster", {start(RacerType::Player, storm)}, BoosterType::Storm},
        {"a player start without a booster", {start(RacerType::Player, nullptr)}, BoosterType::TNT},
        {"only a computer racer's start", {start(RacerType::AI, storm)}, BoosterType::TNT},
    };
    for (const auto& c : cases) {
        Derby({modetest::Round("round_1", 3, 60)}, c.starts);
        // Ends the test with the row's name before the next line could follow an empty pointer.
        ASSERT_TRUE(Player()->BoosterData && Player()->BoosterData->ConfigData) << c.what;
        EXPECT_EQ(Player()->BoosterData->ConfigData->BoosterType, c.expected) << c.what;
    }
    // The charge comes with the kind.
    Derby({modetest::Round("round_1", 3, 60)}, {start(RacerType::Player, storm)});
    EXPECT_EQ(Player()->BoosterData->CurrentProgress, 3);
}

// The sizes 5, 3, 5, 4, 3, 5 give three fives, two threes and one four. The statistics list them
// as 5, 3, 4, the order of first appearance.
TEST_F(NormalModeManagerTest, TheRoundStatsListTheBlastLengthsInTheOrderTheyFirstOccurred) {
    Derby({modetest::Round("round_1", 3, 60)});
    StartDerby();
    auto& match = *manager->NormalModeData()->CurrentMatchData();
    for (int size : {5, 3, 5, 4, 3, 5})
        match.CountBlastGroup(size);
    ASSERT_TRUE(RunUntil([&] { return Player()->DidFinish; }));
    EXPECT_EQ(services.blastLengths, (std::vector<std::pair<int, int>>{{5, 3}, {3, 2}, {4, 1}}));
    // The map sorts by size and so can't give that order itself; both views must hold the same
    // counts.
    EXPECT_EQ(match.BlastTileInfoDict, (std::map<int, int>{{3, 2}, {4, 1}, {5, 3}}));
}

TEST_F(NormalModeManagerTest, FastForwardMovesTheFieldOnlyOnceTheRoundRuns) {
    // A track of 10000 keeps the player from finishing, so the distances compared below are pure
    // movement.
    Derby({modetest::Round("round_1", 3, 10000)});
    // The states are entered by hand because StartDerby would run on past the countdown, which is
    // the moment to test.
    manager->InitiateMatchmakingState();
    manager->InitiateGameplayState();
    manager->InitiateRacerIntroduction();
    ASSERT_TRUE(RunUntil([&] { return Round() == RoundState::Begin; }, 5));
    const float before = Player()->TotalDistanceTravelled;
    services.fastForward.Raise(10.0f);
    // Exact equality of floats is meant here: not even a tiny step may be added.
    EXPECT_EQ(Player()->TotalDistanceTravelled, before) << "nothing moves during the countdown";

    ASSERT_TRUE(RunUntil([&] { return Round() == RoundState::InProgress; }, 30));
    const float running = Player()->TotalDistanceTravelled;
    services.fastForward.Raise(10.0f);
    // The margin of 1 asks for real progress rather than a rounding difference.
    EXPECT_GT(Player()->TotalDistanceTravelled, running + 1.0f) << "the race advanced by the time away";
}

// Covers the two halves of a blast: events from the board spend moves, and travels wait in a queue
// until a trail arrives. The events are raised directly, without a board being played.
TEST_F(NormalModeManagerTest, SwitchesSpendMovesAndEachTrailArrivalMovesTheOldestQueuedTravel) {
    Derby({modetest::Round("round_1", 3, 10000, {modetest::MoveLimit(20)})});
    StartDerby();
    // Reads the limit afresh on each call, so every check sees the current number.
    auto moves = [&] { return manager->RoundModule()->GetRemainingPlayLimitInfo().at(PlayLimitType::Move); };
    auto* player = manager->PlayerProcessorModule();

    // Left at its default values, the event reports no match, so a move is spent but no travel is
    // queued.
    SwitchConcludedEventArgs noMatch;
    player->SwitchConcludedEvent.Raise(player, noMatch);
    EXPECT_EQ(moves(), 19) << "a switch without a match still costs a move";
    EXPECT_EQ(manager->RoundModule()->QueuedTravelCount(), 0u);
    BoosterBlastConcludedEventArgs booster;
    player->BoosterBlastConcludedEvent.Raise(player, booster);
    EXPECT_EQ(moves(), 19) << "a booster blast costs none";
    AutoMatchConcludedEventArgs cascade;
    player->AutoMatchConcludedEvent.Raise(player, cascade);
    // A cascade's event takes one move as well, from 19 to 18.
    EXPECT_EQ(moves(), 18);

    // The distances 40 and 4 tell the two travels apart, and far is queued first, so it must also
    // be the first to move.
    auto far = GameplayMatchCalculator::CreateRacerBlastTravelData(env.racer, 40, 0.5f);
    auto near = GameplayMatchCalculator::CreateRacerBlastTravelData(env.racer, 4, 0.5f);
    manager->RoundModule()->BoosterBlastConcluded({far, near});
    // Compared with the size before, because the player may already have travels under way. No
    // frames run from here on, so none of them is used up in between.
    const auto before = Player()->BlastTravelDataList.size();
    manager->OnTileBlastTrailReachedHorse();
    ASSERT_EQ(Player()->BlastTravelDataList.size(), before + 1);
    EXPECT_EQ(Player()->BlastTravelDataList.back(), far);
    manager->OnTileBlastTrailReachedHorse();
    // Third arrival for two queued travels: the list grows by 2, not 3.
    manager->OnTileBlastTrailReachedHorse();
    EXPECT_EQ(Player()->BlastTravelDataList.size(), before + 2)
        << "an arrival with nothing queued does nothing";
}

TEST_F(NormalModeManagerTest, TheBoardRulesAskAndTellTheEnvironmentsTutorial) {
    // Answers yes to both tutorial questions, ignores the events sent to it and counts the
    // completed board fills.
    struct Tutorial final : IGameplayFirstTimeUserEvents {
        bool IsCoreTutorialPartActive() const override { return true; }
        void SendFirstTimeUserEvent(std::string_view) override {}
        bool IsTutorialActive() const override { return true; }
        void ReportBoardFillCompletedStepAction() override { ++boardFills; }
        int boardFills = 0;
    };
    auto tutorial = std::make_shared<Tutorial>();
    // Set before Derby, so that the board rules are built with this tutorial in place.
    env.firstTimeUserEvents = tutorial;
    Derby({modetest::Round("round_1", 3, 10000, {modetest::MoveLimit(20)})});
    StartDerby();
    EXPECT_EQ(tutorial->boardFills, 1) << "the initial drop of the tiles settles a filled board";
}

// Works without the derby fixture and so resets the world itself at both ends, which keeps its
// game objects apart from those of other tests.
TEST(GameManagerContainerTest, ASecondContainerDestroysItselfAndEachInitMakesANewManager) {
    engine::Application::ResetWorld();
    auto* first = engine::GameObject::Create("GameManagerContainer")->AddComponent<GameManagerContainer>();
    auto* second = engine::GameObject::Create("GameManagerContainer2")->AddComponent<GameManagerContainer>();
    (void)second;
    engine::Application::Step(1, 0.016);
    // Checked after a full frame: the second container's removal must not take the first one's
    // place away.
    EXPECT_EQ(GameManagerContainer::Instance(), first);
    int made = 0;
    // The maker returns an empty pointer, since just the number of calls matters; the container
    // has to cope with having no manager.
    first->SetManagerMaker([&] {
        ++made;
        return std::unique_ptr<NormalModeManager>();
    });
    first->Init();
    // Init makes the managers but doesn't count as ready. Launch brings readiness and End takes it
    // away again.
    EXPECT_FALSE(first->IsAllManagersReady());
    first->Launch();
    EXPECT_TRUE(first->IsAllManagersReady());
    first->End();
    EXPECT_FALSE(first->IsAllManagersReady());
    first->DeInit();
    first->Init();
    // The second Init after DeInit calls the maker again instead of keeping the earlier result, so
    // the count is 2.
    EXPECT_EQ(made, 2);
    engine::Application::ResetWorld();
}

}  // namespace
