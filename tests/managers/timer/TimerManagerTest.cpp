// The one-second heartbeat counts frame time: at most one tick per frame, the surplus dropped, nothing
// made up; timed entities count down on it while in progress; the timer-service shortcuts.
#include <gmock/gmock.h>

#include "managers/ManagerTestSupport.h"
#include "managers/timer/TimerManager.h"

namespace managers_testing {
namespace {

using ::testing::ElementsAre;

// Drives a started TimerManager with simulated frames and checks what one heartbeat tick does.
// Heartbeat's SetUp starts the container and counts TimerManagerTimerTickedEvent in ticks; Frames
// then feeds time, 0.25 s a frame unless a test gives another length, so four default frames make
// one tick. Entity is a bare in-memory IDurationEntity whose state and duration the manager
// changes through the setters, with no clamping, so a test can read exactly what was written.
class Entity final : public IDurationEntity {
public:
    explicit Entity(double duration) : _duration(duration) {}
    const std::string& Id() const override { return _id; }
    void SetId(std::string id) override { _id = std::move(id); }
    DurationEntityType DurationType() const override { return DurationEntityType::Energy; }
    void SetDurationType(DurationEntityType) override {}
    DurationEntityState DurationState() const override { return _state; }
    void SetDurationState(DurationEntityState state) override { _state = state; }
    double Duration() const override { return _duration; }
    void SetDuration(double seconds) override { _duration = seconds; }

private:
    std::string _id = "entity";
    DurationEntityState _state = DurationEntityState::Idle;
    double _duration;
};

class Heartbeat : public ManagerWorld {
protected:
    void SetUp() override {
        ManagerWorld::SetUp();
        // Reset here because the table test calls SetUp again on the same fixture object, where
        // the member initialiser does not run a second time.
        ticks = 0;
        container = StartContainer();
        timer = container->Timer();
        timer->TimerManagerTimerTickedEvent.Add(
            [this](TimerManager*, const framework::ZEventArgs&) { ++ticks; });
    }
    AppManagerContainer* container = nullptr;
    TimerManager* timer = nullptr;
    int ticks = 0;
};

TEST_F(Heartbeat, TicksFollowFrameTimeOnePerFrameAtMostWithTheSurplusDropped) {
    struct Case {
        const char* what;
        std::vector<double> frames;
        std::vector<int> ticksAfterEach;
    };
    // In the last row 0.75 + 0.5 = 1.25 ticks and drops 0.25, so the next two frames reach only
    // 0.75. A kept surplus would make 1.0 and a second tick.
    const Case cases[] = {
        {"0.9 s", {0.3, 0.3, 0.3}, {0, 0, 0}},
        {"1.0 s", {0.5, 0.5}, {0, 1}},
        {"one 2.5 s frame", {2.5}, {1}},
        {"a long frame does not shorten the next second", {2.5, 0.75, 0.25}, {1, 1, 2}},
        {"the surplus of a tick is dropped", {0.75, 0.5, 0.5, 0.25}, {0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the SetUp already made for this test, so every row starts with no time
        // accumulated; the last row's world is left for the framework's own TearDown.
        TearDown();
        SetUp();
        std::vector<int> seen;
        for (double dt : c.frames) {
            Frames(1, dt);
            seen.push_back(ticks);
        }
        EXPECT_EQ(seen, c.ticksAfterEach);
    }
}

TEST_F(Heartbeat, EntitiesCountDownWhileInProgressAndCompleteOnce) {
    auto running = std::make_shared<Entity>(0.5);
    auto paused = std::make_shared<Entity>(2.5);
    auto idle = std::make_shared<Entity>(1.0);
    timer->RegisterEntity(running);
    timer->RegisterEntity(paused);
    EXPECT_EQ(running->DurationState(), DurationEntityState::InProgress);
    timer->PauseEntity(paused);

    Frames(4);  // one tick
    // A tick takes a whole second off, 0.5 - 1 = -0.5; the result is not held at zero.
    EXPECT_DOUBLE_EQ(running->Duration(), -0.5);
    EXPECT_DOUBLE_EQ(paused->Duration(), 2.5);
    // Never registered, so no tick reaches it.
    EXPECT_DOUBLE_EQ(idle->Duration(), 1.0);
    Frames(8);  // two more
    EXPECT_THAT(timer->CompletedEntityList(), ElementsAre(running));

    timer->ResumeEntity();
    EXPECT_EQ(paused->DurationState(), DurationEntityState::InProgress);
    Frames(4);
    EXPECT_DOUBLE_EQ(paused->Duration(), 1.5);
    // 1.5 falls to 0.5 and then to -0.5, which completes it. The earlier entity has seen six ticks
    // by now and is still listed once.
    Frames(8);
    EXPECT_THAT(timer->CompletedEntityList(), ElementsAre(running, paused));

    timer->UnRegisterEntity(running);
    EXPECT_EQ(running->DurationState(), DurationEntityState::Completed);
    // Completed entities stay registered until they are removed: paused is complete too, yet still
    // here.
    EXPECT_THAT(timer->EntityList(), ElementsAre(paused));
}

TEST_F(Heartbeat, TheShortcutsGoToTheTimerService) {
    std::vector<std::string> calls;
    timer->AddUpdateAction("race", [&](float dt) { calls.push_back("first " + std::to_string(dt)); });
    // The key is already taken, so this action is ignored and the first one stays.
    timer->AddUpdateAction("race", [&](float) { calls.push_back("second"); });
    Frames(1);
    EXPECT_THAT(calls, ElementsAre("first 0.250000"));
    timer->RemoveUpdateAction("race");
    Frames(1);
    EXPECT_EQ(calls.size(), 1u);

    std::shared_ptr<framework::ZTimer> countdown = timer->CreateTimer("Countdown");
    EXPECT_EQ(timer->CreateTimer("Countdown"), countdown);
    EXPECT_EQ(timers->GetTimer("Countdown"), countdown);
    int stops = 0;
    countdown->OnStop.Add([&](framework::ZTimer*, float) { ++stops; });
    countdown->StartTimer(1, 3, false);
    timer->ClearTimer("Countdown", true);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(timers->GetTimer("Countdown"), nullptr);
    // The name is gone after the first clear, so this call finds nothing to stop and OnStop is not
    // raised again.
    timer->ClearTimer("Countdown", true);
    EXPECT_EQ(stops, 1);
}

TEST_F(Heartbeat, StoppingTheHeartbeatWritesItsStopLine) {
    EXPECT_FALSE(console.Contains("[TimerManager] - OnTimerStop"));
    // The heartbeat is itself a timer, kept under this name. Once it is cleared, the 2 s of frames
    // below give no tick.
    timer->ClearTimer("TimerManager", true);
    EXPECT_TRUE(console.Contains("[TimerManager] - OnTimerStop"));
    Frames(8);
    EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace managers_testing
