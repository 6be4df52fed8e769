#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr double kDt = 0.125;

// "what@time" for everything that happens, so orders and times are checked together.
struct Log {
    std::vector<std::string> lines;
    std::function<void()> At(std::string what) {
        return [this, what] { lines.push_back(what + "@" + Stamp()); };
    }
    static std::string Stamp() {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", Time::time());
        return buf;
    }
};

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetWorld();
        Tweens::KillAll();
        tr = &GameObject::Create("Tile")->transform();
    }
    void TearDown() override {
        Tweens::KillAll();
        Application::ResetWorld();
    }
    static void Frames(int n) { Application::Step(n, kDt); }

    Transform* tr = nullptr;
    Log log;
};

TEST_F(SequenceTest, EntriesRunAtTheirTimesInOrder) {
    Sequence inner = Sequence::Create()
                         .InsertCallback(0, log.At("inner 0"))
                         .InsertCallback(0.25f, log.At("inner 0.25"))
                         .Insert(0, Tweens::LocalMoveY(*tr, 1, 0.5f))
                         .SetLoops(2);
    Sequence seq = Sequence::Create();
    seq.Append(Tweens::LocalMoveX(*tr, 1, 0.5f)
                   .SetEase(Ease::Linear)
                   .OnStart(log.At("A start"))
                   .OnComplete(log.At("A end")))
        .Insert(0.25f, Tweens::ScaleY(*tr, 2, 0.5f).OnComplete(log.At("B end")))
        .InsertCallback(0.5f, log.At("cb"))
        .AppendInterval(0.25f)
        .Append(inner)
        .OnStart(log.At("start"))
        .OnComplete(log.At("end"));
    EXPECT_FLOAT_EQ(seq.Duration(), 2.0f);  // 0.5 + interval 0.25 up to 1.0, then two inner loops of 0.5
    EXPECT_EQ(Tweens::ActiveCount(), 1u);   // entries no longer play on their own

    Frames(5);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(tr->localScale().y, 1.9375f);  // B three quarters in, default ease
    Frames(11);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"start@0.125", "A start@0.125", "A end@0.5", "cb@0.5",
                                                   "B end@0.75", "inner 0@1", "inner 0.25@1.25",
                                                   "inner 0@1.5", "inner 0.25@1.75", "end@2"}));
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, LaterTweensReadWhatEarlierOnesLeft) {
    // Added out of order on purpose: the one that starts later still starts from the first one's end.
    Sequence::Create()
        .Insert(0.5f, Tweens::Scale(*tr, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Insert(0, Tweens::Scale(*tr, 2.0f, 0.5f).SetEase(Ease::Linear));
    tr->SetLocalScale({1.5f, 1.5f, 1.5f});  // the first tween reads this when the sequence starts
    Frames(2);
    EXPECT_FLOAT_EQ(tr->localScale().x, 1.75f);
    Frames(4);
    EXPECT_FLOAT_EQ(tr->localScale().x, 1.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(tr->localScale().x, 1.0f);
}

TEST_F(SequenceTest, OneLongStepKeepsTheOrderOfTimes) {
    // A frame that jumps over several entries (or Complete) still runs them in time order: the tween
    // that ends at 0.75 ends after the callback at 0.5 and before the one at 1.
    Sequence seq = Sequence::Create()
                       .Insert(0, Tweens::LocalMoveX(*tr, 1, 0.75f).OnComplete(log.At("tween")))
                       .InsertCallback(1.0f, log.At("c"))
                       .InsertCallback(0.5f, log.At("b"))
                       .InsertCallback(0.25f, log.At("a"))
                       .OnComplete(log.At("end"));
    Frames(3);
    seq.Complete();
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"a@0.25", "b@0.375", "tween@0.375", "c@0.375", "end@0.375"}));
    EXPECT_FLOAT_EQ(tr->localPosition().x, 1.0f);

    log.lines.clear();
    Sequence::Create().InsertCallback(0.2f, log.At("x")).InsertCallback(0.1f, log.At("y"));
    Application::Step(1, 1.0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"y@1.375", "x@1.375"}));
}

TEST_F(SequenceTest, WholeTimelineEase) {
    Sequence::Create()
        .Insert(0, Tweens::LocalMoveX(*tr, 1, 1.0f).SetEase(Ease::Linear))
        .InsertCallback(0.5f, log.At("half"))
        .SetEase(Ease::OutSine);
    Frames(2);
    EXPECT_NEAR(tr->localPosition().x, std::sin(0.25 * 3.14159265358979 / 2), 1e-6);
    Frames(2);
    // The timeline reaches 0.5 when sin(pi t / 2) = 0.5, at t = 1/3: the first frame after is 0.375.
    EXPECT_EQ(log.lines, std::vector<std::string>{"half@0.375"});
    EXPECT_NEAR(tr->localPosition().x, std::sqrt(0.5), 1e-6);
}

TEST_F(SequenceTest, DelayAndLoops) {
    Sequence seq = Sequence::Create()
                       .InsertCallback(0, log.At("tick"))
                       .Insert(0, Tweens::LocalMoveX(*tr, 4, 0.5f).SetEase(Ease::Linear))
                       .SetDelay(0.25f)
                       .SetLoops(2)
                       .OnStart(log.At("start"))
                       .OnComplete(log.At("end"));
    Frames(1);
    EXPECT_TRUE(log.lines.empty());
    Frames(4);  // 0.625: first loop, 0.375 in
    EXPECT_FLOAT_EQ(tr->localPosition().x, 3.0f);
    Frames(2);  // 0.875: the second loop starts again from the start value
    EXPECT_FLOAT_EQ(tr->localPosition().x, 1.0f);
    Frames(4);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"start@0.25", "tick@0.25", "tick@0.75", "end@1.25"}));
    EXPECT_FLOAT_EQ(tr->localPosition().x, 4.0f);

    // Yoyo: the second loop plays the timeline backwards (callbacks run going forwards only).
    auto* b = &GameObject::Create("B")->transform();
    log.lines.clear();
    Sequence::Create()
        .Insert(0, Tweens::LocalMoveY(*b, 2, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, log.At("mid"))
        .SetLoops(2, LoopType::Yoyo);
    Frames(6);
    EXPECT_FLOAT_EQ(b->localPosition().y, 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(b->localPosition().y, 0.0f);
    EXPECT_EQ(log.lines, std::vector<std::string>{"mid@1.625"});
}

TEST_F(SequenceTest, EndlessIdleLoopStopsAtTheEndOfItsLoop) {
    // The idle bounce of a special tile: a loop that never ends by itself, rewound and started at
    // once, and later brought to its end before the tile moves on.
    Sequence idle = Sequence::Create()
                        .Insert(0.5f, Tweens::ScaleX(*tr, 1.5f, 0.25f).SetEase(Ease::OutSine))
                        .Insert(0.75f, Tweens::ScaleX(*tr, 1.0f, 0.25f).SetEase(Ease::InSine))
                        .InsertCallback(0.5f, log.At("bounce"))
                        .SetLoops(-1);
    idle.Rewind();
    idle.Play();
    Frames(17);  // 2.125 s: third loop, before its bounce
    EXPECT_EQ(log.lines, (std::vector<std::string>{"bounce@0.5", "bounce@1.5"}));
    Frames(5);  // 2.75: in the middle of the third bounce
    EXPECT_FLOAT_EQ(tr->localScale().x, 1.5f);
    idle.Complete();
    EXPECT_FLOAT_EQ(tr->localScale().x, 1.0f);
    EXPECT_FALSE(idle.IsActive());
}

TEST_F(SequenceTest, RewindRestoresValuesAndReplaysCallbacks) {
    Sequence seq = Sequence::Create()
                       .InsertCallback(0, log.At("zero"))
                       .Insert(0.25f, Tweens::LocalMoveX(*tr, 2, 0.5f).SetEase(Ease::Linear))
                       .SetAutoKill(false);
    Frames(4);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 1.0f);
    seq.Rewind();
    EXPECT_FLOAT_EQ(tr->localPosition().x, 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 0.0f);
    seq.Play();
    Frames(8);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 2.0f);
    EXPECT_TRUE(seq.IsComplete());
    seq.Restart();
    Frames(1);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 0.0f);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"zero@0.125", "zero@0.875", "zero@1.875"}));
}

TEST_F(SequenceTest, DestroyedEntryTargetIsSkippedAndTheRestPlaysOn) {
    auto* gone = GameObject::Create("Gone");
    Sequence seq = Sequence::Create()
                       .Insert(0, Tweens::LocalMoveX(gone->transform(), 5, 1.0f).OnComplete(log.At("gone")))
                       .Insert(0, Tweens::LocalMoveX(*tr, 5, 1.0f).SetEase(Ease::Linear))
                       .InsertCallback(0.75f, log.At("cb"))
                       .OnComplete(log.At("end"));
    Frames(2);
    GameObject::DestroyImmediate(gone);
    Frames(6);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 5.0f);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"cb@0.75", "end@1"}));
    EXPECT_FALSE(seq.IsActive());

    // A sequence tied to an object stops as a whole when the object goes.
    auto* owner = GameObject::Create("Owner");
    log.lines.clear();
    Sequence::Create().InsertCallback(0.5f, log.At("late")).SetTarget(owner);
    Frames(1);
    GameObject::DestroyImmediate(owner);
    Frames(8);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SequenceTest, EntriesAreFixedOnceItPlays) {
    ConsoleCapture console;
    Tween playing = Tweens::ScaleX(*tr, 2, 1.0f);
    Sequence seq = Sequence::Create().AppendInterval(1.0f);
    Frames(1);
    seq.Append(Tweens::ScaleY(*tr, 2, 1.0f));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "started"));

    Sequence fresh = Sequence::Create();
    fresh.Append(playing);  // already playing on its own
    fresh.Append(fresh);    // itself
    EXPECT_FLOAT_EQ(fresh.Duration(), 0.0f);
    EXPECT_TRUE(playing.IsPlaying());
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "itself"));
}

}  // namespace
}  // namespace engine
