// The guide hand: asked for over a valid swap it fades in, slides to the neighbour and fades out in a
// 1.0 s cycle; a change of the board play's state hides it at once with nothing pending; the player's
// choice switches it off.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/mode/manager/NormalModeManager.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/board/BoardTileData.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/game/overlays/GameplayHandView.h"
#include "presentation/support/GameSceneTestSupport.h"

namespace gamescenetest {
namespace {

class GuideHand : public GameSceneWorld {
protected:
    void SetUp() override {
        GameSceneWorld::SetUp();
        // The first-launch derby starts in play with the hand shown.
        DerbyOf(3, false);
        ShowRoot();
        hand = GameplayScreen()->Views().hand;
        match = manager->NormalModeData()->CurrentMatchData();
        board = match->BoardData.get();
        selected = board->CachedValidSelectedBoardTileData;
        switched = board->CachedValidSwitchedBoardTileData;
    }
    engine::Vec3 HandAt() const { return hand->Content()->transform().position(); }
    static engine::Vec3 At(const BoardTileData* tile) { return {tile->Position.x, tile->Position.y, 0}; }

    GameplayHandView* hand = nullptr;
    GameplayMatchDataPtr match;
    BoardData* board = nullptr;
    BoardTileData* selected = nullptr;
    BoardTileData* switched = nullptr;
};

TEST_F(GuideHand, ItCyclesOverTheSwapUntilTheBoardPlayChangesState) {
    ASSERT_TRUE(hand->Visible());
    ASSERT_EQ(Match(), MatchState::WaitingInput);
    ASSERT_NE(selected, nullptr);
    ASSERT_NE(switched, nullptr);
    selected->Position = {-1.5f, 0.5f};
    switched->Position = {-0.2f, 0.5f};
    EXPECT_FALSE(hand->Content()->activeSelf());

    match->MatchHelperShowRequestedEvent.Raise();
    EXPECT_TRUE(hand->Content()->activeSelf());
    EXPECT_FLOAT_EQ(hand->HandImage()->color().a, 0);
    RunFor(0.32f);
    EXPECT_NEAR(hand->HandImage()->color().a, 1, 1e-3);
    EXPECT_NEAR(HandAt().x, At(selected).x, 1e-3);
    RunFor(0.42f);
    EXPECT_NEAR(HandAt().x, At(switched).x, 1e-3);
    // Faded out, it starts again at the tile to pick up.
    RunFor(0.32f);
    EXPECT_NEAR(HandAt().x, At(selected).x, 1e-3);
    EXPECT_LT(hand->HandImage()->color().a, 0.5f);
    EXPECT_TRUE(hand->IsHandAnimationPlaying());
    // A second request while it runs changes nothing.
    match->MatchHelperShowRequestedEvent.Raise();
    EXPECT_TRUE(hand->IsHandAnimationPlaying());

    RunFor(0.35f);
    match->ChangeState(MatchState::SelectionVerified);
    EXPECT_FALSE(hand->Content()->activeSelf());
    EXPECT_FALSE(hand->IsHandAnimationPlaying());
    const engine::Vec3 left = HandAt();
    RunFor(1.5f);
    // Nothing pending comes back.
    EXPECT_FALSE(hand->Content()->activeSelf());
    EXPECT_NEAR(HandAt().x, left.x, 1e-4);
}

TEST_F(GuideHand, TheHideRequestStopsItAndThePlayersChoiceKeepsItAway) {
    match->MatchHelperShowRequestedEvent.Raise();
    ASSERT_TRUE(hand->Content()->activeSelf());
    match->MatchHelperHideRequestedEvent.Raise();
    EXPECT_FALSE(hand->Content()->activeSelf());
    context.preferences[PresentationConfig::GUIDE_HAND_SETTING_NAME] = 0;
    match->MatchHelperShowRequestedEvent.Raise();
    EXPECT_FALSE(hand->Content()->activeSelf());
    context.preferences[PresentationConfig::GUIDE_HAND_SETTING_NAME] = 1;
    match->MatchHelperShowRequestedEvent.Raise();
    EXPECT_TRUE(hand->Content()->activeSelf());
}

}  // namespace
}  // namespace gamescenetest
