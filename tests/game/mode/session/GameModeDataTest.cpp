/*
 * Checks the records a derby session is made of: the state holders, the round, race and match
 * lists with their current entries, the start countdown and the play limits. The records are built
 * by hand with null or empty parts where a test does not need them, so no factory or board takes
 * part. Most checks pair a stored value with the event that tells of it, counting the calls or
 * keeping what they carried. NormalModeData answers the board rules from whichever records are
 * current, so changing a state on such a record changes its answers at once.
 */
#include <gtest/gtest.h>

#include <limits>

#include "../ModeTestSupport.h"
#include "game/mode/session/NormalModeData.h"

namespace {

using modetest::Round;

// Every ChangeState is announced with the new state, also one that repeats the state.
template <class Holder, class State, class Event>
void ExpectAnnouncedOnEveryChange(Event Holder::*event, State first, State second) {
    // The pointer to member lets one body serve the three holders, whose events have different
    // names. Holder, Event and State are all deduced from the arguments at the call.
    Holder holder(first);
    std::vector<State> seen;
    (holder.*event).Add([&](Holder* sender, const auto& args) {
        // The sender must be the holder itself, so that a follower of several holders can tell
        // which one changed.
        EXPECT_EQ(sender, &holder);
        seen.push_back(args.State);
    });
    EXPECT_EQ(holder.State, first);
    EXPECT_TRUE(seen.empty()) << "the constructor announces nothing";
    holder.ChangeState(second);
    // The second call repeats the state already held. It must still be announced, which is why the
    // expected list starts with the same state twice.
    holder.ChangeState(second);
    holder.ChangeState(first);
    EXPECT_EQ(seen, (std::vector<State>{second, second, first}));
    EXPECT_EQ(holder.State, first);
}

TEST(GameModeStateHolders, AnnounceEveryChangeAlsoTheSameState) {
    ExpectAnnouncedOnEveryChange(&GameStateData::NormalModeStateChangedEvent, GameState::None,
                                 GameState::Play);
    ExpectAnnouncedOnEveryChange(&GameplayRoundStateData::RoundStateChangedEvent, RoundState::Begin,
                                 RoundState::LastChance);
    ExpectAnnouncedOnEveryChange(&GameplayRaceStateData::RaceStateChangedEvent, RaceState::None,
                                 RaceState::End);
}

// The round kind is taken from the configuration, while rewards stay empty and the spawn layout
// null. The configuration pointer must not be null, since its RoundType is read here.
GameplayRoundDataPtr MakeRound(std::shared_ptr<const RoundConfigData> config,
                               RoundState state = RoundState::None,
                               std::vector<GameplayPlayLimitDataPtr> limits = {}) {
    return std::make_shared<GameplayRoundData>(
        config->RoundType, std::make_shared<GameplayRoundStateData>(state), std::move(limits),
        std::vector<RewardDataPtr>{}, config, nullptr);
}

// The racer list is empty, so the race has no player's racer. The check that PlayerBoosterData
// returns null depends on that.
GameplayNormalModeRaceDataPtr MakeRace(RaceState state = RaceState::None) {
    return std::make_shared<GameplayNormalModeRaceData>(std::make_shared<GameplayRaceStateData>(state),
                                                        std::vector<GameplayRacerDataPtr>{}, 100);
}

// Both parts are null because these tests only compare which match record is current and read its
// plain counters.
GameplayMatchDataPtr MakeMatch() {
    return std::make_shared<GameplayMatchData>(nullptr, nullptr);
}

// One record of each kind, with two round configurations. The order of the fields matters: data is
// built last from the fields above it, and moving it up would hand it pointers not yet set.
struct Derby {
    std::shared_ptr<const RoundConfigData> first = Round("round_1");
    std::shared_ptr<const RoundConfigData> last = Round("round_2");
    GameplayRoundDataPtr round = MakeRound(first);
    GameplayNormalModeRaceDataPtr race = MakeRace();
    GameplayMatchDataPtr match = MakeMatch();
    NormalModeData data{
        std::make_shared<GameStateData>(GameState::None), {round}, {race}, {first, last}, nullptr, {match}};
};

TEST(NormalModeData, StartsOnTheFirstRecordOfEachList) {
    Derby d;
    EXPECT_EQ(d.data.CurrentRoundData(), d.round);
    EXPECT_EQ(d.data.CurrentRaceData(), d.race);
    EXPECT_EQ(d.data.CurrentMatchData(), d.match);
    EXPECT_EQ(d.data.RoundConfigDataList.size(), 2u);
}

TEST(NormalModeData, ARecordBecomesCurrentOnlyOnceAddedAndIsAddedOnce) {
    Derby d;
    // A shared_ptr<void> can hold a round, a race or a match, so one list keeps the replaced
    // records of the three events in the order in which they were raised.
    std::vector<std::shared_ptr<void>> previous;
    d.data.CurrentRoundChangedEvent.Add([&](BaseGameModeData*, const CurrentRoundChangedEventArgs& e) {
        previous.push_back(e.PreviousRoundData);
    });
    d.data.CurrentRaceChangedEvent.Add([&](BaseGameModeData*, const CurrentRaceChangedEventArgs& e) {
        previous.push_back(e.PreviousRaceData);
    });
    d.data.CurrentMatchChangedEvent.Add([&](NormalModeData*, const CurrentMatchChangedEventArgs& e) {
        previous.push_back(e.PreviousMatchData);
    });

    auto round = MakeRound(d.last);
    auto race = MakeRace();
    auto match = MakeMatch();
    // None of the three is in its list yet, so each update must leave the current record alone and
    // raise no event.
    d.data.UpdateCurrentRound(round);
    d.data.UpdateCurrentRace(race);
    d.data.UpdateCurrentMatch(match);
    EXPECT_TRUE(previous.empty()) << "records never added change nothing and say nothing";
    EXPECT_EQ(d.data.CurrentRoundData(), d.round);
    EXPECT_EQ(d.data.CurrentRaceData(), d.race);
    EXPECT_EQ(d.data.CurrentMatchData(), d.match);

    // The second pass adds the same pointers again. Each list must end at 2, the starting record
    // and the new one, and not at 3.
    for (int twice = 0; twice < 2; ++twice) {
        d.data.AddNewRound(round);
        d.data.AddNewRace(race);
        d.data.AddNewMatch(match);
    }
    EXPECT_EQ(d.data.RoundDataList().size(), 2u);
    EXPECT_EQ(d.data.RaceDataList().size(), 2u);
    EXPECT_EQ(d.data.MatchDataList().size(), 2u);

    // Match, race and round are updated in this order, so previous[0] is the old match,
    // previous[1] the old race and previous[2] the old round. Each event carries the record that
    // was replaced, not the new one.
    d.data.UpdateCurrentMatch(match);
    d.data.UpdateCurrentRace(race);
    d.data.UpdateCurrentRound(round);
    EXPECT_EQ(d.data.CurrentRoundData(), round);
    EXPECT_EQ(d.data.CurrentRaceData(), race);
    EXPECT_EQ(d.data.CurrentMatchData(), match);
    ASSERT_EQ(previous.size(), 3u);
    EXPECT_EQ(previous[0], d.match);
    EXPECT_EQ(previous[1], d.race);
    EXPECT_EQ(previous[2], d.round);
}

TEST(NormalModeData, TheLastRoundIsKnownByTheIdOfItsConfiguration) {
    Derby d;
    EXPECT_FALSE(d.data.IsCurrentRoundLast());
    // Another record, with the last round's Id.
    auto sameId = MakeRound(Round("round_2"));
    // The added round has a configuration object of its own, different from d.last, but the Id is
    // again round_2. The answer must become true, so the comparison goes by Id and not by pointer.
    d.data.AddNewRound(sameId);
    d.data.UpdateCurrentRound(sameId);
    EXPECT_TRUE(d.data.IsCurrentRoundLast());
}

TEST(NormalModeData, AnswersTheBoardRulesFromTheCurrentRecords) {
    Derby d;
    const struct {
        RoundState state;
        bool running;
    } rounds[] = {{RoundState::None, false},        {RoundState::Begin, false},
                  {RoundState::InProgress, true},   {RoundState::LastChance, true},
                  {RoundState::FastForward, false}, {RoundState::End, false}};
    // The same round record is stepped through the states, which shows that the answer is read
    // afresh on each call. InProgress and LastChance are the two that count as running.
    for (const auto& c : rounds) {
        d.round->StateData->ChangeState(c.state);
        EXPECT_EQ(d.data.IsRoundRunning(), c.running) << ToString(c.state);
    }

    int announced = 0;
    d.data.GameStateChangedEvent().Add([&] { ++announced; });
    EXPECT_FALSE(d.data.IsGameInPlay());
    d.data.StateData->ChangeState(GameState::Play);
    d.data.StateData->ChangeState(GameState::Play);
    EXPECT_TRUE(d.data.IsGameInPlay());
    // Play was set twice, and the event reached through the derby counts both, the repeated state
    // included.
    EXPECT_EQ(announced, 2);

    EXPECT_FALSE(d.data.IsRaceEnded());
    d.race->StateData->ChangeState(RaceState::End);
    EXPECT_TRUE(d.data.IsRaceEnded());
    EXPECT_EQ(d.data.PlayerBoosterData(), nullptr) << "a race without the player's racer has no booster";
}

TEST(GameplayRoundData, CountdownStopsAtExactlyZeroAndIsAnnouncedEveryStep) {
    auto config = Round("round_1");
    // The wait must be set before the round is made, because the round copies it into
    // RemainingDurationToStart when it is built.
    config->WaitDurationForRoundStart = 0.5f;
    auto round = MakeRound(config);
    int announced = 0;
    round->NextRoundTimerUpdatedEvent.Add(
        [&](GameplayRoundData*, const framework::ZEventArgs&) { ++announced; });
    EXPECT_FLOAT_EQ(round->RemainingDurationToStart, 0.5f);

    const struct {
        float start, step, left;
    } cases[] = {
        {0.5f, 1.0f, 0.0f},
        {0.0f, 1.0f, 0.0f},
        {2.0f, 0.5f, 1.5f},
        // What is left at the smallest positive float counts as nothing; a little more is kept.
        {2 * std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::denorm_min(), 0.0f},
        {1e-30f, 0.0f, 1e-30f},
    };
    int expected = 0;
    for (const auto& c : cases) {
        // The field is written directly, which raises no event, so each case adds exactly one
        // announcement: the one from the decrease.
        round->RemainingDurationToStart = c.start;
        const float left = round->DecreaseRemainingDurationToStart(c.step);
        // EXPECT_EQ is needed here. EXPECT_FLOAT_EQ allows a few neighbouring floats of difference
        // and would accept the smallest positive float as zero, which is the very case being told
        // apart.
        EXPECT_EQ(left, c.left) << c.start << " - " << c.step;
        EXPECT_EQ(round->RemainingDurationToStart, c.left);
        EXPECT_EQ(announced, ++expected);
    }
}

TEST(GameplayRoundData, PlayLimitQueriesLookAtTheFirstLimitOfTheKind) {
    // The flag after the kind says whether the limit is active: true for the moves, false for the
    // time. The limit records copy their starting values, 20 moves and 45 seconds, from these
    // configurations.
    auto moveConfig = std::make_shared<MovePlayLimitConfigData>(PlayLimitType::Move, true, 20);
    auto timeConfig =
        std::make_shared<TimePlayLimitConfigData>(PlayLimitType::Time, false, TimePlayLimitType::Default, 45);
    auto move = std::make_shared<GameplayPlayLimitMoveData>(moveConfig);
    auto time = std::make_shared<GameplayPlayLimitTimeData>(timeConfig);
    EXPECT_EQ(move->MoveCount, 20);
    EXPECT_FLOAT_EQ(time->RemainingTime, 45.0f);
    EXPECT_FALSE(time->IsActive);

    auto config = Round("round_1");
    auto moveOnly = MakeRound(config, RoundState::None, {move});
    auto both = MakeRound(config, RoundState::None, {move, time});
    auto none = MakeRound(config);

    EXPECT_TRUE(moveOnly->IsPlayLimitActive(PlayLimitType::Move));
    EXPECT_FALSE(moveOnly->IsPlayLimitActive(PlayLimitType::Time)) << "no time limit";
    EXPECT_FALSE(both->IsPlayLimitActive(PlayLimitType::Time)) << "its configuration is inactive";
    EXPECT_FALSE(none->IsPlayLimitActive(PlayLimitType::Move));

    EXPECT_EQ(both->GetPlayLimitData<GameplayPlayLimitTimeData>(PlayLimitType::Time), time);
    // The kind finds the move limit, but its type is not the one asked for, so the result is null
    // and not a wrongly typed pointer.
    EXPECT_EQ(both->GetPlayLimitData<GameplayPlayLimitTimeData>(PlayLimitType::Move), nullptr)
        << "the first Move limit is not a time limit";
    EXPECT_EQ(none->GetPlayLimitData<GameplayPlayLimitMoveData>(PlayLimitType::Move), nullptr);
    EXPECT_EQ(both->GetConfigData<RoundConfigData>(), config);
    EXPECT_EQ(both->GetConfigData<SprintRoundConfigData>(), nullptr);
}

TEST(GameplayPlayLimitData, EveryChangeIsToldAndOnlyTheTimeStepStaysSilentWithoutFollowers) {
    modetest::LogChannels channels({"DefaultLog"});
    auto move = std::make_shared<GameplayPlayLimitMoveData>(
        std::make_shared<MovePlayLimitConfigData>(PlayLimitType::Move, true, 5));
    auto time = std::make_shared<GameplayPlayLimitTimeData>(std::make_shared<TimePlayLimitConfigData>(
        PlayLimitType::Time, true, TimePlayLimitType::LastChance, 10));

    // No event has a follower yet. This step must write nothing to the log, while the next two
    // setters write one line each, which makes the count of 2.
    time->SetRemainingTime(9.5f);
    EXPECT_EQ(channels.Count("Handler is NULL"), 0);
    time->SetIsActive(true);
    move->SetMoveCount(4);
    EXPECT_EQ(channels.Count("Handler is NULL"), 2);

    int told = 0;
    move->MoveCountUpdatedEvent.Add(
        [&](GameplayPlayLimitMoveData*, const framework::ZEventArgs&) { ++told; });
    time->RemainingTimeUpdatedEvent.Add(
        [&](GameplayPlayLimitTimeData*, const framework::ZEventArgs&) { ++told; });
    time->TimeActivationUpdatedEvent.Add(
        [&](GameplayPlayLimitTimeData*, const framework::ZEventArgs&) { ++told; });
    // These three calls repeat the values already held, and each must still reach its follower, so
    // told ends at 3.
    move->SetMoveCount(4);
    time->SetRemainingTime(9.5f);
    time->SetIsActive(true);
    EXPECT_EQ(told, 3) << "an unchanged value is told again";
    EXPECT_EQ(move->MoveCount, 4);
    EXPECT_FLOAT_EQ(time->RemainingTime, 9.5f);
    EXPECT_TRUE(time->IsActive);
}

TEST(GameplayMatchData, AFreshBoardPlayHasEmptyStatistics) {
    GameplayMatchData match(nullptr, nullptr);
    EXPECT_TRUE(match.BlastTileInfoDict.empty());
    EXPECT_EQ(match.MatchMoveCount, 0);
    EXPECT_EQ(match.UsedBoosterCount, 0);
    EXPECT_EQ(match.GetState(), MatchState::None);
}

}  // namespace
