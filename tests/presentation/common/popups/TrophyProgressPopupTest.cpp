// The trophy road popup over the real managers and the authored road: its rows run from the highest
// level down, it opens at the player's level (or at a requested level, the top row for one the road does
// not have), and each row shows the level's trophy total, its reward's label and amount and the claimed
// look.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/config/economy/TrophyConfigData.h"
#include "data/config/reward/RewardData.h"
#include "framework/ui/RecyclingListView.h"
#include "managers/popup/PopupManager.h"
#include "managers/trophy/TrophyManager.h"
#include "presentation/common/popups/TrophyProgressPopup.h"
#include "presentation/lobby/LobbyTestWorld.h"

namespace lobbytest {
namespace {

using Row = TrophyProgressPopupRecyclingItemView;

// Opens the trophy road popup in a running lobby through the trophy manager and compares its rows
// with the manager's own level list. That list runs from the lowest level up while the rows run
// from the highest down, so the tests keep turning an index i into row count - 1 - i. They prepare
// a situation by writing claims and trophy counts straight into the live levels, and must do so
// before Show, which picks the opening row. Labels and amounts are checked through the row's
// static functions, without a popup.
class TrophyProgressPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        lobby.Open();
        lobby.Settle();
    }

    TrophyManager& Trophies() { return *lobby.Managers().Trophy(); }
    // A reference to the manager's own list, not a copy: what a test writes into a level here is
    // what the popup reads.
    std::vector<TrophyLevelDataPtr>& Levels() { return Trophies().TrophyData()->TrophyLevelDataList; }

    // Closes an open popup first, so that the opening row is worked out afresh from the claims as
    // they stand now. With the defaults no level is requested.
    TrophyProgressPopup& Show(bool snap = false, const std::string& id = "1") {
        PopupManager& popups = *lobby.Managers().Popup();
        popups.HideAll();
        lobby.Frames(2);
        Trophies().ShowTrophyProgressPopup(framework::PopupType::Default, snap, id);
        lobby.Frames(2);
        auto* popup = dynamic_cast<TrophyProgressPopup*>(popups.CurrentPopup());
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    // Turns a level's id into its row by mirroring its index: on a road of 10 levels the one at
    // index 4 is in row 10 - 1 - 4 = 5. An id the road lacks gives -1.
    int RowOf(const std::string& levelId) {
        const int count = static_cast<int>(Levels().size());
        for (int i = 0; i < count; ++i)
            if (Levels()[static_cast<std::size_t>(i)]->Id == levelId)
                return count - 1 - i;
        return -1;
    }
    // Gives null when the list has no item for the row, which the tests take as the row being out
    // of sight.
    Row* ShownRow(TrophyProgressPopup& popup, int row) {
        return dynamic_cast<Row*>(popup.List()->GetRowItem(row));
    }

    LobbyWorld lobby;
};

TEST_F(TrophyProgressPopupTest, RowsRunFromTheHighestLevelDownAndTheRoadOpensAtTheLowestLevelNotClaimed) {
    const int count = static_cast<int>(Levels().size());
    // Three levels are claimed further down and the opening row is then count - 4, which needs at
    // least a fourth level to be a real row.
    ASSERT_GT(count, 3);
    TrophyProgressPopup& popup = Show();
    // Stops the test on a wrong size, since the loop below indexes both lists by count.
    ASSERT_EQ(static_cast<int>(popup.ItemModels().size()), count);
    EXPECT_EQ(popup.List()->RowCount(), count);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(popup.ItemModels()[static_cast<std::size_t>(i)]->TrophyLevelData(),
                  Levels()[static_cast<std::size_t>(count - 1 - i)])
            << "row " << i;
    EXPECT_EQ(popup.OpenedRow(), count - 1) << "nothing claimed: the first level, at the bottom";
    EXPECT_NE(ShownRow(popup, count - 1), nullptr) << "the opening row is in sight";

    for (int i = 0; i < 3; ++i)
        Levels()[static_cast<std::size_t>(i)]->IsClaimed = true;
    // Levels 0 to 2 are claimed, so the lowest unclaimed one has index 3 and its row is count - 1
    // - 3.
    EXPECT_EQ(Show().OpenedRow(), count - 4);

    for (auto& level : Levels())
        level->IsClaimed = true;
    EXPECT_EQ(Show().OpenedRow(), 0) << "everything claimed: the highest level";
}

TEST_F(TrophyProgressPopupTest, ARequestedLevelOpensItsRowAndOneTheRoadLacksOpensTheTopRow) {
    const int count = static_cast<int>(Levels().size());
    // The fifth level from the bottom, so the road must have at least five. Its row, count - 5,
    // differs from the bottom row that an ignored request would open.
    const std::string fifth = Levels()[4]->Id;
    struct Case {
        bool snap;
        std::string id;
        int row;
    };
    // Nothing is claimed here, so without a request the road opens at the bottom, count - 1. An id
    // is ignored when snap is off. With snap on, an empty id counts as no request and opens the
    // bottom row, while an unknown id opens the top one.
    const std::vector<Case> cases{{true, fifth, RowOf(fifth)},
                                  {true, "no_such_level", 0},
                                  {true, "", count - 1},
                                  {false, fifth, count - 1},
                                  {false, "1", count - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE((c.snap ? "snap to '" : "no snap, '") + c.id + "'");
        TrophyProgressPopup& popup = Show(c.snap, c.id);
        EXPECT_EQ(popup.OpenedRow(), c.row);
        EXPECT_NE(ShownRow(popup, c.row), nullptr) << "the list scrolled to it";
    }
}

TEST_F(TrophyProgressPopupTest, RewardLabelsAndAmountsFollowTheRewardsKind) {
    struct Case {
        const char* what;
        std::shared_ptr<RewardData> reward;
        bool first;
        std::string label, value;
        bool valueShown;
    };
    // A booster's amount is shown when it is not the first grant and is more than one: 2 Bomb
    // again shows, 2 ColorHaze for the first time and 1 Duck again do not. The text is made either
    // way, so "x2" is expected even where it stays hidden. Gold shows its amount on a first grant
    // too.
    const std::vector<Case> cases{
        {"gold", std::make_shared<CurrencyRewardData>(CurrencyData(CurrencyType::Gold, 1000)), true, "GOLD",
         "1000", true},
        {"energy", std::make_shared<EnergyRewardData>(EnergyType::Slot, 5), false, "ENERGY", "5", true},
        {"booster, first time", std::make_shared<BoosterItemRewardData>(BoosterType::ColorHaze, 2), true,
         "COLOR HAZE", "x2", false},
        {"booster, again", std::make_shared<BoosterItemRewardData>(BoosterType::Bomb, 2), false,
         "MR. EXPLOSION", "x2", true},
        {"one booster, again", std::make_shared<BoosterItemRewardData>(BoosterType::Duck, 1), false, "DUCK",
         "x1", false},
        {"derby mode", std::make_shared<DerbyModeRewardData>(DerbyMode::Sprint), true, "SPRINT RACE", "",
         false},
        {"feature", std::make_shared<FeatureRewardData>(FeatureType::Multiplier), true, "MULTIPLIER", "",
         false},
        {"avatar set", std::make_shared<AvatarSetRewardData>("id_avatar_set_02"), true, "AVATAR", "", false},
        {"horse", std::make_shared<HorsePurchaseRewardData>("id_horse_silver"), true, "SILVER", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Row::RewardLabel(*c.reward), c.label);
        EXPECT_EQ(Row::RewardValue(*c.reward), c.value);
        EXPECT_EQ(Row::ShowsRewardValue(*c.reward, c.first), c.valueShown);
    }
}

TEST_F(TrophyProgressPopupTest, ARowShowsItsTrophyTotalItsRewardAndTheClaimedLookOfAReachedLevel) {
    // The label and lock expected below depend on what the authored road gives at its two lowest
    // levels, so a changed road stops the test here.
    ASSERT_EQ(Levels()[0]->ConfigData->RewardDataList.front()->Type, RewardType::AvatarSet);
    ASSERT_EQ(Levels()[1]->ConfigData->RewardDataList.front()->Type, RewardType::BoosterItem);
    Levels()[0]->IsClaimed = true;
    Levels()[0]->TrophyCount = Levels()[0]->ConfigData->RequiredTrophyCount;
    // Whole-number division, so an odd requirement gives slightly less than half.
    Levels()[1]->TrophyCount = Levels()[1]->ConfigData->RequiredTrophyCount / 2;
    TrophyProgressPopup& popup = Show();
    const int count = static_cast<int>(Levels().size());

    Row* claimed = ShownRow(popup, count - 1);
    ASSERT_NE(claimed, nullptr);
    // The number on the row is the total needed up to this level, while the slider follows the
    // level's own count against its own requirement.
    EXPECT_EQ(claimed->TrophyValueText(), std::to_string(Levels()[0]->ConfigData->RequiredTotalTrophyCount));
    EXPECT_EQ(claimed->RewardLabelText(), "AVATAR");
    EXPECT_TRUE(claimed->IsClaimedShown());
    EXPECT_FALSE(claimed->IsRewardValueShown());
    EXPECT_FLOAT_EQ(claimed->SliderValue(), 1);
    EXPECT_EQ(claimed->RewardTint(), engine::Color::FromBytes(0x8E, 0x8E, 0x8E));

    Row* next = ShownRow(popup, count - 2);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->TrophyValueText(), std::to_string(Levels()[1]->ConfigData->RequiredTotalTrophyCount));
    EXPECT_FALSE(next->IsClaimedShown());
    EXPECT_EQ(next->RewardTint(), engine::Color::White());
    // The tolerance takes up the rounding of the halved count: a requirement of 25 gives 12, and
    // 12 / 25 = 0.48.
    EXPECT_NEAR(next->SliderValue(), 0.5f, 0.05f);
    EXPECT_TRUE(next->IsRewardLockShown()) << "the road's first grant of that booster";

    // Every row model goes when the popup closes.
    lobby.Managers().Popup()->HideAll();
    lobby.Frames(2);
    // The popup object is read after it closed, so this relies on closing not destroying it.
    EXPECT_TRUE(popup.ItemModels().empty());
}

}  // namespace
}  // namespace lobbytest
