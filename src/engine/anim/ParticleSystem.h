#pragma once
// Particle effects, simulated on game time without a renderer: the particles (position local to the
// system's object, velocity, age, size, colour) are plain data a renderer draws later. Each system
// draws from its own random source, so effects never disturb the game's shared random numbers.
//
// Timing: a system played during a frame starts counting from the next frame. It waits its start
// delay, emits for `duration` (bursts at their times, plus the rate over time), and particles live
// their start lifetime; a non-looping system is therefore over after delay + duration + lifetime,
// which is what LongestLifetime adds up.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Rgba.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {

// A constant, or a value drawn between two constants for every particle.
struct ParticleRange {
    float min = 0, max = 0;
    static ParticleRange Constant(float v) { return {v, v}; }
    static ParticleRange Between(float a, float b) {
        return a <= b ? ParticleRange{a, b} : ParticleRange{b, a};
    }
    bool IsConstant() const { return min == max; }
    // The constant (the larger bound when two are set).
    float constant() const { return max; }
    float Pick(RandomSource& random) const { return IsConstant() ? max : random.Range(min, max); }
};

struct ParticleGradient {
    struct Key {
        float time;
        Rgba color;
    };
    std::vector<Key> keys;  // by time in [0, 1]; none = white
    Rgba Evaluate(float t) const;
};

struct ParticleCurve {
    struct Key {
        float time, value;
    };
    std::vector<Key> keys;  // by time in [0, 1]; none = 1
    float Evaluate(float t) const;
};

struct Particle {
    Vec3 position{};
    Vec3 velocity{};
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    Rgba startColor{};
    // What a renderer draws: start values with the over-lifetime modules applied.
    float size = 1;
    Rgba color{};
};

class ParticleSystem : public Component {
public:
    ParticleSystem();

    struct MainModule {
        float duration = 5;
        bool loop = true;
        ParticleRange startDelay = ParticleRange::Constant(0);
        ParticleRange startLifetime = ParticleRange::Constant(5);
        ParticleRange startSpeed = ParticleRange::Constant(5);
        ParticleRange startSize = ParticleRange::Constant(1);
        Rgba startColor{};
        float gravityModifier = 0;  // times 9.81 units/s² downwards
        int maxParticles = 1000;
        bool playOnAwake = true;  // plays whenever the object becomes active (from its next update)
        bool unscaledTime = false;
    } main;

    struct Burst {
        float time = 0;
        int minCount = 0, maxCount = 0;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 0;  // particles per second
        std::vector<Burst> bursts;
    } emission;

    enum class Shape { Point, Circle, Cone, Box };
    struct ShapeModule {
        bool enabled = true;
        Shape shape = Shape::Cone;
        float radius = 1;  // circle and cone: where particles start
        float angle = 25;  // cone: spread of directions around up, degrees each side
        Vec3 boxSize{1, 1, 0};
    } shape;

    struct ColorOverLifetime {
        bool enabled = false;
        ParticleGradient gradient;
    } colorOverLifetime;

    struct SizeOverLifetime {
        bool enabled = false;
        ParticleCurve curve;
    } sizeOverLifetime;

    struct RendererSettings {
        std::string sortingLayerName = "Default";
        int sortingOrder = 0;
        bool enabled = true;
    } renderer;

    // Child systems (anywhere below this object) follow when withChildren.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Emitting, or particles still alive (here, or in a child system).
    bool IsAlive(bool withChildren = true) const;
    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _playing && _emitting; }
    bool isStopped() const { return !_playing && _particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }
    // Seconds since it began emitting (after its delay), within the current loop.
    float time() const;
    void SetRandomSeed(std::uint64_t seed) { _random.Seed(seed); }

    // How long an effect made of these systems shows at most: the largest duration + start delay +
    // start lifetime (upper bounds of ranges).
    static float LongestLifetime(const std::vector<ParticleSystem*>& systems);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> WithChildren(bool withChildren) const;
    void Simulate(double dt);
    void Emit(int count, double systemTime, double now);
    void Age(Particle& p, float dt) const;

    std::vector<Particle> _particles;
    RandomSource _random;
    bool _playing = false;
    bool _emitting = false;
    double _clock = 0;  // since Play, counting the delay
    double _delay = 0;
    double _rateCarry = 0;
    double _cursor = 0;  // emission is done up to this time of the system (after its delay)
    std::int64_t _playFrame = -1;
    bool _autoPlayPending = false;
    std::int64_t _autoPlayFrame = -1;
};

// An effect object that destroys itself once its particle systems are over (LongestLifetime of the
// systems on it and below it, counted from when it becomes active).
class AutoDestroyEffect : public Component {
public:
    float extraSeconds = 0;

protected:
    void OnEnable() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
