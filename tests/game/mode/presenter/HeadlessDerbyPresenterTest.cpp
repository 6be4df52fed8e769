// Whole derbies with the stand-in views alone calling the game-mode manager: the line-up, the racer
// introduction, the checkered flag between rounds, the results, an elimination and the first derby of the
// tutorial, each step after the wait its screen takes.
#include <gtest/gtest.h>

#include "PresenterTestWorld.h"
#include "game/mode/race/GameplayMatchCalculator.h"

namespace presentertest {
namespace {

class HeadlessDerbyPresenterTest : public PresenterWorld {
protected:
    // Records when the game, the rounds' and the races' states change, following the derby's records.
    void Watch() {
        auto& data = *manager->NormalModeData();
        data.StateData->NormalModeStateChangedEvent.Add(
            [this](GameStateData*, const GameStateChangedEventArgs& e) { games.emplace_back(now, e.State); });
        watchRound(data.CurrentRoundData());
        watchRace(data.CurrentRaceData());
        data.CurrentRoundChangedEvent.Add([this](BaseGameModeData* d, const CurrentRoundChangedEventArgs&) {
            watchRound(d->CurrentRoundData());
        });
        data.CurrentRaceChangedEvent.Add([this](BaseGameModeData*, const CurrentRaceChangedEventArgs&) {
            watchRace(manager->NormalModeData()->CurrentRaceData());
        });
    }
    void watchRound(const GameplayRoundDataPtr& round) {
        const std::string id = round->ConfigData->Id;
        round->StateData->RoundStateChangedEvent.Add(
            [this, id](GameplayRoundStateData*, const GameplayRoundStateChangedEventArgs& e) {
                rounds.push_back({now, id, e.State});
            });
    }
    void watchRace(const std::shared_ptr<GameplayRaceData>& race) {
        race->StateData->RaceStateChangedEvent.Add(
            [this](GameplayRaceStateData*, const GameplayRaceStateChangedEventArgs& e) {
                races.emplace_back(now, e.State);
            });
    }
    double GameAt(GameState state) const {
        for (const auto& [at, s] : games)
            if (s == state)
                return at;
        return -1;
    }
    double RoundAt(const std::string& id, RoundState state) const {
        for (const auto& r : rounds)
            if (r.id == id && r.state == state)
                return r.at;
        return -1;
    }
    double RaceAt(RaceState state, double from = 0) const {
        for (const auto& [at, s] : races)
            if (s == state && at >= from)
                return at;
        return -1;
    }
    void PushAI(std::size_t index, float distance) {
        auto& ai = *manager->NormalModeData()->CurrentRaceData()->AIRacerDataList.at(index);
        manager->RaceModule()->ProcessAIBlast(
            ai, GameplayMatchCalculator::CreateRacerBlastTravelData(env.racer, distance, 0.25f));
    }

    struct RoundChange {
        double at;
        std::string id;
        RoundState state;
    };
    std::vector<std::pair<double, GameState>> games;
    std::vector<RoundChange> rounds;
    std::vector<std::pair<double, RaceState>> races;
};

// One frame either way.
constexpr double kTolerance = 0.015625 * 1.01;

TEST_F(HeadlessDerbyPresenterTest, ATwoRoundDerbyRunsFromTheLineUpThroughTheFlagToTheResultsAndHome) {
    Derby({modetest::Round("round_1", 3, 60), modetest::Round("round_2", 3, 60)});
    Watch();
    autoPlay = true;
    int resultsShown = 0;
    double resultsAt = -1;
    Frame();  // the game screen shows
    ASSERT_NE(presenter->Screens(), nullptr);
    presenter->Screens()->ResultsShownEvent.Add([&] {
        ++resultsShown;
        resultsAt = now;
    });

    // Line-up of the two opponents within 5.5 s, held 2 s; introduction 0.25 s later, first round 0.25 s on.
    const double matchmaking = GameAt(GameState::Matchmaking);
    ASSERT_GE(matchmaking, 0);
    ASSERT_TRUE(RunUntil([&] { return Round() == RoundState::InProgress; }, 40));
    EXPECT_NEAR(GameAt(GameState::Play) - matchmaking, 7.5, kTolerance);
    EXPECT_NEAR(RaceAt(RaceState::Begin) - GameAt(GameState::Play), 0.25, kTolerance);
    EXPECT_NEAR(RoundAt("round_1", RoundState::Begin) - RaceAt(RaceState::Begin), 0.25, kTolerance);

    // Round 1 ends with the field in: the flag opens (1 s), the next round is built at once, and the flag
    // closes 1 s later; its middle starts the race's introduction, its end the countdown.
    ASSERT_TRUE(RunUntil([&] { return RoundAt("round_1", RoundState::End) >= 0; }, 300));
    const double ended = RoundAt("round_1", RoundState::End);
    ASSERT_TRUE(RunUntil([&] { return RoundAt("round_2", RoundState::Begin) >= 0; }, 10));
    EXPECT_EQ(manager->NormalModeData()->CurrentRoundData()->ConfigData->Id, "round_2");
    EXPECT_NEAR(RaceAt(RaceState::Begin, ended) - ended, 1.0 + 1.0 + 0.5, kTolerance);
    EXPECT_NEAR(RoundAt("round_2", RoundState::Begin) - ended, 1.0 + 1.0 + 1.0, kTolerance);
    EXPECT_EQ(resultsShown, 0);

    // The last round: its flag stays open and the results come 3 s after it opened; home goes to the lobby.
    ASSERT_TRUE(RunUntil([&] { return RoundAt("round_2", RoundState::End) >= 0; }, 300));
    const double lastEnded = RoundAt("round_2", RoundState::End);
    EXPECT_EQ(Game(), GameState::End);
    ASSERT_TRUE(RunUntil([&] { return resultsShown > 0; }, 10));
    EXPECT_NEAR(resultsAt - lastEnded, 1.0 + 3.0, kTolerance);
    RunFor(2);
    EXPECT_EQ(resultsShown, 1);
    EXPECT_EQ(presenter->Screens()->Flag(), HeadlessGameScreens::FlagState::Open);
    EXPECT_EQ(manager->NormalModeData()->RoundDataList().size(), 2u);
    EXPECT_EQ(services.Count("lobby"), 0);
    // Every travel the player's blasts queued reached the horse.
    EXPECT_EQ(manager->RoundModule()->QueuedTravelCount(), 0u);
    EXPECT_EQ(presenter->Board()->PendingTrailCount(), 0);
    EXPECT_GT(manager->NormalModeData()->CurrentMatchData()->MatchMoveCount, 0);
    presenter->Screens()->PressHome();
    presenter->Screens()->PressHome();
    EXPECT_EQ(services.Count("lobby"), 1) << "one scene change for the first press only";
}

// In the game, its own result overlay plays the rounds' ends: the stand-ins then leave the flag and its
// calls to it, and show the results screen only when the game's screens ask.
TEST_F(HeadlessDerbyPresenterTest,
       WithTheRoundEndShownByViewsTheStandInsLeaveTheFlagAndShowTheResultsOnRequest) {
    Derby({modetest::Round("round_1", 3, 60), modetest::Round("round_2", 3, 60)});
    presenter->SetRoundEndShownByViews(true);
    Watch();
    autoPlay = true;
    int resultsShown = 0;
    Frame();
    ASSERT_NE(presenter->Screens(), nullptr);
    presenter->Screens()->ResultsShownEvent.Add([&] { ++resultsShown; });
    ASSERT_TRUE(RunUntil([&] { return RoundAt("round_1", RoundState::End) >= 0; }, 300));
    RunFor(6);
    EXPECT_EQ(presenter->Screens()->Flag(), HeadlessGameScreens::FlagState::Closed);
    EXPECT_EQ(manager->NormalModeData()->RoundDataList().size(), 1u)
        << "nobody but the views moves the derby on";
    EXPECT_EQ(resultsShown, 0);
    presenter->OnResultsRequestedByViews();
    presenter->OnResultsRequestedByViews();
    EXPECT_EQ(resultsShown, 1);
    EXPECT_TRUE(presenter->Screens()->IsShowingResults());
}

TEST_F(HeadlessDerbyPresenterTest,
       AnEliminatedPlayerSeesTheFlagStayOpenAndIsBackInTheLobbyThreeSecondsLater) {
    Derby({modetest::Round("round_1", 3, 60),
           modetest::RoundConfig("round_2", RoundType::Elimination, 3, 3, 60, {}, 1),
           modetest::Round("round_3", 3, 60)});
    Watch();
    autoPlay = true;
    ASSERT_TRUE(RunUntil([&] { return RoundAt("round_2", RoundState::InProgress) >= 0; }, 400));
    PushAI(0, 200);
    ASSERT_TRUE(RunUntil([&] { return RoundAt("round_2", RoundState::End) >= 0; }, 300));
    ASSERT_TRUE(manager->RoundModule()->IsFocusedRacerEliminated());
    EXPECT_EQ(services.finishTypes, std::vector<DerbyFinishType>{DerbyFinishType::Eliminated});

    // The flag waits for the player's board to settle, then opens in 1 s; the manager's 3 s follow.
    ASSERT_TRUE(
        RunUntil([&] { return presenter->Screens()->Flag() != HeadlessGameScreens::FlagState::Closed; }, 5));
    EXPECT_TRUE(Match() == MatchState::None || Match() == MatchState::WaitingOpponent);
    const double shown = now;
    ASSERT_TRUE(RunUntil([&] { return services.Count("lobby") > 0; }, 10));
    EXPECT_NEAR(now - shown, 1.0 + 3.0, 2 * kTolerance);
    EXPECT_EQ(presenter->Screens()->Flag(), HeadlessGameScreens::FlagState::Open)
        << "no next round to close for";
    EXPECT_EQ(manager->NormalModeData()->RoundDataList().size(), 2u);
    EXPECT_FALSE(presenter->Screens()->IsShowingResults());
}

TEST_F(HeadlessDerbyPresenterTest, TheTutorialsDerbySkipsMatchmakingAndOpensTheFlagOnceThePlayerIsIn) {
    source.coreComplete = false;
    env.coreTutorialComplete = false;
    services.coreActive = true;
    Derby({modetest::Round("round_1", 3, 60)});
    ASSERT_EQ(Game(), GameState::Play) << "the first derby is set up in play";
    ASSERT_EQ(Round(), RoundState::InProgress);
    Watch();
    autoPlay = true;
    RunFor(1);
    EXPECT_EQ(GameAt(GameState::Matchmaking), -1);

    // The player's horse well ahead: it is in while the others still run, and the flag does not wait.
    manager->RaceModule()->ProcessGameplayAction(
        GameplayMatchCalculator::CreateRacerBlastTravelData(env.racer, 200, 0.25f));
    ASSERT_TRUE(RunUntil([&] { return Player()->DidFinish; }, 60));
    RunUntil([&] { return presenter->Screens()->Flag() != HeadlessGameScreens::FlagState::Closed; }, 2);
    EXPECT_EQ(presenter->Screens()->Flag(), HeadlessGameScreens::FlagState::Open);
    EXPECT_NE(Round(), RoundState::End) << "the field is still running";
    const double opened = now;
    ASSERT_TRUE(RunUntil([&] { return presenter->Screens()->IsShowingResults(); }, 10));
    EXPECT_NEAR(now - opened, 1.0 + 3.0, 2 * kTolerance);
    EXPECT_EQ(Game(), GameState::End);
}

TEST_F(HeadlessDerbyPresenterTest, WhileTheBoardViewPlaysTheBoardTheStandInsPlayOnlyTheScreens) {
    Derby({modetest::Round("round_1", 3, 60)});
    presenter->SetBoardPlayedByViews(true);
    Watch();
    // The line-up and the introduction still lead into play.
    ASSERT_TRUE(RunUntil([&] { return Round() == RoundState::InProgress; }, 30));
    ASSERT_NE(presenter->Screens(), nullptr);
    EXPECT_EQ(presenter->Board(), nullptr);
    // Nobody but the board view reports the round's first fill: the board waits for it.
    RunFor(5);
    EXPECT_EQ(Match(), MatchState::InitialBoardShift);
    EXPECT_FALSE(HeadlessBoardPlayer::IsWaitingForInput(*manager));
}

TEST_F(HeadlessDerbyPresenterTest, TheNextDerbysManagerGetsFreshViewsAndNoneOfTheOldWaits) {
    Derby({modetest::Round("round_1", 3, 60)});
    Frame();
    ASSERT_EQ(presenter->DerbyCount(), 1);
    ASSERT_EQ(Game(), GameState::Matchmaking);
    RunFor(3);  // the line-up is half way

    // This time the game screen's host has asked for matchmaking before the views catch up.
    Derby({modetest::Round("round_1", 3, 60)});
    Watch();
    manager->InitiateMatchmakingState();
    Frame();
    EXPECT_EQ(presenter->DerbyCount(), 2);
    EXPECT_EQ(presenter->Manager(), manager.get());
    ASSERT_TRUE(RunUntil([&] { return GameAt(GameState::Play) >= 0; }, 20));
    EXPECT_NEAR(GameAt(GameState::Play) - GameAt(GameState::Matchmaking), 7.5, kTolerance)
        << "one line-up, and the old derby's did not carry over";
}

}  // namespace
}  // namespace presentertest
