#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr double kDt = 0.125;

std::string Stamp() {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", Time::time());
    return buf;
}

struct Glow : Component {
    float alpha = 1;
};

// A checkered flag: "Idle" (looping, a tick each second), "Open" (0.5 s, middle and end events,
// then Idle), "Wave" (while the bool "Move" is on, left by the trigger "Stop"), and a glow layer.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetWorld();
        Animator::RegisterFloatProperty(
            "Glow.alpha",
            [](GameObject& go, float& out) {
                auto* g = go.GetComponent<Glow>();
                if (g)
                    out = g->alpha;
                return g != nullptr;
            },
            [](GameObject& go, float v) { go.GetComponent<Glow>()->alpha = v; });

        root = GameObject::Create("FlagView");
        flag = &GameObject::Create("Flag", &root->transform())->transform();
        glow = GameObject::Create("Shine", flag)->AddComponent<Glow>();

        auto idle = std::make_shared<AnimationClip>("Idle", true);
        idle->SetLength(1.0f).Event(0.5f, "Tick");
        auto open = std::make_shared<AnimationClip>("Open");
        open->Scale("Flag", 0, 0.5f, {2, 2, 1}).Event(0.25f, "Middle").Event(0.5f, "Completed");
        auto wave = std::make_shared<AnimationClip>("Wave", true);
        wave->Rotate("Flag", 0, 0.5f, {0, 0, 90}).SetLength(0.5f);
        auto shine = std::make_shared<AnimationClip>("ShowGlow");
        shine->Float("Flag/Shine", "Glow.alpha", 0, 0.5f, 0.0f)
            .Scale("Flag", 0, 0.5f, {4, 4, 1})
            .Event(0.25f, "GlowMid");

        controller = std::make_shared<AnimatorController>("Flag");
        int base = controller->AddLayer("Base");
        controller->AddState(base, "Idle", idle);
        controller->AddState(base, "Open", open);
        controller->AddState(base, "Wave", wave);
        controller->AddBool("Move");
        controller->AddTrigger("Stop");
        controller->AddTransition(base, "Open", "Idle").AtExitTime();
        controller->AddTransition(base, "", "Wave").When("Move", true);
        controller->AddTransition(base, "Wave", "Idle").WhenTrigger("Stop");
        int glowLayer = controller->AddLayer("Glow");
        controller->AddState(glowLayer, "NoGlow", nullptr);
        controller->AddState(glowLayer, "ShowGlow", shine);

        animator = root->AddComponent<Animator>();
        animator->SetController(controller);
        for (const char* e : {"Tick", "Middle", "Completed", "GlowMid"})
            animator->AddEventHandler(e, [this, e] { log.push_back(std::string(e) + "@" + Stamp()); });
    }
    void TearDown() override { Application::ResetWorld(); }
    static void Frames(int n) { Application::Step(n, kDt); }
    std::string Current(int layer = 0) const {
        for (const char* s : {"Idle", "Open", "Wave", "NoGlow", "ShowGlow"})
            if (animator->GetCurrentAnimatorStateInfo(layer).IsName(s))
                return s;
        return "?";
    }

    GameObject* root = nullptr;
    Transform* flag = nullptr;
    Glow* glow = nullptr;
    Animator* animator = nullptr;
    std::shared_ptr<AnimatorController> controller;
    std::vector<std::string> log;
};

TEST_F(AnimatorTest, ClipEventsComeAtTheirTimesAndPlayingTheCurrentStateDoesNotRestart) {
    EXPECT_EQ(Current(), "Idle");
    animator->Play("Open");
    Frames(1);
    EXPECT_FLOAT_EQ(flag->localScale().x, 1.25f);
    Frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"Middle@0.25"});
    animator->Play("Open");  // already playing: goes on
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Middle@0.25", "Completed@0.5"}));
    EXPECT_FLOAT_EQ(flag->localScale().x, 2.0f);
    EXPECT_EQ(Current(), "Idle");  // left at its exit time

    // A start time restarts on purpose; a different state always starts from its beginning.
    animator->Play("Open");
    Frames(2);
    animator->Play("Open", 0, 0.0f);
    Frames(2);
    EXPECT_EQ(log,
              (std::vector<std::string>{"Middle@0.25", "Completed@0.5", "Middle@0.875", "Middle@1.125"}));

    // Idle loops: its tick comes once per loop, half a second in.
    log.clear();
    animator->Play(Animator::StringToHash("Idle"));
    Frames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"Tick@1.625", "Tick@2.625", "Tick@3.625"}));
}

TEST_F(AnimatorTest, BoolAndTriggerTransitions) {
    animator->SetBool("Move", true);
    Frames(1);
    EXPECT_EQ(Current(), "Wave");
    Frames(2);
    EXPECT_NEAR(flag->localEulerAngles().z, 45.0f, 1e-3);
    animator->SetTrigger("Stop");
    Frames(1);
    // "Stop" leaves Wave for Idle, but Move is still on and takes it back to Wave the next frame.
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FALSE(animator->GetBool("Stop"));  // used up
    Frames(1);
    EXPECT_EQ(Current(), "Wave");
    animator->SetBool("Move", false);
    animator->SetTrigger("Stop");
    Frames(3);
    EXPECT_EQ(Current(), "Idle");

    ConsoleCapture console;
    animator->SetBool("Missing", true);
    animator->Play("Nowhere");
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "Missing"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "no state"));
    EXPECT_EQ(Current(), "Idle");
}

TEST_F(AnimatorTest, LayerWeightsBlendAndSilenceLayers) {
    const int glowLayer = animator->GetLayerIndex("Glow");
    ASSERT_EQ(glowLayer, 1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(glowLayer), 0.0f);
    animator->Play("ShowGlow");
    Frames(4);
    // Weight 0: the glow layer raises and moves nothing (the tick is the base layer's Idle).
    EXPECT_EQ(log, std::vector<std::string>{"Tick@0.5"});
    EXPECT_FLOAT_EQ(glow->alpha, 1.0f);
    log.clear();
    EXPECT_EQ(Current(glowLayer), "ShowGlow");

    animator->Play("ShowGlow", glowLayer, 0.0f);
    animator->SetLayerWeight(glowLayer, 0.5f);
    animator->Play("Open");
    Frames(3);
    // At 0.375 s into both: base scale 1.75, glow layer 3.25 at half weight over it: 2.5. The alpha
    // has nothing below it, so the glow layer blends over the rest value: 1 to 0.25 at half weight.
    EXPECT_FLOAT_EQ(flag->localScale().x, 2.5f);
    EXPECT_FLOAT_EQ(glow->alpha, 0.625f);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Middle@0.75", "GlowMid@0.75", "Completed@1"}));
}

TEST_F(AnimatorTest, DisabledAnimatorRaisesNothingAndRebindResets) {
    animator->Play("Open");
    Frames(1);
    animator->SetEnabled(false);
    Frames(8);
    EXPECT_TRUE(log.empty());
    animator->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"Middle@1.25"});  // it picks up where it stopped

    animator->SetBool("Move", true);
    animator->Rebind();
    EXPECT_EQ(flag->localScale(), Vec3(1, 1, 1));
    EXPECT_FALSE(animator->GetBool("Move"));
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, HandlersMayPlayOnAndDieWithTheirOwners) {
    auto* owner = GameObject::Create("Listener");
    int finished = 0;
    animator->AddEventHandler(
        "Completed",
        [&] {
            ++finished;
            animator->Play("Wave");  // a handler may change state; the rest of the old clip is skipped
        },
        owner->Lifetime());
    animator->Play("Open");
    Frames(4);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Current(), "Wave");

    GameObject::DestroyImmediate(owner);
    ConsoleCapture console;
    animator->AddEventHandler("Completed", [] {});  // keep "Completed" handled apart from the owner's
    animator->Play("Open");
    Frames(4);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(console.Contains("no handler"));

    animator->Play("ShowGlow");
    animator->SetLayerWeight(1, 1);
    animator->RemoveEventHandler(4);  // the fixture's GlowMid handler (ids count from 1)
    Frames(2);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "'GlowMid' on 'FlagView' has no handler"));
}

}  // namespace
}  // namespace engine
