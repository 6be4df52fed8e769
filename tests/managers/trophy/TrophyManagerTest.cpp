// The trophy road on a road of three levels needing 5, 10 and 10 trophies (running totals 5, 15, 25):
// filling it with the rewards of each level granted once, the unlock thresholds of derby modes,
// features, boosters and horse purchases, the unlocks re-derived at begin, and the rebuild after a
// save upgrade, which grants no gold a second time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/FeatureType.h"
#include "data/save/booster/BoosterDataRepository.h"
#include "data/save/economy/CurrencyDataRepository.h"
#include "data/save/horse/HorseDataRepository.h"
#include "data/save/profile/ProfileDataRepository.h"
#include "data/save/trophy/TrophyDataRepository.h"
#include "managers/EntryManagersWorld.h"
#include "managers/debug/BoosterTrophyDebugActions.h"
#include "managers/horse/HorseManager.h"
#include "managers/profile/ProfileManager.h"
#include "managers/trophy/TrophyHelper.h"
#include "managers/trophy/TrophyManager.h"
#include "managers/trophy/TrophyProgressPopupData.h"

using framework::Json;

namespace {

// Runs the trophy manager on a small configured road and checks what reaches the repositories, the
// save and the log. The fixture's constructor replaces the road before any data is loaded; Start
// then loads the data, starts the managers and records each TrophyUpdatedEvent in events. Tests
// change the count through IncreaseTrophy, which grants rewards, or UpdateTrophy, which only
// refills the road, and read the outcome back through the static helpers. TrophyDataIntegrity is
// the step that derives the unlocks from the claimed levels.
constexpr const char* kHorse = "id_horse_beauty";

Json GoldReward(int value) {
    return {{"Type", "Currency"}, {"CurrencyData", {{"Type", "Gold"}, {"Value", value}}}};
}

// One recorded TrophyUpdatedEvent. In the increases tested here, previous and current are the
// counts of the level where the filling began, not of the one where it ended: adding 7 to an empty
// road gives 0 and 5 for level_1, although level_2 received 2.
struct Event {
    int total, previous, current, completed;
    bool animate;
    bool operator==(const Event&) const = default;
};

class TrophyManagerTest : public ::testing::Test {
protected:
    TrophyManagerTest() {
        world.EditConfig("TrophyConfig", [](Json& j) {
            // Replaces the whole list, so the thresholds in the tests depend on these three levels
            // alone. Changing a count or moving a reward shifts the expected totals below.
            j["TrophyConfigData"]["TrophyLevelConfigDataList"] = Json::array({
                {{"Id", "level_1"},
                 {"RequiredTrophyCount", 5},
                 {"RewardDataList", Json::array({GoldReward(100)})}},
                {{"Id", "level_2"},
                 {"RequiredTrophyCount", 10},
                 {"RewardDataList",
                  Json::array({{{"Type", "DerbyMode"}, {"DerbyMode", "GrandPrix"}},
                               {{"Type", "BoosterItem"}, {"BoosterType", "Bomb"}, {"BoosterItemCount", 2}},
                               {{"Type", "Feature"}, {"FeatureType", "Multiplier"}}})}},
                {{"Id", "level_3"},
                 {"RequiredTrophyCount", 10},
                 {"RewardDataList", Json::array({GoldReward(200),
                                                 {{"Type", "DerbyMode"}, {"DerbyMode", "Stake"}},
                                                 {{"Type", "HorsePurchase"}, {"HorseId", kHorse}}})}},
            });
        });
    }

    // Pass false when the test has already called LoadData itself. The subscription is made after
    // the managers have started, so events raised during the start are not recorded, and
    // events.back() is valid only once a test has changed the trophies.
    TrophyManager& Start(bool load = true) {
        if (load)
            world.LoadData();
        auto& trophies = *world.StartManagers().Trophy();
        trophies.TrophyUpdatedEvent.Add([this](TrophyManager*, const TrophyUpdatedEventArgs& a) {
            events.push_back({a.TotalTrophyCount, a.PreviousTrophyCount, a.CurrentTrophyCount,
                              a.CompletedLevelCount, a.PlayAnimation});
        });
        return trophies;
    }
    // Reads the repository rather than the manager, so a test sees the balance that was really
    // stored.
    static int Gold() {
        return RepositoryContainer::Instance().Currency()->GetCurrencyData(CurrencyType::Gold)->Value;
    }
    static int Bombs() {
        return RepositoryContainer::Instance().Booster()->GetBoosterItemData(BoosterType::Bomb)->Count;
    }
    static DerbyModeState Mode(DerbyMode mode) {
        return RepositoryContainer::Instance().Profile()->GetDerbyModeState(mode);
    }
    static FeatureState Multiplier() {
        return RepositoryContainer::Instance().Profile()->GetFeatureState(FeatureType::Multiplier);
    }
    bool MayBuyHorse() {
        for (const auto& horse : world.Container().Horse()->HorseDataList())
            if (horse->Id == kHorse)
                return horse->AllowPurchase;
        // Without this a missing horse would look like one that may not be bought, and the
        // EXPECT_FALSE checks would pass for the wrong reason.
        ADD_FAILURE() << "no horse " << kHorse;
        return false;
    }
    // The road as pairs of trophies in the level and whether it is claimed, in road order. A count
    // is per level, not a running total.
    static std::vector<std::pair<int, bool>> Road() {
        std::vector<std::pair<int, bool>> road;
        for (const auto& level :
             RepositoryContainer::Instance().Trophy()->GetTrophyData()->TrophyLevelDataList)
            road.emplace_back(level->TrophyCount, level->IsClaimed);
        return road;
    }

    entrytest::EntryWorld world;
    std::vector<Event> events;
};

TEST_F(TrophyManagerTest, TheRoadFillsInOrderAndEachLevelsRewardsAreGrantedOnce) {
    auto& trophies = Start();
    // Later checks compare with this starting balance, so they hold whatever gold a new save
    // begins with.
    const int gold = Gold();
    auto* repository = RepositoryContainer::Instance().Trophy();

    // Nothing added, yet saved and announced.
    int saves = repository->SaveCount();
    trophies.IncreaseTrophy(0, true);
    EXPECT_EQ(repository->SaveCount(), saves + 1);
    EXPECT_EQ(events.back(), (Event{0, 0, 0, 0, true}));

    auto mark = world.Mark();
    // 7 fills level_1 with 5 and claims it for 100 gold; the remaining 2 go to level_2, which the
    // last log line names as the current level.
    trophies.IncreaseTrophy(7, false);
    EXPECT_EQ(events.back(), (Event{7, 0, 5, 1, false}));
    EXPECT_EQ(Road(), (std::vector<std::pair<int, bool>>{{5, true}, {2, false}, {0, false}}));
    EXPECT_EQ(Gold(), gold + 100);
    const auto lines = world.ManagerLinesSince(mark);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(),
              "[TrophyManager] - IncreaseTrophy - TotalTrophyCount: 7 - CurrentTrophyLevel: level_2 - "
              "CurrentTrophyCount: 2");

    // Cleared so that the warning counted below can come only from the next call.
    world.Console().Clear();
    // 30 puts 8 into level_2 and 10 into level_3, and 12 find no level. The total still counts
    // them, 7 + 30 = 37, although the road holds only 25.
    trophies.IncreaseTrophy(30, true);
    EXPECT_EQ(events.back(), (Event{37, 2, 10, 2, true}));
    EXPECT_EQ(Road(), (std::vector<std::pair<int, bool>>{{5, true}, {10, true}, {10, true}}));
    EXPECT_EQ(world.ConsoleLogsContaining("No more trophy level data to increase."), 1);
    // 100 from level_1 and 200 from level_3; level_1 has not paid again.
    EXPECT_EQ(Gold(), gold + 300);
    EXPECT_EQ(Bombs(), 2);
    EXPECT_EQ(Mode(DerbyMode::GrandPrix), DerbyModeState::Active);
    EXPECT_EQ(Mode(DerbyMode::Stake), DerbyModeState::Active);
    EXPECT_EQ(Multiplier(), FeatureState::Active);
    EXPECT_TRUE(MayBuyHorse());

    // A full road takes no more: the total stays, the event repeats the last level with nothing filled.
    trophies.IncreaseTrophy(4, true);
    EXPECT_EQ(events.back(), (Event{37, 10, 10, 0, true}));
    // On a full road a negative count changes the total no more than a positive one does.
    trophies.IncreaseTrophy(-5, true);
    EXPECT_EQ(events.back().total, 37);
    EXPECT_EQ(Gold(), gold + 300);
    EXPECT_EQ(Bombs(), 2);
    EXPECT_EQ((*world.Saved("Trophy"))["TrophyData"]["TotalTrophyCount"], 37);
}

TEST_F(TrophyManagerTest, ANegativeCountAddsNothing) {
    auto& trophies = Start();
    trophies.IncreaseTrophy(3, false);
    // Treated as zero: the event is still raised, with 3 as both previous and current, and nothing
    // is taken off the level.
    trophies.IncreaseTrophy(-2, false);
    EXPECT_EQ(events.back(), (Event{3, 3, 3, 0, false}));
    EXPECT_EQ(Road(), (std::vector<std::pair<int, bool>>{{3, false}, {0, false}, {0, false}}));
}

TEST_F(TrophyManagerTest, TheUnlockThresholdsAreTheRunningTotalsOfTheFirstLevelThatGrantsThem) {
    auto& trophies = Start();
    EXPECT_EQ(trophies.GetGameModeUnlockTrophyCount(DerbyMode::GrandPrix), 15);
    // A level whose first reward is gold still grants the mode that follows it.
    EXPECT_EQ(trophies.GetGameModeUnlockTrophyCount(DerbyMode::Stake), 25);
    EXPECT_EQ(trophies.GetBoosterUnlockTrophyCount(BoosterType::Bomb), 15);
    EXPECT_EQ(trophies.GetHorsePurchaseTrophyCount(kHorse), 25);

    const auto mark = world.Mark();
    // Something no level grants has a threshold of 0, and each such question writes one log line.
    // The whole list is compared, so an extra line would fail the test too.
    EXPECT_EQ(trophies.GetGameModeUnlockTrophyCount(DerbyMode::Furlong), 0);
    EXPECT_EQ(trophies.GetBoosterUnlockTrophyCount(BoosterType::Kraken), 0);
    EXPECT_EQ(trophies.GetHorsePurchaseTrophyCount("id_horse_none"), 0);
    EXPECT_EQ(trophies.GetAvatarSetUnlockTrophyCount("id_avatar_set_01"), 0);
    EXPECT_EQ(world.ManagerLinesSince(mark),
              (std::vector<std::string>{"[TrophyManager] - GetGameModeUnlockTrophyCount - DerbyMode: Furlong "
                                        "- TrophyLevelData Not Found!",
                                        "[TrophyManager] - GetBoosterUnlockTrophyCount - BoosterType: Kraken "
                                        "- TrophyLevelData Not Found!",
                                        "[TrophyManager] - GetHorsePurchaseTrophyCount - HorseId: "
                                        "id_horse_none - TrophyLevelData Not Found!",
                                        "[TrophyManager] - GetAvatarSetUnlockTrophyCount - AvatarSetId: "
                                        "id_avatar_set_01 - TrophyLevelData "
                                        "Not Found!"}));
}

TEST_F(TrophyManagerTest, TheUnlocksFollowTheClaimedLevelsEveryTimeTheManagerBegins) {
    auto& trophies = Start();
    struct Case {
        int total;
        DerbyModeState grandPrix, stake;
        FeatureState multiplier;
        bool mayBuyHorse;
    };
    // The totals sit on both sides of each threshold. 14 leaves level_2 at 9 of 10 and 15 claims
    // it; 24 leaves level_3 at 9 of 10 and 25 claims it.
    const Case cases[] = {
        {0, DerbyModeState::Inactive, DerbyModeState::Inactive, FeatureState::Inactive, false},
        {14, DerbyModeState::Inactive, DerbyModeState::Inactive, FeatureState::Inactive, false},
        {15, DerbyModeState::Active, DerbyModeState::Inactive, FeatureState::Active, false},
        {24, DerbyModeState::Active, DerbyModeState::Inactive, FeatureState::Active, false},
        {25, DerbyModeState::Active, DerbyModeState::Active, FeatureState::Active, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        // The debug update refills the road without granting anything; begin derives the rest.
        const int gold = Gold();
        // Sets the total itself rather than adding to it. From 14 upwards level_1 is claimed, yet
        // the gold must stay as it was.
        trophies.UpdateTrophy(c.total, false);
        EXPECT_EQ(events.back().total, c.total);
        EXPECT_EQ(Gold(), gold);
        // Called by hand to repeat what happens at begin; the expectations below need it to run
        // after the refill.
        trophies.TrophyDataIntegrity();
        // A mode no level grants is always open.
        EXPECT_EQ(Mode(DerbyMode::Sprint), DerbyModeState::Active);
        EXPECT_EQ(Mode(DerbyMode::Furlong), DerbyModeState::Active);
        EXPECT_EQ(Mode(DerbyMode::GrandPrix), c.grandPrix);
        EXPECT_EQ(Mode(DerbyMode::Stake), c.stake);
        EXPECT_EQ(Multiplier(), c.multiplier);
        EXPECT_EQ(MayBuyHorse(), c.mayBuyHorse);
    }
    // An owned horse may always be bought.
    RepositoryContainer::Instance().Horse()->UnlockHorse(kHorse);
    // Empties the road, so the horse's threshold of 25 is no longer met and only ownership can
    // keep the purchase open.
    trophies.UpdateTrophy(0, false);
    trophies.TrophyDataIntegrity();
    EXPECT_TRUE(MayBuyHorse());
}

TEST_F(TrophyManagerTest, ASavedRoadToBeRebuiltFillsAgainWithoutGrantingGoldOrBoostersASecondTime) {
    world.LoadData();
    // Both amounts are read before the old save is written, as the baseline for showing that the
    // rebuild grants nothing.
    const int gold = Gold();
    const int bombs = Bombs();
    // An old save: a total of 17 on a road whose levels no longer match it.
    world.WriteSaved("Trophy",
                     {{"Version", "1"},
                      {"TrophyData",
                       {{"TotalTrophyCount", 17},
                        {"TrophyLevelDataList",
                         Json::array({{{"Id", "level_1"}, {"TrophyCount", 5}, {"IsClaimed", true}},
                                      {{"Id", "level_2"}, {"TrophyCount", 1}, {"IsClaimed", false}}})},
                        {"ForceUpdate", false}}}});
    // The repositories must read the save again before the managers start. The file says
    // ForceUpdate is false, so the true asserted below was set by the load.
    RepositoryContainer::Instance().Init();
    RepositoryContainer::Instance().Launch();
    ASSERT_TRUE(RepositoryContainer::Instance().Trophy()->GetTrophyData()->ForceUpdate);

    world.StartManagers();
    // The saved total is laid out afresh, 17 = 5 + 10 + 2; the 1 saved for level_2 is not kept.
    EXPECT_EQ(Road(), (std::vector<std::pair<int, bool>>{{5, true}, {10, true}, {2, false}}));
    EXPECT_FALSE(RepositoryContainer::Instance().Trophy()->GetTrophyData()->ForceUpdate);
    // The flag must be cleared in the save as well as in memory, or the next start would rebuild
    // again.
    EXPECT_EQ((*world.Saved("Trophy"))["TrophyData"]["ForceUpdate"], false);
    // What the claimed levels unlock is open; nothing consumable came again.
    EXPECT_EQ(Mode(DerbyMode::GrandPrix), DerbyModeState::Active);
    EXPECT_EQ(Multiplier(), FeatureState::Active);
    EXPECT_EQ(Mode(DerbyMode::Stake), DerbyModeState::Inactive);
    EXPECT_FALSE(MayBuyHorse());
    EXPECT_EQ(Gold(), gold);
    // level_2 was not claimed in the old save and becomes claimed only through the rebuild, yet
    // its two bombs are not handed out.
    EXPECT_EQ(Bombs(), bombs);

    // Another run begins on the rebuilt road and grants nothing either.
    world.Container().DeInit();
    engine::Application::ResetWorld();
    RepositoryContainer::Instance().Init();
    RepositoryContainer::Instance().Launch();
    world.StartManagers();
    EXPECT_EQ(Road(), (std::vector<std::pair<int, bool>>{{5, true}, {10, true}, {2, false}}));
    EXPECT_EQ(Gold(), gold);
}

TEST_F(TrophyManagerTest, TheFirstRewardOfAKindIsMarkedOnTheRoad) {
    auto& trophies = Start();
    const auto& levels = trophies.TrophyData()->TrophyLevelDataList;
    // level_1 and level_3 both open with gold; level_2 opens with a derby mode.
    EXPECT_TRUE(TrophyHelper::IsFirstRewardWithTheSameType(*levels[0], levels, BoosterType::Kraken));
    EXPECT_TRUE(TrophyHelper::IsFirstRewardWithTheSameType(*levels[1], levels, BoosterType::Kraken));
    EXPECT_FALSE(TrophyHelper::IsFirstRewardWithTheSameType(*levels[2], levels, BoosterType::Kraken));
    EXPECT_EQ(TrophyHelper::GetTrophyHorsePurchaseLevelData(levels, kHorse), levels[2]);
    EXPECT_EQ(TrophyHelper::GetTrophyHorsePurchaseLevelData(levels, "id_horse_none"), nullptr);
}

TEST_F(TrophyManagerTest, TheTrophyRoadPopupIsAskedForWithTheLevelToScrollTo) {
    auto& trophies = Start();
    // The popup is hosted under its name first; the data passed with the request is then read back
    // from that host.
    world.HostPopups({"TrophyProgressPopup"});
    trophies.ShowTrophyProgressPopup(framework::PopupType::Default, true, "level_2");
    auto record = world.Popups["TrophyProgressPopup"]->DataAs<TrophyProgressPopupData>();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->AllowSnapToTrophyLevel);
    EXPECT_EQ(record->SnapToTrophyId, "level_2");
}

TEST_F(TrophyManagerTest, TheDebugActionsWaitForTheManagersAndNeverGrantRewardsWhenTheyRefill) {
    world.LoadData();
    // Without running managers the call is dropped, not kept for later: after the start, 7 - 3
    // leaves 4, with no trace of these first 7.
    BoosterTrophyDebugActions::IncreaseTrophy(7);
    EXPECT_EQ(RepositoryContainer::Instance().Trophy()->GetTrophyData()->TotalTrophyCount, 0);

    Start(false);
    const int gold = Gold();
    BoosterTrophyDebugActions::IncreaseTrophy(7);
    EXPECT_EQ(Gold(), gold + 100);
    // Falling below 5 takes back the claim on level_1, but the gold it paid stays.
    BoosterTrophyDebugActions::DecreaseTrophy(3);
    EXPECT_EQ(Road(), (std::vector<std::pair<int, bool>>{{4, false}, {0, false}, {0, false}}));
    // 16 = 5 + 10 + 1. level_1 is claimed a second time here, and the gold check below shows that
    // it does not pay again.
    BoosterTrophyDebugActions::UpdateTrophy(16);
    EXPECT_EQ(Road(), (std::vector<std::pair<int, bool>>{{5, true}, {10, true}, {1, false}}));
    EXPECT_EQ(events.back(),
              (Event{16, events.back().previous, events.back().current, events.back().completed, true}));
    EXPECT_EQ(Gold(), gold + 100);
    EXPECT_EQ(BoosterTrophyDebugActions::GetBoosterUnlockTrophy(BoosterType::Bomb), 15);
}

}  // namespace
