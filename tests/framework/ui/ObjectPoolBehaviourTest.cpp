/*
 * Exercises a pool of scene objects through a small subclass whose copies are effects with a tween
 * and an endless routine. A test builds the pool, takes copies with GetObject, and gives them back
 * either by calling ReturnObject or by hiding the copy, which raises an event the pool subscribed
 * to at handout. The factory counts its runs in built, so reuse and growth can be told apart. Time
 * moves in fixed 0.02 s steps, and the fixture clears the world before and after a test because
 * the world and the time settings are global state.
 */
#include "framework/ui/ObjectPoolBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/core/ZBehaviour.h"

namespace framework {
namespace {

struct BurstData : ZBehaviourData {};

// A pooled effect: its glow child grows while it plays.
class TileBurstVfx : public ZBehaviour<BurstData> {
public:
    int routineSteps = 0;
    engine::Transform* Glow() const { return transform().GetChild(0); }
    void Play() {
        // Takes one second to bring y to 10, which is 50 steps of 0.02 s: 10 frames leave it under
        // way, 60 leave it finished.
        engine::Tweens::LocalMoveY(*Glow(), 10.0f, 1.0f);
        StartCoroutine([this]() -> engine::Routine {
            // Has no exit of its own, so a routineSteps that stands still shows that something
            // outside stopped the routine.
            for (;;) {
                ++routineSteps;
                co_await engine::NextFrame{};
            }
        });
    }

protected:
    void OnShow() override {}
    void OnRefresh() override {}
    void OnHide() override {}
};

// The way the board's pools use the base: copies live under the pool and come back when they hide.
class BurstPool : public ObjectPoolBehaviour {
public:
    using ObjectPoolBehaviour::ObjectPoolBehaviour;
    // Stays at -1 if the create hook never runs, which 0 could not tell from an empty pool.
    int copiesSeenWhenCreated = -1;
    std::vector<engine::GameObject*> given;

protected:
    void OnCreatePool() override {
        copiesSeenWhenCreated = static_cast<int>(PooledObjects().size());
        for (engine::GameObject* copy : PooledObjects())
            copy->transform().SetParent(&transform(), false);
    }
    void OnGetObject(engine::GameObject* copy) override {
        given.push_back(copy);
        // Added at every handout, for freshly grown copies too, and removed in OnBurstHide.
        // Without the removal a copy that hides and is reused would gather one more handler per
        // use.
        copy->GetComponent<TileBurstVfx>()->OnHideEvent().Add(this, &BurstPool::OnBurstHide);
    }

private:
    void OnBurstHide(engine::Component* sender, const ZBehaviourHideEventArgs&) {
        auto* burst = static_cast<TileBurstVfx*>(sender);
        burst->OnHideEvent().Remove(this, &BurstPool::OnBurstHide);
        burst->transform().SetParent(&transform(), false);
        // Runs inside the copy's Hide call, so the copy is free again as soon as Hide returns.
        ReturnObject(&burst->gameObject());
    }
};

class ObjectPoolBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::Time::SetFixedDelta(0.02);
    }
    void TearDown() override {
        engine::Time::SetFixedDelta(0);
        engine::Application::ResetWorld();
    }

    std::shared_ptr<ObjectPoolData> Data(int amount, bool shouldExpand) {
        auto data = std::make_shared<ObjectPoolData>();
        data->amountToPool = amount;
        data->shouldExpand = shouldExpand;
        data->objectToPool = [this] {
            ++built;
            auto* root = engine::GameObject::Create("TileBurstVFX");
            // Has to be the first child, because TileBurstVfx::Glow() looks it up by index 0.
            engine::GameObject::Create("Glow", &root->transform());
            root->AddComponent<TileBurstVfx>();
            return root;
        };
        return data;
    }
    BurstPool* MakePool(int amount, bool shouldExpand = true) {
        // No frame runs before the prewarm checks, so the pool must have its copies by the time
        // AddComponent returns.
        return engine::GameObject::Create("BurstPool")->AddComponent<BurstPool>(Data(amount, shouldExpand));
    }
    void Frames(int n) { engine::Application::Step(n, 0.02); }

    int built = 0;
};

TEST_F(ObjectPoolBehaviourTest, PrewarmsInactiveCopiesBeforeItsCreateHook) {
    BurstPool* pool = MakePool(3);
    EXPECT_EQ(built, 3);
    EXPECT_EQ(pool->copiesSeenWhenCreated, 3);
    ASSERT_EQ(pool->PooledObjects().size(), 3u);
    for (engine::GameObject* copy : pool->PooledObjects()) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform().parent(), &pool->transform());
    }
    EXPECT_TRUE(pool->ActivePooledObjects().empty());
}

TEST_F(ObjectPoolBehaviourTest, HandsOutFreeCopiesInOrderAndReusesReturnedOnes) {
    BurstPool* pool = MakePool(3);
    // A snapshot by value, so the indexes keep meaning the prewarmed order while the pool changes.
    auto copies = pool->PooledObjects();
    int expansions = 0;
    pool->PoolExpandedEvent().Add([&](ObjectPoolBehaviour*, engine::GameObject*) { ++expansions; });

    // Handed out but still inactive: the next request gets another copy.
    engine::GameObject* first = pool->GetObject();
    engine::GameObject* second = pool->GetObject();
    EXPECT_EQ(first, copies[0]);
    EXPECT_EQ(second, copies[1]);
    EXPECT_FALSE(first->activeSelf());  // the caller shows it

    // Shown and hidden: hiding puts it back and it is the first free copy again.
    first->GetComponent<TileBurstVfx>()->Show();
    Frames(2);
    first->GetComponent<TileBurstVfx>()->Hide();
    // Active means handed out here, not active in the scene: second has not been shown yet and is
    // still listed.
    EXPECT_EQ(pool->ActivePooledObjects(), (std::vector<engine::GameObject*>{second}));
    EXPECT_EQ(pool->GetObject(), first);

    // Deactivated without being returned: not handed out again.
    second->SetActive(true);
    second->SetActive(false);
    EXPECT_EQ(pool->GetObject(), copies[2]);

    // Returned while still active in the scene: skipped until it is deactivated.
    copies[2]->SetActive(true);
    pool->ReturnObject(copies[2]);
    pool->ReturnObject(first);
    EXPECT_EQ(pool->GetObject(), first);
    copies[2]->SetActive(false);
    EXPECT_EQ(pool->GetObject(), copies[2]);

    // Six requests were served by the three prewarmed copies.
    EXPECT_EQ(expansions, 0);
    EXPECT_EQ(built, 3);
}

TEST_F(ObjectPoolBehaviourTest, GrowsWhenEmptyEvenWhenTheDataSaysNot) {
    for (bool shouldExpand : {true, false}) {
        SCOPED_TRACE(shouldExpand);
        // SetUp ran once for both passes, so the second pass clears the world and the build count
        // itself.
        engine::Application::ResetWorld();
        built = 0;
        BurstPool* pool = MakePool(0, shouldExpand);
        std::vector<engine::GameObject*> announced;
        pool->PoolExpandedEvent().Add([&](ObjectPoolBehaviour* sender, engine::GameObject* copy) {
            EXPECT_EQ(sender, pool);
            EXPECT_EQ(pool->given.back(), copy);  // the get hook has already seen it
            announced.push_back(copy);
        });

        engine::GameObject* a = pool->GetObject();
        engine::GameObject* b = pool->GetObject();
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_NE(a, b);
        EXPECT_FALSE(a->activeSelf());
        EXPECT_EQ(announced, (std::vector<engine::GameObject*>{a, b}));
        EXPECT_EQ(pool->PooledObjects(), (std::vector<engine::GameObject*>{a, b}));
        EXPECT_EQ(pool->ActivePooledObjects(), (std::vector<engine::GameObject*>{a, b}));

        // A copy made by growth and returned since is reused before the pool grows again.
        pool->ReturnObject(a);
        EXPECT_EQ(pool->GetObject(), a);
        EXPECT_EQ(built, 2);
    }
}

TEST_F(ObjectPoolBehaviourTest, ReturningStopsTheCopysTweensAndRoutines) {
    BurstPool* pool = MakePool(1);
    engine::GameObject* copy = pool->GetObject();
    auto* burst = copy->GetComponent<TileBurstVfx>();
    burst->Show();
    burst->Play();
    Frames(10);
    float stoppedAt = burst->Glow()->localPosition().y;
    ASSERT_GT(stoppedAt, 0.0f);
    ASSERT_LT(stoppedAt, 10.0f);

    // Returned while still showing (an owner that takes it back before hiding it).
    pool->ReturnObject(copy);
    int steps = burst->routineSteps;
    // Checked before another frame runs: the return itself ends the tween, even though it moves
    // the glow child and not the copy's own transform.
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
    // 60 frames are 1.2 s, longer than the whole tween, so a survivor would have moved the glow by
    // then.
    Frames(60);
    EXPECT_EQ(burst->Glow()->localPosition().y, stoppedAt);
    EXPECT_EQ(burst->routineSteps, steps);

    // The next user starts from a quiet copy: a new tween runs normally.
    copy->SetActive(false);
    // Works because the copy was switched off first: while still active it would be passed over,
    // and with one prewarmed copy the pool would grow instead.
    ASSERT_EQ(pool->GetObject(), copy);
    burst->Show();
    // Returning leaves the glow where it stopped, so the next user has to put it back to the
    // origin before playing.
    burst->Glow()->SetLocalPosition({});
    burst->Play();
    Frames(60);
    EXPECT_FLOAT_EQ(burst->Glow()->localPosition().y, 10.0f);
}

TEST_F(ObjectPoolBehaviourTest, ReturnedThroughItsHideTheTweenIsGoneToo) {
    BurstPool* pool = MakePool(1);
    auto* burst = pool->GetObject()->GetComponent<TileBurstVfx>();
    burst->Show();
    burst->Play();
    Frames(5);
    // Hide reaches ReturnObject through OnBurstHide, 0.1 s into a one-second tween, so the tween
    // is cut short rather than finished.
    burst->Hide();
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
    EXPECT_TRUE(pool->ActivePooledObjects().empty());
}

TEST_F(ObjectPoolBehaviourTest, CopiesDestroyedFromOutsideDropOut) {
    BurstPool* pool = MakePool(2);
    auto copies = pool->PooledObjects();
    engine::GameObject* given = pool->GetObject();
    engine::GameObject::Destroy(given);
    Frames(1);
    // The pool drops the destroyed copy on its own. copies[0] now points at a destroyed object, so
    // only copies[1] may still be used.
    EXPECT_EQ(pool->PooledObjects(), (std::vector<engine::GameObject*>{copies[1]}));
    EXPECT_TRUE(pool->ActivePooledObjects().empty());
    EXPECT_EQ(pool->GetObject(), copies[1]);
}

}  // namespace
}  // namespace framework
