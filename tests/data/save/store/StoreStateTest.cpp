// What the store has on sale: the packaged default holds nothing, a saved state links to the store
// configuration (what it no longer finds stays unlinked), states and dates keep their written forms,
// remaining durations follow the clock, purchases are marked and saved, and a new packaged version
// replaces the timed groups.
#include <gtest/gtest.h>

#include "data/config/store/StoreConfigDataRepository.h"
#include "data/save/store/StoreDataRepository.h"
#include "engine/core/Clock.h"
#include "framework/data/ZJson.h"
#include "support/data/SaveTestSupport.h"

using framework::Json;
using framework::UtcDateTime;

namespace {

// Against the packaged store configuration: bundle group 0 sells "iap_booster_dailydeal_bundle_1" and
// "iap_booster_dailydeal_bundle_2".
Json SavedState() {
    // The same kind of value appears in several forms: states as a name and as a number, dates
    // with no zone, with an offset and with Z, and a null list of purchases. Some product ids have
    // no match in the place where they are listed, which the linking test relies on.
    return Json::parse(R"({"Version":"1",
        "StoreDailyDealGroupData":{"Index":0,"State":"Expired",
            "ActivationDate":"2024-05-01T10:00:00","ExpirationDate":"2024-05-02T10:00:00.5+00:00",
            "StoreDailyDealItemDataList":[
                {"ProductId":"dailydeal_gold_free_1","IsPurchased":false},
                {"ProductId":"dailydeal_withdrawn","IsPurchased":true},
                {"ProductId":"iap_booster_dailydeal_bundle_1","IsPurchased":false}]},
        "StoreBoosterDailyDealBundleGroupData":{"Index":0,"State":1,
            "ActivationDate":"2024-05-01T10:00:00Z","ExpirationDate":"2024-05-02T10:00:00.1234567Z",
            "BundleDataList":[
                {"ProductId":"iap_booster_dailydeal_bundle_1","IsPurchased":false},
                {"ProductId":"iap_booster_dailydeal_bundle_3","IsPurchased":false}]},
        "StoreBoosterOfferGroupData":{"ActiveBoosterOfferId":"boosteroffer_duck","State":"Active",
            "ActivationDate":"2024-05-01T10:00:00Z","ExpirationDate":"2024-05-01T16:00:00Z"},
        "PurchasedStoreItemIdList":null})");
}

class StoreStateTest : public ::testing::Test {
protected:
    savetest::SaveWorld world;

    void SetUp() override { world.LoadContainers(); }
    // A fixed clock belongs to no single fixture, so it would carry over into later tests.
    // TearDown also runs after a fatal assertion has ended the test early, which a reset at the
    // end of the test body would not.
    void TearDown() override { engine::Clock::UseSystem(); }

    std::unique_ptr<StoreDataRepository> Load() {
        auto repository = world.Repository<StoreDataRepository>("Store");
        EXPECT_TRUE(savetest::SaveWorld::Load(*repository));
        return repository;
    }
};

TEST_F(StoreStateTest, ThePackagedDefaultHasNothingOnSaleAndTheLoadSavesNothing) {
    auto repository = Load();
    // A group that is not on sale is an empty pointer and not an empty group, so callers must test
    // it before reading its state or dates.
    EXPECT_FALSE(repository->GetStoreDailyDealGroupData());
    EXPECT_FALSE(repository->GetStoreBoosterDailyDealBundleData());
    EXPECT_FALSE(repository->GetStoreBoosterOfferGroupData());
    EXPECT_TRUE(repository->DataCollection()->PurchasedStoreItemIdList.empty());
    EXPECT_FALSE(world.Saved("Store"));
}

TEST_F(StoreStateTest, ASavedStateLinksToTheConfigurationAndWhatItNoLongerFindsStaysUnlinked) {
    world.WriteSaved("Store", SavedState());
    auto repository = Load();
    const auto* config = ConfigRepositoryContainer::Instance().StoreConfig();

    auto deals = repository->GetStoreDailyDealGroupData();
    ASSERT_TRUE(deals);
    ASSERT_EQ(deals->StoreDailyDealItemDataList.size(), 3u);
    EXPECT_EQ(deals->StoreDailyDealItemDataList[0]->Config,
              config->GetStoreDailyDealConfigData("dailydeal_gold_free_1"));
    // The comparison above would also hold if both sides were empty, so this line is needed to
    // show that a configuration was really found.
    EXPECT_TRUE(deals->StoreDailyDealItemDataList[0]->Config);
    EXPECT_FALSE(deals->StoreDailyDealItemDataList[1]->Config);  // withdrawn from the store
    EXPECT_FALSE(deals->StoreDailyDealItemDataList[2]->Config);  // not a daily deal
    EXPECT_TRUE(deals->StoreDailyDealItemDataList[1]->IsPurchased);

    auto bundles = repository->GetStoreBoosterDailyDealBundleData();
    ASSERT_TRUE(bundles);
    EXPECT_EQ(bundles->ConfigData, config->GetStoreBoosterDailyDealBundleConfigData(0));
    EXPECT_EQ(bundles->BundleDataList[0]->ConfigData,
              config->GetStoreItemConfigData("iap_booster_dailydeal_bundle_1"));
    // Bundles are looked up only within the group chosen by Index. This id belongs to a different
    // group, so it finds nothing in group 0.
    EXPECT_FALSE(bundles->BundleDataList[1]->ConfigData);  // sold by another group

    Json state = SavedState();
    // No group has this index. The bundles then have nowhere to be looked up, so even the first
    // one, which group 0 sells, stays without configuration.
    state["StoreBoosterDailyDealBundleGroupData"]["Index"] = 9;
    world.WriteSaved("Store", state);
    // The repository made here is gone at the end of the statement; the group stays usable because
    // bundles shares its ownership.
    bundles = Load()->GetStoreBoosterDailyDealBundleData();
    EXPECT_FALSE(bundles->ConfigData);
    EXPECT_FALSE(bundles->BundleDataList[0]->ConfigData);
}

TEST_F(StoreStateTest, StatesAndDatesAreWrittenInTheirFixedForms) {
    world.WriteSaved("Store", SavedState());
    auto repository = Load();
    EXPECT_EQ(repository->GetStoreDailyDealGroupData()->State, StoreTimedItemState::Expired);
    EXPECT_EQ(repository->GetStoreBoosterDailyDealBundleData()->State, StoreTimedItemState::Expired);
    EXPECT_EQ(repository->GetStoreBoosterOfferGroupData()->State, StoreTimedItemState::Active);
    // The checks below are about what the repository writes. Without this call they could be
    // reading the text that the test itself put in the store.
    repository->Save();

    // The references taken below point into this copy, so it has to stay alive until the last
    // check.
    Json saved = *world.Saved("Store");
    const Json& deals = saved["StoreDailyDealGroupData"];
    // The written form belongs to the group and not to the form that was read. This state came in
    // as a name and goes out as the number 1, while the bundle group's came in as 1 and goes out
    // as "Expired". The offer group also writes a number.
    EXPECT_EQ(deals["State"], 1);
    // The saved date had no zone, and here it gains a Z. The refill date of the energy behaves
    // differently and stays without one, so the two date forms must not be merged.
    EXPECT_EQ(deals["ActivationDate"], "2024-05-01T10:00:00Z");
    EXPECT_EQ(deals["ExpirationDate"], "2024-05-02T10:00:00.5Z");
    EXPECT_EQ(deals["StoreDailyDealItemDataList"][1],
              Json::parse(R"({"ProductId":"dailydeal_withdrawn","IsPurchased":true})"));
    const Json& bundles = saved["StoreBoosterDailyDealBundleGroupData"];
    EXPECT_EQ(bundles["State"], "Expired");
    EXPECT_EQ(bundles["ExpirationDate"], "2024-05-02T10:00:00.1234567Z");
    EXPECT_EQ(saved["StoreBoosterOfferGroupData"]["State"], 0);
    EXPECT_EQ(saved["StoreBoosterOfferGroupData"]["ActiveBoosterOfferId"], "boosteroffer_duck");
    // A null list of purchases is read as an empty one and written as [], so null does not return
    // to the save.
    EXPECT_EQ(saved["PurchasedStoreItemIdList"], Json::array());
}

TEST_F(StoreStateTest, TheRemainingDurationFollowsTheClockAndTurnsNegativeOnceOver) {
    auto repository = Load();
    const auto now = UtcDateTime::FromDate(2024, 5, 1, 10);
    // The clock is stopped at the activation time, so the durations are exact: expiry lies 30
    // seconds ahead and the first answer is 30.
    engine::Clock::SetFixed(now.ToSysTime());
    auto group = std::make_shared<StoreBoosterOfferGroupData>();
    group->ActiveBoosterOfferId = "boosteroffer_duck";
    group->ActivationDate = now;
    group->ExpirationDate = now.AddSeconds(30);
    repository->UpdateStoreBoosterOfferGroupData(group);
    EXPECT_DOUBLE_EQ(repository->GetStoreBoosterOfferGroupData()->GetRemainingDuration(), 30.0);
    // Forty seconds later the expiry is 10 seconds past and the answer is -10. It is not held at
    // 0, so callers have to treat anything up to and including 0 as over.
    engine::Clock::Advance(std::chrono::seconds(40));
    EXPECT_DOUBLE_EQ(group->GetRemainingDuration(), -10.0);
    // Replacing a group saves at once.
    EXPECT_EQ((*world.Saved("Store"))["StoreBoosterOfferGroupData"]["ExpirationDate"],
              "2024-05-01T10:00:30Z");
}

TEST_F(StoreStateTest, APurchaseMarksTheDealAndTheBundleOfThatIdAndAlwaysSaves) {
    Json state = SavedState();
    // The deal list now holds the same id twice, at positions 2 and 3, and the bundle group has it
    // at position 0. One purchase has to mark the first deal and the bundle but leave the second
    // deal alone.
    state["StoreDailyDealGroupData"]["StoreDailyDealItemDataList"].push_back(
        {{"ProductId", "iap_booster_dailydeal_bundle_1"}, {"IsPurchased", false}});
    world.WriteSaved("Store", state);
    auto repository = Load();
    // The entry written above would satisfy any check for a saved state. Removing it after the
    // load means that whatever is found later was written by the purchase.
    world.Store().DeleteKey(savetest::SaveWorld::Entry("Store"));

    repository->SetStoreItemPurchased("iap_booster_dailydeal_bundle_1");
    const auto& deals = repository->GetStoreDailyDealGroupData()->StoreDailyDealItemDataList;
    EXPECT_TRUE(deals[2]->IsPurchased);
    EXPECT_FALSE(deals[3]->IsPurchased);  // only the first of that id
    EXPECT_TRUE(repository->GetStoreBoosterDailyDealBundleData()->BundleDataList[0]->IsPurchased);
    EXPECT_EQ(
        (*world.Saved("Store"))["StoreBoosterDailyDealBundleGroupData"]["BundleDataList"][0]["IsPurchased"],
        true);

    // The entry is removed again so that the next check sees only the second purchase. That one
    // matches nothing and marks nothing, yet it still writes the store.
    world.Store().DeleteKey(savetest::SaveWorld::Entry("Store"));
    repository->SetStoreItemPurchased("nothing_by_that_id");
    EXPECT_TRUE(world.Saved("Store"));
}

TEST_F(StoreStateTest, ANewPackagedVersionReplacesTheTimedGroups) {
    Json state = SavedState();
    // The packaged version is "1", so "0" is enough to trigger the replacement. The saved daily
    // deals and bundles are dropped for the packaged state, which has none, unlike gold and
    // energy, whose saved values survive a change of version.
    state["Version"] = "0";
    world.WriteSaved("Store", state);
    auto repository = Load();
    EXPECT_FALSE(repository->GetStoreDailyDealGroupData());
    EXPECT_FALSE(repository->GetStoreBoosterDailyDealBundleData());
    EXPECT_EQ(repository->DataCollection()->Version, "1");
}

}  // namespace
