// The energy: value changes saved once, logged and announced; spending from full restarts the refill
// clock; the timed refill on the heartbeat, one interval per tick; the catch-up at start for the time the
// game was closed. Slot energy: full at 10, one energy every 600 seconds, unless a case says otherwise.
#include <gtest/gtest.h>

#include <functional>

#include "framework/data/UtcDateTime.h"
#include "framework/data/ZJson.h"
#include "managers/energy/EnergyManager.h"
#include "support/managers/PlayerDataManagersWorld.h"

using framework::Json;
using framework::UtcDateTime;

namespace {

// Drives the energy manager with saved and configured JSON and a stepped clock, then compares the
// record in memory, the saved record, the log lines and the announcements. The config and the
// saved energy are written first, and LoadData must follow them so that the manager meets those
// values. Some tests build a manager by hand to watch Build and Begin; others let the world start
// its managers so that stepping the clock drives the heartbeat. The reference time is a fixed noon
// that does not move with the steps, so expected dates are offsets from it.
UtcDateTime Now() {
    return UtcDateTime::FromSysTime(managertest::Noon());
}
// Takes fractions as well: 9.9 minutes gives a date 594 seconds before noon.
UtcDateTime MinutesAgo(double minutes) {
    return Now().AddSeconds(-60 * minutes);
}

class EnergyManagerTest : public ::testing::Test {
protected:
    managertest::PlayerDataWorld world;
    std::vector<EnergyUpdatedEventArgs> events;

    void SetUp() override { Configure(10, 600, 1); }

    // Writes a save with one Slot record. It has no effect on the repositories until LoadData
    // runs, so call it before that.
    void SaveEnergy(int value, UtcDateTime refillStart) {
        world.WriteSaved(
            "Energy",
            {{"Version", "1"},
             {"EnergyDataList",
              Json::array(
                  {{{"Type", "Slot"}, {"Value", value}, {"RefillStartDate", refillStart.ToIso8601()}}})}});
    }
    // Replaces the whole energy config. A test that needs other numbers than those of SetUp calls
    // it again before LoadData.
    void Configure(int maxValue, int duration, int refill) {
        world.WriteConfig(
            "EnergyConfig",
            Json{{"Version", "1"},
                 {"EnergyConfigDataList",
                  Json::array({{{"Type", "Slot"},
                                {"InitialValue", maxValue},
                                {"MaxValue", maxValue},
                                {"RefreshConfig", {{"Duration", duration}, {"Value", refill}}}}})}});
    }
    void Listen(EnergyManager& manager) {
        manager.EnergyUpdatedEvent.Add(
            [this](EnergyManager*, const EnergyUpdatedEventArgs& args) { events.push_back(args); });
    }
    // Asks the repository at each call instead of keeping a pointer, because the tests that loop
    // over cases load the data again in each round.
    static std::shared_ptr<EnergyData> Slot() {
        return RepositoryContainer::Instance().Energy()->GetEnergyData(EnergyType::Slot);
    }
    // Reads the stored record, not the one in memory. Index 0 is enough because SaveEnergy writes
    // a single record.
    Json SavedSlot() { return (*world.Saved("Energy"))["EnergyDataList"][0]; }
};

// The intervals are 600 s. From 7, 35 minutes are 2,100 s, so three refills reach 10 and the clock
// restarts at noon. From 5, 25 minutes are 1,500 s: two refills use 1,200 s and the start moves to
// 5 minutes ago, which keeps the 300 s already served. A full record older than one interval gains
// nothing, yet its new clock is saved.
TEST_F(EnergyManagerTest, TheCatchUpAtStartRefillsTheTimeTheGameWasClosed) {
    struct Case {
        const char* name;
        int value;
        double minutesAgo;
        int after;
        UtcDateTime refillStart;
        int saves;
    } cases[] = {
        {"three refills fill it, the clock restarts now", 7, 35, 10, Now(), 1},
        {"two refills keep the part of an interval served", 5, 25, 7, MinutesAgo(5), 1},
        {"full, less than an interval: nothing", 10, 8, 10, MinutesAgo(8), 0},
        {"full for longer: the clock restarts now", 10, 45, 10, Now(), 1},
        {"not full, less than an interval: nothing", 3, 9, 3, MinutesAgo(9), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveEnergy(c.value, MinutesAgo(c.minutesAgo));
        world.LoadData();
        events.clear();
        EnergyManager manager;
        // The catch-up announces its refills inside Begin, so the listener has to be in place
        // before it.
        Listen(manager);
        manager.Build();
        // Counted after Build, so that the difference below holds the saves made by Begin.
        const auto before = world.SaveCounts();
        manager.Begin();
        EXPECT_EQ(Slot()->Value, c.after);
        EXPECT_EQ(Slot()->RefillStartDate, c.refillStart);
        const auto saves = world.SavesSince(before);
        if (c.saves == 0) {
            EXPECT_TRUE(saves.empty());
        } else {
            EXPECT_EQ(saves, world.Once("Energy"));
            EXPECT_EQ(SavedSlot()["Value"], c.after);
            EXPECT_EQ(UtcDateTime::ParseIso8601(SavedSlot()["RefillStartDate"].get<std::string>()),
                      c.refillStart);
        }
        // One announcement per refill, none animated.
        ASSERT_EQ(events.size(), static_cast<std::size_t>(c.after - c.value));
        // The values climb by one refill at a time: from 7 to 10 the announcements carry 8, 9 and
        // 10, not one jump to 10.
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].CurrentValue, c.value + static_cast<int>(i) + 1);
            EXPECT_FALSE(events[i].PlayAnimation);
        }
    }
}

// With a duration of 0 the elapsed hour never gets used up, and with a refill of 0 the value never
// gets nearer to the maximum. Begin must return in both cases and leave the value at 2.
TEST_F(EnergyManagerTest, ARefillThatCannotEndStopsTheCatchUpInsteadOfHanging) {
    for (auto [duration, refill] : {std::pair{0, 1}, std::pair{600, 0}}) {
        SCOPED_TRACE(duration);
        Configure(10, duration, refill);
        SaveEnergy(2, MinutesAgo(60));
        world.LoadData();
        EnergyManager manager;
        manager.Build();
        manager.Begin();
        EXPECT_EQ(Slot()->Value, 2);
    }
}

// The cases run on one manager and build on each other: 5 + 7 gives 12, 12 - 20 stops at 0, then
// 4, then -1 becomes 0. Reordering them changes the expected values. The table mixes the calls
// that take an energy type with those that take the record, and both must give the same effects.
TEST_F(EnergyManagerTest, ValueChangesSaveOnceThenLogThenAnnounce) {
    // A refill clock that starts at noon leaves Begin nothing to catch up, so the first case
    // starts from exactly 5.
    SaveEnergy(5, Now());
    world.LoadData();
    EnergyManager manager;
    Listen(manager);
    manager.Build();
    manager.Begin();
    using M = EnergyManager;
    struct Case {
        const char* name;
        std::function<void(M&)> change;
        int value;
        bool anim;
        const char* line;
    } cases[] = {
        {"increase passes the maximum", [](M& m) { m.IncreaseEnergy(EnergyType::Slot, 7, true); }, 12, true,
         "EnergyManager: IncreaseSlotEnergy: EnergyAmount: 12 - IncreaseValue: 7"},
        {"decrease stops at 0", [](M& m) { m.DecreaseEnergy(Slot(), 20, false); }, 0, false,
         "EnergyManager: DecreaseSlotEnergy: EnergyAmount: 0 - DecreaseValue: 20"},
        {"update", [](M& m) { m.UpdateEnergy(EnergyType::Slot, 4, true); }, 4, true,
         "EnergyManager: UpdateSlotEnergy: EnergyAmount: 4"},
        {"a negative update gives 0", [](M& m) { m.UpdateEnergy(Slot(), -1, false); }, 0, false,
         "EnergyManager: UpdateSlotEnergy: EnergyAmount: 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        const auto before = world.SaveCounts();
        // Marks the place in the log, so that the lines of this one change are compared. They
        // print the amount after the change, already clamped, but the requested step as given: 0
        // and 20 for the decrease.
        const auto mark = world.Mark();
        c.change(manager);
        EXPECT_EQ(Slot()->Value, c.value);
        EXPECT_EQ(world.SavesSince(before), world.Once("Energy"));
        EXPECT_EQ(SavedSlot()["Value"], c.value);
        EXPECT_EQ(world.ManagerLinesSince(mark), std::vector<std::string>{c.line});
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].Type, EnergyType::Slot);
        EXPECT_EQ(events[0].CurrentValue, c.value);
        EXPECT_EQ(events[0].PlayAnimation, c.anim);
    }
}

// The manager is neither built nor begun here: the guards work from the loaded record alone. An
// amount equal to the value is allowed, so 3 passes and 4 does not.
TEST_F(EnergyManagerTest, TheGuardsAnswerFromTheValue) {
    SaveEnergy(3, Now());
    world.LoadData();
    EnergyManager manager;
    EXPECT_TRUE(manager.AllowPreapareSlotWithEnergy(EnergyType::Slot, 3));
    EXPECT_FALSE(manager.AllowPreapareSlotWithEnergy(EnergyType::Slot, 4));
    EXPECT_TRUE(manager.AllowSpendEnergy(EnergyType::Slot, 3));
    EXPECT_FALSE(manager.AllowSpendEnergyEnergy(Slot(), 4));
    EXPECT_TRUE(manager.AllowDecreaseEnergy(EnergyType::Slot));
    EXPECT_TRUE(manager.AllowIncreaseEnergy(EnergyType::Slot));
    manager.UpdateEnergy(EnergyType::Slot, 0, false);
    EXPECT_FALSE(manager.AllowDecreaseEnergyEnergy(Slot()));
    manager.UpdateEnergy(EnergyType::Slot, 10, false);
    // Slot energy may always grow: rewards carry it past the maximum.
    EXPECT_TRUE(manager.AllowIncreaseEnergy(Slot()));

    // A kind the player has no record of answers no to everything and changes nothing.
    const auto missing = static_cast<EnergyType>(1);
    // Asking for 0 would pass on any existing record, so the refusal comes from the missing record
    // and not from the amount.
    EXPECT_FALSE(manager.AllowPreapareSlotWithEnergy(missing, 0));
    EXPECT_FALSE(manager.AllowSpendEnergy(missing, 0));
    EXPECT_FALSE(manager.AllowDecreaseEnergy(missing));
    EXPECT_FALSE(manager.AllowIncreaseEnergy(missing));
    const auto before = world.SaveCounts();
    manager.UpdateEnergy(missing, 5, false);
    EXPECT_TRUE(world.SavesSince(before).empty());
}

// The record is full with a clock 3 minutes old. If spending kept that clock, the first refill
// would come 420 s later instead of 600 s.
TEST_F(EnergyManagerTest, SpendingFromFullRestartsTheRefillClockAndTheHeartbeatRefillsOneIntervalLater) {
    SaveEnergy(10, MinutesAgo(3));
    world.LoadData();
    auto& container = world.StartManagers();
    auto* manager = container.Energy();
    Listen(*manager);

    auto before = world.SaveCounts();
    manager->SpendEnergy(EnergyType::Slot, 3);
    EXPECT_EQ(Slot()->Value, 7);
    EXPECT_EQ(Slot()->RefillStartDate, Now());
    // The clock and the value go out in one write.
    EXPECT_EQ(world.SavesSince(before), world.Once("Energy"));
    EXPECT_EQ(UtcDateTime::ParseIso8601(SavedSlot()["RefillStartDate"].get<std::string>()), Now());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].PlayAnimation);

    // Spending again below full leaves the clock alone.
    world.StepSeconds(100);
    // The world's clock is now at noon plus 100 s, but the start stays at noon because the value
    // was 7, below the maximum of 10. A restart here would push the refill back by 100 s.
    manager->SpendEnergy(EnergyType::Slot, 1);
    EXPECT_EQ(Slot()->RefillStartDate, Now());

    for (int i = 0; i < 498; ++i)
        world.StepSeconds(1);  // 598 s after the first spend
    EXPECT_EQ(Slot()->Value, 6);
    // 599 s after the first spend, one second short of the interval, so there is still no refill.
    world.StepSeconds(1);
    EXPECT_EQ(Slot()->Value, 6);
    before = world.SaveCounts();
    events.clear();
    world.StepSeconds(1);  // 600 s
    EXPECT_EQ(Slot()->Value, 7);
    // The start moves on by the interval that was used, to noon plus 600 s.
    EXPECT_EQ(Slot()->RefillStartDate, Now().AddSeconds(600));
    EXPECT_EQ(world.SavesSince(before), world.Once("Energy"));
    EXPECT_EQ(UtcDateTime::ParseIso8601(SavedSlot()["RefillStartDate"].get<std::string>()),
              Now().AddSeconds(600));
    ASSERT_EQ(events.size(), 1u);
    // A refill on the heartbeat is animated, unlike those of the catch-up at start.
    EXPECT_TRUE(events[0].PlayAnimation);
}

// The single step of 2,400 s holds four intervals, but one tick makes one of them good, so 2
// becomes 3. The next three ticks bring 4, 5 and 6; after that just a few seconds are left on the
// clock and the value rests.
TEST_F(EnergyManagerTest, ALateHeartbeatMakesOneIntervalGoodPerTick) {
    SaveEnergy(2, Now());
    world.LoadData();
    world.StartManagers();
    // The game was suspended 1,800 s past the first refill: the first frame back is one tick.
    world.StepSeconds(600 + 1800);
    EXPECT_EQ(Slot()->Value, 3);
    for (int expected : {4, 5, 6, 6, 6}) {
        world.StepSeconds(1);
        EXPECT_EQ(Slot()->Value, expected);
    }
}

// The record starts 594 s into its interval, so the start refills nothing and the sixth step
// completes 600 s. The refill adds its full 5 to 9 and gives 14, past the maximum of 10, and the
// start date stays where it was.
TEST_F(EnergyManagerTest, ARefillThatFillsItLeavesTheClockAndStopsTheRefills) {
    Configure(10, 600, 5);
    SaveEnergy(9, MinutesAgo(9.9));
    world.LoadData();
    world.StartManagers();
    for (int i = 0; i < 6; ++i)
        world.StepSeconds(1);
    EXPECT_EQ(Slot()->Value, 14);
    EXPECT_EQ(Slot()->RefillStartDate, MinutesAgo(9.9));
    // 700 s are longer than another interval, so a value that stays at 14 shows that refills stop
    // at or above the maximum.
    for (int i = 0; i < 700; ++i)
        world.StepSeconds(1);
    EXPECT_EQ(Slot()->Value, 14);
}

// 540 s of the interval are served at the start, so a heartbeat still registered would refill
// after 60 of these 120 steps.
TEST_F(EnergyManagerTest, UnregisteredTheHeartbeatRefillsNothing) {
    SaveEnergy(2, MinutesAgo(9));
    world.LoadData();
    world.StartManagers();
    world.StopManagers();
    for (int i = 0; i < 120; ++i)
        world.StepSeconds(1);
    EXPECT_EQ(Slot()->Value, 2);
}

}  // namespace
