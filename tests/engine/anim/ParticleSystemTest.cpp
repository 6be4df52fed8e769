/*
 * Steps particle systems through a fresh world in fixed frames and checks particle counts, ages
 * and play state after each stretch. Tests set up main, emission and the over-lifetime modules
 * first, start the system by Play or by switching its object on, then advance the clock with
 * Frames. Expected counts depend on the exact number of frames, so inserting or dropping a frame
 * shifts the checks after it.
 */
#include "engine/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// An eighth of a second is exact in binary, so summed frame times land exactly on delays and
// lifetimes such as 0.25 and 0.5.
constexpr double kDt = 0.125;

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { Application::ResetWorld(); }
    void TearDown() override { Application::ResetWorld(); }
    static void Frames(int n) { Application::Step(n, kDt); }

    // A one-shot glow: 1 s of emission after a 0.25 s delay, particles living 0.5 s.
    static ParticleSystem* MakeGlow(GameObject* go) {
        auto* ps = go->AddComponent<ParticleSystem>();
        // Off, so the test decides in which frame the clock of the effect starts.
        ps->main.playOnAwake = false;
        ps->main.loop = false;
        ps->main.duration = 1;
        ps->main.startDelay = ParticleRange::Constant(0.25f);
        ps->main.startLifetime = ParticleRange::Constant(0.5f);
        // A burst is its time, then the least and greatest count; equal counts make the number of
        // particles certain.
        ps->emission.bursts = {{0, 3, 3}};
        return ps;
    }
};

TEST_F(ParticleSystemTest, ParticlesLiveTheirLifetimeAndTheSystemEndsOnTime) {
    auto* go = GameObject::Create("Glow");
    ParticleSystem* ps = MakeGlow(go);
    // 8 per second at 0.125 s a frame is one new particle per frame.
    ps->emission.rateOverTime = 8;
    // Delay 0.25 + duration 1 + lifetime 0.5 = 1.75.
    EXPECT_FLOAT_EQ(ParticleSystem::LongestLifetime({ps}), 1.75f);
    ps->Play();
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 0);  // in its start delay
    Frames(1);                          // 0.25: the burst
    EXPECT_EQ(ps->particleCount(), 3);
    Frames(3);  // 0.625: burst particles are 0.375 old, plus one rate particle per frame
    EXPECT_EQ(ps->particleCount(), 6);
    for (const Particle& p : ps->particles())
        EXPECT_LT(p.age, p.lifetime);
    Frames(1);  // 0.75: the burst particles have lived their 0.5 s
    // Four rate particles, born at 0.375, 0.5, 0.625 and 0.75. A particle goes as soon as its age
    // reaches its lifetime, not a frame later.
    EXPECT_EQ(ps->particleCount(), 4);
    Frames(4);  // 1.25: emission is over; the last particles were born at its end
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());
    // At 1.625 the particles born at 1.25 are 0.375 old, so the system is still alive though it no
    // longer emits.
    Frames(3);
    EXPECT_TRUE(ps->IsAlive());
    Frames(1);  // 1.75 = duration + delay + lifetime
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, RangesBurstsAndLoops) {
    auto* go = GameObject::Create("Splash");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.duration = 0.5f;
    ps->main.loop = true;
    // The bounds are given in reverse on purpose: lifetimes must still fall between 0.2 and 0.6.
    ps->main.startLifetime = ParticleRange::Between(0.6f, 0.2f);
    ps->main.maxParticles = 30;
    ps->emission.bursts = {{0, 2, 4}};
    ps->Play();
    Frames(1);
    // After one frame the burst is 0.125 old, less than the shortest lifetime of 0.2, so none of
    // it can have died yet.
    int first = ps->particleCount();
    EXPECT_GE(first, 2);
    EXPECT_LE(first, 4);
    for (const Particle& p : ps->particles()) {
        EXPECT_GE(p.lifetime, 0.2f);
        EXPECT_LE(p.lifetime, 0.6f);
    }
    // Every loop bursts again; the cap holds however many loops pass.
    ps->emission.bursts = {{0, 20, 20}};
    // This reaches 0.625 s, past the start of the second loop at 0.5, so the new burst of 20 is
    // out and too young to have lost a particle.
    Frames(4);
    EXPECT_GE(ps->particleCount(), 20);
    Frames(8);
    EXPECT_LE(ps->particleCount(), 30);
    EXPECT_TRUE(ps->isEmitting());
}

TEST_F(ParticleSystemTest, OverLifetimeModulesAndGravity) {
    auto* go = GameObject::Create("Dust");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.startLifetime = ParticleRange::Constant(1);
    ps->main.startSize = ParticleRange::Constant(2);
    // With no starting speed, the velocity checked below comes from gravity alone.
    ps->main.startSpeed = ParticleRange::Constant(0);
    ps->main.startColor = {1, 0.5f, 0, 1};
    ps->main.gravityModifier = 1;
    ps->emission.bursts = {{0, 1, 1}};
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.gradient.keys = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.curve.keys = {{0, 1}, {1, 0}};
    ps->Play();
    Frames(4);
    // ASSERT rather than EXPECT, because the next line indexes the particles and must not run on
    // an empty list.
    ASSERT_EQ(ps->particleCount(), 1);
    const Particle& p = ps->particles()[0];
    EXPECT_FLOAT_EQ(p.age, 0.5f);
    // Halfway through its life the modules multiply the start values instead of replacing them:
    // size 2 * 0.5 = 1, green 0.5 * 1 = 0.5, alpha 1 * 0.5 = 0.5.
    EXPECT_FLOAT_EQ(p.size, 1.0f);
    EXPECT_FLOAT_EQ(p.color.g, 0.5f);
    EXPECT_FLOAT_EQ(p.color.a, 0.5f);
    EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-4);
    EXPECT_LT(p.position.y, 0.0f);
}

TEST_F(ParticleSystemTest, PlayStopClearAndChildren) {
    auto* root = GameObject::Create("Blast");
    ParticleSystem* parent = MakeGlow(root);
    ParticleSystem* child = MakeGlow(GameObject::Create("Sparks", &root->transform()));
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    Frames(3);
    parent->Play();  // already playing: not restarted
    EXPECT_EQ(child->particleCount(), 3);
    // 0.375 s played minus the 0.25 s delay; a restart by the second Play would have put the child
    // back into its delay.
    EXPECT_FLOAT_EQ(child->time(), 0.125f);

    parent->Stop();  // emission stops; the particles live out
    EXPECT_FALSE(child->isPlaying());
    EXPECT_TRUE(parent->IsAlive());
    // Now at 0.875 s, past 0.75, when the burst born at 0.25 has lived its 0.5 s.
    Frames(4);
    EXPECT_FALSE(parent->IsAlive());

    parent->Play();
    Frames(2);
    EXPECT_EQ(parent->particleCount(), 3);
    child->Clear();
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_TRUE(parent->IsAlive());
    // With the second flag set the particles go at once, so no frames are needed before the check,
    // unlike the plain Stop above.
    parent->Stop(true, true);
    EXPECT_FALSE(parent->IsAlive());

    // Play on awake: an effect starts when its object is switched on and is cleared when switched off.
    auto* fx = GameObject::Create("Fx");
    // Switched off before the component is added, so that delay and bursts are set before play on
    // awake can start it.
    fx->SetActive(false);
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->main.startDelay = ParticleRange::Constant(0);
    ps->emission.bursts = {{0, 5, 5}};
    fx->SetActive(true);
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 5);
    fx->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, EffectObjectDestroysItselfAfterTheLongestLifetime) {
    auto* fx = GameObject::Create("Explosion");
    fx->SetActive(false);
    MakeGlow(fx);  // 1.75 s
    MakeGlow(GameObject::Create("Smoke", &fx->transform()))->main.startLifetime =
        ParticleRange::Constant(1);  // 2.25 s
    fx->AddComponent<AutoDestroyEffect>();
    // Keeps a handle to watch the object by, since fx itself must not be used once the object is
    // destroyed.
    auto life = fx->Lifetime();
    fx->SetActive(true);
    Frames(17);  // 2.125 s
    EXPECT_FALSE(life.expired());
    // The 18th frame reaches 2.25 s, the longer of the two effects: delay 0.25 + duration 1 +
    // lifetime 1. The shorter one, over at 1.75, must not end the object early.
    Frames(1);
    EXPECT_TRUE(life.expired());
}

}  // namespace
}  // namespace engine
