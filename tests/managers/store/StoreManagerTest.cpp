// Store purchases over the game's packaged catalogue with a few products added: the gold and free paths
// with their popups and sounds in order, the refusals (too little gold, an item that grants nothing),
// the gold and energy pack offers, the cheapest booster bundle and the remembered popup of the game store.
#include <gmock/gmock.h>

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/store/StoreConfigDataRepository.h"
#include "data/save/store/StoreDataRepository.h"
#include "framework/data/ZJson.h"
#include "managers/StoreTestWorld.h"
#include "managers/booster/BoosterManager.h"
#include "managers/currency/CurrencyManager.h"
#include "managers/energy/EnergyManager.h"
#include "managers/horse/HorseManager.h"
#include "managers/store/StoreHelper.h"
#include "managers/store/StoreManager.h"
#include "managers/store/StorePopupData.h"

using framework::Json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Buys items through a real StoreManager and checks four results side by side: the gold balance,
// what was granted, the trail of popups and sounds, and the announced events. The builders shape
// catalogue entries as JSON, which the fixture adds to the packaged StoreConfig. Those edits come
// before the data is loaded, and the managers start after that. A test then sets the gold, which
// also empties the trail, makes its purchase and compares the outcome. One purchase runs to its
// end inside PurchaseProduct, so results are read straight after the call.
Json Product(const std::string& id, int price, Json reward, const std::string& purchase = "VC") {
    return {{"ProductId", id},
            {"StoreProductType", "Product"},
            {"ProductPurchaseType", purchase},
            {"Name", id},
            {"Description", ""},
            {"PriceData", {{"Type", "Gold"}, {"Value", price}}},
            {"RewardData", std::move(reward)}};
}
// The amount sits in a nested CurrencyData object with the same Type and Value pair as a price,
// whereas an energy reward keeps its fields flat.
Json GoldReward(int amount) {
    return {{"Type", "Currency"}, {"CurrencyData", {{"Type", "Gold"}, {"Value", amount}}}};
}
// The energy is of type Slot, the same type that the energy offer and the balance checks in this
// fixture ask for.
Json EnergyReward(int amount) {
    return {{"Type", "Energy"}, {"EnergyType", "Slot"}, {"EnergyAmount", amount}};
}

// Serves both as the reward of product_horse_beauty and as the horse the tests look up. The
// purchase test relies on the player not owning it at the start and asserts that first.
constexpr const char* kBeauty = "id_horse_beauty";

// Holds one world per test, plus the managers and event records that Start fills in. A test calls
// Start before it touches any of the pointers.
class StoreManagerTest : public ::testing::Test {
protected:
    storetest::StoreWorld world;
    // Null until Start takes it from the world's container; the fixture only borrows it and never
    // deletes it.
    StoreManager* store = nullptr;
    CurrencyManager* currency = nullptr;
    // One line per purchase event in the order raised: "success <id>", or "failed <id> <reason
    // number>".
    std::vector<std::string> announced;
    // The processing flag as it stood inside the latest event handler. It has to be copied there,
    // because the flag is already cleared by the time PurchaseProduct returns. Each event
    // overwrites the value of the one before.
    bool processingWhileAnnounced = false;

    // The packaged catalogue plus gold packs of the given amounts, an energy pack and a horse for gold.
    void Start(std::vector<int> goldPacks = {500, 1200, 2500}) {
        // Must come before LoadData, so that the loaded catalogue already contains the added
        // products.
        world.EditConfig("StoreConfig", [&](Json& config) {
            auto& items = config["StoreItemConfigDataList"];
            // The id carries the position in the list, not the amount: with the default packs,
            // product_gold_0 grants 500, product_gold_1 grants 1200 and product_gold_2 grants
            // 2500, each for 10 gold.
            for (std::size_t i = 0; i < goldPacks.size(); ++i)
                items.push_back(Product("product_gold_" + std::to_string(i), 10, GoldReward(goldPacks[i])));
            // Keep the 5 pack ahead of the 9 pack: the energy offer is expected to be the first
            // one listed.
            items.push_back(Product("product_energy_5", 50, EnergyReward(5)));
            items.push_back(Product("product_energy_9", 80, EnergyReward(9)));
            items.push_back(Product("product_horse_beauty", 1500, {{"Type", "Horse"}, {"HorseId", kBeauty}}));
        });
        world.LoadData();
        storetest::StoreWorld::SetLessons();
        auto& container = world.Start();
        store = container.Store();
        currency = container.Currency();
        // Subscribed after the managers have started, so an event raised during start-up would not
        // be recorded.
        store->StorePurchaseSuccessEvent.Add([this](StoreManager*, const StorePurchaseSuccessEventArgs& e) {
            announced.push_back("success " + e.ProductId);
            processingWhileAnnounced = StoreManager::IsProcessingPurchase;
        });
        store->StorePurchaseFailedEvent.Add([this](StoreManager*, const StorePurchaseFailedEventArgs& e) {
            // The reason is written as its enum number, which is why the expected strings of the
            // refusals end in 2. Reordering the enum would change them.
            announced.push_back("failed " + e.ProductId + " " + std::to_string(static_cast<int>(e.Reason)));
            processingWhileAnnounced = StoreManager::IsProcessingPurchase;
        });
        // Drops popups and sounds recorded during start-up, so that a trail begins with the test's
        // own purchase.
        world.ClearTrail();
    }
    int Gold() const { return currency->Gold()->Value; }
    // The amount becomes the new balance and is not added to the old one. The trail is cleared
    // too, so call this before the purchase under test, not between the purchase and its trail
    // check.
    void SetGold(int gold) {
        currency->UpdateGoldCoin(gold, false);
        world.ClearTrail();
    }
    // Reads the loaded catalogue, so it works only after Start. An unknown id is recorded as a
    // failure and null is returned; ASSERT_TRUE cannot be used here because it needs a function
    // returning void.
    static std::shared_ptr<const StoreItemConfigData> Item(const std::string& id) {
        auto item = ConfigRepositoryContainer::Instance().StoreConfig()->GetStoreItemConfigData(id);
        EXPECT_TRUE(item) << id;
        return item;
    }
    // Searches the manager's list anew on each call and returns null for an id that is not there.
    std::shared_ptr<HorseItemData> Horse(const std::string& id) {
        for (const auto& horse : world.Container().Horse()->HorseDataList())
            if (horse->Id == id)
                return horse;
        return nullptr;
    }
    BoosterItemDataPtr Booster(BoosterType type) {
        for (const auto& item : world.Container().Booster()->BoosterItemDataList())
            if (item->BoosterType == type)
                return item;
        return nullptr;
    }
    // The item offered by the open not-enough-resource popup; "" when it is not open.
    std::string Offered() {
        auto* popup = world.Popups["NotEnoughResourcePopup"];
        // Checked before the data, so an item left from an earlier showing does not count as an
        // offer.
        if (!popup->Visible)
            return "";
        // An open popup with the wrong data type or without an item gives "<no data>", which keeps
        // it apart from the "" of a closed popup.
        auto data = std::dynamic_pointer_cast<NotEnoughResourcePopupData>(popup->Data);
        return data && data->StoreItemConfigData ? data->StoreItemConfigData->ProductId : "<no data>";
    }
};

// The price is 1500, so 2000 gold leaves 500.
TEST_F(StoreManagerTest, AHorseBoughtWithGoldIsChargedGrantedAndShownThenTheSoundPlays) {
    Start();
    SetGold(2000);
    ASSERT_FALSE(Horse(kBeauty)->IsOwned);

    store->PurchaseProduct(Item("product_horse_beauty"));

    EXPECT_EQ(Gold(), 500);
    EXPECT_TRUE(Horse(kBeauty)->IsOwned);
    EXPECT_THAT(world.Trail(), ElementsAre("popup ProcessingPurchasePopup", "popup PurchaseSuccessPopup",
                                           "sound Common_Buy_Horse_SFXAudioData"));
    auto shown =
        std::dynamic_pointer_cast<PurchaseSuccessPopupData>(world.Popups["PurchaseSuccessPopup"]->Data);
    // Fatal, because the next line dereferences the pointer.
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->StoreItemConfigData->ProductId, "product_horse_beauty");
    EXPECT_THAT(announced, ElementsAre("success product_horse_beauty"));
    // The flag clears only once the purchase is announced.
    EXPECT_TRUE(processingWhileAnnounced);
    EXPECT_FALSE(StoreManager::IsProcessingPurchase);
}

TEST_F(StoreManagerTest, GoldEnergyAndBoosterProductsShowNoSuccessPopupAndPlayTheirOwnSounds) {
    struct Case {
        const char* productId;
        std::vector<std::string> trail;
    };
    const Case cases[] = {
        {"product_gold_0", {"popup ProcessingPurchasePopup", "sound Common_Buy_Gold_SFXAudioData"}},
        {"product_energy_5", {"popup ProcessingPurchasePopup", "sound Common_Buy_Energy_SFXAudioData"}},
        // The booster sound comes with the grant; the booster reward has no purchase sound of its own.
        {"product_booster_duck_add",
         {"popup ProcessingPurchasePopup", "sound Common_Buy_Booster_With_Gold_SFXAudioData"}},
        // Offers, bundles and booster offers all sound like a horse.
        {"offer_starter_pack", {"popup ProcessingPurchasePopup", "sound Common_Buy_Horse_SFXAudioData"}},
        {"bundle_booster_silver", {"popup ProcessingPurchasePopup", "sound Common_Buy_Horse_SFXAudioData"}},
        {"boosteroffer_storm", {"popup ProcessingPurchasePopup", "sound Common_Buy_Horse_SFXAudioData"}},
    };
    Start();
    // All six purchases share one world. SetGold renews the balance and empties the trail for each
    // pass, while the announced list keeps growing and is compared as a whole after the loop.
    for (const auto& c : cases) {
        SetGold(5000);
        store->PurchaseProduct(Item(c.productId));
        EXPECT_EQ(world.Trail(), c.trail) << c.productId;
        EXPECT_FALSE(StoreManager::IsProcessingPurchase) << c.productId;
    }
    EXPECT_THAT(announced, ElementsAre("success product_gold_0", "success product_energy_5",
                                       "success product_booster_duck_add", "success offer_starter_pack",
                                       "success bundle_booster_silver", "success boosteroffer_storm"));
}

// The purchases build on each other, so their order matters to the sums: 20000 - 10 + 1200 =
// 21190, then 21190 - 250 + 1000 = 21940.
TEST_F(StoreManagerTest, WhatEachKindOfItemGrants) {
    Start();
    SetGold(20000);
    // Energy and booster counts are compared with a value read beforehand, so the test does not
    // depend on what a new player starts with.
    const int energyBefore = world.Container().Energy()->GetEnergyData(EnergyType::Slot)->Value;

    store->PurchaseProduct(Item("product_gold_1"));  // 1200 gold for 10
    EXPECT_EQ(Gold(), 20000 - 10 + 1200);

    store->PurchaseProduct(Item("offer_starter_pack"));  // 1000 gold and 5 energy for 250
    EXPECT_EQ(Gold(), 21190 - 250 + 1000);
    EXPECT_EQ(world.Container().Energy()->GetEnergyData(EnergyType::Slot)->Value, energyBefore + 5);

    // Bundles unlock their boosters; the booster bundle is never marked bought.
    ASSERT_FALSE(Booster(BoosterType::Storm)->IsUnlocked);
    const int before = Booster(BoosterType::Storm)->Count;
    store->PurchaseProduct(Item("bundle_booster_gold"));
    EXPECT_TRUE(Booster(BoosterType::Storm)->IsUnlocked);
    EXPECT_EQ(Booster(BoosterType::Storm)->Count, before + 1);

    // A daily deal of the current group is marked bought.
    store->PurchaseProduct(Item("dailydeal_carrots"));
    // The carrots deal belongs to group 0, which a new player starts with. The loop also checks
    // that no other deal in the group was marked.
    const auto group = store->StoreDailyDealGroupData();
    ASSERT_TRUE(group);
    for (const auto& deal : group->StoreDailyDealItemDataList)
        EXPECT_EQ(deal->IsPurchased, deal->ProductId == "dailydeal_carrots") << deal->ProductId;
}

// Has 300 gold against a price of 1500. PurchaseProduct itself ends in the failure popup; the
// offer of a gold pack is a separate call, tested next.
TEST_F(StoreManagerTest, TooLittleGoldChargesAndGrantsNothingAndEndsInTheFailurePopup) {
    Start();
    SetGold(300);
    store->PurchaseProduct(Item("product_horse_beauty"));

    EXPECT_EQ(Gold(), 300);
    EXPECT_FALSE(Horse(kBeauty)->IsOwned);
    // The purchase sound plays whatever the outcome.
    EXPECT_THAT(world.Trail(), ElementsAre("popup ProcessingPurchasePopup", "popup PurchaseFailedPopup",
                                           "sound Common_Buy_Horse_SFXAudioData"));
    EXPECT_THAT(announced, ElementsAre("failed product_horse_beauty 2"));
    EXPECT_TRUE(processingWhileAnnounced);
    EXPECT_FALSE(StoreManager::IsProcessingPurchase);
}

// The popup is given the full price and works out the shortfall itself: 1000 - 300 = 700. The 500
// pack is too small, and 1200 is the smallest pack above 700.
TEST_F(StoreManagerTest, TheCardAsksFirstAndOffersTheSmallestGoldPackThatCoversTheShortfall) {
    Start();
    SetGold(300);
    const auto horse = Item("product_horse_beauty");
    ASSERT_FALSE(currency->AllowBuyWithCurrency(horse->PriceData));
    store->ShowNotEnoughResourcesPopup(horse->PriceData.Type, 1000);  // 700 short

    EXPECT_EQ(Offered(), "product_gold_1");  // 1200
    EXPECT_EQ(Gold(), 300);
    EXPECT_THAT(announced, IsEmpty());
    EXPECT_FALSE(StoreManager::IsProcessingPurchase);
}

// Each case needs a catalogue of its own, so each runs in a world of its own.
TEST(StoreGoldPackOffer, TheSmallestPackAboveTheShortfallOrElseTheLargest) {
    struct Case {
        std::vector<int> packs;
        int gold;
        int price;
        const char* offered;
    };
    // The ids follow list position, so the last case shows that order does not decide: with 1000
    // short, 100 is too small and 1500 beats 2000, giving product_gold_2.
    const Case cases[] = {
        {{500, 1200, 2500}, 300, 1000, "product_gold_1"},
        // None covers 700: the largest.
        {{500, 600}, 300, 1000, "product_gold_1"},
        // Equal packs: the first.
        {{2500, 1200, 1200}, 300, 1000, "product_gold_1"},
        // A pack of exactly the shortfall does not cover it.
        {{700, 800, 900}, 300, 1000, "product_gold_1"},
        {{100, 2000, 1500}, 0, 1000, "product_gold_2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.packs));
        // Built inside the loop so that packs added for one case do not reach the next.
        storetest::StoreWorld world;
        world.EditConfig("StoreConfig", [&](Json& config) {
            for (std::size_t i = 0; i < c.packs.size(); ++i)
                config["StoreItemConfigDataList"].push_back(
                    Product("product_gold_" + std::to_string(i), 10, GoldReward(c.packs[i])));
        });
        world.LoadData();
        storetest::StoreWorld::SetLessons();
        auto& container = world.Start();
        container.Currency()->UpdateGoldCoin(c.gold, false);
        container.Store()->ShowNotEnoughResourcesPopup(CurrencyType::Gold, c.price);
        auto* popup = world.Popups["NotEnoughResourcePopup"];
        // Fatal checks leave the whole test, so the cases after a failing one are not run.
        ASSERT_TRUE(popup->Visible);
        auto data = std::dynamic_pointer_cast<NotEnoughResourcePopupData>(popup->Data);
        ASSERT_TRUE(data && data->StoreItemConfigData);
        EXPECT_EQ(data->StoreItemConfigData->ProductId, c.offered);
    }
}

// The empty list replaces the default packs. The catalogue still has a free gold deal and a
// starter pack with gold in it, yet neither is offered as a gold pack and the popup stays closed.
TEST_F(StoreManagerTest, WithoutGoldPacksNothingIsOfferedAndTheEnergyOfferIsTheFirstEnergyPack) {
    Start({});
    SetGold(0);
    store->ShowNotEnoughResourcesPopup(CurrencyType::Gold, 1000);
    EXPECT_EQ(Offered(), "");
    store->ShowNotEnoughResourcesPopup(EnergyType::Slot);
    EXPECT_EQ(Offered(), "product_energy_5");
}

// The free deal grants 100 gold, 40 + 100 = 140. Gold bought with gold shows no success popup, so
// the popup here comes from the item being free.
TEST_F(StoreManagerTest, FreeItemsAreGrantedMarkedBoughtAndAlwaysShowTheSuccessPopup) {
    Start();
    SetGold(40);
    store->PurchaseProduct(Item("dailydeal_gold_free"));
    EXPECT_EQ(Gold(), 140);
    EXPECT_THAT(world.Trail(), ElementsAre("popup ProcessingPurchasePopup", "popup PurchaseSuccessPopup",
                                           "sound Common_Buy_Gold_SFXAudioData"));
    const auto deals = store->StoreDailyDealGroupData();
    ASSERT_TRUE(deals);
    EXPECT_TRUE(deals->StoreDailyDealItemDataList.front()->IsPurchased);
    EXPECT_EQ(deals->StoreDailyDealItemDataList.front()->ProductId, "dailydeal_gold_free");

    // A daily-deal bundle with a booster in it is marked bought in the bundle group.
    world.ClearTrail();
    const int before = Booster(BoosterType::Firecrackers)->Count;
    store->PurchaseProduct(Item("bundle_booster_free"));
    EXPECT_EQ(Booster(BoosterType::Firecrackers)->Count, before + 1);
    EXPECT_EQ(Gold(), 140);
    EXPECT_THAT(world.Trail(), ElementsAre("popup ProcessingPurchasePopup", "popup PurchaseSuccessPopup",
                                           "sound Common_Buy_Horse_SFXAudioData"));
    const auto bundles = store->StoreBoosterDailyDealBundleGroupData();
    ASSERT_TRUE(bundles);
    for (const auto& bundle : bundles->BundleDataList)
        EXPECT_EQ(bundle->IsPurchased, bundle->ProductId == "bundle_booster_free") << bundle->ProductId;
    // Both marks are saved.
    const auto saved = world.Saved("Store");
    ASSERT_TRUE(saved);
    // Entry 0 is the free bundle, the first one in group 0.
    EXPECT_EQ((*saved)["StoreBoosterDailyDealBundleGroupData"]["BundleDataList"][0]["IsPurchased"], true);
    EXPECT_THAT(announced, ElementsAre("success dailydeal_gold_free", "success bundle_booster_free"));
    EXPECT_FALSE(StoreManager::IsProcessingPurchase);
}

// The product is built by hand and is not in the catalogue. Its price of 100 is covered by the
// 1000 gold, so the refusal is not for lack of money, and the 5000 gold reward is not paid out
// either.
TEST_F(StoreManagerTest, AnItemThatGrantsNothingIsRefusedAndChargesNothing) {
    Start();
    for (auto purchase : {ProductPurchaseType::VC, ProductPurchaseType::Free}) {
        SetGold(1000);
        auto unknown =
            std::make_shared<StoreProductConfigData>("product_unknown", StoreProductType::Product, purchase,
                                                     "Unknown", "", CurrencyData(CurrencyType::Gold, 100));
        // The reward type still selects the sound, so even the refused purchase plays the gold
        // one.
        unknown->RewardData = std::make_shared<CurrencyRewardData>(CurrencyData(CurrencyType::Gold, 5000));
        store->PurchaseProduct(unknown);
        EXPECT_EQ(Gold(), 1000);
        EXPECT_THAT(world.Trail(), ElementsAre("popup ProcessingPurchasePopup", "popup PurchaseFailedPopup",
                                               "sound Common_Buy_Gold_SFXAudioData"));
        EXPECT_FALSE(StoreManager::IsProcessingPurchase);
    }
    EXPECT_THAT(announced, ElementsAre("failed product_unknown 2", "failed product_unknown 2"));
}

TEST_F(StoreManagerTest, TheCheapestBoosterBundleHoldingABooster) {
    Start();
    // Turns a null result into "none", so a booster without a bundle can be compared like the
    // others.
    auto id = [this](BoosterType type) {
        auto bundle = store->GetCheapestBoosterBundleItemConfigDataForBoosterType(type);
        return bundle ? bundle->ProductId : std::string("none");
    };
    EXPECT_EQ(id(BoosterType::Duck), "bundle_booster_bronze");
    EXPECT_EQ(id(BoosterType::Kraken), "bundle_booster_diamond");
    // The free daily bundle is no part of the booster bundle.
    EXPECT_EQ(id(BoosterType::Firecrackers), "none");
}

TEST_F(StoreManagerTest, HidingTheGameStoreOpensTheRememberedPopupOnce) {
    Start();
    std::vector<std::string> calls;
    store->ShowGameStoreEvent.Add(
        [&](StoreManager*, const GameStoreShowEventArgs&) { calls.push_back("show"); });
    store->HideGameStoreEvent.Add(
        [&](StoreManager*, const GameStoreHideEventArgs&) { calls.push_back("hide"); });
    // Showing the store only stores this popup for later; hiding the store is what opens it.
    store->ShowGameStore(
        PopupManager::CreatePopupConfigData("PurchaseItemPopup", framework::PopupType::Default,
                                            std::make_shared<PurchaseItemPopupData>(nullptr), false));
    EXPECT_FALSE(world.Popups["PurchaseItemPopup"]->Visible);
    store->HideGameStore();
    EXPECT_TRUE(world.Popups["PurchaseItemPopup"]->Visible);
    // Closes the popup so that the second hide would be seen to reopen it. That hide still raises
    // its event, hence two "hide" entries.
    world.Container().Popup()->HideAll();
    store->HideGameStore();
    EXPECT_FALSE(world.Popups["PurchaseItemPopup"]->Visible);
    EXPECT_THAT(calls, ElementsAre("show", "hide", "hide"));
}

// The energy amounts probe the edges of each picture: 3 and 4 share the second, 5 to 8 the third,
// and 9 moves to the fourth.
TEST_F(StoreManagerTest, TheRewardPictureAndTextOfThePurchasePopups) {
    Start();
    struct Case {
        int energy;
        const char* sprite;
    };
    for (const Case c :
         {Case{1, "Image_Store_Popup_EnergyItem_1"}, Case{3, "Image_Store_Popup_EnergyItem_2"},
          Case{4, "Image_Store_Popup_EnergyItem_2"}, Case{5, "Image_Store_Popup_EnergyItem_3"},
          Case{8, "Image_Store_Popup_EnergyItem_3"}, Case{9, "Image_Store_Popup_EnergyItem_4"}}) {
        EXPECT_EQ(StoreHelper::GetStoreItemRewardSprite(EnergyRewardData(EnergyType::Slot, c.energy)),
                  (StoreRewardSprite{c.sprite, "Remote_Common"}))
            << c.energy;
    }
    EXPECT_EQ(
        StoreHelper::GetStoreItemRewardSprite(CurrencyRewardData(CurrencyData(CurrencyType::Gold, 16500)))
            ->Name,
        "Image_Store_CurrencyItem_2");
    EXPECT_EQ(StoreHelper::GetStoreItemRewardSprite(HorseRewardData(kBeauty)),
              (StoreRewardSprite{"Horse_Beauty_Large", ""}));
    EXPECT_EQ(StoreHelper::GetStoreItemPurchaseInfoText(HorseRewardData(kBeauty)), "Beauty");
    // A horse that is not found gives an empty text, while a booster reward gives no text at all
    // (nullopt); callers can tell the two apart.
    EXPECT_EQ(StoreHelper::GetStoreItemPurchaseInfoText(HorseRewardData("id_horse_nobody")), "");
    EXPECT_EQ(StoreHelper::GetStoreItemPurchaseInfoText(EnergyRewardData(EnergyType::Slot, 5)), "5 Energy");
    EXPECT_EQ(
        StoreHelper::GetStoreItemPurchaseInfoText(CurrencyRewardData(CurrencyData(CurrencyType::Gold, 300))),
        "300 Gold");
    EXPECT_EQ(StoreHelper::GetStoreItemPurchaseInfoText(BoosterItemRewardData(BoosterType::Duck, 1)),
              std::nullopt);
}

}  // namespace
