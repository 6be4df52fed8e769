// The board area of the game scene over a real derby and its board rules, on a stepped clock: the round's
// first fill hands the board to the player, a refused swipe goes there and back in 0.4 s before the
// rules take input again, a matching swipe is blasted, refilled and handed back with moves left, and a
// cascade is felt harder when it blasts three groups or more.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/mode/manager/NormalModeManager.h"
#include "game/mode/presenter/HeadlessBoardPlayer.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/board/BoardHelper.h"
#include "game/rules/match/GameplayBusEvents.h"
#include "presentation/support/GameSceneTestSupport.h"

namespace gamescenetest {
namespace {

class GameplayMatch : public GameSceneWorld {
protected:
    // A normal derby of three racers, its play screens up and its board filled.
    void StartPlaying() {
        DerbyOf(3);
        ShowRoot();
        ASSERT_NE(Gameplay()->Match(), nullptr);
        ASSERT_NE(Gameplay()->Match()->Board(), nullptr);
        ASSERT_TRUE(RunUntil([this] { return HeadlessBoardPlayer::IsWaitingForInput(*manager); }, 30))
            << "the round's first fill never handed the board to the player";
    }
    const BoardTileGrid& Grid() const {
        return manager->NormalModeData()->CurrentMatchData()->BoardData->CurrentTileDataArray;
    }
    int Count(const std::string& sound) const {
        return static_cast<int>(std::count(context.sounds.begin(), context.sounds.end(), sound));
    }
    // Seconds from now until the board takes input again; negative when it never does within `limit`.
    double UntilWaitingForInput(float limit = 10) {
        const double start = now;
        if (!RunUntil([this] { return HeadlessBoardPlayer::IsWaitingForInput(*manager); }, limit))
            return -1;
        return now - start;
    }
};

TEST_F(GameplayMatch, ARefusedSwipeGoesThereAndBackThenTheBoardTakesInputAgain) {
    StartPlaying();
    const GameplayMatchDataPtr match = manager->NormalModeData()->CurrentMatchData();
    // The first neighbouring pair whose swap matches nothing.
    for (int c = 0; c + 1 < Grid().ColumnCount(); ++c)
        for (int r = 0; r < Grid().RowCount(); ++r) {
            const int movesBefore = match->MatchMoveCount;
            context.sounds.clear();
            context.haptics.clear();
            ASSERT_TRUE(HeadlessBoardPlayer::Swipe(*manager, {c, r}, {c + 1, r}));
            if (Match() != MatchState::SelectionDenied) {
                ASSERT_GT(UntilWaitingForInput(), 0) << "a matching swipe never settled";
                continue;
            }
            const double back = UntilWaitingForInput();
            EXPECT_NEAR(back, 0.4, 2.5 * kDelta) << "the refused swap takes its 0.4 s, then the rules go on";
            EXPECT_EQ(Count("play Game_Tile_Switch"), 1);
            EXPECT_EQ(Count("play Game_Tile_Blast"), 0) << "no blast for a refused swap";
            EXPECT_EQ(context.haptics, std::vector<app::HapticPreset>{app::HapticPreset::LightImpact});
            EXPECT_EQ(match->MatchMoveCount, movesBefore);
            return;
        }
    FAIL() << "no refused swipe on the board";
}

TEST_F(GameplayMatch, AMatchingSwipeBlastsRefillsAndHandsTheBoardBackWithMovesLeft) {
    StartPlaying();
    const GameplayMatchDataPtr match = manager->NormalModeData()->CurrentMatchData();
    for (int move = 1; move <= 2; ++move) {
        context.sounds.clear();
        ASSERT_TRUE(HeadlessBoardPlayer::SwipeFirstMatch(*manager)) << "move " << move << " was not taken";
        EXPECT_EQ(Match(), MatchState::SelectionVerified);
        // Swap 0.2 s, flash 0.15 s, blast, fall and settle, and any cascades: well within 10 s.
        const double settled = UntilWaitingForInput();
        ASSERT_GT(settled, 0.2 + 0.15) << "move " << move << " never handed the board back";
        EXPECT_EQ(match->MatchMoveCount, move);
        EXPECT_EQ(Count("play Game_Tile_Switch"), 1);
        EXPECT_GE(Count("play Game_Tile_Blast") + Count("play Game_Tile_BlastBooster"), 1);
        // Every tile of the grid is shown where the rules keep it once the board has settled.
        for (int c = 0; c < Grid().ColumnCount(); ++c)
            for (int r = 0; r < Grid().RowCount(); ++r) {
                BoardTileController* tile = Gameplay()->Match()->Board()->TileControllerAt(c, r);
                ASSERT_NE(tile, nullptr);
                ASSERT_NE(tile->ShownView(), nullptr) << "no tile shown at " << c << "," << r;
                EXPECT_NEAR(tile->ShownView()->transform().position().x, Grid().At(c, r)->Position.x, 1e-3f);
                EXPECT_NEAR(tile->ShownView()->transform().position().y, Grid().At(c, r)->Position.y, 1e-3f);
            }
    }
}

TEST_F(GameplayMatch, ACascadeOfThreeGroupsOrMoreIsFeltHarder) {
    StartPlaying();
    const BoardTileData* tile = Grid().At(0, 0);
    ASSERT_NE(tile, nullptr);
    auto cascade = [tile](int groups, bool matched) {
        AutoMatchResultData result;
        result.IsAutoMatched = matched;
        for (int i = 0; i < groups; ++i)
            result.MatchGroupDataList.emplace_back(BlastType::Match, *tile,
                                                   std::vector<const BoardTileData*>{},
                                                   std::vector<const BoardTileData*>{}, 0, false);
        return result;
    };
    const struct {
        int groups;
        bool matched;
        std::vector<app::HapticPreset> felt;
    } cases[] = {
        {1, true, {app::HapticPreset::MediumImpact}},
        {2, true, {app::HapticPreset::MediumImpact}},
        {3, true, {app::HapticPreset::HeavyImpact}},
        {4, true, {app::HapticPreset::HeavyImpact}},
        {3, false, {}},
    };
    for (const auto& test : cases) {
        context.haptics.clear();
        env.bus.Raise(AutoMatchGameplayActionEvent{cascade(test.groups, test.matched)});
        // Felt when the match flash is over, not before.
        RunFor(0.1f);
        EXPECT_TRUE(context.haptics.empty()) << test.groups << " groups";
        RunFor(0.1f);
        EXPECT_EQ(context.haptics, test.felt) << test.groups << " groups";
    }
}

}  // namespace
}  // namespace gamescenetest
