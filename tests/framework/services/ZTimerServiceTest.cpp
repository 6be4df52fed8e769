/*
 * Drives named timers and per-frame actions through simulated engine frames and compares the exact
 * order of what they raise. A test creates a timer on the service, attaches an EventLog, starts
 * the timer and then advances frames with a chosen delta. The log stamps each event with the frame
 * number, so an expected list fixes both when something happened and what elapsed value it
 * carried. Frame numbers count from the last world reset, which is why the fixture and the
 * table-driven test build a new service after resetting.
 */
#include "framework/services/ZTimerService.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace framework {
namespace {

using Events = std::vector<std::string>;

// The hooks do nothing, so timers and actions are advanced by inherited code alone.
class GameTimerService : public ZTimerService {
protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}
};

// Writes every event of a timer as "f<frame> <event> <elapsed>".
struct EventLog {
    Events events;
    // The handlers keep a pointer to this log, so it must stay in place for as long as the timer
    // can raise events. Events raised before this call are not recorded.
    void Watch(ZTimer& t) {
        auto add = [this](const char* name) {
            // The inner lambda copies the name and the log pointer, so it stays valid after Watch
            // returns. The frame count is read when the event fires, not here.
            return [this, name](ZTimer*, float elapsed) {
                events.push_back(fmt::format("f{} {} {:g}", engine::Time::frameCount(), name, elapsed));
            };
        };
        t.OnStart.Add(add("start"));
        t.OnTick.Add(add("tick"));
        t.OnStop.Add(add("stop"));
        t.OnRestart.Add(add("restart"));
        t.OnPause.Add(add("pause"));
        t.OnResume.Add(add("resume"));
    }
};

class ZTimerServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        // Created after the reset, since a service made earlier would belong to the discarded
        // world.
        service = engine::GameObject::Create("Timers")->AddComponent<GameTimerService>();
    }
    void TearDown() override { engine::Application::ResetWorld(); }

    GameTimerService* service = nullptr;
    EventLog log;
};

TEST_F(ZTimerServiceTest, TickRestartAndStopSequencesForFramesBelowAtAndAboveTheInterval) {
    struct Case {
        const char* name;
        float interval;
        double target;
        // At the target, true begins a new cycle with a restart event and false stops the timer.
        bool reset;
        std::vector<double> frames;
        // Leaves out the start event, which is the same for each case and is put in front by the
        // loop.
        Events expected;
        bool workingAfter;
    };
    // A frame raises at most one tick, which carries the whole accumulated count; one interval is
    // then taken off. With interval 1 and a frame of 2.5 the tick says 2.5 and 1.5 remains, so the
    // next frame of 0 ticks with 1.5 and leaves 0.5, too little for a third. With a second frame
    // of 2.5 the count is 1.5 + 2.5 = 4, and the 5 seconds run in total end the cycle at target 3.
    const std::vector<Case> cases = {
        {"half-interval frames stop at the target",
         1,
         3,
         false,
         {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {"f2 tick 1", "f4 tick 1", "f6 tick 1", "f6 stop 0"},
         false},
        {"half-interval frames restart at the target",
         1,
         3,
         true,
         {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {"f2 tick 1", "f4 tick 1", "f6 tick 1", "f6 restart 0", "f8 tick 1"},
         true},
        {"frames of one interval",
         1,
         3,
         false,
         {1, 1, 1, 1},
         {"f1 tick 1", "f2 tick 1", "f3 tick 1", "f3 stop 0"},
         false},
        {"the cycle ends at the first tick at or after the target",
         1,
         3.5,
         false,
         {1, 1, 1, 1, 1},
         {"f1 tick 1", "f2 tick 1", "f3 tick 1", "f4 tick 1", "f4 stop 0"},
         false},
        {"a long frame ticks once and carries the rest",
         1,
         10,
         false,
         {2.5, 0, 0},
         {"f1 tick 2.5", "f2 tick 1.5"},
         true},
        {"a long frame past the target ends the cycle on its next tick",
         1,
         3,
         false,
         {2.5, 2.5, 2.5},
         {"f1 tick 2.5", "f2 tick 4", "f2 stop 0"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the frame count back to 0, which the "f0" and later stamps rely on, and makes the
        // fixture's service pointer stale, so it is replaced on the next line.
        engine::Application::ResetWorld();
        service = engine::GameObject::Create("Timers")->AddComponent<GameTimerService>();
        EventLog seen;
        auto timer = service->CreateTimer("round");
        seen.Watch(*timer);
        timer->StartTimer(c.interval, c.target, c.reset);
        for (double dt : c.frames)
            engine::Application::RunFrame(dt);
        Events expected{"f0 start 0"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(seen.events, expected);
        EXPECT_EQ(timer->IsWorking(), c.workingAfter);
    }
}

TEST_F(ZTimerServiceTest, TimersRunOnScaledTimeAndOnlyWhileTheServiceIsActive) {
    auto timer = service->CreateTimer("scaled");
    log.Watch(*timer);
    timer->StartTimer(1, 100, false);
    engine::Time::SetTimeScale(2);
    engine::Application::Step(2, 0.25);  // 2 × 0.5 s of game time
    // Back to 1 so that the last one-second frame counts as one second; at scale 2 it would tick
    // with 2.
    engine::Time::SetTimeScale(1);
    service->SetEnabled(false);
    // Frames 3 to 5 pass while the service is disabled. Had their time been counted, the tick at
    // frame 6 would carry more than 1.
    engine::Application::Step(3, 1);
    service->SetEnabled(true);
    engine::Application::Step(1, 1);
    EXPECT_EQ(log.events, (Events{"f0 start 0", "f2 tick 1", "f6 tick 1"}));
}

TEST_F(ZTimerServiceTest, PauseKeepsTheCountAndResumeGoesOnFromIt) {
    auto timer = service->CreateTimer("pausable");
    log.Watch(*timer);
    timer->StartTimer(1, 10, false);
    timer->StartTimer(5, 1, true);  // already running: ignored, nothing raised
    engine::Application::Step(3, 0.25);
    // The flag decides whether the event is raised; the pause itself happens either way.
    timer->PauseTimer(true);
    EXPECT_FALSE(timer->IsWorking());
    engine::Application::Step(4, 0.25);
    timer->ResumeTimer(true);
    engine::Application::Step(1, 0.25);
    // A silent pause and resume between two frames leaves no event and loses no time.
    timer->PauseTimer(false);
    timer->ResumeTimer(false);
    engine::Application::Step(12, 0.25);
    EXPECT_EQ(log.events, (Events{"f0 start 0", "f3 pause 0.75", "f7 resume 0.75", "f8 tick 1", "f12 tick 1",
                                  "f16 tick 1", "f20 tick 1"}));
    // Only running frames count: 3 before the pause, 1 after it and 12 more make 16 × 0.25 = 4,
    // which leaves 6 of the target of 10.
    EXPECT_DOUBLE_EQ(timer->TotalElapsedTime(), 4.0);
    EXPECT_DOUBLE_EQ(timer->TimeLeft(), 6.0);
}

TEST_F(ZTimerServiceTest, TimerRestartedFromItsOwnTickNextTicksOneIntervalLater) {
    auto timer = service->CreateTimer("again");
    log.Watch(*timer);
    int ticks = 0;
    // Added after the log's handler, so the log shows the tick before the start that this handler
    // causes. The new count must begin at 0: if the interval were still taken off after the
    // handler returned, it would begin at -1 and the next tick would come at frame 6, not 4.
    timer->OnTick.Add([&](ZTimer* t, float) {
        if (++ticks == 1) {
            t->StopTimer(false);
            t->StartTimer(1, 10, false);
        } else if (ticks == 2) {
            t->RestartTimer(false);
        }
    });
    timer->StartTimer(1, 10, false);
    engine::Application::Step(4, 0.5);
    timer->StopTimer(true);
    EXPECT_EQ(log.events, (Events{"f0 start 0", "f2 tick 1", "f2 start 0", "f4 tick 1", "f4 stop 0"}));
    EXPECT_FALSE(timer->IsWorking());
    EXPECT_DOUBLE_EQ(timer->TimeLeft(), 10.0);
}

TEST_F(ZTimerServiceTest, CreateGetAndClearTimers) {
    auto running = service->CreateTimer("running");
    running->StartTimer(1, 5, false);
    // Asking for a name already in use hands back the existing timer, still running, and adds
    // none.
    EXPECT_EQ(service->CreateTimer("running"), running);
    EXPECT_EQ(service->GetTimer("running"), running);
    EXPECT_EQ(service->GetTimer("Running"), nullptr);
    auto stopped = service->CreateTimer("stopped");
    auto paused = service->CreateTimer("paused");
    paused->StartTimer(1, 5, false);
    paused->PauseTimer(false);
    EXPECT_EQ(service->Timers().size(), 3u);
    // Watched only now, so the starts and the pause above stay out of the log.
    log.Watch(*running);
    log.Watch(*stopped);
    log.Watch(*paused);

    // An unknown name is ignored. A stopped or paused timer is removed without a stop event even
    // though the flag asks for one, because only a working timer has something to stop.
    service->ClearTimer("unknown", true);
    service->ClearTimer("stopped", true);
    service->ClearTimer("paused", true);
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(service->Timers().size(), 1u);

    service->ClearTimer("running", true);
    EXPECT_EQ(log.events, (Events{"f0 stop 0"}));
    // The test's shared pointer keeps the timer usable after the service has dropped it.
    EXPECT_FALSE(running->IsWorking());
    EXPECT_TRUE(service->Timers().empty());

    auto a = service->CreateTimer("a");
    auto b = service->CreateTimer("b");
    a->StartTimer(1, 5, false);
    b->StartTimer(1, 5, false);
    log.events.clear();
    log.Watch(*a);
    service->ClearTimers(false);
    EXPECT_TRUE(log.events.empty());
    EXPECT_FALSE(a->IsWorking());
    EXPECT_FALSE(b->IsWorking());
    EXPECT_TRUE(service->Timers().empty());
}

TEST_F(ZTimerServiceTest, ActionsRunAfterTimersAndKeepTheirFirstRegistration) {
    Events order;
    auto timer = service->CreateTimer("t");
    timer->OnTick.Add([&](ZTimer*, float) { order.push_back("timer"); });
    timer->StartTimer(0.5f, 100, false);
    service->AddAction("race", [&](float dt) { order.push_back(fmt::format("race {:g}", dt)); });
    // The name is taken, so this callback is dropped and "second" must not appear in the order.
    service->AddAction("race", [&](float) { order.push_back("second"); });
    service->AddAction("other", [&](float) {
        order.push_back("other");
        // Removes itself while the actions are being run; it appears in the first frame only, and
        // the other action is not disturbed.
        service->ClearAction("other");
    });
    EXPECT_TRUE(service->GetAction("race"));
    EXPECT_FALSE(service->GetAction("missing"));
    engine::Application::Step(2, 0.5);
    EXPECT_EQ(order, (Events{"timer", "race 0.5", "other", "timer", "race 0.5"}));
    service->ClearActions();
    EXPECT_FALSE(service->GetAction("race"));
}

TEST_F(ZTimerServiceTest, TimersMadeOrClearedByHandlersDuringTheFrame) {
    auto first = service->CreateTimer("first");
    // Held outside the handler so that the child can be inspected after the frame.
    std::shared_ptr<ZTimer> child;
    EventLog childLog;
    first->OnTick.Add([&](ZTimer*, float) {
        child = service->CreateTimer("child");
        childLog.Watch(*child);
        child->StartTimer(0.25f, 100, false);
        service->ClearTimer("first", false);  // the timer clears itself while it is being advanced
    });
    first->StartTimer(1, 100, false);
    engine::Application::Step(1, 1);
    ASSERT_TRUE(child);
    // The child made during the pass is still advanced in that same frame, with the full delta of
    // 1. Its interval of 0.25 would fit four times, but it ticks once.
    EXPECT_EQ(childLog.events, (Events{"f1 start 0", "f1 tick 1"}));
    EXPECT_EQ(service->Timers().size(), 1u);
    EXPECT_FALSE(first->IsWorking());
}

}  // namespace
}  // namespace framework
