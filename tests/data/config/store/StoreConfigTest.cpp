// The store configuration: items of every kind read with their prices and rewards, the groups link the
// items their ids name (in id order, duplicates kept), a dangling id or one of another kind is logged and
// left out, and the lookups by id and by kind.
#include <gtest/gtest.h>

#include "data/config/json/ConfigRepositoryHelper.h"
#include "data/config/store/StoreConfigDataRepository.h"
#include "support/data/ConfigTestSupport.h"
#include "support/framework/RepositoryLoading.h"

using framework::Json;

namespace {

// Builds a store configuration as JSON, loads it through the real repository and checks what the
// load linked and logged. Item and Horse make the parts, Collection assembles them into one
// document, and the fixture's Load writes that to the test world before loading it. Tests that
// need another document edit their copy first. The expectations rely on the ids, order and
// positions in Collection, so a change there has to be followed in the tests.
Json Item(const std::string& id, const std::string& kind, Json rewards) {
    Json item = {
        {"ProductId", id}, {"StoreProductType", kind}, {"ProductPurchaseType", "VC"},
        {"Name", id},      {"Description", ""},        {"PriceData", {{"Type", "Gold"}, {"Value", 100}}}};
    // The shape of the argument chooses the member: an array goes to RewardDataList, an object to
    // RewardData, and null adds neither. An empty array still counts as an array, so bundle_2 gets
    // an empty list rather than a missing one.
    if (rewards.is_array())
        item["RewardDataList"] = std::move(rewards);
    else if (!rewards.is_null())
        item["RewardData"] = std::move(rewards);
    return item;
}

Json Horse(const std::string& id) {
    return {{"Type", "Horse"}, {"HorseId", id}};
}

// Deals: horse_a, gold, horse_b (a horse deal), no_reward (a deal without one); a product, an offer, two
// bundles and two booster offers.
Json Collection() {
    // Daily group 0 names "gold" before "horse_a", the reverse of the item list, with an id in
    // between that no item has; group 1 names "gold" twice. The bundle group's Index is 4 though
    // it stands first, which tells a lookup by Index from one by position. The booster bundle
    // names "product", an item of another kind.
    return {
        {"Version", "1"},
        {"StoreItemConfigDataList",
         Json::array({Item("horse_a", "DailyDeal", Horse("id_horse_a")),
                      Item("gold", "DailyDeal", configtest::Reward(50)),
                      Item("product", "Product", configtest::Reward(10)),
                      Item("horse_b", "DailyDeal", Horse("id_horse_b")),
                      Item("no_reward", "DailyDeal", nullptr),
                      Item("offer", "Offer", Json::array({configtest::Reward(1), configtest::Reward(2)})),
                      Item("bundle_1", "Bundle", Json::array({configtest::Reward(3)})),
                      Item("bundle_2", "Bundle", Json::array()),
                      Item("boost_1", "BoosterOffer", configtest::Reward(4)),
                      Item("boost_2", "BoosterOffer", configtest::Reward(5))})},
        {"StoreBoosterOfferGroupConfigData",
         {{"ActiveDuration", 600},
          {"StoreItemConfigIdList", {"boost_1", "boost_2"}},
          {"StoreItemConfigIdListAfterTrophyTreeCompletes", {"boost_2"}}}},
        {"StoreDailyDealGroupConfigDataList",
         Json::array({{{"Index", 0},
                       {"ActiveDuration", 86400},
                       {"StoreItemConfigIdList", {"gold", "missing", "horse_a"}},
                       {"StoreItemConfigHorseClassList", {1, "Class3"}}},
                      {{"Index", 1}, {"ActiveDuration", 60}, {"StoreItemConfigIdList", {"gold", "gold"}}}})},
        {"StoreBoosterDailyDealBundleGroupConfigDataList",
         Json::array(
             {{{"Index", 4}, {"ActiveDuration", 100}, {"StoreItemConfigIdList", {"bundle_2", "bundle_1"}}}})},
        {"StoreBoosterBundleConfigData", {{"StoreBundleItemConfigIdList", {"bundle_1", "product"}}}}};
}

class StoreConfigTest : public ::testing::Test {
protected:
    configtest::ConfigWorld world;

    // Returns the repository even when its load fails, so a test can check what a failed one
    // answers; the outcome goes to succeeded if that is given. The text has to be written before
    // LoadSucceeded runs the load.
    std::unique_ptr<StoreConfigDataRepository> Load(const Json& text, bool* succeeded = nullptr) {
        world.WriteConfig("StoreConfig", text);
        auto repository = world.Repository<StoreConfigDataRepository>(
            "StoreConfig", ConfigRepositoryHelper::CreateStoreConfigSerializerSettings());
        const bool ok = testing_support::LoadSucceeded(*repository);
        if (succeeded)
            *succeeded = ok;
        return repository;
    }

    // Keeps order and repeats, so a comparison also catches a reordered or merged list. The
    // entries must not be null.
    template <class T>
    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<const T>>& items) {
        std::vector<std::string> ids;
        for (const auto& item : items)
            ids.push_back(item->ProductId);
        return ids;
    }
    using IdList = std::vector<std::string>;
};

TEST_F(StoreConfigTest, GroupsLinkTheItemsTheirIdsNameAndLogAndLeaveOutTheOthers) {
    bool ok = false;
    auto repository = Load(Collection(), &ok);
    // A bad id does not fail the load: this collection has two and still loads.
    ASSERT_TRUE(ok);

    auto deals = repository->GetStoreDailyDealGroupConfigData(0);
    ASSERT_TRUE(deals);
    // Follows the group's id list, not the item list, where horse_a comes first.
    EXPECT_EQ(Ids(deals->StoreDailyDealConfigDataList), (IdList{"gold", "horse_a"}));
    EXPECT_EQ(deals->StoreItemConfigHorseClassList,
              (std::vector<HorseClass>{HorseClass::Class1, HorseClass::Class3}));
    // Stays empty after the load even though the linked horse_a is a horse deal; that deal is
    // found among the ordinary links above.
    EXPECT_TRUE(deals->StoreDailyDealHorseConfigDataList.empty());
    EXPECT_EQ(world.ErrorsContaining("[StoreConfigDataRepository] - Validate: Daily deal group \"0\": the id "
                                     "\"missing\" names no store "
                                     "item; it is left out"),
              1);
    // An id listed twice is linked twice.
    EXPECT_EQ(Ids(repository->GetStoreDailyDealGroupConfigData(1)->StoreDailyDealConfigDataList),
              (IdList{"gold", "gold"}));

    auto bundles = repository->GetStoreBoosterDailyDealBundleConfigData(4);
    ASSERT_TRUE(bundles);
    EXPECT_EQ(Ids(bundles->StoreBundleItemConfigDataList), (IdList{"bundle_2", "bundle_1"}));
    // The lookup goes by the Index value: the sole group has Index 4, so 0 finds nothing although
    // the group stands first.
    EXPECT_FALSE(repository->GetStoreBoosterDailyDealBundleConfigData(0));

    // The booster bundle names a product: not a bundle item, so it is left out too.
    EXPECT_EQ(Ids(repository->GetStoreBoosterBundleConfigData()->StoreBundleItemConfigDataList),
              (IdList{"bundle_1"}));
    EXPECT_EQ(
        world.ErrorsContaining("the id \"product\" names a Product item, not a bundle item; it is left out"),
        1);

    auto offers = repository->GetStoreBoosterOfferGroupConfigData();
    EXPECT_EQ(Ids(offers->StoreBoosterOfferConfigDataList), (IdList{"boost_1", "boost_2"}));
    EXPECT_EQ(Ids(offers->StoreBoosterOfferConfigDataListAfterTrophyTreeCompletes), (IdList{"boost_2"}));
    // The combined list is the first list followed by the one for after the trophy tree, with no
    // duplicates removed: 2 + 1 = 3 entries, boost_2 twice.
    EXPECT_EQ(Ids(offers->AllStoreBoosterOfferConfigDataList), (IdList{"boost_1", "boost_2", "boost_2"}));
    // The links are the list's own records.
    EXPECT_EQ(offers->StoreBoosterOfferConfigDataList[0], repository->GetStoreItemConfigData("boost_1"));
    // Counts all validation errors of the load: one for "missing" and one for "product". The
    // repeated ids add none.
    EXPECT_EQ(world.ErrorsContaining("Validate"), 2);
}

TEST_F(StoreConfigTest, LookupsByIdAnswerOnlyForTheirKindAndKindListsKeepListOrder) {
    auto repository = Load(Collection());
    EXPECT_TRUE(repository->GetStoreItemConfigData("product"));
    EXPECT_FALSE(repository->GetStoreItemConfigData("missing"));
    EXPECT_TRUE(repository->GetStoreProductConfigData("product"));
    // An id that exists under another kind is answered like an unknown one: "gold" is a daily
    // deal, so the product lookup finds nothing.
    EXPECT_FALSE(repository->GetStoreProductConfigData("gold"));
    EXPECT_TRUE(repository->GetStoreDailyDealConfigData("gold"));
    EXPECT_FALSE(repository->GetStoreDailyDealConfigData("offer"));
    EXPECT_TRUE(repository->GetStoreOfferConfigData("offer"));
    EXPECT_FALSE(repository->GetStoreOfferConfigData("bundle_1"));

    // Horse deals only, in file order; a deal without a reward is passed over.
    EXPECT_EQ(Ids(repository->GetStoreItemConfigDataList(RewardType::Horse)), (IdList{"horse_a", "horse_b"}));
    // Searches daily deals alone: the product and the booster offers are made with the same reward
    // helper as "gold", yet do not appear.
    EXPECT_EQ(Ids(repository->GetStoreItemConfigDataList(RewardType::Currency)), (IdList{"gold"}));
    EXPECT_EQ(Ids(repository->GetStoreDailyDealConfigDataList()),
              (IdList{"horse_a", "gold", "horse_b", "no_reward"}));
    EXPECT_EQ(Ids(repository->GetStoreProductConfigDataList()), (IdList{"product"}));
    EXPECT_EQ(Ids(repository->GetStoreOfferConfigDataList()), (IdList{"offer"}));
    EXPECT_EQ(Ids(repository->GetStoreBundleConfigDataList()), (IdList{"bundle_1", "bundle_2"}));
    // Gives the booster offer items from the item list, once each, not the group's links, in which
    // boost_2 comes twice.
    EXPECT_EQ(Ids(repository->GetStoreBoosterOfferGroupConfigDataList()), (IdList{"boost_1", "boost_2"}));
}

TEST_F(StoreConfigTest, ItemsReadWithTheirKindPriceAndRewardsAndWriteTheSameJsonBack) {
    Json text = Collection();
    // Changes item 0, horse_a, so that one item differs from the purchase type and price that Item
    // gives the others. This has to precede Load, as the same document is the expected value
    // further down.
    text["StoreItemConfigDataList"][0]["ProductPurchaseType"] = "Free";
    text["StoreItemConfigDataList"][0]["PriceData"]["Value"] = 0;
    auto repository = Load(text);
    auto horse = repository->GetStoreDailyDealConfigData("horse_a");
    EXPECT_EQ(horse->ProductPurchaseType, ProductPurchaseType::Free);
    EXPECT_EQ(horse->PriceData, CurrencyData(CurrencyType::Gold, 0));
    ASSERT_TRUE(horse->RewardData);
    EXPECT_EQ(std::dynamic_pointer_cast<const HorseRewardData>(horse->RewardData)->HorseId, "id_horse_a");
    auto offer = repository->GetStoreOfferConfigData("offer");
    ASSERT_EQ(offer->RewardDataList.size(), 2u);
    EXPECT_EQ(configtest::GoldValue(offer->RewardDataList[1]), 2);
    auto bundle = repository->GetStoreBundleConfigDataList().at(0);
    ASSERT_EQ(bundle->RewardDataList.size(), 1u);
    EXPECT_EQ(configtest::GoldValue(bundle->RewardDataList[0]), 3);

    // Pairs written and expected items by position, which relies on the loaded list keeping the
    // order of the file.
    for (std::size_t i = 0; i < text["StoreItemConfigDataList"].size(); ++i) {
        Json written;
        repository->DataCollection()->StoreItemConfigDataList[i]->ToJson(written);
        Json expected = text["StoreItemConfigDataList"][i];
        // An item without any reward writes RewardData as null, so the expected JSON gets that
        // member added. This concerns no_reward; the empty RewardDataList of bundle_2 counts as
        // present.
        if (!expected.contains("RewardData") && !expected.contains("RewardDataList"))
            expected["RewardData"] = nullptr;
        EXPECT_EQ(written, expected) << i;
    }
}

TEST_F(StoreConfigTest, ACollectionWithoutItsBoosterGroupsOrWithAnItemOfNoKindDoesNotLoad) {
    struct Case {
        const char* what;
        // Each change breaks one required part. An erased member and one set to null both fail the
        // load. Index 2 is "product", whose single RewardData object the last case reaches into.
        std::function<void(Json&)> spoil;
    } cases[] = {
        {"no booster offer group", [](Json& j) { j.erase("StoreBoosterOfferGroupConfigData"); }},
        {"no booster bundle", [](Json& j) { j["StoreBoosterBundleConfigData"] = nullptr; }},
        {"an item without its kind",
         [](Json& j) { j["StoreItemConfigDataList"][2].erase("StoreProductType"); }},
        {"a reward without its kind",
         [](Json& j) { j["StoreItemConfigDataList"][2]["RewardData"].erase("Type"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Json text = Collection();
        c.spoil(text);
        // Starts as true, so the check below passes only if Load has set it to false.
        bool ok = true;
        auto repository = Load(text, &ok);
        EXPECT_FALSE(ok);
        // Holds also in the cases where the offer group's own JSON is intact: after a failed load
        // it is not handed out.
        EXPECT_FALSE(repository->GetStoreBoosterOfferGroupConfigData());
    }
}

}  // namespace
