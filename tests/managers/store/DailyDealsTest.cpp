// The store's two timed groups: the daily deals and the booster daily-deal bundles. Their numbered cycle
// across renewals on the heartbeat tick (wrapping to group 1), the horse-purchase lesson's hold on group
// 0, the renewal at start-up after the game was closed past an expiry, the horse deals picked per class
// slot, and a renewal that would leave the store empty.
#include <gmock/gmock.h>

#include "data/config/asset/HorseScriptableConfigData.h"
#include "data/save/store/StoreDataRepository.h"
#include "framework/data/UtcDateTime.h"
#include "framework/data/ZJson.h"
#include "managers/StoreTestWorld.h"
#include "managers/horse/HorseManager.h"
#include "managers/store/StoreManager.h"

using framework::Json;
using framework::UtcDateTime;
using ::testing::ElementsAre;

namespace {

constexpr int kDay = 86400;
constexpr const char* kHorsieDeal = "dailydeal_horse_horsie";

Json DailyGroup(int index, int duration, std::vector<std::string> ids, std::vector<int> classes) {
    return {{"Index", index},
            {"ActiveDuration", duration},
            {"StoreItemConfigIdList", ids},
            {"StoreItemConfigHorseClassList", classes}};
}
Json BundleGroup(int index, int duration, std::vector<std::string> ids) {
    return {{"Index", index}, {"ActiveDuration", duration}, {"StoreItemConfigIdList", ids}};
}

class DailyDealsTest : public ::testing::Test {
protected:
    storetest::StoreWorld world;
    StoreManager* store = nullptr;
    std::vector<std::string> events;

    // The packaged groups 0 and 1 of each kind, groups 2 and 3 added, and a deal for the lesson's horse.
    void Configure(int bundleDuration = kDay) {
        world.EditConfig("StoreConfig", [&](Json& config) {
            config["StoreItemConfigDataList"].push_back(
                {{"ProductId", kHorsieDeal},
                 {"StoreProductType", "DailyDeal"},
                 {"ProductPurchaseType", "VC"},
                 {"Name", "Horsie"},
                 {"Description", ""},
                 {"PriceData", {{"Type", "Gold"}, {"Value", 0}}},
                 {"RewardData", {{"Type", "Horse"}, {"HorseId", "id_horse_horsie"}}}});
            auto& daily = config["StoreDailyDealGroupConfigDataList"];
            daily.push_back(DailyGroup(2, kDay, {"dailydeal_carrots"}, {}));
            daily.push_back(DailyGroup(3, kDay, {"dailydeal_energy"}, {}));
            auto& bundles = config["StoreBoosterDailyDealBundleGroupConfigDataList"];
            for (auto& group : bundles)
                group["ActiveDuration"] = bundleDuration;
            bundles.push_back(BundleGroup(2, bundleDuration, {"bundle_booster_gold"}));
            bundles.push_back(BundleGroup(3, bundleDuration, {"bundle_booster_diamond"}));
        });
    }
    void Start(std::vector<TutorialPartId> incomplete = {}) {
        world.LoadData();
        storetest::StoreWorld::SetLessons(std::move(incomplete));
        Listen(*world.Start().Store());
    }
    // Ends this run and starts the next one on what the first one saved.
    void Restart(std::vector<TutorialPartId> incomplete = {}) {
        world.Container().DeInit();
        engine::Application::ResetWorld();
        RepositoryContainer::Instance().Init();
        RepositoryContainer::Instance().Launch();
        storetest::StoreWorld::SetLessons(std::move(incomplete));
        Listen(*world.Start().Store());
    }
    void Listen(StoreManager& manager) {
        store = &manager;
        manager.StoreDailyDealGroupUpdatedEvent.Add([this](StoreManager*, const framework::ZEventArgs&) {
            events.push_back("deals " + std::to_string(store->StoreDailyDealGroupData()->Index));
        });
        manager.StoreBoosterDailyDealBundleUpdatedEvent.Add(
            [this](StoreManager*, const framework::ZEventArgs&) {
                events.push_back("bundles " +
                                 std::to_string(store->StoreBoosterDailyDealBundleGroupData()->Index));
            });
    }
    int DealIndex() const { return store->StoreDailyDealGroupData()->Index; }
    int BundleIndex() const { return store->StoreBoosterDailyDealBundleGroupData()->Index; }
    std::vector<std::pair<std::string, bool>> Deals() const {
        std::vector<std::pair<std::string, bool>> out;
        for (const auto& deal : store->StoreDailyDealGroupData()->StoreDailyDealItemDataList)
            out.emplace_back(deal->ProductId, deal->IsPurchased);
        return out;
    }
    static UtcDateTime Now() { return UtcDateTime::UtcNow(); }
};

TEST_F(DailyDealsTest, ANewPlayerGetsGroupZeroOfEachKindStartingNow) {
    Configure(3600);
    Start();
    const auto deals = store->StoreDailyDealGroupData();
    const auto bundles = store->StoreBoosterDailyDealBundleGroupData();
    ASSERT_TRUE(deals && bundles);
    EXPECT_EQ(deals->Index, 0);
    EXPECT_EQ(deals->State, StoreTimedItemState::Active);
    EXPECT_EQ(deals->ActivationDate, Now());
    EXPECT_EQ(deals->ExpirationDate, Now().AddSeconds(kDay));
    EXPECT_EQ(bundles->Index, 0);
    EXPECT_EQ(bundles->ActivationDate, Now());
    EXPECT_EQ(bundles->ExpirationDate, Now().AddSeconds(3600));
    // The group's own deals first, then the horse deal of its Class1 slot.
    EXPECT_THAT(Deals(), ElementsAre(std::pair<std::string, bool>{"dailydeal_gold_free", false},
                                     std::pair<std::string, bool>{"dailydeal_carrots", false},
                                     std::pair<std::string, bool>{"dailydeal_horse_beauty", false}));
    ASSERT_EQ(bundles->BundleDataList.size(), 3u);
    EXPECT_EQ(bundles->BundleDataList[0]->ProductId, "bundle_booster_free");
    EXPECT_EQ(bundles->BundleDataList[0]->ConfigData->ProductId, "bundle_booster_free");
    EXPECT_EQ(bundles->ConfigData->Index, 0);
    // Both are saved.
    const auto saved = world.Saved("Store");
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["StoreDailyDealGroupData"]["Index"], 0);
    EXPECT_EQ((*saved)["StoreBoosterDailyDealBundleGroupData"]["BundleDataList"].size(), 3u);
}

TEST_F(DailyDealsTest, TheGroupsCycleZeroToThreeThenFromOneOnTheirOwnDurations) {
    Configure(kDay / 2);
    Start();
    std::vector<int> dealIndexes{DealIndex()}, bundleIndexes{BundleIndex()};
    for (int half = 1; half <= 12; ++half) {
        world.StepSeconds(kDay / 2);
        if (half % 2 == 0)
            dealIndexes.push_back(DealIndex());
        bundleIndexes.push_back(BundleIndex());
    }
    EXPECT_THAT(dealIndexes, ElementsAre(0, 1, 2, 3, 1, 2, 3));
    EXPECT_EQ(bundleIndexes, (std::vector<int>{0, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3}));
    // When both run out on the same tick the daily deals are renewed and announced first.
    ASSERT_GE(events.size(), 3u);
    EXPECT_THAT(std::vector<std::string>(events.begin(), events.begin() + 3),
                ElementsAre("bundles 1", "deals 1", "bundles 2"));
    EXPECT_EQ(events.size(), 6u + 12u);
    // A new period starts at the renewal.
    EXPECT_EQ(store->StoreDailyDealGroupData()->ActivationDate, Now());
}

TEST_F(DailyDealsTest, AGroupStaysUntilItsExpiryTick) {
    Configure();
    Start();
    world.StepSeconds(kDay - 1);
    EXPECT_EQ(DealIndex(), 0);
    EXPECT_TRUE(events.empty());
    world.StepSeconds(1);
    EXPECT_EQ(DealIndex(), 1);
}

TEST_F(DailyDealsTest, UntilTheHorsePurchaseLessonIsDoneEveryRenewalReturnsToGroupZero) {
    Configure();
    Start({TutorialPartId::StoreHorsePurchase});
    EXPECT_EQ(DealIndex(), 0);
    // The lesson's horse is put in front of the horse deals, and is on sale though the player owns it.
    EXPECT_THAT(Deals(), ElementsAre(std::pair<std::string, bool>{"dailydeal_gold_free", false},
                                     std::pair<std::string, bool>{"dailydeal_carrots", false},
                                     std::pair<std::string, bool>{kHorsieDeal, false}));
    world.StepSeconds(kDay);
    world.StepSeconds(kDay);
    EXPECT_EQ(DealIndex(), 0);
    // The bundles are not held back.
    EXPECT_EQ(BundleIndex(), 2);
    EXPECT_THAT(events, ElementsAre("deals 0", "bundles 1", "deals 0", "bundles 2"));

    // Done: the next renewal goes on from the saved group.
    RepositoryContainer::Instance()
        .Tutorial()
        ->GetPartData(TutorialPartId::StoreHorsePurchase)
        ->SetState(TutorialPartState::Complete);
    world.StepSeconds(kDay);
    EXPECT_EQ(DealIndex(), 1);
}

TEST_F(DailyDealsTest, AGroupThatRanOutWhileTheGameWasClosedIsReplacedOnceAtStartUp) {
    Configure();
    Start();
    Restart();
    // Not yet run out: the same group.
    EXPECT_EQ(DealIndex(), 0);
    world.Container().DeInit();

    // Away for three and a half days: one renewal, its period starting now.
    engine::Clock::Advance(std::chrono::hours(84));
    engine::Application::ResetWorld();
    RepositoryContainer::Instance().Init();
    RepositoryContainer::Instance().Launch();
    storetest::StoreWorld::SetLessons();
    events.clear();
    Listen(*world.Start().Store());
    EXPECT_EQ(DealIndex(), 1);
    EXPECT_EQ(BundleIndex(), 1);
    EXPECT_EQ(store->StoreDailyDealGroupData()->ActivationDate, Now());
    EXPECT_EQ(store->StoreDailyDealGroupData()->ExpirationDate, Now().AddSeconds(kDay));
    // The start-up renewal is not announced; the next tick finds nothing to renew.
    world.StepSeconds(1);
    EXPECT_TRUE(events.empty());
}

TEST_F(DailyDealsTest, AnOwnedHorsesDealIsMarkedBoughtWhenTheGroupStarts) {
    Configure();
    world.EditConfig("StoreConfig", [](Json& config) {
        config["StoreDailyDealGroupConfigDataList"][1]["StoreItemConfigHorseClassList"] = {1, 1};
    });
    Start();
    world.Container().Horse()->UnlockHorse("id_horse_beauty");
    world.StepSeconds(kDay);
    ASSERT_EQ(DealIndex(), 1);
    // Both Class1 horses owned: the later slot takes the last deal, the earlier the one left; then by
    // rating (Horsie 40, Beauty 55).
    EXPECT_THAT(Deals(), ElementsAre(std::pair<std::string, bool>{"dailydeal_gold_free", false},
                                     std::pair<std::string, bool>{"dailydeal_energy", false},
                                     std::pair<std::string, bool>{kHorsieDeal, true},
                                     std::pair<std::string, bool>{"dailydeal_horse_beauty", true}));
}

TEST_F(DailyDealsTest, ARenewalThatWouldLeaveNoDealsKeepsTheCurrentGroupAndLogs) {
    world.EditConfig("StoreConfig", [](Json& config) {
        config["StoreDailyDealGroupConfigDataList"][1] = DailyGroup(1, kDay, {}, {});
    });
    Start();
    const auto before = store->StoreDailyDealGroupData();
    const auto mark = world.Mark();
    world.StepSeconds(kDay);
    EXPECT_EQ(store->StoreDailyDealGroupData(), before);
    EXPECT_EQ(DealIndex(), 0);
    EXPECT_THAT(events, ElementsAre("bundles 1"));
    const auto lines = world.ManagerLinesSince(mark);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("StoreManager: CreateNextStoreDailyDealGroupData: group 1 has no deals") == 0;
    })) << ::testing::PrintToString(lines);
}

// ---- The horse deals of one group, over given horses ---------------------------------------------------

class HorseDealChoice : public ::testing::Test {
protected:
    std::shared_ptr<HorseItemData> AddHorse(const std::string& id, HorseClass horseClass, int rating,
                                            bool owned) {
        auto asset = std::make_shared<HorseScriptableConfigData>();
        asset->Id = id;
        asset->HorseClass = horseClass;
        asset->HorseOverallRating = rating;
        auto horse = std::make_shared<HorseItemData>(
            id, id, true, owned, std::vector<std::shared_ptr<HorseConditionData>>{}, asset);
        horses.push_back(horse);
        return horse;
    }
    void AddDeal(const std::string& horseId) {
        auto deal = std::make_shared<StoreDailyDealConfigData>("deal_" + horseId, StoreProductType::DailyDeal,
                                                               ProductPurchaseType::VC, horseId, "",
                                                               CurrencyData(CurrencyType::Gold, 100));
        deal->RewardData = std::make_shared<HorseRewardData>(horseId);
        pool.push_back(deal);
    }
    std::vector<std::string> Choose(std::vector<HorseClass> slots, int index = 1, bool lessonDone = true) {
        StoreDailyDealGroupConfigData group;
        group.Index = index;
        group.StoreItemConfigHorseClassList = std::move(slots);
        std::vector<std::string> out;
        for (const auto& deal :
             StoreManager::CreateStoreDailyDealConfigDataListForHorse(group, horses, pool, lessonDone))
            out.push_back(deal->ProductId);
        return out;
    }

    StoreManager::HorseList horses;
    StoreDailyDealConfigDataList pool;
};

TEST_F(HorseDealChoice, AnUnownedHorseOfTheSlotsClassOrBetterFirstElseTheLastDealFromTheTopClassDown) {
    AddHorse("H1", HorseClass::Class2, 50, true);
    AddHorse("H2", HorseClass::Class2, 60, false);
    AddHorse("H3", HorseClass::Class4, 90, false);
    for (const char* id : {"H3", "H1", "H2"})
        AddDeal(id);

    EXPECT_THAT(Choose({HorseClass::Class2}), ElementsAre("deal_H2"));
    // The top class takes no part in the first search: the last Class4 deal, owned or not.
    EXPECT_THAT(Choose({HorseClass::Class4}), ElementsAre("deal_H3"));
    // No Class3 horse: found by the search downward from the top class.
    EXPECT_THAT(Choose({HorseClass::Class3}), ElementsAre("deal_H3"));
    // Class1 slots look upward: H2 first; the next slot, with H2 taken, finds H3 from the top.
    EXPECT_THAT(Choose({HorseClass::Class1, HorseClass::Class1}), ElementsAre("deal_H2", "deal_H3"));
    // A deal is sold once: three slots, and H1 comes last by the downward search; sorted by rating.
    EXPECT_THAT(Choose({HorseClass::Class1, HorseClass::Class1, HorseClass::Class1}),
                ElementsAre("deal_H1", "deal_H2", "deal_H3"));
    EXPECT_THAT(Choose({HorseClass::Class1, HorseClass::Class1, HorseClass::Class1, HorseClass::Class1}),
                ElementsAre("deal_H1", "deal_H2", "deal_H3"));
}

TEST_F(HorseDealChoice, SlotsAreFilledFromTheLastEntryAndTheResultIsSortedByRating) {
    AddHorse("A1", HorseClass::Class1, 30, false);
    AddHorse("B2", HorseClass::Class2, 20, false);
    AddHorse("C3", HorseClass::Class3, 10, false);
    AddHorse("D4", HorseClass::Class4, 70, true);
    for (const char* id : {"A1", "B2", "C3", "D4"})
        AddDeal(id);
    // The later Class1 slot takes A1, the earlier goes on to B2; a Class3 slot listed last went first.
    EXPECT_THAT(Choose({HorseClass::Class1, HorseClass::Class1, HorseClass::Class3}),
                ElementsAre("deal_C3", "deal_B2", "deal_A1"));
    // Unowned horses of the upward search are exhausted: D4 by the downward search.
    EXPECT_THAT(Choose({HorseClass::Class1, HorseClass::Class1, HorseClass::Class1, HorseClass::Class1}),
                ElementsAre("deal_C3", "deal_B2", "deal_A1", "deal_D4"));
}

TEST_F(HorseDealChoice, TheLessonsHorseLeadsGroupZeroUntilTheLessonIsDone) {
    AddHorse("id_horse_horsie", HorseClass::Class1, 40, true);
    AddHorse("B2", HorseClass::Class2, 20, false);
    AddHorse("C3", HorseClass::Class3, 30, false);
    for (const char* id : {"B2", "C3", "id_horse_horsie"})
        AddDeal(id);
    // In the pool: it replaces the first deal.
    EXPECT_THAT(Choose({HorseClass::Class2, HorseClass::Class3}, 0, false),
                ElementsAre("deal_id_horse_horsie", "deal_C3"));
    // Chosen already: it moves to the front.
    EXPECT_THAT(Choose({HorseClass::Class1, HorseClass::Class2, HorseClass::Class1}, 0, false),
                ElementsAre("deal_id_horse_horsie", "deal_B2", "deal_C3"));
    // No slot: it is the only deal.
    EXPECT_THAT(Choose({}, 0, false), ElementsAre("deal_id_horse_horsie"));
    // Other groups, or once the lesson is done: the plain choice.
    EXPECT_THAT(Choose({HorseClass::Class2, HorseClass::Class3}, 1, false),
                ElementsAre("deal_B2", "deal_C3"));
    EXPECT_THAT(Choose({HorseClass::Class2, HorseClass::Class3}, 0, true), ElementsAre("deal_B2", "deal_C3"));
}

}  // namespace
