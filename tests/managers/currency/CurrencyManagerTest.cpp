// The gold: what may be bought, every balance change saved once, logged and announced with its
// animation flag, the floor at 0 and the ceiling at the largest 32-bit value; prices in another currency
// are refused and ignored.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "managers/currency/CurrencyManager.h"
#include "support/managers/PlayerDataManagersWorld.h"

namespace {

// Runs a CurrencyManager on its own, without the container, and compares the balance in memory,
// the saved JSON, the log and the announced events after each operation. SetUp loads the data
// before taking the manager through Build, Begin and Register, then attaches the recording
// listener. Tests set a starting balance, snapshot the save counts and the log position, call one
// operation and look at the difference.
class CurrencyManagerTest : public ::testing::Test {
protected:
    // Declared before the manager so that it is destroyed after it.
    managertest::PlayerDataWorld world;
    CurrencyManager manager;
    std::vector<CurrencyUpdatedEventArgs> events;

    void SetUp() override {
        world.LoadData();
        manager.Build();
        manager.Begin();
        manager.Register();
        // Attached after the start-up phases, so the list holds only what the tests cause.
        manager.CurrencyUpdatedEvent.Add(
            [this](CurrencyManager* sender, const CurrencyUpdatedEventArgs& args) {
                EXPECT_EQ(sender, &manager);
                events.push_back(args);
            });
    }
    // Writes the value directly, past the manager's operations, so a starting balance is set
    // without their save, log line or event.
    void SetGold(int value) { manager.Gold()->Value = value; }
    // Reads the first entry of the saved list, which is the gold. It shows the last save, not a
    // value just set with SetGold.
    int SavedGold() { return (*world.Saved("Currency"))["CurrencyDataList"][0]["Value"].get<int>(); }
};

TEST_F(CurrencyManagerTest, APriceIsAllowedUpToTheBalanceAndOnlyInGold) {
    SetGold(50);
    EXPECT_TRUE(manager.AllowBuyWithGoldCoin(50));
    EXPECT_FALSE(manager.AllowBuyWithGoldCoin(51));
    EXPECT_TRUE(manager.AllowBuyWithCurrency(CurrencyData(CurrencyType::Gold, 50)));
    EXPECT_FALSE(manager.AllowBuyWithCurrency(CurrencyData(CurrencyType::Gold, 51)));
    // The price of 1 is well within the balance of 50, so the refusal can only come from the
    // currency type.
    EXPECT_FALSE(manager.AllowBuyWithCurrency(CurrencyData(static_cast<CurrencyType>(1), 1)));
}

TEST_F(CurrencyManagerTest, EveryChangeSavesOnceThenLogsThenAnnouncesTheNewBalance) {
    using M = CurrencyManager;
    // Each row gives the starting gold, the operation, and the balance, animation flag and exact
    // log line it must lead to. The log shows the requested amount, not the applied one: taking 50
    // from 30 leaves 0 but still logs a decrease of 50.
    struct Case {
        const char* name;
        int start;
        std::function<void(M&)> change;
        int balance;
        bool anim;
        std::string line;
    } cases[] = {
        {"buy with gold coin", 100, [](M& m) { m.BuyWithGoldCoin(30, true); }, 70, true,
         "CurrencyManager: DecreaseGoldCoin: GoldCoinAmount: 70 - DecreaseValue: 30"},
        {"buy with a gold price", 100,
         [](M& m) { m.BuyWithCurrency(CurrencyData(CurrencyType::Gold, 40), false); }, 60, false,
         "CurrencyManager: DecreaseGoldCoin: GoldCoinAmount: 60 - DecreaseValue: 40"},
        {"increase", 100, [](M& m) { m.IncreaseCurrency(CurrencyData(CurrencyType::Gold, 25), true); }, 125,
         true, "CurrencyManager: IncreaseGoldCoin: GoldCoinAmount: 125 - IncreaseValue: 25"},
        {"an increase of 0 still counts", 100, [](M& m) { m.IncreaseGoldCoin(0, false); }, 100, false,
         "CurrencyManager: IncreaseGoldCoin: GoldCoinAmount: 100 - IncreaseValue: 0"},
        {"a decrease below zero stops at 0", 30, [](M& m) { m.DecreaseGoldCoin(50, true); }, 0, true,
         "CurrencyManager: DecreaseGoldCoin: GoldCoinAmount: 0 - DecreaseValue: 50"},
        {"decrease currency", 30,
         [](M& m) { m.DecreaseCurrency(CurrencyData(CurrencyType::Gold, 10), true); }, 20, true,
         "CurrencyManager: DecreaseGoldCoin: GoldCoinAmount: 20 - DecreaseValue: 10"},
        {"update", 30, [](M& m) { m.UpdateCurrency(CurrencyData(CurrencyType::Gold, 900), true); }, 900, true,
         "CurrencyManager: UpdateGoldCoin: GoldCoinAmount: 900"},
        {"a negative update gives 0", 30, [](M& m) { m.UpdateGoldCoin(-5, false); }, 0, false,
         "CurrencyManager: UpdateGoldCoin: GoldCoinAmount: 0"},
        {"the balance saturates at the 32-bit end", INT_MAX - 5, [](M& m) { m.IncreaseGoldCoin(10, true); },
         INT_MAX, true, "CurrencyManager: IncreaseGoldCoin: GoldCoinAmount: 2147483647 - IncreaseValue: 10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the snapshots are taken, so that only the operation itself is measured.
        SetGold(c.start);
        events.clear();
        const auto before = world.SaveCounts();
        const auto mark = world.Mark();
        c.change(manager);
        // In the last row INT_MAX - 5 plus 10 would pass the 32-bit limit by 5. The sum must stop
        // at 2147483647 and not wrap to a negative balance.
        EXPECT_EQ(manager.Gold()->Value, c.balance);
        // Compares the whole set of save counts, so a second save, or a save of another
        // repository, fails as well.
        EXPECT_EQ(world.SavesSince(before), world.Once("Currency"));
        EXPECT_EQ(SavedGold(), c.balance);
        EXPECT_EQ(world.ManagerLinesSince(mark), std::vector<std::string>{c.line});
        // The entries below are read by index, so the test stops here if the count is wrong.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].Type, CurrencyType::Gold);
        EXPECT_EQ(events[0].CurrentValue, c.balance);
        EXPECT_EQ(events[0].PlayAnimation, c.anim);
    }
}

TEST_F(CurrencyManagerTest, TheEventGoesOutAfterTheSave) {
    SetGold(10);
    // -1 can't be a saved balance because of the floor at 0, so it shows that the listener never
    // ran.
    int savedWhenHeard = -1;
    manager.CurrencyUpdatedEvent.Add(
        [&](CurrencyManager*, const CurrencyUpdatedEventArgs&) { savedWhenHeard = SavedGold(); });
    manager.IncreaseGoldCoin(5, true);
    // The listener reads the save while the event is being raised. It finds 10 + 5 = 15 only if
    // the save came first.
    EXPECT_EQ(savedWhenHeard, 15);
}

TEST_F(CurrencyManagerTest, APriceInAnotherCurrencyChangesSavesAndAnnouncesNothing) {
    SetGold(100);
    const CurrencyData other(static_cast<CurrencyType>(1), 10);
    const auto before = world.SaveCounts();
    manager.BuyWithCurrency(other, true);
    manager.IncreaseCurrency(other, true);
    manager.DecreaseCurrency(other, true);
    manager.UpdateCurrency(other, true);
    EXPECT_EQ(manager.Gold()->Value, 100);
    // The balance alone would not be proof: a purchase and an increase of 10 cancel out and leave
    // 100. Save counts and events reveal them.
    EXPECT_TRUE(world.SavesSince(before).empty());
    EXPECT_TRUE(events.empty());
}

}  // namespace
