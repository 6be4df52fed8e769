// The booster overlay in the game scene over a real derby: the gameplay screen's booster slot holds the
// overlay of the player's booster, which plays when the board rules announce the booster's effect and
// reports its moments to the gameplay screen.
#include <gtest/gtest.h>

#include <memory>

#include "game/mode/manager/NormalModeManager.h"
#include "game/mode/session/RaceBoosterData.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/match/GameplayBusEvents.h"
#include "presentation/board/boosters/BoosterOverlayServices.h"
#include "presentation/board/boosters/GameplayBoosterOverlayBombUI.h"
#include "presentation/support/GameSceneTestSupport.h"

namespace gamescenetest {
namespace {

class BoosterOverlayHosting : public GameSceneWorld {};

TEST_F(BoosterOverlayHosting, TheGameplayScreenPlaysThePlayersBoosterOnTheRulesEffect) {
    BoosterOverlayServices hooks;
    hooks.GetSprite = [](const std::string&) { return nullptr; };
    hooks.PlaySfx = [](const std::string&) {};
    hooks.PlayHaptic = hooks.PlayAdvancedHaptic = [](app::HapticPreset) {};
    hooks.ShakeCamera = [](float) {};
    BoosterOverlayServices::Scope quiet(hooks);
    DerbyOf(3);
    auto booster = std::dynamic_pointer_cast<RaceBoosterData>(manager->NormalModeData()->PlayerBoosterData());
    ASSERT_NE(booster, nullptr);
    booster->BoosterType = BoosterType::Bomb;
    ASSERT_NO_FATAL_FAILURE(ShowRoot());
    GameplayBoosterOverlayController* host = Gameplay()->BoosterOverlay();
    ASSERT_NE(host, nullptr);
    GameplayBoosterOverlayView* hostView = GameplayScreen()->Views().boosterOverlay;
    ASSERT_EQ(host->View(), hostView);
    auto* overlay = dynamic_cast<GameplayBoosterOverlayBombUI*>(hostView->BoosterOverlayUI());
    ASSERT_NE(overlay, nullptr) << "the player's booster is the one built";
    int completed = 0;
    host->BoosterAnimationCompletedEvent.Add(
        [&](GameplayBoosterOverlayView*, const BoosterAnimationCompletedEventArgs& args) {
            EXPECT_EQ(args.BoosterType, BoosterType::Bomb);
            ++completed;
        });
    // The play screens show; the host plays on the rules' announcement.
    Gameplay()->BoosterOverlay()->Show();
    BoardData& board = *manager->NormalModeData()->CurrentMatchData()->BoardData;
    const BoardTileData& centre = *board.CurrentTileDataArray.At(2, 2);
    auto affect = std::make_shared<GameplayBoosterBlastAffectData>(
        GameplayBoosterAffectedDataList{std::make_shared<GameplayBoosterAffectedDataWithOrigin>(
            BoardTileDataList{centre}, BoardTileDataList{centre})},
        std::vector<MatchGroupData>{}, BoosterType::Bomb);
    board.UpdateBoosterAffectData(affect);
    env.bus.Raise(BoosterBlastGameplayActionEvent{affect});
    EXPECT_TRUE(overlay->Visible());
    RunFor(2.5);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(overlay->Visible());
}

}  // namespace
}  // namespace gamescenetest
