// One frame's phases, end-of-frame calls, the main-thread queue and tasks completed elsewhere.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

namespace {
using engine::Application;
using engine::Component;
using engine::FramePhase;
using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs frames by hand and checks what happens in them and in which order: component hooks, phase
// hooks, timers, coroutines, end-of-frame calls and work handed over from other threads. Callbacks
// append names to this shared list or to a local one, and the test compares the whole list, so an
// extra or missing call fails as surely as a misplaced one. The fixture resets the world and the
// list before a test and takes its phase hooks out afterwards.
std::vector<std::string> g_log;

// Logs fixed names without a tag, so a test can tell its entries apart for one such component at a
// time.
class Phases : public Component {
protected:
    void Start() override { g_log.push_back("Start"); }
    void Update() override { g_log.push_back("Update"); }
    void LateUpdate() override { g_log.push_back("LateUpdate"); }
    void OnDestroy() override { g_log.push_back("Destroy"); }
};

class FrameLoop : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetWorld();
        g_log.clear();
    }
    void TearDown() override {
        // Hooks are registered with the application rather than with an object, so they are
        // removed by id to keep them out of the next test's frames.
        for (auto id : hooks)
            Application::RemoveHook(id);
        Application::ResetWorld();
    }
    // The name is captured by value, since the hook runs long after this call has returned. The id
    // is kept for TearDown.
    void Hook(FramePhase phase, std::string name, int order = 0) {
        hooks.push_back(Application::AddHook(
            phase, [name] { g_log.push_back(name); }, order));
    }
    std::vector<Application::HookId> hooks;
};

TEST_F(FrameLoop, PhasesRunInTheirOrder) {
    // Registered roughly back to front, so the expected order can't come from the order of
    // registration.
    Hook(FramePhase::Draw, "Draw");
    Hook(FramePhase::Tweens, "Tweens");
    Hook(FramePhase::Timers, "Timers");
    Hook(FramePhase::Input, "Input");
    // Added after the other Input hook, but -5 sorts before the default 0, so it runs first within
    // the phase.
    Hook(FramePhase::Input, "Input first", -5);
    GameObject* go = GameObject::Create("Go");
    Component* c = go->AddComponent<Phases>();
    // The first wait resumes in this very frame, after Update and the timers. The second would
    // resume at the end of the frame, by which time the owner is gone, so its entry must not
    // appear.
    c->StartCoroutine([]() -> engine::Routine {
        co_await engine::NextFrame{};
        g_log.push_back("Routine");
        co_await engine::WaitForEndOfFrame{};
        g_log.push_back("EndOfFrameRoutine");
    });
    // A delay of 0 still doesn't call at once: it waits for its place in the frame, after the
    // coroutine.
    c->Invoke([] { g_log.push_back("Invoke"); }, 0);
    Application::PostToMainThread([] { g_log.push_back("Task"); });
    Application::AtEndOfFrame([] { g_log.push_back("EndOfFrameCall"); });
    // Asked for before the frame, yet the object still gets Start, Update and LateUpdate; the
    // destruction comes after LateUpdate and before the end-of-frame calls.
    GameObject::Destroy(go);

    Application::Step(1, 0.1);
    EXPECT_THAT(g_log, ElementsAre("Input first", "Input", "Task", "Start", "Update", "Timers", "Routine",
                                   "Invoke", "Tweens", "LateUpdate", "Destroy", "EndOfFrameCall", "Draw"));
    // The end-of-frame routine belonged to the object destroyed just before it.
}

// A fixed delta of 0 means the measured time is used. With fixed 0.1 and scale 2, a real 0.5 s
// frame counts as 0.2 scaled and 0.1 unscaled, so two frames give times of 0.4 and 0.2. A negative
// scale acts as 0: scaled time stands still while unscaled time goes on.
TEST_F(FrameLoop, FixedDeltaOverridesTheMeasuredOneAndTimeScaleScalesIt) {
    struct Case {
        double fixed;
        float scale;
        double real;
        float delta, unscaled;
    };
    for (const Case& c :
         {Case{0, 1, 0.02, 0.02f, 0.02f}, Case{0.1, 1, 0.5, 0.1f, 0.1f}, Case{0.1, 2, 0.5, 0.2f, 0.1f},
          Case{0.1, 0, 0.5, 0.0f, 0.1f}, Case{0.1, -3, 0.5, 0.0f, 0.1f}}) {
        // Starts the clocks and the frame count from zero, which the totals over two frames below
        // rely on.
        Application::ResetWorld();
        engine::Time::SetFixedDelta(c.fixed);
        engine::Time::SetTimeScale(c.scale);
        Application::RunFrame(c.real);
        Application::RunFrame(c.real);
        EXPECT_FLOAT_EQ(engine::Time::deltaTime(), c.delta) << c.fixed << " " << c.scale;
        EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), c.unscaled);
        EXPECT_NEAR(engine::Time::time(), 2.0 * c.delta, 1e-6);
        EXPECT_NEAR(engine::Time::unscaledTime(), 2.0 * c.unscaled, 1e-6);
        EXPECT_EQ(engine::Time::frameCount(), 2);
    }
}

TEST_F(FrameLoop, EndOfFrameCallRunsOnceAndOnlyWhileItsOwnerLives) {
    GameObject* kept = GameObject::Create("Kept");
    GameObject* gone = GameObject::Create("Gone");
    GameObject* goneBefore = GameObject::Create("GoneBefore");
    // Taken while the object is alive, so that further down a call can be registered with an owner
    // that is already dead.
    engine::LifetimeToken goneBeforeToken = goneBefore->Lifetime();
    GameObject::DestroyImmediate(goneBefore);

    Application::AtEndOfFrame([] { g_log.push_back("kept"); }, kept->Lifetime());
    Application::AtEndOfFrame([] { g_log.push_back("gone"); }, gone->Lifetime());
    Application::AtEndOfFrame([] { g_log.push_back("gone before"); }, goneBeforeToken);
    // With no owner given, nothing can cancel this call. The one it adds while the end-of-frame
    // calls are running waits for the next frame, so such calls can't keep a frame from ending.
    Application::AtEndOfFrame([] {
        g_log.push_back("unowned");
        Application::AtEndOfFrame([] { g_log.push_back("added at the end"); });
    });
    // The owner is alive when its call is registered but is destroyed before the end-of-frame
    // calls run, so the call is dropped.
    GameObject::Destroy(gone);
    Application::Step(1, 0.1);
    EXPECT_THAT(g_log, ElementsAre("kept", "unowned"));
    // Two frames, so that a call running a second time would show up in the list.
    Application::Step(2, 0.1);
    EXPECT_THAT(g_log, ElementsAre("kept", "unowned", "added at the end"));
}

TEST_F(FrameLoop, WorkPostedFromAnotherThreadRunsOnTheMainThreadNextFrame) {
    const std::thread::id main = std::this_thread::get_id();
    std::vector<bool> onMain;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            Application::PostToMainThread([&] { onMain.push_back(std::this_thread::get_id() == main); });
    });
    // Joining first means all three posts are queued before the check and the step. The vector
    // needs no lock, because it is touched on the main thread alone.
    worker.join();
    EXPECT_THAT(onMain, IsEmpty());
    Application::Step(1, 0.1);
    EXPECT_THAT(onMain, ElementsAre(true, true, true));
}

TEST_F(FrameLoop, TaskContinuationsRunOnTheMainThreadAndSkipGoneOwners) {
    engine::TaskSource<int> source;
    engine::Task<int> task = source.task();
    GameObject* owner = GameObject::Create("Owner");
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::string> seen;
    task.ContinueWithOnMainThread([&](const engine::Task<int>& t) {
        seen.push_back(std::to_string(t.Result()) +
                       (std::this_thread::get_id() == main ? " main" : " other"));
    });
    task.ContinueWithOnMainThread([&](const engine::Task<int>&) { seen.push_back("owned"); },
                                  owner->Lifetime());

    std::thread worker([&] { source.SetResult(42); });
    // Read before the join on purpose: the worker may not have set the result yet, so this has to
    // block until it does.
    EXPECT_EQ(task.Result(), 42) << "a blocking read waits for the worker";
    worker.join();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(source.SetResult(7)) << "only the first completion counts";
    EXPECT_THAT(seen, IsEmpty()) << "continuations wait for the main thread's queue";

    // The owner goes after the task completed but before the queue runs, so ownership must be
    // checked when the continuation runs, not when it is queued.
    GameObject::DestroyImmediate(owner);
    Application::Step(1, 0.1);
    EXPECT_THAT(seen, ElementsAre("42 main"));

    // Continuing a task that is already done still goes through the queue.
    task.ContinueWithOnMainThread([&](const engine::Task<int>&) { seen.push_back("late"); });
    EXPECT_EQ(seen.size(), 1u);
    Application::Step(1, 0.1);
    EXPECT_THAT(seen, ElementsAre("42 main", "late"));
}

TEST_F(FrameLoop, FaultedAndValuelessTasks) {
    engine::TaskSource<void> done;
    engine::TaskSource<std::string> failing;
    // The sum tells which branches ran: 1 for the finished void task, 100 if it wrongly counted as
    // faulted, 10 for the failed one. Exactly 11 means both ran once and correctly.
    int ran = 0;
    done.task().ContinueWithOnMainThread(
        [&](const engine::Task<void>& t) { ran += t.IsFaulted() ? 100 : 1; });
    failing.task().ContinueWithOnMainThread([&](const engine::Task<std::string>& t) {
        // Reading the result of a failed task gives an empty value here instead of throwing or
        // blocking.
        if (t.IsFaulted() && t.Error() == "offline" && t.Result().empty())
            ran += 10;
    });
    done.SetResult();
    failing.SetError("offline");
    Application::Step(1, 0.1);
    EXPECT_EQ(ran, 11);
    EXPECT_EQ(engine::Task<int>::FromResult(5).Result(), 5);
}

}  // namespace
