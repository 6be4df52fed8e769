// The player's gold and energy: the first run completes both from the configuration (energy saved at
// once), a saved copy of another version is rebuilt keeping the player's values (never below 0), and the
// energy's refill date, full test, change events and date-time forms.
#include <gtest/gtest.h>

#include "data/save/economy/CurrencyDataRepository.h"
#include "data/save/economy/EnergyDataRepository.h"
#include "framework/data/ZJson.h"
#include "support/data/SaveTestSupport.h"

using framework::Json;
using framework::UtcDateTime;

namespace {

// The packaged configuration: gold starts at 500; slot energy starts at 10, is full at 10 and refills
// every 600 seconds.
class CurrencyEnergyTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object, and so a new world, for every TEST_F. Within one
    // test the world is shared, so a second load there sees what the first one wrote.
    savetest::SaveWorld world;

    void SetUp() override { world.LoadContainers(); }

    // Each call builds a new repository, so it takes its state from the entries as they stand at
    // that moment and not from an earlier repository. The expectation inside is not fatal: after a
    // failed load the caller still gets the object, which it owns.
    std::unique_ptr<CurrencyDataRepository> LoadCurrency() {
        auto repository = world.Repository<CurrencyDataRepository>("Currency");
        EXPECT_TRUE(savetest::SaveWorld::Load(*repository));
        return repository;
    }
    std::unique_ptr<EnergyDataRepository> LoadEnergy() {
        auto repository = world.Repository<EnergyDataRepository>("Energy");
        EXPECT_TRUE(savetest::SaveWorld::Load(*repository));
        return repository;
    }
};

TEST_F(CurrencyEnergyTest, TheFirstRunStartsFromTheConfigurationAndOnlyTheEnergyIsSavedAtOnce) {
    auto currency = LoadCurrency();
    ASSERT_EQ(currency->GetCurrencyDataList().size(), 1u);
    EXPECT_EQ(*currency->GetCurrencyData(CurrencyType::Gold), CurrencyData(CurrencyType::Gold, 500));
    // The player-data container writes it with the others right after loading.
    EXPECT_FALSE(world.Saved("Currency"));

    auto energy = LoadEnergy();
    auto slot = energy->GetEnergyData(EnergyType::Slot);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->Value, 10);
    // On a first run no refill clock has started, and the earliest date stands for that. It
    // carries no zone, which is why the expected text below ends without a Z.
    EXPECT_EQ(slot->RefillStartDate, UtcDateTime::MinValue());
    ASSERT_TRUE(slot->Config);
    EXPECT_EQ(slot->Config->MaxValue, 10);
    EXPECT_EQ(world.Saved("Energy"),
              Json::parse(R"({"Version":"1","EnergyDataList":[{"Type":"Slot","Value":10,)"
                          R"("RefillStartDate":"0001-01-01T00:00:00"}]})"));
}

TEST_F(CurrencyEnergyTest, AnotherVersionRebuildsTheBalancesKeepingThePlayersGoldNeverBelowZero) {
    // One rebuild: the packaged list, the saved version and list, and the gold expected
    // afterwards. The packaged version is "1" in every case, so a savedVersion of "0" asks for the
    // rebuild and "1" does not. A saved -20 therefore becomes 0 under "0" but stays -20 under "1".
    struct Case {
        const char* name;
        Json defaultList;
        const char* savedVersion;
        Json savedList;
        int gold;
    } cases[] = {
        {"an older version keeps the balance", Json::array(), "0",
         Json::parse(R"([{"Type":"Gold","Value":500}])"), 500},
        {"a negative balance becomes 0", Json::array(), "0", Json::parse(R"([{"Type":"Gold","Value":-20}])"),
         0},
        {"a default that lists gold takes the saved balance", Json::parse(R"([{"Type":"Gold","Value":750}])"),
         "0", Json::parse(R"([{"Type":"Gold","Value":42}])"), 42},
        {"a currency the saved copy lacks starts at the default's amount",
         Json::parse(R"([{"Type":"Gold","Value":750}])"), "0", Json::array(), 750},
        {"the current version is read as saved, negative or not", Json::array(), "1",
         Json::parse(R"([{"Type":"Gold","Value":-20}])"), -20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both entries are overwritten on each pass and a new repository is built, so no case
        // depends on the one before it.
        world.WriteDefault("Currency", {{"Version", "1"}, {"CurrencyDataList", c.defaultList}});
        world.WriteSaved("Currency", {{"Version", c.savedVersion}, {"CurrencyDataList", c.savedList}});
        auto currency = LoadCurrency();
        // Gold is in the list exactly once in every case, even where the packaged list is empty or
        // both lists name it. The check is fatal because the next line dereferences the entry; a
        // failure ends the whole test, not just this case.
        ASSERT_EQ(currency->GetCurrencyDataList().size(), 1u);
        EXPECT_EQ(currency->GetCurrencyData(CurrencyType::Gold)->Value, c.gold);
        EXPECT_EQ(currency->DataCollection()->Version, "1");
    }
}

TEST_F(CurrencyEnergyTest, AnotherVersionRebuildsTheEnergyKeepingValueAndRefillClock) {
    world.WriteSaved("Energy", Json::parse(R"({"Version":"0","EnergyDataList":[
        {"Type":"Slot","Value":7,"RefillStartDate":"2024-05-01T10:00:00Z"}]})"));
    auto energy = LoadEnergy();
    auto slot = energy->GetEnergyData(EnergyType::Slot);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->Value, 7);
    EXPECT_EQ(slot->RefillStartDate, UtcDateTime::FromDate(2024, 5, 1, 10));
    EXPECT_TRUE(slot->Config);
    // Nothing in this test calls Save, so finding "1" in the store shows that the load itself
    // wrote the rebuilt energy back.
    EXPECT_EQ((*world.Saved("Energy"))["Version"], "1");

    // The same entry is replaced and read by a new repository. Under version "0" the rebuild
    // raises -3 to 0; under version "1", further down, there is no rebuild and -3 comes back
    // unchanged.
    world.WriteSaved("Energy", Json::parse(R"({"Version":"0","EnergyDataList":[
        {"Type":"Slot","Value":-3,"RefillStartDate":"2024-05-01T10:00:00Z"}]})"));
    EXPECT_EQ(LoadEnergy()->GetEnergyData(EnergyType::Slot)->Value, 0);
    world.WriteSaved("Energy", Json::parse(R"({"Version":"1","EnergyDataList":[
        {"Type":"Slot","Value":-3,"RefillStartDate":"2024-05-01T10:00:00Z"}]})"));
    EXPECT_EQ(LoadEnergy()->GetEnergyData(EnergyType::Slot)->Value, -3);
}

TEST_F(CurrencyEnergyTest, EnergyRefillsOnePeriodAfterItsClockStartedAndIsFullAtItsMaximum) {
    auto energy = LoadEnergy();
    auto slot = energy->GetEnergyData(EnergyType::Slot);
    std::vector<int> events;
    // The listener keeps references to slot and events, so both must outlive the last change made
    // to the energy below.
    slot->EnergyDataUpdatedEvent.Add([&](EnergyData* sender, const EnergyDataUpdatedEventArgs& args) {
        EXPECT_EQ(sender, slot.get());
        events.push_back(args.EnergyValue);
    });

    // With the packaged period of 600 seconds, a clock started at 10:00:00 gives a next fill at
    // 10:10:00. Moving the clock raises no value event, so the list is still empty afterwards.
    slot->UpdateRefillStartDate(UtcDateTime::FromDate(2024, 5, 1, 10, 0, 0));
    EXPECT_EQ(slot->NextFillDate(), UtcDateTime::FromDate(2024, 5, 1, 10, 10, 0));
    EXPECT_EQ(slot->NextFillDate().ToIso8601(), "2024-05-01T10:10:00Z");
    EXPECT_TRUE(events.empty());

    // The value is 10 and the maximum is 10, so reaching the maximum already counts as full; 13 is
    // full too, and 9 is not.
    EXPECT_TRUE(slot->IsEnergyFull());
    slot->IncreaseValue(3);  // not capped at the maximum
    EXPECT_EQ(slot->Value, 13);
    EXPECT_TRUE(slot->IsEnergyFull());
    slot->DecreaseValue(4);
    EXPECT_FALSE(slot->IsEnergyFull());
    // Taking 20 from 9 stops at 0, and setting -5 also gives 0. That second change still raises an
    // event although the value stays the same, hence the two zeros in a row in the expected list.
    slot->DecreaseValue(20);
    slot->UpdateValue(-5);
    slot->UpdateValue(10);
    EXPECT_EQ(events, (std::vector<int>{13, 9, 0, 0, 10}));

    // A kind without configuration never refills and is never full.
    EnergyData unconfigured(EnergyType::Slot, 99, UtcDateTime::FromDate(2024, 5, 1));
    EXPECT_FALSE(unconfigured.IsEnergyFull());
    // The latest possible date stands for never, so code that compares it with the present does
    // not find the refill due.
    EXPECT_EQ(unconfigured.NextFillDate(), UtcDateTime::MaxValue());
}

TEST_F(CurrencyEnergyTest, TheRefillDateIsReadInEveryIsoFormAndWrittenInItsOwn) {
    // The text put in the save and the text expected after a load. An offset is converted to UTC
    // (13:00+03:00 becomes 10:00Z), trailing zeros of the fraction go (.250 becomes .25), and a
    // date without a zone stays without one.
    struct Case {
        const char* read;
        const char* written;
    } cases[] = {
        {"2024-05-01T10:00:00Z", "2024-05-01T10:00:00Z"},
        {"2024-05-01T10:00:00.1234567Z", "2024-05-01T10:00:00.1234567Z"},
        {"2024-05-01T10:00:00.250Z", "2024-05-01T10:00:00.25Z"},
        {"2024-05-01T13:00:00+03:00", "2024-05-01T10:00:00Z"},
        {"2024-05-01T10:00:00", "2024-05-01T10:00:00"},
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"0001-01-01T00:00:00.0000000Z", "0001-01-01T00:00:00Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        world.WriteSaved("Energy",
                         {{"Version", "1"},
                          {"EnergyDataList",
                           Json::array({{{"Type", "Slot"}, {"Value", 1}, {"RefillStartDate", c.read}}})}});
        // The returned repository is dropped because loading alone rewrites the entry, even at the
        // current version. The offset case shows it: the store then holds the Z form and no longer
        // the text written above.
        LoadEnergy();
        EXPECT_EQ((*world.Saved("Energy"))["EnergyDataList"][0]["RefillStartDate"], c.written);
    }
}

}  // namespace
