#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr double kDt = 0.125;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetWorld();
        Tweens::KillAll();
        Time::SetFixedDelta(kDt);
        go = GameObject::Create("Tile");
        tr = &go->transform();
    }
    void TearDown() override {
        Tweens::KillAll();
        Application::ResetWorld();
    }
    static void Frames(int n) { Application::Step(n, kDt); }

    GameObject* go = nullptr;
    Transform* tr = nullptr;
};

TEST_F(TweenTest, PlaysFromTheNextFrameAndLandsOnTheEnd) {
    int completed = 0;
    Tween t = Tweens::LocalMoveX(*tr, 10, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    EXPECT_TRUE(t.IsActive());
    Frames(2);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 2.5f);
    Frames(6);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    Frames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, DefaultEaseSlowsDownTowardsTheEnd) {
    Tweens::LocalMoveY(*tr, 8, 1.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(tr->localPosition().y, 6.0f);  // OutQuad at half time: three quarters
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    int started = 0;
    Tweens::LocalMoveX(*tr, 10, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++started; });
    Frames(3);
    EXPECT_EQ(started, 0);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 0.0f);
    tr->SetLocalPosition({4, 0, 0});  // moved by someone else while the tween waits
    Frames(1);                        // 0.5 s: the delay is over, the tween starts from 4
    EXPECT_EQ(started, 1);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 4.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 7.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 10.0f);
    EXPECT_EQ(started, 1);

    // OnStart runs before the start is read: it may place the object the tween then moves from.
    Tweens::LocalMoveY(*tr, 2, 0.5f).SetEase(Ease::Linear).OnStart([&] { tr->SetLocalPosition({0, 1, 0}); });
    Frames(2);
    EXPECT_FLOAT_EQ(tr->localPosition().y, 1.5f);
}

TEST_F(TweenTest, TweenMadeDuringAFrameStartsInItButMovesFromTheNext) {
    struct Spawner : Component {
        Transform* target = nullptr;
        bool done = false;
        float seenAtStart = -1;
        void Update() override {
            if (done)
                return;
            done = true;
            Tweens::LocalMoveX(*target, 1, 0.5f).SetEase(Ease::Linear).OnStart([this] {
                seenAtStart = target->localPosition().x;
            });
        }
    };
    auto* s = go->AddComponent<Spawner>();
    s->target = tr;
    tr->SetLocalPosition({0.25f, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(s->seenAtStart, 0.25f);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 0.25f);
    Frames(2);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 0.625f);
}

TEST_F(TweenTest, CompleteRunsCallbacksAndKillDoesNot) {
    std::vector<std::string> log;
    Tween a = Tweens::Scale(*tr, 2.0f, 1.0f).OnComplete([&] { log.push_back("a"); });
    Frames(2);
    a.Complete();
    EXPECT_EQ(tr->localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_FALSE(a.IsActive());
    a.Complete();  // a dead handle does nothing
    EXPECT_EQ(log.size(), 1u);

    Tween b = Tweens::Scale(*tr, 4.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("b"); });
    Frames(4);
    b.Kill();
    EXPECT_EQ(tr->localScale(), Vec3(3, 3, 3));  // stays where it was
    Frames(8);
    EXPECT_EQ(tr->localScale(), Vec3(3, 3, 3));
    EXPECT_EQ(log.size(), 1u);

    // A tween completed before it has even started still reads its start and runs OnStart first.
    Tween c = Tweens::LocalMoveX(*tr, 5, 1.0f)
                  .SetDelay(2)
                  .OnStart([&] { log.push_back("c start"); })
                  .OnComplete([&] { log.push_back("c"); });
    c.Kill(true);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c start", "c"}));
}

TEST_F(TweenTest, KillAndCompleteByTarget) {
    auto* other = &GameObject::Create("Other")->transform();
    int done = 0;
    Tweens::LocalMoveX(*tr, 3, 1.0f).OnComplete([&] { ++done; });
    Tweens::Scale(*tr, 2.0f, 1.0f).OnComplete([&] { ++done; });
    Tween kept = Tweens::LocalMoveX(*other, 3, 10.0f);
    // A sequence tied to the transform counts as one of its tweens; a value tween on its own does not.
    Sequence seq = Sequence::Create().Insert(0, Tweens::ScaleY(*other, 5, 1.0f)).SetTarget(tr);
    Frames(1);

    EXPECT_EQ(Tweens::Complete(tr), 3);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 3.0f);
    EXPECT_EQ(tr->localScale(), Vec3(2, 2, 2));
    EXPECT_FLOAT_EQ(other->localScale().y, 5.0f);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(kept.IsActive());

    Tweens::LocalMoveY(*tr, 3, 1.0f).OnComplete([&] { ++done; });
    Frames(1);
    float y = tr->localPosition().y;
    EXPECT_EQ(Tweens::Kill(tr), 1);
    Frames(10);
    EXPECT_FLOAT_EQ(tr->localPosition().y, y);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_FALSE(kept.IsActive());
}

TEST_F(TweenTest, LoopsRestartYoyoAndForever) {
    int completed = 0;
    Tween restart =
        Tweens::LocalMoveX(*tr, 8, 0.5f).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++completed; });
    Frames(2);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 4.0f);
    Frames(3);  // 0.625 s: second loop, a quarter in
    EXPECT_FLOAT_EQ(tr->localPosition().x, 2.0f);
    EXPECT_EQ(restart.CompletedLoops(), 1);
    Frames(7);  // 1.5 s: all three loops done
    EXPECT_FLOAT_EQ(tr->localPosition().x, 8.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(restart.IsActive());

    auto* y = &GameObject::Create("Yoyo")->transform();
    Tweens::LocalMoveY(*y, 4, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Frames(4);
    EXPECT_FLOAT_EQ(y->localPosition().y, 4.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(y->localPosition().y, 3.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(y->localPosition().y, 0.0f);  // a yoyo pair ends where it began

    auto* spin = &GameObject::Create("Spin")->transform();
    int spinDone = 0;
    Tween forever =
        Tweens::ScaleX(*spin, 3, 0.5f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++spinDone; });
    Frames(41);  // 5.125 s: ten loops and a quarter
    EXPECT_TRUE(forever.IsPlaying());
    EXPECT_FLOAT_EQ(spin->localScale().x, 1.5f);
    EXPECT_EQ(spinDone, 0);
    forever.Complete();  // ends at the end of the loop it is in
    EXPECT_FLOAT_EQ(spin->localScale().x, 3.0f);
    EXPECT_EQ(spinDone, 1);
    EXPECT_FALSE(forever.IsActive());
}

TEST_F(TweenTest, RotationModes) {
    auto angleZ = [](Transform* t) { return t->localEulerAngles().z; };
    // Shortest: 0 to 270 turns back through 315, not forward through 135.
    Tweens::LocalRotate(*tr, {0, 0, 270}, 1.0f).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_NEAR(angleZ(tr), 315.0f, 1e-3);
    Frames(4);
    EXPECT_NEAR(angleZ(tr), 270.0f, 1e-3);

    // Full turns: 0 to 720 passes 180 after a quarter and 0 again at half.
    auto* die = &GameObject::Create("Die")->transform();
    Tweens::Rotate(*die, {0, 0, 720}, 1.0f, RotateMode::FullTurns).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(die->eulerAngles().z, 180.0f, 1e-3);
    Frames(2);
    EXPECT_NEAR(die->eulerAngles().z, 0.0f, 1e-3);
    Frames(1);
    EXPECT_NEAR(die->eulerAngles().z, 90.0f, 1e-3);

    // Relative -360 about z: a whole clockwise turn that ends where it began.
    auto* bomb = &GameObject::Create("Bomb")->transform();
    bomb->SetLocalEulerAngles({0, 0, 30});
    Tweens::LocalRotate(*bomb, {0, 0, -360}, 1.0f).SetRelative().SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(angleZ(bomb), 300.0f, 1e-3);
    Frames(2);
    EXPECT_NEAR(angleZ(bomb), 210.0f, 1e-3);
    Frames(4);
    EXPECT_NEAR(angleZ(bomb), 30.0f, 1e-3);

    // A tile turned edge-on about y the shortest way.
    auto* tile = &GameObject::Create("Edge")->transform();
    Tweens::LocalRotate(*tile, {0, 90, 0}, 0.5f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(tile->localEulerAngles().y, 45.0f, 1e-3);
}

TEST_F(TweenTest, PathPositions) {
    // Bezier: one segment given as end, control near the start, control near the end.
    tr->SetPosition({0, 0, 0});
    PathOptions bezier;
    bezier.type = PathType::CubicBezier;
    Tweens::Path(*tr, {{3, 0, 0}, {1, 1, 0}, {2, 1, 0}}, 1.0f, bezier).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_NEAR(tr->position().x, 1.5f, 1e-4);
    EXPECT_NEAR(tr->position().y, 0.75f, 1e-4);
    Frames(4);
    EXPECT_EQ(tr->position(), Vec3(3, 0, 0));

    // Catmull-Rom through points on a line of uneven gaps is followed at an even speed: half the time
    // is half the length (3 of 6), not the end of the first segment (1).
    auto* rider = &GameObject::Create("Rider")->transform();
    Tweens::Path(*rider, {{0, 0, 0}, {1, 0, 0}, {6, 0, 0}}, 1.0f).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_NEAR(rider->position().x, 3.0f, 0.05f);
    EXPECT_NEAR(rider->position().y, 0.0f, 1e-5);

    // Local paths move the local position; orientation follows the direction of travel.
    auto* parent = &GameObject::Create("Parent")->transform();
    parent->SetPosition({10, 10, 0});
    auto* rocket = &GameObject::Create("Rocket", parent)->transform();
    PathOptions local;
    local.local = true;
    local.orientToPath = true;
    Tweens::Path(*rocket, {{2, 0, 0}, {4, 0, 0}}, 1.0f, local).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_NEAR(rocket->localPosition().x, 2.0f, 1e-4);
    EXPECT_NEAR(rocket->position().x, 12.0f, 1e-4);
    EXPECT_NEAR(rocket->localEulerAngles().z, 270.0f, 1e-3);  // nose (up) pointing right
    auto* runner = &GameObject::Create("Runner")->transform();
    PathOptions side;
    side.mode = PathMode::SideScroll2D;
    side.orientToPath = true;
    Tweens::Path(*runner, {{0, 2, 0}, {0, 4, 0}}, 1.0f, side);
    Frames(2);
    EXPECT_NEAR(runner->localEulerAngles().z, 90.0f, 1e-3);  // right axis pointing up
}

TEST_F(TweenTest, ValueTweensAndGettersSetters) {
    std::vector<int> counts;
    Tweens::Value(0, 3, 1.0f, [&](int v) { counts.push_back(v); }).SetEase(Ease::Linear);
    Frames(8);
    // 0.375, 0.75, 1.125, 1.5 (half to even: 2), 1.875, 2.25, 2.625, 3
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 1, 2, 2, 2, 3, 3}));

    float volume = 0.2f;
    Tweens::To([&] { return volume; }, [&](float v) { volume = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    volume = 0.6f;  // the getter is read when the tween starts, not when it is made
    Frames(2);
    EXPECT_FLOAT_EQ(volume, 0.8f);

    // A zero-length tween lands on its end at once, without dividing by zero.
    float f = 5;
    int calls = 0;
    Tweens::To([&] { return f; }, [&](float v) { f = v; }, 9.0f, 0.0f).OnComplete([&] { ++calls; });
    Frames(1);
    EXPECT_FLOAT_EQ(f, 9.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, PauseRewindRestart) {
    int starts = 0;
    Tween t = Tweens::LocalMoveX(*tr, 4, 1.0f).SetEase(Ease::Linear).OnStart([&] { ++starts; });
    Frames(2);
    t.Pause();
    Frames(4);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 1.0f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Frames(2);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 2.0f);
    t.Rewind();
    EXPECT_FLOAT_EQ(tr->localPosition().x, 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 0.0f);
    t.Restart();
    Frames(4);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 2.0f);
    EXPECT_EQ(starts, 2);

    // With auto-kill off a finished tween can be played again.
    auto* b = &GameObject::Create("B")->transform();
    Tween keep = Tweens::ScaleY(*b, 2, 0.25f).SetEase(Ease::Linear).SetAutoKill(false);
    Frames(3);
    EXPECT_TRUE(keep.IsActive());
    EXPECT_TRUE(keep.IsComplete());
    keep.Restart();
    Frames(1);
    EXPECT_FLOAT_EQ(b->localScale().y, 1.5f);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    auto* b = &GameObject::Create("B")->transform();
    Tweens::LocalMoveX(*tr, 1, 1.0f).SetEase(Ease::Linear);
    Tweens::LocalMoveX(*b, 1, 1.0f).SetEase(Ease::Linear).SetUnscaledTime();
    Time::SetTimeScale(0);
    Frames(4);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(b->localPosition().x, 0.5f);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTween) {
    int calls = 0;
    Tween t = Tweens::Scale(*tr, 3.0f, 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    Frames(2);
    int before = calls;
    GameObject::DestroyImmediate(go);
    Frames(10);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(t.IsActive());
    t.Complete();  // must not touch the dead transform
    EXPECT_EQ(calls, before);

    // A value tween tied to an owner dies with it.
    auto* owner = GameObject::Create("Owner");
    int seen = 0;
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float) { ++seen; }).SetTarget(owner);
    Frames(1);
    GameObject::DestroyImmediate(owner);
    int was = seen;
    Frames(3);
    EXPECT_EQ(seen, was);
}

TEST_F(TweenTest, WorldResetEndsEveryTweenSilently) {
    int calls = 0;
    Tween loose = Tweens::Value(0.0f, 1.0f, 1.0f, [&](float) { ++calls; }).OnComplete([&] { ++calls; });
    Frames(1);
    int before = calls;
    Application::ResetWorld();
    EXPECT_FALSE(loose.IsActive());
    Frames(10);
    EXPECT_EQ(calls, before);
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweens) {
    // A chain: each tween's end makes the next one; one of them kills itself from its own update.
    int hops = 0;
    std::function<void()> hop = [&] {
        if (++hops < 4)
            Tweens::LocalMoveX(*tr, static_cast<float>(hops), 0.25f).OnComplete(hop);
    };
    Tweens::LocalMoveX(*tr, 0, 0.25f).OnComplete(hop);
    Tween self;
    self = Tweens::ScaleX(*tr, 2, 1.0f).OnUpdate([&] { self.Kill(); });
    Tween all = Tweens::ScaleY(*tr, 2, 1.0f).OnUpdate([] { Tweens::KillAll(); });
    Frames(1);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(all.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);

    Tweens::LocalMoveX(*tr, 0, 0.25f).OnComplete(hop);
    hops = 0;
    Frames(12);
    EXPECT_EQ(hops, 4);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 3.0f);
}

// Widget stand-ins with the members the widget shortcuts expect.
struct FakeColor {
    float r = 1, g = 1, b = 1, a = 1;
};
struct FakeSprite : Component {
    FakeColor c;
    FakeColor color() const { return c; }
    void SetColor(FakeColor v) { c = v; }
};
struct FakeCanvasGroup : Component {
    float a = 1;
    float alpha() const { return a; }
    void SetAlpha(float v) { a = v; }
};
struct FakeRect : Component {
    Vec2 p{};
    Vec2 anchoredPosition() const { return p; }
    void SetAnchoredPosition(Vec2 v) { p = v; }
};

TEST_F(TweenTest, WidgetShortcuts) {
    auto* sprite = go->AddComponent<FakeSprite>();
    auto* group = go->AddComponent<FakeCanvasGroup>();
    auto* rect = go->AddComponent<FakeRect>();
    Tweens::Fade(*sprite, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(*group, 0.5f, 1.0f).SetEase(Ease::Linear);
    Tweens::AnchorPos(*rect, {100, 50}, 1.0f).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_FLOAT_EQ(sprite->c.a, 0.5f);
    EXPECT_FLOAT_EQ(sprite->c.r, 1.0f);
    EXPECT_FLOAT_EQ(group->a, 0.75f);
    EXPECT_EQ(rect->p, Vec2(50, 25));
    Frames(4);
    Tweens::ColorTo(*sprite, FakeColor{0, 0.5f, 1, 1}, 0.5f).SetEase(Ease::Linear);
    Tweens::AnchorPosY(*rect, 0, 0.5f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(sprite->c.r, 0.5f);
    EXPECT_FLOAT_EQ(sprite->c.g, 0.75f);
    EXPECT_FLOAT_EQ(sprite->c.a, 0.5f);  // from the faded-out 0 back towards 1
    EXPECT_EQ(rect->p, Vec2(100, 25));
    EXPECT_EQ(Tweens::Kill(sprite), 1);
    EXPECT_EQ(Tweens::Kill(rect), 1);

    // The tweens are tied to the widget: removing it stops them before they touch freed memory.
    Tweens::Fade(*group, 0.0f, 1.0f);
    Frames(1);
    GameObject::Destroy(group);
    Frames(3);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine
