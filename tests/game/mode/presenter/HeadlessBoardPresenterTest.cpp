// The board's stand-in: the blast timeline it waits for, the fall, the booster overlays' moments, and on a
// real board the completions and trail arrivals of a matched swipe, a refused swap and the round's first
// fill, at the times the board's views would report them.
#include <gtest/gtest.h>

#include "PresenterTestWorld.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/board/BoardHelper.h"
#include "game/rules/boosters/GameplayBoosterAffectData.h"
#include "game/rules/match/GameplayAnimationConfig.h"

namespace presentertest {
namespace {

using Anim = GameplayAnimationConfig;

// Only Bomb selects another kind; every other type gets the plain red one. One colour is enough,
// since the timeline tests put their groups together by hand and search for no match.
BoardTileData Tile(const IBoardTileConfigDataLookup& kinds, const std::string& id, int column, int row,
                   BoardTileType type = BoardTileType::Default) {
    BoardTileConfigDataPtr kind = type == BoardTileType::Bomb
                                      ? kinds.GetBombTileConfigData(BoardTileColorType::Red)
                                      : kinds.GetDefaultTileConfigData(BoardTileColorType::Red);
    return BoardTileData(id, kind, {column, row}, BoardTileState::Verified);
}

// The first tile is also passed on its own, so the list must not be empty. Tiles go in as
// pointers, and the callers keep them as locals that outlive the groups.
MatchGroupData Group(BlastType type, const std::vector<const BoardTileData*>& tiles, float delay,
                     bool initial) {
    return MatchGroupData(type, *tiles.front(), tiles, tiles, delay, initial);
}

// Expected times are built from each group's own tile delays plus the animation constants, so
// retuning a duration leaves the test valid, while changing which durations are added up breaks
// it.
TEST(HeadlessBoardPresenterTimeline,
     TilesFadeOrMergeAfterTheirDelaysAndASpecialTileInTheMoveDelaysTheWholeBlast) {
    const auto kinds = BoardTileConfigDataSet::EveryKind();
    BoardTileData a = Tile(kinds, "a", 0, 0), b = Tile(kinds, "b", 1, 0), c = Tile(kinds, "c", 2, 0);
    BoardTileData d = Tile(kinds, "d", 3, 0), e = Tile(kinds, "e", 4, 0);

    // A plain line of three: each tile fades after its own delay; the board falls when the last has faded.
    {
        const auto groups = std::vector<MatchGroupData>{Group(BlastType::Match, {&a, &b, &c}, 0.1f, true)};
        const auto timeline = HeadlessBoardPresenter::BuildBlastTimeline(groups);
        ASSERT_EQ(timeline.EntryDelays.size(), 3u);
        float latest = 0;
        // EntryDelays runs parallel to the group's BlastTileDataList, so one index serves both.
        for (std::size_t i = 0; i < 3; ++i) {
            const float at = groups[0].GetBlastedTileDelay(groups[0].BlastTileDataList[i]);
            EXPECT_FLOAT_EQ(timeline.EntryDelays[i], at);
            latest = std::max(latest, at);
        }
        EXPECT_FLOAT_EQ(timeline.TilesDoneAt, latest + Anim::BOARD_TILE_BLAST_ANIMATION_DURATION);
    }
    // A four that makes a special tile: the converting tile is not waited for, the others merge into it.
    {
        // The flag is set on a copy because the plain tile is used again in the bomb case below.
        BoardTileData converting = a;
        converting.ConvertToSpecialTile = true;
        const auto groups =
            std::vector<MatchGroupData>{Group(BlastType::Match, {&converting, &b, &c, &d}, 0, true)};
        const auto timeline = HeadlessBoardPresenter::BuildBlastTimeline(groups);
        EXPECT_EQ(timeline.EntryDelays.size(), 4u) << "the converting tile still sends its trail";
        float latest = 0;
        // Index 0 is the converting tile. It has an entry, but it must not count towards the time
        // the board waits for, so the search starts at 1.
        for (std::size_t i = 1; i < 4; ++i)
            latest = std::max(latest, groups[0].GetBlastedTileDelay(groups[0].BlastTileDataList[i]));
        EXPECT_FLOAT_EQ(timeline.TilesDoneAt, latest + Anim::BOARD_TILE_MERGE_ANIMATION_DURATION);
    }
    // A bomb in the move's own match: every entry, the set-off group's too, waits for the special tiles' pop;
    // a tile hit by both groups is waited for once, until its later blast.
    {
        // Takes the cell that b has in the cases above, so the line of three is a, bomb, c.
        BoardTileData bomb = Tile(kinds, "bomb", 1, 0, BoardTileType::Bomb);
        const auto groups = std::vector<MatchGroupData>{Group(BlastType::Match, {&a, &bomb, &c}, 0, true),
                                                        Group(BlastType::Bomb, {&bomb, &c, &e}, 0.5f, false)};
        const auto timeline = HeadlessBoardPresenter::BuildBlastTimeline(groups);
        // Three entries per group, with no merging: bomb and c are in both groups, so four
        // different tiles give six entries.
        ASSERT_EQ(timeline.EntryDelays.size(), 6u);
        float latest = 0;
        // Runs on across the groups without a reset, since the entries are listed group by group
        // and, within a group, tile by tile.
        std::size_t entry = 0;
        for (const auto& group : groups)
            for (const auto& blasted : group.BlastTileDataList) {
                const float at =
                    group.GetBlastedTileDelay(blasted) + Anim::BOARD_TILE_MATCH_ANIMATION_DURATION;
                EXPECT_FLOAT_EQ(timeline.EntryDelays[entry++], at);
                latest = std::max(latest, at);
            }
        EXPECT_FLOAT_EQ(timeline.TilesDoneAt, latest + Anim::BOARD_TILE_BLAST_ANIMATION_DURATION);
    }
    // An empty list must give exactly zero, not the length of one blast animation.
    EXPECT_EQ(HeadlessBoardPresenter::BuildBlastTimeline({}).TilesDoneAt, 0.0f) << "nothing to wait for";
}

TEST(HeadlessBoardPresenterTimeline, EachBoosterOverlayLetsTheBoardResolveAtItsOwnMoment) {
    const auto kinds = BoardTileConfigDataSet::EveryKind();
    BoardTileData a = Tile(kinds, "a", 0, 0), b = Tile(kinds, "b", 1, 0);
    // Makes one group per delay, each over the same two tiles. An empty delay list gives a booster
    // with no groups at all, so the result can then come only from the booster's type.
    auto blast = [&](BoosterType type, std::vector<float> delays) {
        std::vector<MatchGroupData> groups;
        for (float delay : delays)
            groups.push_back(Group(BlastType::Booster, {&a, &b}, delay, false));
        return GameplayBoosterBlastAffectData({}, groups, type);
    };
    // The first eight boosters have no groups and so a fixed moment. Arsenal resolves at 0.79, the
    // earlier of its two group delays. BuffaloRush has its delays out of order, with the largest
    // in the middle, and resolves later than all of them.
    struct Case {
        BoosterType type;
        std::vector<float> groupDelays;
        float expected;
    } cases[] = {
        {BoosterType::Kraken, {}, 2.5f},
        {BoosterType::Firecrackers, {}, 2.5f},
        {BoosterType::Bomb, {}, 1.7f},
        {BoosterType::TNT, {}, 1.75f},
        {BoosterType::Storm, {}, 0.3f},
        {BoosterType::Duck, {}, 1.5f},
        {BoosterType::FantasyFour, {}, 2.0f},
        {BoosterType::DiceKing, {}, 2.5f},
        {BoosterType::Arsenal, {0.79f, 1.58f}, 0.79f},
        {BoosterType::BuffaloRush, {0.05f, 0.3f, 0.2f}, 0.825f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(HeadlessBoardPresenter::BoosterResolveDelay(blast(c.type, c.groupDelays)), c.expected,
                    1e-5f)
            << static_cast<int>(c.type);
    // Colour changes carry a different affect data type without match groups, so here too the
    // booster type alone sets the moment.
    const GameplayBoosterColorChangeAffectData paint({}, BoardTileColorType::Blue, BoosterType::Paintball);
    EXPECT_NEAR(HeadlessBoardPresenter::BoosterResolveDelay(paint), 2.4375f, 1e-5f);
    const GameplayBoosterColorChangeAffectData haze({}, BoardTileColorType::Blue, BoosterType::ColorHaze);
    EXPECT_NEAR(HeadlessBoardPresenter::BoosterResolveDelay(haze), 2.25f, 1e-5f);
}

class HeadlessBoardPresenterTest : public PresenterWorld {
protected:
    void StartRound() {
        Derby({modetest::Round("round_1", 3, 100000, {modetest::MoveLimit(30)})});
        // Added before the first frame runs, so the record holds the changes of the first fill
        // too. Frame moves the clock on only at its end, so a change made during a frame is
        // stamped with the time that frame began.
        manager->NormalModeData()->CurrentMatchData()->MatchStateChangedEvent.Add(
            [this](MatchState s) { states.emplace_back(now, s); });
        ASSERT_TRUE(RunUntil([&] { return Match() == MatchState::WaitingInput; }, 30));
    }
    // When the match state next became `state` at or after `from`.
    double FirstAt(MatchState state, double from) const {
        // Changes are appended in time order, so the first hit is the earliest.
        for (const auto& [at, s] : states)
            if (s == state && at >= from)
                return at;
        // The clock starts at 0 and only grows, so -1 cannot be mistaken for a real time; the
        // callers' comparisons fail on it.
        return -1;
    }
    const BoardData& Board() const { return *manager->NormalModeData()->CurrentMatchData()->BoardData; }

    // Each state entered, with the clock at that moment.
    std::vector<std::pair<double, MatchState>> states;
};

TEST_F(HeadlessBoardPresenterTest, TheRoundsFirstFillDropsEveryColumnInWithinTheFallsTime) {
    StartRound();
    const double filling = FirstAt(MatchState::InitialBoardShift, 0);
    const double settled = FirstAt(MatchState::WaitingInput, filling);
    ASSERT_GT(filling, 0);
    // Seven spawning tiles per column: 0.3 s of fall, 0.13 s of settle, 0.03 s more per tile, and a column
    // start of at most 0.1 s.
    const double shortest =
        Anim::BOARD_TILE_SHIFT_DOWN_DURATION + Anim::BOARD_TILE_SHIFT_SETTLE_DURATION + 7 * 0.03;
    // With the durations above the fall takes 0.3 + 0.13 + 7 * 0.03 = 0.64 s at least and 0.74 s
    // at most. It is a band rather than one value because the column starts are drawn at random,
    // and a frame is allowed on each side because changes are seen only on frames.
    EXPECT_GE(settled - filling, shortest - kDelta);
    EXPECT_LE(settled - filling, shortest + 0.1 + kDelta);
}

// The forecast is made inside the switch event, while the swipe is being carried out, and then
// compared with what the frames bring.
TEST_F(HeadlessBoardPresenterTest, AMatchedSwipeSettlesAfterSwapFlashBlastAndFallAndEveryTileSendsOneTrail) {
    StartRound();
    double expectedSettle = 0, firstTrail = 0, lastTrail = 0;
    std::size_t entries = 0;
    const auto token = env.bus.Register<SwitchGameplayActionEvent>([&](const SwitchGameplayActionEvent& e) {
        // A failed assertion leaves only this handler. The entry count then stays 0, and the check
        // after the swipe stops the test.
        ASSERT_TRUE(e.SwitchMatchResultData);
        const auto timeline =
            HeadlessBoardPresenter::BuildBlastTimeline(e.SwitchMatchResultData->MatchGroupDataList);
        // The fall's column delays are drawn when the blast is over, from the board as the rules left it.
        engine::RandomSource draws = boardRandom;
        // A special combo goes from the swap straight to the blast; other matches show the flash
        // in between.
        const float swapAndFlash =
            e.SwitchMatchResultData->MatchResult == MatchResult::SpecialComboMatch
                ? Anim::BOARD_TILE_SWITCH_SINGLE_MOVE_SEQUENCE_DURATION
                : Anim::BOARD_TILE_SWITCH_SINGLE_MOVE_SEQUENCE_DURATION + Anim::BOARD_TILE_MATCH_VFX_DURATION;
        // The phases follow one another, so their lengths add up. The fall is worked out with a
        // copy of the random source, which leaves boardRandom itself where it was; drawing from
        // the original here would shift the later draws.
        expectedSettle =
            now + swapAndFlash + timeline.TilesDoneAt + HeadlessBoardPresenter::ShiftDuration(Board(), draws);
        // The presenter is created without timings of its own, so the default TrailTime applies.
        const float flight = Anim::BOARD_TILE_TRAIL_VFX_DURATION + HeadlessPresenterTimings{}.TrailTime;
        firstTrail = now + swapAndFlash + flight +
                     *std::min_element(timeline.EntryDelays.begin(), timeline.EntryDelays.end());
        lastTrail = now + swapAndFlash + flight +
                    *std::max_element(timeline.EntryDelays.begin(), timeline.EntryDelays.end());
        entries = timeline.EntryDelays.size();
    });
    const double swiped = now;
    ASSERT_TRUE(HeadlessBoardPlayer::SwipeFirstMatch(*manager));
    // The handler writes to locals of this test by reference, so it must be gone before they are,
    // and a later swap must not overwrite the forecast.
    env.bus.Unregister<SwitchGameplayActionEvent>(token);
    // A match has at least three tiles. The count also proves that the handler ran, as it starts
    // at 0.
    ASSERT_GT(entries, 2u);
    EXPECT_EQ(Match(), MatchState::SelectionVerified);
    // All travels are queued at the swipe itself, long before the trails fly; each arrival then
    // takes one off.
    EXPECT_EQ(manager->RoundModule()->QueuedTravelCount(), entries) << "one travel per blasted tile";
    EXPECT_TRUE(presenter->Board()->IsBusy());

    // Stops about a frame short of the first arrival. The half frame absorbs rounding in the
    // summed clock.
    RunUntil([&] { return now + kDelta / 2 >= firstTrail - kDelta; }, 10);
    EXPECT_EQ(manager->RoundModule()->QueuedTravelCount(), entries) << "no trail is in before the first";
    RunUntil([&] { return now >= lastTrail + kDelta; }, 10);
    EXPECT_EQ(manager->RoundModule()->QueuedTravelCount(), 0u) << "every trail has reached the horse";
    EXPECT_EQ(presenter->Board()->PendingTrailCount(), 0);

    // Searching from just after the swipe skips the wait for input that StartRound recorded. No
    // more frames are run here, so the board must have settled by the time the last trail was in.
    const double settled = FirstAt(MatchState::WaitingInput, swiped + kDelta / 2);
    ASSERT_GT(settled, 0);
    // One frame of slack, since the end is noticed on a frame, and one percent more for rounding.
    EXPECT_NEAR(settled, expectedSettle, kDelta * 1.01) << "the board reported its fall's end";
}

TEST_F(HeadlessBoardPresenterTest, ARefusedSwapEndsAfterGoingThereAndBackAndASwipeOffTheBoardAtOnce) {
    StartRound();
    // Two neighbours of different colours neither of which makes a line in the other's cell.
    const auto& grid = Board().CurrentTileDataArray;
    // Both loops stop as soon as this is filled, so the first pair found is used. Only neighbours
    // in the same row are tried.
    std::optional<std::pair<BoardTileIndexData, BoardTileIndexData>> refused;
    for (int c = 0; c + 1 < grid.ColumnCount() && !refused; ++c)
        for (int r = 0; r < grid.RowCount() && !refused; ++r) {
            const BoardTileData* x = grid.At(c, r);
            const BoardTileData* y = grid.At(c + 1, r);
            // A swap moves both tiles, and a line made by either one would get it accepted, so
            // both directions must fail.
            if (x->TileColorType() != y->TileColorType() && !BoardHelper::IsValidSwitch(grid, x, y) &&
                !BoardHelper::IsValidSwitch(grid, y, x))
                refused = std::make_pair(x->IndexData, y->IndexData);
        }
    ASSERT_TRUE(refused);
    const double swiped = now;
    // True means the swipe was carried out, not that it matched; the state below tells the
    // refusal.
    ASSERT_TRUE(HeadlessBoardPlayer::Swipe(*manager, refused->first, refused->second));
    EXPECT_EQ(Match(), MatchState::SelectionDenied);
    EXPECT_EQ(manager->RoundModule()->QueuedTravelCount(), 0u);
    RunUntil([&] { return Match() == MatchState::WaitingInput; }, 5);
    // If the board never came back to waiting, FirstAt gives -1 and the difference turns negative,
    // so this check also covers the unchecked RunUntil above.
    EXPECT_NEAR(FirstAt(MatchState::WaitingInput, swiped + kDelta / 2) - swiped,
                Anim::BOARD_TILE_SWITCH_DOUBLE_MOVE_SEQUENCE_DURATION, kDelta * 1.01);

    // Off the board there is nothing to animate: the board never stops waiting for input.
    auto* match = manager->PlayerProcessorModule()->MatchModule();
    // Column 0 has no neighbour to its left, so the swipe below points off the board.
    BoardTileData* corner = grid.At(0, 0);
    match->InitiateGameplayAction(corner);
    // Counted after the press and before the release, so only changes caused by the release or the
    // second that follows would show.
    const std::size_t before = states.size();
    match->ConcludeGameplayAction(corner, InputDirection::Left);
    RunFor(1);
    EXPECT_EQ(states.size(), before);
    EXPECT_EQ(Match(), MatchState::WaitingInput);
    EXPECT_FALSE(presenter->Board()->IsBusy());
}

}  // namespace
}  // namespace presentertest
