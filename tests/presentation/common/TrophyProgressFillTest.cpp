// The trophy widget of the home page over the real managers and the packaged trophy road: its texts, and
// the fill after a trophy change on a stepped clock, level by level with one announcement per completed
// level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "managers/core/AppManagerContainer.h"
#include "managers/trophy/TrophyManager.h"
#include "presentation/common/widgets/TrophyProgressInfoComponent.h"
#include "presentation/lobby/LobbyTestWorld.h"

namespace trophyfilltest {
namespace {

using lobbytest::LobbyWorld;

class TrophyFill : public ::testing::Test {
protected:
    void Open() {
        world = std::make_unique<LobbyWorld>();
        world->Open();
        world->Settle();
        widget = world->controller->MenuContainer()->HomeMenuController()->View()->TrophyProgressInfo();
        ASSERT_TRUE(widget && widget->Visible());
        widget->TrophyRewardClaimedEvent.Add(
            [this](TrophyProgressInfoComponent*, const TrophyRewardClaimedEventArgs& e) {
                claimed.push_back({now, e.RewardDataList});
            });
    }
    TrophyManager& Trophies() { return *AppManagerContainer::Instance()->Trophy(); }
    const TrophyLevelConfigData& Level(std::size_t i) {
        return *Trophies().TrophyData()->TrophyLevelDataList.at(i)->ConfigData;
    }
    void RunFor(double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            LobbyWorld::Frames(1);
            now += 1.0 / 60;
        }
    }

    struct Claim {
        double at;
        std::vector<RewardDataPtr> rewards;
    };
    std::unique_ptr<LobbyWorld> world;
    TrophyProgressInfoComponent* widget = nullptr;
    std::vector<Claim> claimed;
    double now = 0;
};

TEST_F(TrophyFill, InTheLobbyTheBarFillsLevelByLevelAndAnnouncesEachCompletedLevelInRoadOrder) {
    Open();
    EXPECT_EQ(widget->ProgressValueText(), "0/" + std::to_string(Level(0).RequiredTrophyCount));

    // On to the first level of 30 without the fill; the page shows the widget anew, then 5 more
    // trophies fill in a second, nothing is claimed, and the hint counts the wins a first place's 10
    // trophies still need.
    std::size_t at = 0;
    int before = 0;
    while (Level(at).RequiredTrophyCount < 30)
        before += Level(at++).RequiredTrophyCount;
    Trophies().IncreaseTrophy(before, false);
    widget->SetData(std::make_shared<TrophyProgressInfoComponentData>(
        TrophyProgressInfoComponent::CurrentLevelOfRoad(), 0, 0));
    widget->Show();
    EXPECT_EQ(widget->ProgressValueText(), "0/30");
    Trophies().IncreaseTrophy(5, true);
    RunFor(0.5);
    EXPECT_NE(widget->ProgressValueText(), "5/30");
    RunFor(0.6);
    EXPECT_EQ(widget->ProgressValueText(), "5/30");
    EXPECT_EQ(widget->ProgressInfoText(), "win 3 more games");
    Trophies().IncreaseTrophy(7, true);
    RunFor(1.1);
    EXPECT_EQ(widget->ProgressValueText(), "12/30");
    EXPECT_EQ(widget->ProgressInfoText(), "win 2 more games");
    EXPECT_TRUE(claimed.empty());
    const int first = 30 - 12;
    const int second = Level(at + 1).RequiredTrophyCount;
    // Through two levels into the third: one announcement per level, 1.375 s apart, in road order, the
    // first 1.3 s after the fill began; then the third level's share.
    const double start = now;
    Trophies().IncreaseTrophy(first + second + 5, true);
    RunFor(4.5);
    ASSERT_EQ(claimed.size(), 2u);
    EXPECT_NEAR(claimed[0].at - start, 1.3, 0.02);
    EXPECT_NEAR(claimed[1].at - claimed[0].at, 1.375, 0.02);
    EXPECT_EQ(claimed[0].rewards, Level(at).RewardDataList);
    EXPECT_EQ(claimed[1].rewards, Level(at + 1).RewardDataList);
    EXPECT_EQ(widget->ProgressValueText(), "5/" + std::to_string(Level(at + 2).RequiredTrophyCount));
    EXPECT_TRUE(widget->Visible());
}

TEST_F(TrophyFill, ACompleteRoadStaysFullAndAFillRequestWithoutChangeDoesNothing) {
    Open();
    const auto& levels = Trophies().TrophyData()->TrophyLevelDataList;
    const int total = levels.back()->ConfigData->RequiredTotalTrophyCount;
    Trophies().IncreaseTrophy(total, true);
    RunFor(1.375 * static_cast<double>(levels.size()) + 1);
    ASSERT_EQ(claimed.size(), levels.size());
    const std::string full = widget->ProgressValueText();
    const int last = levels.back()->ConfigData->RequiredTrophyCount;
    EXPECT_EQ(full, std::to_string(last) + "/" + std::to_string(last));
    EXPECT_FALSE(widget->IsProgressInfoShown());
    EXPECT_TRUE(widget->Visible());

    claimed.clear();
    widget->PlayProgressAnimation(0);
    RunFor(3);
    EXPECT_TRUE(claimed.empty());
    EXPECT_EQ(widget->ProgressValueText(), full);
    EXPECT_FALSE(widget->AllowUpdateCurrentTrophyLevelData());
}

}  // namespace
}  // namespace trophyfilltest
