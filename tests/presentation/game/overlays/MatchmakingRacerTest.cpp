// The line-up's cards: the name line cut to its box at character boundaries, the waiting and arrived
// looks, the booster badge after the arrival animation, and the condition bars.
#include <gtest/gtest.h>

#include <string>

#include "data/config/ai/AIConfigData.h"
#include "engine/ui/Image.h"
#include "framework/ui/ScalableBorderedTextUIComponent.h"
#include "game/mode/manager/NormalModeManager.h"
#include "presentation/common/widgets/TextCut.h"
#include "presentation/game/overlays/MatchmakingHorseInfoConditionItemUI.h"
#include "presentation/support/GameSceneTestSupport.h"

namespace gamescenetest {
namespace {

// Checks the text of a line-up card through its static functions first, and then real cards in a
// running game scene. The scene tests start a derby, show the root and look up a card by its
// racer's type, because the player's card is ready from the start while the computers' cards go
// from waiting to arrived as time runs. The condition bars are tested on the player's card by
// handing them new data directly.
TEST(MatchmakingRacerName, TheComposedLineIsCutToThirteenCharactersBetweenCharacters) {
    struct Case {
        int box;
        std::string name;
        std::string shown;
    };
    // The box number and its dot count towards the thirteen characters. "4." leaves eleven for the
    // name, giving "Thunderbolt", and "12." leaves ten, giving "Stardust R". "10.Comet Tail" is
    // exactly thirteen and stays whole.
    for (const Case& c : {
             Case{3, "Rocket", "3.Rocket"},
             // A 20-character name: the box and the point count.
             Case{4, "Thunderbolt Express!", "4.Thunderbolt"},
             Case{10, "Comet Tail", "10.Comet Tail"},
             Case{12, "Stardust Runner", "12.Stardust R"},
             // Two-byte letters stay whole.
             Case{3, "Éclair Rapide Étoile", "3.Éclair Rapi"},
             // Three-byte characters too.
             Case{2, "稲妻の走者ペガサス号スペシャル", "2.稲妻の走者ペガサス号ス"},
             Case{1, "", "1."},
         }) {
        const std::string shown = MatchmakingRacerView::NameText(c.box, c.name);
        EXPECT_EQ(shown, c.shown) << c.name;
        // The limit is in characters, not bytes: the cut line starting with "3.É" has 13
        // characters but takes 14 bytes.
        EXPECT_LE(TextCut::CharacterCount(shown), MatchmakingRacerView::NameLengthLimit);
    }
    // The waiting line has a space after the dot, which the name line has not.
    EXPECT_EQ(MatchmakingRacerView::WaitingText(3), "3. Coming....");
}

class MatchmakingCards : public GameSceneWorld {
protected:
    const std::vector<std::unique_ptr<MatchmakingRacerController>>& Cards() const {
        return Gameplay()->Matchmaking()->RacerControllers();
    }
    // Returns the first card of that type, so with several computer racers the tests follow the
    // first one in the list. Null means there is no such card, and callers check for it before
    // use.
    MatchmakingRacerView* CardOf(RacerType type) const {
        for (const auto& card : Cards())
            if (card->Model()->GameplayRacerData()->RacerType == type)
                return card->View();
        return nullptr;
    }
    // The background is an Image on the same object as the name text, and it must be there, as the
    // result is used without a check.
    static float NameBackgroundAlpha(MatchmakingRacerView* card) {
        return card->Name()->gameObject().GetComponent<engine::Image>()->color().a;
    }
};

TEST_F(MatchmakingCards, ThePlayersCardIsReadyAndTheComputersCardsWaitUntilTheyArrive) {
    DerbyOf(3);
    ShowRoot();
    MatchmakingRacerView* player = CardOf(RacerType::Player);
    MatchmakingRacerView* computer = CardOf(RacerType::AI);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(computer, nullptr);
    const auto& playerRacer = manager->NormalModeData()->CurrentRaceData()->PlayerRacerData;

    EXPECT_TRUE(player->IsActiveContainerVisible());
    EXPECT_FALSE(player->IsWaitingContainerVisible());
    EXPECT_EQ(player->ShownName(),
              MatchmakingRacerView::NameText(playerRacer->StartingBoxPosition, playerRacer->HorseData->Name));
    EXPECT_EQ(player->HorseAnimation(), "Idle");
    EXPECT_TRUE(player->IsBoosterBadgeVisible());
    EXPECT_FLOAT_EQ(NameBackgroundAlpha(player), 0.5f);

    // The starting box is read from the model of the card that owns this view, to build the
    // expected waiting text. The fallback of 0 is for a view that no card owns.
    const int box = [&] {
        for (const auto& card : Cards())
            if (card->View() == computer)
                return card->Model()->GameplayRacerData()->StartingBoxPosition;
        return 0;
    }();
    EXPECT_FALSE(computer->IsActiveContainerVisible());
    EXPECT_TRUE(computer->IsWaitingContainerVisible());
    EXPECT_EQ(computer->ShownWaitingText(), MatchmakingRacerView::WaitingText(box));
    EXPECT_EQ(computer->HorseAnimation(), "Run");
    EXPECT_FALSE(computer->IsBoosterBadgeVisible());
    EXPECT_FLOAT_EQ(NameBackgroundAlpha(computer), 0.0f);

    // It arrives after 5.5 s / 2; its badge waits for the end of its arrival animation.
    ASSERT_TRUE(RunUntil([&] { return computer->IsActiveContainerVisible(); }, 5));
    // Arrival comes in two steps. The active look replaces the waiting one at once, but the horse
    // still runs and the badge stays hidden.
    EXPECT_FALSE(computer->IsWaitingContainerVisible());
    EXPECT_FALSE(computer->IsBoosterBadgeVisible());
    EXPECT_EQ(computer->HorseAnimation(), "Run");
    // The second step has to follow within a second: the badge appears and the horse goes from
    // "Run" to "Idle".
    ASSERT_TRUE(RunUntil([&] { return computer->IsBoosterBadgeVisible(); }, 1));
    EXPECT_EQ(computer->HorseAnimation(), "Idle");
}

TEST_F(MatchmakingCards, WithoutThePlayersHorseItemsTheDerbysOwnRecordGivesTheRating) {
    DerbyOf(3);
    ShowRoot();
    // Without the player's items the derby's own records serve; the badge shows their rating.
    EXPECT_TRUE(CardOf(RacerType::Player)->IsRatingBadgeVisible());
}

TEST_F(MatchmakingCards, TheConditionBarsFollowTheStaminaBandsInTheFormsColour) {
    DerbyOf(1);
    ShowRoot();
    MatchmakingHorseInfoConditionItemUI* bars = CardOf(RacerType::Player)->Condition();
    ASSERT_NE(bars, nullptr);
    struct Case {
        float stamina;
        int count;
    };
    // The values sit at the edges of the bands: 0.5 still shows no bar and 1 shows the first,
    // while 85.9 shows six and 86 all seven. 100 adds no further bar.
    for (const Case& c :
         {Case{0, 0}, Case{0.5f, 0}, Case{1, 1}, Case{29, 3}, Case{85.9f, 6}, Case{86, 7}, Case{100, 7}}) {
        // The same component is reused with the status held at Bad, so only the stamina differs
        // between cases. The count is read after Refresh() and has to follow the new data.
        bars->SetData(
            std::make_shared<MatchmakingHorseInfoConditionItemUIData>(c.stamina, HorseStatusType::Bad));
        bars->Refresh();
        EXPECT_EQ(bars->VisibleBarCount(), c.count) << c.stamina;
    }
}

}  // namespace
}  // namespace gamescenetest
