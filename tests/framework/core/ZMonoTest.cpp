/*
 * Drives ZMono's delayed calls and routines frame by frame and checks when they run, when they are
 * dropped and which host carries them. The fixture installs a busy query that reads curtainUp,
 * then creates the host; callbacks write into calls, which the tests compare after stepping. The
 * busy query is consulted when a call is made, not when it falls due, so the order of setting
 * curtainUp and calling ZMono matters throughout.
 */
#include "framework/core/ZMono.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace framework {
namespace {

using Calls = std::vector<std::string>;

class ZMonoTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        // The query captures this fixture and is set through a static function, so TearDown has to
        // replace it before the fixture goes away.
        ZMono::SetBusyQuery([this] { return curtainUp; });
        hostObject = engine::GameObject::Create("ZMono");
        host = hostObject->AddComponent<ZMono>();
    }
    void TearDown() override {
        ZMono::SetBusyQuery({});
        engine::Application::ResetWorld();
    }
    // One 0.1 s frame at a time, so the tests can say exactly when something ran.
    void Frames(int n) { engine::Application::Step(n, 0.1); }

    bool curtainUp = false;
    engine::GameObject* hostObject = nullptr;
    ZMono* host = nullptr;
    Calls calls;
};

// The 13 frames cover 1.3 s, well past the 0.5 s delay, so a call that was merely postponed until
// the curtain fell would show up.
TEST_F(ZMonoTest, CallsAskedForWhileBusyAreDroppedForGood) {
    curtainUp = true;
    ZMono::Call([&] { calls.push_back("delayed"); }, 0.5f);
    ZMono::Call([&]() -> engine::Routine {
        calls.push_back("routine");
        co_return;
    });
    Frames(3);
    curtainUp = false;
    Frames(10);
    EXPECT_TRUE(calls.empty());
}

// 0.5 s at 0.1 s a frame falls due on frame 5: nothing after four frames, one entry after the
// fifth, and no repeat in the five that follow.
TEST_F(ZMonoTest, CallAcceptedBeforeTheCurtainRoseStillRunsOnTime) {
    ZMono::Call([&] { calls.push_back("at " + std::to_string(engine::Time::frameCount())); }, 0.5f);
    curtainUp = true;
    Frames(4);
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(calls, (Calls{"at 5"}));
    Frames(5);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ZMonoTest, ZeroDelayRunsOnTheNextFrameNotWithinTheCall) {
    ZMono::Call([&] { calls.push_back("now?"); }, 0);
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(calls, (Calls{"now?"}));
}

// At half speed a 0.1 s frame adds only 0.05 s, so the 0.5 s delay takes ten frames instead of
// five.
TEST_F(ZMonoTest, DelayCountsScaledGameTime) {
    engine::Time::SetTimeScale(0.5f);
    ZMono::Call([&] { calls.push_back("late"); }, 0.5f);
    Frames(9);
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(calls, (Calls{"late"}));
}

TEST_F(ZMonoTest, StopAllCallbacksCancelsPendingCallsAndEveryRoutineOnTheHost) {
    ZMono::Call([&] { calls.push_back("delayed"); }, 0.5f);
    ZMono::Call([&]() -> engine::Routine {
        co_await engine::NextFrame{2};
        calls.push_back("through host");
    });
    curtainUp = true;  // starting directly on the host ignores the curtain
    host->StartCoroutine([&]() -> engine::Routine {
        calls.push_back("direct started");
        co_await engine::NextFrame{2};
        calls.push_back("direct finished");
    });
    // One frame lets the direct routine start while both routines still wait on their two frames
    // and the delayed call on its 0.5 s; the stop then hits each of them midway.
    Frames(1);
    ZMono::StopAllCallbacks();
    Frames(10);
    EXPECT_EQ(calls, (Calls{"direct started"}));
}

TEST_F(ZMonoTest, CallOfAnOwnerDestroyedMeanwhileIsSkipped) {
    auto* owner = engine::GameObject::Create("Popup");
    auto ownerAlive = std::make_shared<bool>(true);  // a plain object's own lifetime
    ZMono::Call([&] { calls.push_back("scene owner"); }, 0.2f, owner->Lifetime());
    ZMono::Call([&] { calls.push_back("plain owner"); }, 0.2f, ownerAlive);
    ZMono::Call([&] { calls.push_back("kept"); }, 0.2f, hostObject->Lifetime());
    engine::GameObject::Destroy(owner);
    // Drops the last strong reference held here. The pending call must not keep the owner alive
    // itself, or it would still run.
    ownerAlive.reset();
    Frames(3);
    EXPECT_EQ(calls, (Calls{"kept"}));
}

TEST_F(ZMonoTest, SecondHostDestroysItselfAndTheFirstStaysInUse) {
    EXPECT_EQ(ZMono::Instance(), host);
    EXPECT_EQ(hostObject->scene(), engine::kPersistentScene);
    auto* second = engine::GameObject::Create("ZMono (2)");
    second->AddComponent<ZMono>();
    Frames(1);
    EXPECT_EQ(ZMono::Instance(), host);
    EXPECT_EQ(engine::GameObject::Find("ZMono (2)"), nullptr);

    // Destroying the first host leaves no instance, as the second one is already gone. A call made
    // now is reported as an error and dropped, not kept for a later host.
    engine::GameObject::Destroy(hostObject);
    Frames(1);
    EXPECT_EQ(ZMono::Instance(), nullptr);
    engine::ConsoleCapture console;
    ZMono::Call([&] { calls.push_back("no host"); }, 0);
    Frames(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Error, "ZMono: no host is awake"));
}

TEST_F(ZMonoTest, WaitForAFrameEndsOnTheNextFrame) {
    engine::RoutineId id = ZMono::WaitForAFrame();
    EXPECT_TRUE(id);
    EXPECT_EQ(engine::World::Get().RoutineCount(), 1u);
    Frames(1);
    EXPECT_EQ(engine::World::Get().RoutineCount(), 0u);
}

}  // namespace
}  // namespace framework
