// The booster inventory (unlock, activation by rank, counts and their events) and the rotating booster
// offer (the weighted draw, the period, its restart and renewal on the tick), on the game's packaged
// booster and store configuration: Firecrackers Bronze 1, Duck Bronze 2, ColorHaze Bronze 3, Bomb
// Silver 1 ... Kraken Diamond 3. The tests' own store offers Duck, Bomb and Storm, then Kraken once the
// road is done, and the gift is one Kraken.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/derby/DerbyConfigDataRepository.h"
#include "data/config/store/StoreConfigDataRepository.h"
#include "data/save/booster/BoosterDataRepository.h"
#include "data/save/store/StoreDataRepository.h"
#include "managers/EntryManagersWorld.h"
#include "managers/booster/BoosterManager.h"
#include "managers/booster/BoosterOfferHelper.h"
#include "managers/booster/BoosterPopupData.h"
#include "managers/debug/BoosterTrophyDebugActions.h"

using framework::Json;
using framework::UtcDateTime;

namespace {

constexpr int kOfferSeconds = 21600;

class BoosterManagerTest : public ::testing::Test {
protected:
    BoosterManagerTest() {
        world.EditConfig("StoreConfig", [](Json& j) {
            auto& offers = j["StoreBoosterOfferGroupConfigData"];
            // A period of 21600 seconds is six hours; the tests take their time steps from the
            // same constant, so expiry falls on an exact second.
            offers["ActiveDuration"] = kOfferSeconds;
            offers["StoreItemConfigIdList"] =
                Json::array({"boosteroffer_duck", "boosteroffer_bomb", "boosteroffer_storm"});
            // Kraken is kept out of the main list, so draws from that list choose among Duck, Bomb
            // and Storm, while the combined list has four entries.
            offers["StoreItemConfigIdListAfterTrophyTreeCompletes"] = Json::array({"boosteroffer_kraken"});
        });
        world.EditConfig("BoosterConfig", [](Json& j) {
            // Replaces the whole gift node, so nothing of the packaged gift is left beside the
            // single Kraken.
            j["BoosterGiftData"] = {
                {"BoosterItemRewardData",
                 {{"Type", "BoosterItem"}, {"BoosterType", "Kraken"}, {"BoosterItemCount", 1}}}};
        });
    }
    // Loads the data before the managers start, because they read the repositories as they come
    // up: the first offer, for example, is already chosen when this returns.
    BoosterManager& Start() {
        world.LoadData();
        return *world.StartManagers().Booster();
    }
    // Looks the record up at each call instead of keeping it, so after a restart a test reads the
    // current run's data and not a pointer from the run before.
    static BoosterItemDataPtr Item(BoosterType type) {
        return RepositoryContainer::Instance().Booster()->GetBoosterItemData(type);
    }
    static const StoreBoosterOfferGroupConfigData& Offers() {
        return *ConfigRepositoryContainer::Instance().StoreConfig()->GetStoreBoosterOfferGroupConfigData();
    }
    static std::shared_ptr<StoreBoosterOfferGroupData> OfferState() {
        return RepositoryContainer::Instance().Store()->GetStoreBoosterOfferGroupData();
    }
    // Ends this run and starts the next one on what the first one saved.
    BoosterManager& Restart() {
        // The managers are taken down before the engine world is reset, and the repositories are
        // set up again before new managers read them. The clock is left alone, so an offer's
        // period keeps running across the restart.
        world.Container().DeInit();
        engine::Application::ResetWorld();
        RepositoryContainer::Instance().Init();
        RepositoryContainer::Instance().Launch();
        return *world.StartManagers().Booster();
    }

    entrytest::EntryWorld world;
};

// Rank decides first and tier only between equal ranks, with a tie going to the newcomer. Bomb
// (Silver 1) therefore replaces ColorHaze (Bronze 3), while Duck, set here to Bronze 1, does not.
TEST_F(BoosterManagerTest, AnUnlockedBoosterOfHigherOrEqualRankBecomesTheActiveOne) {
    // Duck made Bronze 1 like the first-run Firecrackers, so one case has the very same rank and tier.
    world.EditConfig("BoosterConfig", [](Json& j) {
        for (auto& booster : j["BoosterConfigDataArray"])
            if (booster["BoosterType"] == "Duck")
                booster["RankConfigData"] = {{"Rank", "Bronze"}, {"Tier", 1}};
    });
    struct Case {
        const char* name;
        BoosterType activeBefore;  // unlocked and made active first
        BoosterType unlocked;
        BoosterType activeAfter;
    };
    const Case cases[] = {
        {"same rank and tier", BoosterType::Firecrackers, BoosterType::Duck, BoosterType::Duck},
        {"same rank, higher tier", BoosterType::Firecrackers, BoosterType::ColorHaze, BoosterType::ColorHaze},
        {"higher rank, lower tier", BoosterType::ColorHaze, BoosterType::Bomb, BoosterType::Bomb},
        {"same rank, lower tier", BoosterType::ColorHaze, BoosterType::Duck, BoosterType::ColorHaze},
        {"lower rank", BoosterType::Storm, BoosterType::TNT, BoosterType::Storm},
    };
    auto& boosters = Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one manager, so both boosters are locked again; otherwise an unlock left
        // over from an earlier case would turn the call under test into one that does nothing.
        for (auto* item : {Item(c.activeBefore).get(), Item(c.unlocked).get()})
            item->UpdateIsUnlocked(false);
        // The loop above may just have locked Firecrackers, the first-run booster, so it is
        // restored for every case.
        Item(BoosterType::Firecrackers)->UpdateIsUnlocked(true);
        boosters.UnlockBoosterItem(c.activeBefore);
        // Explicit activation ignores rank, which the setup relies on. Before the fourth case Bomb
        // is active from the third, and unlocking ColorHaze alone would not displace it.
        boosters.ActivateBoosterItem(c.activeBefore);

        std::vector<std::string> unlocked;
        // Subscribes only after the setup, so the setup's own unlocks are not recorded.
        auto token = boosters.BoosterItemUnlockedEvent.Add(
            [&](BoosterManager*, const BoosterItemUnlockedEventArgs& args) { unlocked.push_back(args.Id); });
        boosters.UnlockBoosterItem(c.unlocked);
        // The handler holds a reference to a vector local to this pass of the loop, so it must be
        // removed before that vector goes out of scope.
        boosters.BoosterItemUnlockedEvent.Remove(token);

        EXPECT_TRUE(Item(c.unlocked)->IsUnlocked);
        EXPECT_EQ(unlocked, std::vector<std::string>{Item(c.unlocked)->Id});
        EXPECT_EQ(boosters.ActiveBoosterItemData()->BoosterType, c.activeAfter);
    }
}

TEST_F(BoosterManagerTest, UnlockingAnUnlockedBoosterChangesNothingAndAnUnknownKindIsIgnored) {
    auto& boosters = Start();
    // Taken as a baseline: an unchanged count later shows that the ignored calls wrote nothing,
    // which the absence of events alone would not prove.
    const int saves = RepositoryContainer::Instance().Booster()->SaveCount();
    int events = 0;
    boosters.BoosterItemUnlockedEvent.Add(
        [&](BoosterManager*, const BoosterItemUnlockedEventArgs&) { ++events; });
    boosters.UnlockBoosterItem(BoosterType::Firecrackers);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(RepositoryContainer::Instance().Booster()->SaveCount(), saves);

    // The inventory without a Duck item: every operation on it does nothing.
    auto& list = RepositoryContainer::Instance().Booster()->DataCollection()->BoosterItemDataList;
    // Erases from the live list through a reference and not from a copy, so the manager itself
    // meets a missing record. The list is changed without a save, which keeps the baseline valid.
    std::erase_if(list, [](const BoosterItemDataPtr& i) { return i->BoosterType == BoosterType::Duck; });
    boosters.UnlockBoosterItem(BoosterType::Duck);
    boosters.IncreaseBoosterItemAmount(BoosterType::Duck, 2, true);
    boosters.ActivateBoosterItem(BoosterType::Duck);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(RepositoryContainer::Instance().Booster()->SaveCount(), saves);
    EXPECT_FALSE(boosters.AllowPlayWithBoosterItem(BoosterType::Duck));
}

TEST_F(BoosterManagerTest,
       CountsChangeWithinTheirBoundsAndALockedBoosterIsUnlockedBeforeItsCountIsAnnounced) {
    // Three handlers write into one list, so the order between different kinds of event is checked
    // too: unlock, then activation, then count. Duck is Bronze 2 here and so takes over from
    // Firecrackers at Bronze 1.
    auto& boosters = Start();
    std::vector<std::string> events;
    boosters.BoosterItemUnlockedEvent.Add([&](BoosterManager*, const BoosterItemUnlockedEventArgs& a) {
        events.push_back("unlocked " + a.Id);
    });
    boosters.ActiveBoosterItemUpdatedEvent.Add(
        [&](BoosterManager*, const ActiveBoosterItemUpdatedEventArgs& a) {
            events.push_back("active " + a.BoosterItemData->Id);
        });
    boosters.BoosterItemCountUpdatedEvent.Add(
        [&](BoosterManager*, const BoosterItemCountUpdatedEventArgs& a) {
            events.push_back("count " + a.Id + " " + std::to_string(a.CurrentValue) +
                             (a.PlayAnimation ? " anim" : ""));
        });

    // Traced from a count of 0: adding 2 gives 2, taking 5 stops at 0, setting -3 is held at 0,
    // and setting 4 gives 4. The third call is still announced although the count was already 0.
    boosters.IncreaseBoosterItemAmount(BoosterType::Duck, 2, true);
    boosters.DecreaseBoosterItemAmount(BoosterType::Duck, 5, false);
    boosters.UpdateBoosterItemAmount(BoosterType::Duck, -3, false);
    boosters.UpdateBoosterItemAmount(BoosterType::Duck, 4, true);
    EXPECT_EQ(events, (std::vector<std::string>{"unlocked id_booster_duck", "active id_booster_duck",
                                                "count id_booster_duck 2 anim", "count id_booster_duck 0",
                                                "count id_booster_duck 0", "count id_booster_duck 4 anim"}));
    // The active booster is saved by name, and by this point the change has already reached the
    // saved data.
    EXPECT_EQ((*world.Saved("Booster"))["ActiveBoosterType"], "Duck");
}

TEST_F(BoosterManagerTest, TheGiftIsOfferedOnlyWhenNoBoosterHasAnItemLeft) {
    auto& boosters = Start();
    // The first run starts with three Firecrackers.
    EXPECT_TRUE(boosters.AllowPlayWithActiveBoosterItem());
    EXPECT_FALSE(boosters.AllowGiveGiftBoosterItem());
    // Uses up the whole first-run stock of three; with no other booster holding an item, the gift
    // becomes available.
    boosters.DecreaseBoosterItemAmount(BoosterType::Firecrackers, 3, false);
    EXPECT_FALSE(boosters.AllowPlayWithActiveBoosterItem());
    EXPECT_TRUE(boosters.AllowGiveGiftBoosterItem());
    // A single item of another booster is enough to withdraw the gift; Firecrackers is still at 0.
    boosters.IncreaseBoosterItemAmount(BoosterType::Kraken, 1, false);
    EXPECT_FALSE(boosters.AllowGiveGiftBoosterItem());
}

// The weights are 3 for Duck, Bomb and Storm and 1 for Kraken, 10 in total, which gives shares of
// 0.3 and 0.1.
TEST_F(BoosterManagerTest, TheDrawFavoursBronzeSilverAndGoldThreeToOneOverDiamond) {
    Start();
    const auto items = RepositoryContainer::Instance().Booster()->GetBoosterItemDataList();
    // Duck (Bronze), Bomb (Silver), Storm (Gold) and Kraken (Diamond), all locked.
    const auto& offers = Offers().AllStoreBoosterOfferConfigDataList;
    ASSERT_EQ(offers.size(), 4u);

    // Seeded after Start, because starting the managers draws an offer too; from here the sequence
    // is the same on every run.
    framework::ZExtensions::SeedRng(12345);
    constexpr int kDraws = 40000;
    std::map<BoosterType, int> drawn;
    for (int i = 0; i < kDraws; ++i)
        ++drawn[BoosterOfferHelper::GetRandomOfferBoosterItem(items, offers, "")->BoosterType];
    // Must come before the lookups below, since operator[] on a map adds a missing key and would
    // hide a booster that was never drawn.
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_NEAR(drawn[BoosterType::Duck] / double(kDraws), 0.3, 0.01);
    EXPECT_NEAR(drawn[BoosterType::Bomb] / double(kDraws), 0.3, 0.01);
    EXPECT_NEAR(drawn[BoosterType::Storm] / double(kDraws), 0.3, 0.01);
    EXPECT_NEAR(drawn[BoosterType::Kraken] / double(kDraws), 0.1, 0.01);

    // Bronze against Diamond alone: three in four.
    Item(BoosterType::Bomb)->UpdateIsUnlocked(true);
    Item(BoosterType::Storm)->UpdateIsUnlocked(true);
    int duck = 0;
    for (int i = 0; i < kDraws; ++i)
        duck += BoosterOfferHelper::GetRandomOfferBoosterItem(items, offers, "")->BoosterType ==
                BoosterType::Duck;
    // An unlocked booster drops out of the draw, so the weights left are 3 and 1 and Duck's share
    // is 3 / (3 + 1) = 0.75. Over 40000 draws the standard error is about 0.002, well inside the
    // tolerance.
    EXPECT_NEAR(duck / double(kDraws), 0.75, 0.01);
}

TEST_F(BoosterManagerTest, TheBoosterOfferedLastStepsAsideOnlyWhileThereIsAnother) {
    Start();
    const auto items = RepositoryContainer::Instance().Booster()->GetBoosterItemDataList();
    const auto& main = Offers().StoreBoosterOfferConfigDataList;  // Duck, Bomb, Storm
    Item(BoosterType::Storm)->UpdateIsUnlocked(true);
    // With Storm unlocked, Duck and Bomb remain, and Duck was offered last. Repeating the draw 200
    // times shows that Duck is left out altogether and not merely made less likely.
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(
            BoosterOfferHelper::GetRandomOfferBoosterItem(items, main, "boosteroffer_duck")->BoosterType,
            BoosterType::Bomb);

    Item(BoosterType::Bomb)->UpdateIsUnlocked(true);
    // Bomb is now unlocked as well, so Duck is the one candidate left and is offered again in
    // preference to no offer.
    EXPECT_EQ(BoosterOfferHelper::GetRandomOfferBoosterItem(items, main, "boosteroffer_duck")->BoosterType,
              BoosterType::Duck);
    Item(BoosterType::Duck)->UpdateIsUnlocked(true);
    // With every listed booster unlocked, or with no inventory at all, the draw returns null, so a
    // caller has to check before it uses the result.
    EXPECT_EQ(BoosterOfferHelper::GetRandomOfferBoosterItem(items, main, ""), nullptr);
    EXPECT_EQ(BoosterOfferHelper::GetRandomOfferBoosterItem({}, main, ""), nullptr);
}

TEST_F(BoosterManagerTest, ANewGameGetsAnOfferThatSurvivesARestartAndIsRenewedOnTheTickOnceItsTimeIsUp) {
    auto& boosters = Start();
    // The clock stands still between steps, so this equals the moment the offer was activated and
    // exact date comparisons hold.
    const auto start = UtcDateTime::UtcNow();
    auto state = OfferState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->State, StoreTimedItemState::Active);
    EXPECT_EQ(state->ActivationDate, start);
    EXPECT_EQ(state->ExpirationDate, start.AddSeconds(kOfferSeconds));
    ASSERT_NE(boosters.ActiveBoosterStoreOfferConfigData, nullptr);
    // Kept as a copy of the text, so it can still be compared after the restart has replaced the
    // manager and its configuration pointer.
    const std::string first = boosters.ActiveBoosterStoreOfferConfigData->ProductId;
    EXPECT_EQ(state->ActiveBoosterOfferId, first);
    EXPECT_EQ((*world.Saved("Store"))["StoreBoosterOfferGroupData"]["ActiveBoosterOfferId"], first);
    EXPECT_TRUE(boosters.AllowShowBoosterItemOffer());
    const BoosterType offered = boosters.ActiveBoosterItemOfferData->BoosterType;

    // Within the period the same offer comes back without a draw, even once its booster is unlocked.
    boosters.UnlockBoosterItem(offered);
    world.StepSeconds(kOfferSeconds / 2.0);
    auto& restarted = Restart();
    EXPECT_EQ(restarted.ActiveBoosterStoreOfferConfigData->ProductId, first);
    // The offer stays in force until its time is up, but it is not shown once its booster is
    // unlocked.
    EXPECT_FALSE(restarted.AllowShowBoosterItemOffer());
    EXPECT_EQ(OfferState()->ActivationDate, start);

    std::vector<std::string> renewed;
    restarted.BoosterItemStoreOfferUpdatedEvent.Add(
        [&](BoosterManager*, const BoosterItemStoreOfferUpdatedEventArgs& a) { renewed.push_back(a.Id); });
    // Half a period passed before the restart, so this step ends at 10800 + 10799 = 21599 seconds,
    // one short of expiry. The next second reaches 21600 and renews the offer, so the expiration
    // moment itself already counts as expired.
    world.StepSeconds(kOfferSeconds / 2.0 - 1);
    EXPECT_TRUE(renewed.empty());
    world.StepSeconds(1);
    ASSERT_EQ(renewed.size(), 1u);
    EXPECT_NE(restarted.ActiveBoosterStoreOfferConfigData->ProductId, first);
    EXPECT_NE(restarted.ActiveBoosterItemOfferData->BoosterType, offered);
    // The event carries the id of the booster item, not the product id of the store offer.
    EXPECT_EQ(renewed[0], restarted.ActiveBoosterItemOfferData->Id);
    EXPECT_TRUE(restarted.AllowShowBoosterItemOffer());
    EXPECT_EQ(OfferState()->State, StoreTimedItemState::Active);
    EXPECT_EQ(OfferState()->ActivationDate, UtcDateTime::UtcNow());
    EXPECT_EQ(OfferState()->ExpirationDate, UtcDateTime::UtcNow().AddSeconds(kOfferSeconds));
}

TEST_F(BoosterManagerTest,
       ALongAbsenceStartsOneNewPeriodAndTheRotationStopsOnceEveryOfferedBoosterIsUnlocked) {
    Start();
    // Restart is not used here because the clock has to move between the end of one run and the
    // loading of the next, while no manager is there to tick.
    world.Container().DeInit();
    engine::Application::ResetWorld();
    // Three periods pass while the game is closed.
    engine::Clock::Advance(std::chrono::seconds(3 * kOfferSeconds + 5));
    RepositoryContainer::Instance().Init();
    RepositoryContainer::Instance().Launch();
    auto& next = *world.StartManagers().Booster();
    // The new period is counted from the moment of return. Stepping on from the old schedule would
    // have put it at 3 x 21600 = 64800 seconds, five seconds earlier than now.
    EXPECT_EQ(OfferState()->ActivationDate, UtcDateTime::UtcNow());
    ASSERT_NE(next.ActiveBoosterStoreOfferConfigData, nullptr);

    int renewals = 0;
    next.BoosterItemStoreOfferUpdatedEvent.Add(
        [&](BoosterManager*, const BoosterItemStoreOfferUpdatedEventArgs&) { ++renewals; });
    // Kraken is included although it belongs to the later list, so neither offer list has a locked
    // booster left to draw.
    for (auto type : {BoosterType::Duck, BoosterType::Bomb, BoosterType::Storm, BoosterType::Kraken})
        next.UnlockBoosterItem(type);
    EXPECT_FALSE(next.AllowShowBoosterItemOffer());
    const auto saved = OfferState()->ExpirationDate;
    // The first step passes the expiration and the second covers another full period, so neither
    // the expiry nor a later tick starts a renewal. The old expiration date is left in place.
    world.StepSeconds(kOfferSeconds + 1);
    world.StepSeconds(kOfferSeconds + 1);
    EXPECT_EQ(renewals, 0);
    EXPECT_EQ(OfferState()->ExpirationDate, saved);
}

TEST_F(BoosterManagerTest, ThePopupsAreAskedForWithTheirRecordsAndAPurchaseOfNoBoosterIsNotOffered) {
    auto& boosters = Start();
    world.HostPopups({"BoosterSelectionPopup", "BoosterGiftPopup", "PurchaseBoosterPopup"});
    auto& popups = *world.Container().Popup();
    auto& store = *ConfigRepositoryContainer::Instance().StoreConfig();
    const auto derby = ConfigRepositoryContainer::Instance().DerbyConfig()->GetDerbyConfigDataList().front();

    boosters.ShowBoosterSelectionPopup(framework::PopupType::Modal, derby);
    auto selection = world.Popups["BoosterSelectionPopup"]->DataAs<BoosterSelectionPopupData>();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->DerbyConfigData, derby);
    EXPECT_EQ(selection->StoreBundleConfigData, store.GetStoreBoosterBundleConfigData());
    boosters.HideBoosterSelectionPopup();
    EXPECT_FALSE(popups.IsPopupOpen("BoosterSelectionPopup"));

    boosters.ShowBoosterGiftPopup(framework::PopupType::Modal);
    auto gift = world.Popups["BoosterGiftPopup"]->DataAs<BoosterGiftPopupData>();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->BoosterGiftData->BoosterItemRewardData->BoosterType, BoosterType::Kraken);

    auto& purchase = *world.Popups["PurchaseBoosterPopup"];
    // None of these three store items leads to a booster purchase popup, so the request ends
    // without showing one and the counter stays at 0.
    for (const char* refused : {"offer_starter_pack", "dailydeal_carrots", "bundle_booster_bronze"})
        boosters.ShowPurchaseBoosterPopup(framework::PopupType::Modal, store.GetStoreItemConfigData(refused));
    EXPECT_EQ(purchase.Shows, 0);

    boosters.ShowPurchaseBoosterPopup(framework::PopupType::Modal,
                                      store.GetStoreItemConfigData("product_booster_duck_add"));
    auto record = purchase.DataAs<PurchaseBoosterPopupData>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->BoosterItemRewardData->BoosterType, BoosterType::Duck);
    EXPECT_EQ(record->BoosterConfigData->BoosterType, BoosterType::Duck);
    // Compares shared pointers, so the popup must hold the very offer state kept in the repository
    // and not an equal copy.
    EXPECT_EQ(record->StoreBoosterOfferGroupData, OfferState());
    popups.Hide("PurchaseBoosterPopup");

    boosters.ShowPurchaseBoosterPopup(framework::PopupType::Modal,
                                      boosters.ActiveBoosterStoreOfferConfigData);
    // The counter runs over the whole test: one showing for the Duck product and one for the
    // active offer, with the three refused requests adding nothing.
    EXPECT_EQ(purchase.Shows, 2);
    EXPECT_EQ(purchase.DataAs<PurchaseBoosterPopupData>()->BoosterItemRewardData->BoosterType,
              boosters.ActiveBoosterItemOfferData->BoosterType);
}

TEST_F(BoosterManagerTest, TheDebugActionsWaitForTheManagersAndThenActOnTheBoosters) {
    world.LoadData();
    // The data is loaded but no managers are running yet, so the action is dropped and not queued:
    // Duck's count is still 0 here, and the final count of 1 contains nothing from this call.
    BoosterTrophyDebugActions::IncreaseBooster(BoosterType::Duck, 2);
    EXPECT_EQ(Item(BoosterType::Duck)->Count, 0);

    world.StartManagers();
    BoosterTrophyDebugActions::IncreaseBooster(BoosterType::Duck, 2);
    BoosterTrophyDebugActions::DecreaseBooster(BoosterType::Duck, 1);
    BoosterTrophyDebugActions::UnlockBooster(BoosterType::Kraken);
    // The count is 0 + 2 - 1 = 1. Duck is unlocked without a separate call, because increasing a
    // locked booster unlocks it.
    EXPECT_EQ(Item(BoosterType::Duck)->Count, 1);
    EXPECT_TRUE(Item(BoosterType::Duck)->IsUnlocked);
    EXPECT_TRUE(Item(BoosterType::Kraken)->IsUnlocked);
    // Kraken is Diamond 3 and so outranks Duck, which makes unlocking it enough to activate it,
    // even with no items of it in stock.
    EXPECT_EQ(world.Container().Booster()->ActiveBoosterItemData()->BoosterType, BoosterType::Kraken);
}

}  // namespace
