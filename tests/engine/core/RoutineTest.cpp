// Routines and delayed invokes under a fixed delta: when each wait ends, and that none outlives its owner.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {
using engine::Application;
using engine::Component;
using engine::GameObject;
using engine::Routine;
using engine::Time;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs routines and delayed invokes through whole frames of Application::Step and compares a log
// of what ran with the expected list. Each entry has the form text@frame, so one comparison checks
// what ran, in which order, on which frame and how often. World, clock and log are shared by the
// tests, so the fixture resets the world, fixes the frame length and empties the log before each
// one. At 0.1 s a frame, expected frames can be counted by hand: 0.3 s is frame 3.
constexpr double kDt = 0.1;
// Kept outside the components, so that a note from a routine or invoke whose owner is already gone
// would still show up.
std::vector<std::string> g_log;

void Note(const std::string& what) {
    // The count is 0 until the first step after a reset, so "@0" means the code ran straight from
    // the test body, before any frame.
    g_log.push_back(what + "@" + std::to_string(Time::frameCount()));
}

// A component with no behaviour of its own, to own routines and invokes.
class Plain : public Component {};

// Marks where in the frame a routine resumed, relative to the component hooks.
class Host : public Component {
protected:
    void Update() override { g_log.push_back("Update@" + std::to_string(Time::frameCount())); }
    void LateUpdate() override { g_log.push_back("LateUpdate@" + std::to_string(Time::frameCount())); }
};

// Gives each test an active object named "Host" with one plain component on it. Both pointers are
// borrowed from the world, so a test that resets the world again has to make its own objects.
class Routines : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetWorld();
        Time::SetFixedDelta(kDt);
        g_log.clear();
        go = GameObject::Create("Host");
        host = go->AddComponent<Plain>();
    }
    void TearDown() override { Application::ResetWorld(); }
    static void Frames(int n) { Application::Step(n, 1.0 / 60); }  // the fixed delta wins
    GameObject* go = nullptr;
    Component* host = nullptr;
};

// Both parameters are taken by value: the coroutine keeps its own copies, while a reference could
// dangle once the caller has returned and the routine is still waiting.
Routine WaitThenNote(engine::WaitForSeconds wait, std::string tag) {
    co_await wait;
    Note(tag);
}

// A timed wait ends on the first frame whose elapsed time reaches it. For 0.25 s the frames give
// 0.1, 0.2 and 0.3, so it ends on frame 3, and even a wait of zero seconds takes one frame.
TEST_F(Routines, EachWaitEndsOnTheFrameItShould) {
    struct Case {
        const char* name;
        // A factory rather than a ready routine, so that each routine is made after its case has
        // reset the world and the log.
        std::function<Routine()> make;
        int frame;  // first frame (1-based) at which the routine goes on
    };
    // The loop sets this on frame 4 of every case, also of those that never look at it, and so has
    // to clear it again before the next one.
    auto flag = std::make_shared<bool>(false);
    std::vector<Case> cases = {
        {"next frame",
         [] {
             // The inner lambda captures nothing. Its closure is a temporary that dies with the
             // return statement, and a coroutine does not copy captures into its own frame.
             return [](Component*) -> Routine {
                 co_await engine::NextFrame{};
                 Note("x");
             }(nullptr);
         },
         1},
        {"three frames",
         [] {
             return [](int) -> Routine {
                 co_await engine::NextFrame{3};
                 Note("x");
             }(0);
         },
         3},
        {"zero seconds", [] { return WaitThenNote({0.0f}, "x"); }, 1},
        {"0.3 s on 0.1 s frames", [] { return WaitThenNote({0.3f}, "x"); }, 3},
        {"0.25 s on 0.1 s frames", [] { return WaitThenNote({0.25f}, "x"); }, 3},
        {"2 s on 0.1 s frames", [] { return WaitThenNote({2.0f}, "x"); }, 20},
        {"until a flag set on frame 4",
         [flag] {
             // The flag goes in as a parameter, which the coroutine frame does copy, and not as a
             // capture of the short-lived closure.
             return [](std::shared_ptr<bool> f) -> Routine {
                 auto isSet = [f] { return *f; };  // owns a capture, so named
                 co_await engine::WaitUntil{isSet};
                 Note("x");
             }(flag);
         },
         4},
        {"while a flag is clear, set on frame 4",
         [flag] {
             // A plain pointer will do here, since the test's own shared pointer outlives the loop
             // that runs the routine.
             return [](bool* f) -> Routine {
                 co_await engine::WaitWhile{[f] { return !*f; }};
                 Note("x");
             }(flag.get());
         },
         4},
    };
    for (const Case& c : cases) {
        Application::ResetWorld();
        Time::SetFixedDelta(kDt);
        g_log.clear();
        *flag = false;
        // A fresh owner for each case, as the fixture's object and component belong to the world
        // before this reset.
        GameObject* owner = GameObject::Create("Owner");
        Component* comp = owner->AddComponent<Plain>();
        comp->StartCoroutine(c.make());
        // 25 frames go past the longest wait, which ends on frame 20, so a routine that is late by
        // a few frames shows its wrong number.
        for (int f = 1; f <= 25; ++f) {
            // Set before the step, so frame 4 itself is the first to find the condition met.
            if (f == 4)
                *flag = true;
            Application::Step(1, kDt);
        }
        EXPECT_THAT(g_log, ElementsAre("x@" + std::to_string(c.frame))) << c.name;
    }
}

// StartCoroutine itself runs the body up to the first co_await, which is why "begin" is logged on
// frame 0. A routine that has finished no longer counts in the world.
TEST_F(Routines, RoutineRunsAtOnceUpToItsFirstWait) {
    host->StartCoroutine([]() -> Routine {
        Note("begin");
        co_await engine::NextFrame{};
        Note("after");
    });
    EXPECT_THAT(g_log, ElementsAre("begin@0"));
    Frames(1);
    EXPECT_THAT(g_log, ElementsAre("begin@0", "after@1"));
    EXPECT_EQ(engine::World::Get().RoutineCount(), 0u);
}

TEST_F(Routines, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    go->AddComponent<Host>();
    // One frame passes and its notes are dropped, so the routine starts between frames 1 and 2.
    Frames(1);
    g_log.clear();
    host->StartCoroutine([]() -> Routine {
        for (int i = 0; i < 2; ++i) {
            // The second wait begins at the end of frame 2 and must not be met by that same end of
            // frame; it holds until frame 3.
            co_await engine::WaitForEndOfFrame{};
            Note("end");
        }
    });
    Frames(2);
    EXPECT_THAT(g_log, ElementsAre("Update@2", "LateUpdate@2", "end@2", "Update@3", "LateUpdate@3", "end@3"));
}

// At half speed a 0.1 s frame adds 0.05 s of scaled time, so 0.3 s takes 6 frames scaled and 3 in
// real time. After ten frames the clocks read 0.5 s and 1.0 s.
TEST_F(Routines, ScaledWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
    Time::SetTimeScale(0.5f);
    host->StartCoroutine(WaitThenNote({0.3f}, "scaled"));
    host->StartCoroutine([]() -> Routine {
        co_await engine::WaitForSecondsRealtime{0.3f};
        Note("real");
    });
    Frames(10);
    EXPECT_THAT(g_log, ElementsAre("real@3", "scaled@6"));
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(Time::time(), 0.5, 1e-9);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-9);
    EXPECT_EQ(Time::frameCount(), 10);
}

TEST_F(Routines, LongWaitsDoNotEndAFrameLate) {
    // 70.3 as a float lies 3e-6 above 70.3; the wait must still end on frame 703 of 0.1 s frames.
    host->StartCoroutine(WaitThenNote({70.3f}, "long"));
    host->Invoke([] { Note("invoke"); }, 70.3f);
    // One frame more than needed, so that a wait ending late is logged as 704 instead of missing
    // from the list.
    Frames(704);
    EXPECT_THAT(g_log, ElementsAre("long@703", "invoke@703"));
}

// The child runs up to its own first wait while the parent is being started, hence frame 0. Its
// two-frame wait ends on frame 2, and the parent goes on in that same frame without losing one;
// its own wait then ends on frame 3.
TEST_F(Routines, NestedRoutineRunsInsideAndTheCallerGoesOnTheFrameItEnds) {
    auto child = []() -> Routine {
        Note("child begins");
        co_await engine::NextFrame{2};
        Note("child ends");
    };
    host->StartCoroutine([child]() -> Routine {
        co_await child();
        Note("parent goes on");
        co_await engine::NextFrame{};
        Note("parent ends");
    });
    Frames(4);
    EXPECT_THAT(g_log, ElementsAre("child begins@0", "child ends@2", "parent goes on@2", "parent ends@3"));
}

TEST_F(Routines, CapturingLambdaFactoryKeepsItsCapturesAlive) {
    {
        std::string text(64, 'k');  // heap-held, so a dangling capture would be caught
        std::vector<int> counts{1, 2, 3};
        // The lambda is handed over uncalled. The coroutine reads text and counts from the
        // closure, not from its own frame, so the closure has to be kept until the routine ends.
        // The locals are gone before the first resume.
        host->StartCoroutine([text, counts]() -> Routine {
            co_await engine::NextFrame{};
            co_await engine::NextFrame{};
            Note(text.substr(0, 2) + std::to_string(counts.size()));
        });
    }
    Frames(3);
    EXPECT_THAT(g_log, ElementsAre("kk3@2"));
}

TEST_F(Routines, StopOneOrAllAndTheObjectGoingInactive) {
    // Returns a factory for an endless routine that notes its tag once a frame, so it leaves the
    // log only when something stops it.
    auto ticker = [](std::string tag) {
        return [tag]() -> Routine {
            for (;;) {
                co_await engine::NextFrame{};
                Note(tag);
            }
        };
    };
    engine::RoutineId a = host->StartCoroutine(ticker("a"));
    host->StartCoroutine(ticker("b"));
    Frames(1);
    // Stopped by its id between frames 1 and 2, so only "b" is noted on frame 2.
    host->StopCoroutine(a);
    Frames(1);
    host->StopAllCoroutines();
    Frames(1);
    EXPECT_THAT(g_log, ElementsAre("a@1", "b@1", "b@2"));

    g_log.clear();
    host->StartCoroutine(ticker("c"));
    // Switched off and on again with no frame in between: the routine is ended, not paused, and
    // does not come back with the object.
    go->SetActive(false);
    go->SetActive(true);
    Frames(2);
    EXPECT_THAT(g_log, IsEmpty()) << "going inactive stops the object's routines";
    EXPECT_EQ(engine::World::Get().RoutineCount(), 0u);

    go->SetActive(false);
    engine::ConsoleCapture console;
    // On an inactive object the start is refused: the id converts to false and a warning names the
    // object.
    EXPECT_FALSE(static_cast<bool>(host->StartCoroutine(ticker("d"))));
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Warning, "Host"));
}

TEST_F(Routines, RoutineAndInvokeOfADestroyedComponentNeverRun) {
    GameObject* victim = GameObject::Create("Victim");
    Component* c = victim->AddComponent<Plain>();
    c->StartCoroutine(WaitThenNote({0.3f}, "routine"));
    c->Invoke([] { Note("invoke"); }, 0.3f);
    // A control with the same delay on a live object: its note on frame 3 shows that the victim's
    // calls would have come due within the frames run.
    Component* other = go->AddComponent<Plain>();
    other->Invoke([] { Note("other"); }, 0.3f);
    Frames(1);
    GameObject::Destroy(victim);  // carried out at the end of frame 2, before either is due
    Frames(5);
    EXPECT_THAT(g_log, ElementsAre("other@3"));
    EXPECT_EQ(engine::World::Get().RoutineCount(), 0u);
}

TEST_F(Routines, RoutineOfAComponentDestroyedInTheSameFrameAsItsWaitEndsNeverRuns) {
    // The wait ends on frame 2; the destroy is asked for on frame 2 before the routines run.
    struct Killer : Component {
        GameObject* target = nullptr;
        void Update() override {
            // At 0.1 s a frame the 0.2 s wait ends on frame 2 as well. The exact comparison also
            // makes the destroy happen once, though four frames are run and target is not cleared.
            if (Time::frameCount() == 2)
                GameObject::DestroyImmediate(target);
        }
    };
    GameObject* victim = GameObject::Create("Victim");
    victim->AddComponent<Plain>()->StartCoroutine(WaitThenNote({0.2f}, "routine"));
    victim->GetComponent<Component>()->Invoke([] { Note("invoke"); }, 0.2f);
    go->AddComponent<Killer>()->target = victim;
    Frames(4);
    EXPECT_THAT(g_log, IsEmpty());
}

// Order follows the due time, not the order of asking. Equal times keep the order of asking, so
// "soon" comes before "also soon". A zero delay still waits for the next frame, where it runs
// ahead of the 0.1 s ones.
TEST_F(Routines, InvokesRunInDueOrderAndCanBeCancelled) {
    host->Invoke([] { Note("late"); }, 0.3f);
    host->Invoke([] { Note("soon"); }, 0.1f);
    host->Invoke([] { Note("now"); }, 0.0f);
    host->Invoke([] { Note("also soon"); }, 0.1f);
    EXPECT_TRUE(host->IsInvoking());
    Frames(3);
    EXPECT_THAT(g_log, ElementsAre("now@1", "soon@1", "also soon@1", "late@3"));
    EXPECT_FALSE(host->IsInvoking());

    g_log.clear();
    host->Invoke([] { Note("cancelled"); }, 0.1f);
    host->CancelInvoke();
    EXPECT_FALSE(host->IsInvoking());
    Frames(2);
    EXPECT_THAT(g_log, IsEmpty());
}

// Disabling the component leaves its pending invokes alone, unlike routines, which end when the
// whole object goes inactive.
TEST_F(Routines, InvokeOnADisabledComponentStillRuns) {
    host->Invoke([] { Note("ran"); }, 0.1f);
    host->SetEnabled(false);
    Frames(1);
    EXPECT_THAT(g_log, ElementsAre("ran@1"));
}

}  // namespace
