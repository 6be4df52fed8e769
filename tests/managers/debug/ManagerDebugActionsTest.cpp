// The debug panel's actions on gold, energy and horses: nothing before the managers are up, then the
// owning manager's operation, with the energy manager's own refusal respected.
#include <gtest/gtest.h>

#include "framework/data/ZJson.h"
#include "managers/currency/CurrencyManager.h"
#include "managers/debug/ManagerDebugActions.h"
#include "managers/energy/EnergyManager.h"
#include "managers/horse/HorseManager.h"
#include "support/managers/PlayerDataManagersWorld.h"

namespace {

// Calls the static debug actions and checks their effect through the saved gold or the owning
// manager. SetUp only loads the data; a test that needs running managers starts them itself, which
// leaves the first test free to call the actions with none running. The actions take no manager
// argument and find the running container on their own.
class ManagerDebugActionsTest : public ::testing::Test {
protected:
    managertest::PlayerDataWorld world;

    void SetUp() override { world.LoadData(); }
    int SavedGold() { return (*world.Saved("Currency"))["CurrencyDataList"][0]["Value"].get<int>(); }
};

TEST_F(ManagerDebugActionsTest, BeforeTheManagersAreUpNothingHappens) {
    // The loaded gold is already readable although no manager runs, so the test can show that it
    // stays as it was.
    const int gold = SavedGold();
    const auto before = world.SaveCounts();
    ManagerDebugActions::IncreaseCurrency(CurrencyType::Gold, 500);
    ManagerDebugActions::UpdateEnergy(EnergyType::Slot, 1);
    ManagerDebugActions::IncreaseCondition(HorseConditionType::Carrot, 5);
    EXPECT_FALSE(ManagerDebugActions::IsAppManagersActive());
    EXPECT_TRUE(world.SavesSince(before).empty());
    EXPECT_EQ(SavedGold(), gold);
}

TEST_F(ManagerDebugActionsTest, CurrencyIncreaseWith500AddsAnimatedGoldToTheSavedCollection) {
    auto& container = world.StartManagers();
    std::vector<CurrencyUpdatedEventArgs> events;
    container.Currency()->CurrencyUpdatedEvent.Add(
        [&](CurrencyManager*, const CurrencyUpdatedEventArgs& args) { events.push_back(args); });
    // The starting gold is read, not assumed, so the test does not depend on the amount a new
    // player gets.
    const int gold = SavedGold();
    const auto before = world.SaveCounts();
    ManagerDebugActions::IncreaseCurrency(CurrencyType::Gold, 500);
    EXPECT_EQ(world.SavesSince(before), world.Once("Currency"));
    EXPECT_EQ(SavedGold(), gold + 500);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].CurrentValue, gold + 500);
    EXPECT_TRUE(events[0].PlayAnimation);

    ManagerDebugActions::DecreaseCurrency(CurrencyType::Gold, 200);
    // An update replaces the balance, so 42 is expected whatever the decrease before it left.
    ManagerDebugActions::UpdateCurrency(CurrencyType::Gold, 42);
    EXPECT_EQ(SavedGold(), 42);
}

TEST_F(ManagerDebugActionsTest, EnergyDecreaseAtZeroIsRefusedByTheEnergyManager) {
    auto& container = world.StartManagers();
    ManagerDebugActions::UpdateEnergy(EnergyType::Slot, 0);
    // Taken after the energy is set to 0, so that only the decrease is measured.
    const auto before = world.SaveCounts();
    ManagerDebugActions::DecreaseEnergy(EnergyType::Slot, 3);
    // A decrease merely stopped at 0 would leave the same value; the missing save is what shows
    // the refusal.
    EXPECT_TRUE(world.SavesSince(before).empty());
    ManagerDebugActions::IncreaseEnergy(EnergyType::Slot, 4);
    EXPECT_EQ(container.Energy()->GetEnergyData(EnergyType::Slot)->Value, 4);
    ManagerDebugActions::DecreaseEnergy(EnergyType::Slot, 3);
    // With energy available the same call goes through: 0 + 4 = 4, then 4 - 3 = 1.
    EXPECT_EQ(container.Energy()->GetEnergyData(EnergyType::Slot)->Value, 1);
}

TEST_F(ManagerDebugActionsTest, HorseActionsReachTheHorseManager) {
    auto& container = world.StartManagers();
    auto* horses = container.Horse();
    const auto stranger = horses->HorseDataList().back();
    // The last horse in the list must still be unowned, or the unlock below would prove nothing.
    ASSERT_FALSE(stranger->IsOwned);
    ManagerDebugActions::UnlockHorse(stranger->Id);
    EXPECT_TRUE(stranger->IsOwned);
    // The pointer refers to the live condition, so both later values are read through it. The
    // active horse starts with 100 carrots: 100 - 30 = 70, then 70 + 10 = 80.
    auto carrot = horses->ActiveHorseData()->GetConditionData(HorseConditionType::Carrot);
    ManagerDebugActions::DecreaseCondition(HorseConditionType::Carrot, 30);
    EXPECT_EQ(carrot->Value, 70);
    ManagerDebugActions::IncreaseCondition(HorseConditionType::Carrot, 10);
    EXPECT_EQ(carrot->Value, 80);
}

}  // namespace
