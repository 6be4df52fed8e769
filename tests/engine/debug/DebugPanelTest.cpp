/*
 * Exercises the debug panel's registry directly, with no window and no drawing. Entries are
 * registered under a category and a name, listed back in order, then looked up by that pair to
 * read, write or run them. The registry is static and shared by the whole program, so each test
 * clears it before adding its own entries. It is cleared again at the end because the entries
 * refer to local variables of the test, which must not be reached once the test returns.
 */
#include "engine/debug/DebugPanel.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

std::vector<std::string> Names(const std::string& category) {
    std::vector<std::string> out;
    for (auto* e : DebugPanel::EntriesOf(category))
        out.push_back(e->name);
    return out;
}

TEST(DebugPanelTest, ListsCategoriesInFirstUseOrderAndEntriesBySortKeyThenRegistration) {
    DebugPanel::Clear();
    int trophies = 0, unlockBooster = 0;
    DebugPanel::AddAction("Application", "Reset Game", [] {});
    // The Trophy entries are registered with the keys 0, 4, 3, -1, 1, 2, so the expected list can
    // only come from sorting by key.
    DebugPanel::AddAction(
        "Trophy", "Increase", [] {}, 0);
    DebugPanel::AddAction(
        "Trophy", "Get: BoosterUnlock Trophy", [] {}, 4);
    DebugPanel::AddEnum(
        "Trophy", "UnlockTrophyBoosterType", {{"Firecrackers", 0}, {"Duck", 1}},
        [&] { return unlockBooster; }, [&](int v) { unlockBooster = v; }, 3);
    DebugPanel::Bind("Trophy", "TrophyValue", trophies, -1);
    DebugPanel::AddAction(
        "Trophy", "Decrease", [] {}, 1);
    // Registered after Trophy already exists, yet it joins Application, which keeps its first
    // place. Neither Application entry is given a key, so registration order decides between them.
    DebugPanel::AddAction("Application", "GameSpeed: X1", [] {});
    DebugPanel::AddAction(
        "Trophy", "Update", [] {}, 2);

    EXPECT_EQ(DebugPanel::Categories(), (std::vector<std::string>{"Application", "Trophy"}));
    EXPECT_EQ(Names("Application"), (std::vector<std::string>{"Reset Game", "GameSpeed: X1"}));
    EXPECT_EQ(Names("Trophy"),
              (std::vector<std::string>{"TrophyValue", "Increase", "Decrease", "Update",
                                        "UnlockTrophyBoosterType", "Get: BoosterUnlock Trophy"}));
    DebugPanel::Clear();
}

TEST(DebugPanelTest, ValuesReadAndWriteThroughTheirBindingsAndActionsRunByName) {
    DebugPanel::Clear();
    int amount = 0;
    std::string horse = "id_horse_horsie";
    bool fps = false;
    int currency = 0;
    int increases = 0;
    DebugPanel::Bind("Currency", "CurrencyAmount", amount, -1);
    DebugPanel::Bind("Horse", "HorseId", horse, -3);
    DebugPanel::Bind("Application", "Show FPS", fps);
    auto currencyId = DebugPanel::AddEnum(
        "Currency", "CurrencyType", {{"Gold", 0}}, [&] { return currency; }, [&](int v) { currency = v; },
        -2);
    // The action reads amount when it runs, not when it is added. It therefore adds the 500 that
    // is set below, not the 0 of this moment.
    DebugPanel::AddAction("Currency", "Currency: Increase", [&] { increases += amount; });

    DebugPanel::Find("Currency", "CurrencyAmount")->set(500);
    DebugPanel::Find("Horse", "HorseId")->set(std::string("id_horse_king"));
    DebugPanel::Find("Application", "Show FPS")->set(true);
    DebugPanel::Find("Currency", "CurrencyAmount")->set(std::string("not a number"));  // wrong type: ignored
    EXPECT_EQ(amount, 500);
    EXPECT_EQ(horse, "id_horse_king");
    EXPECT_TRUE(fps);
    EXPECT_EQ(std::get<int>(DebugPanel::Find("Currency", "CurrencyAmount")->get()), 500);
    EXPECT_TRUE(DebugPanel::Invoke("Currency", "Currency: Increase"));
    EXPECT_EQ(increases, 500);
    EXPECT_FALSE(DebugPanel::Invoke("Currency", "CurrencyAmount"));  // a value is not an action
    EXPECT_FALSE(DebugPanel::Invoke("Currency", "Missing"));

    // Removal goes by the id that AddEnum returned. The other two entries of the category stay, in
    // their order.
    DebugPanel::Remove(currencyId);
    EXPECT_EQ(Names("Currency"), (std::vector<std::string>{"CurrencyAmount", "Currency: Increase"}));
    DebugPanel::Clear();
    EXPECT_TRUE(DebugPanel::Categories().empty());
}

}  // namespace
