/*
 * Steps particle effects once per update. Update chooses the time step and hands it to Simulate,
 * which ages and removes the existing particles, then emits for the stretch of system time between
 * _cursor and now. Emit places new particles at their exact birth time within that stretch and
 * ages them up to now, so results depend less on the frame rate. _playing and _emitting are
 * separate because a finished one-shot system stops emitting first and stops playing once its last
 * particle is gone.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr double kStartBias = 1e-7;  // a burst at time 0 belongs to the first step

// Every system gets its own repeatable sequence of random numbers.
std::uint64_t NextSeed() {
    static std::uint64_t n = 0;
    // The multiplier is odd, so seeds don't repeat before the 64-bit counter wraps. They depend on
    // the order in which systems are created.
    return 0x9E3779B97F4A7C15ull * ++n;
}

}  // namespace

// Times outside the keys take the nearest end key. Keys must be sorted: the first key later than t
// ends the segment, so with keys at 0.2 and 0.6, t = 0.3 is a quarter of the way between them.
Rgba ParticleGradient::Evaluate(float t) const {
    if (keys.empty())
        return {};
    if (t <= keys.front().time)
        return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t < keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            float span = b.time - a.time;
            return Rgba::Lerp(a.color, b.color, span > 0 ? (t - a.time) / span : 1.0f);
        }
    return keys.back().color;
}

float ParticleCurve::Evaluate(float t) const {
    if (keys.empty())
        return 1;
    if (t <= keys.front().time)
        return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t < keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            float span = b.time - a.time;
            return a.value + (b.value - a.value) * (span > 0 ? (t - a.time) / span : 1.0f);
        }
    return keys.back().value;
}

// ---- control ---------------------------------------------------------------------------------------

ParticleSystem::ParticleSystem() : _random(NextSeed()) {}

std::vector<ParticleSystem*> ParticleSystem::WithChildren(bool withChildren) const {
    if (!withChildren)
        return {const_cast<ParticleSystem*>(this)};
    auto all = gameObject().GetComponentsInChildren<ParticleSystem>(true);
    // Makes sure this system is in the list exactly when the search didn't return it already, so
    // it isn't handled twice.
    if (std::find(all.begin(), all.end(), this) == all.end())
        all.insert(all.begin(), const_cast<ParticleSystem*>(this));
    return all;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : WithChildren(withChildren)) {
        // A one-shot system that has finished emitting but still has particles passes this test
        // and starts again, keeping those particles.
        if (s->_playing && s->_emitting)
            continue;  // playing already: it goes on
        s->_playing = true;
        s->_emitting = true;
        s->_clock = 0;
        // Drawn anew for each start; a negative delay counts as none.
        s->_delay = std::max(0.0f, s->main.startDelay.Pick(s->_random));
        s->_rateCarry = 0;
        // Bursts must lie strictly after the cursor, so it starts just below 0 to let a burst at
        // time 0 through.
        s->_cursor = -kStartBias;
        s->_playFrame = Time::frameCount();
    }
}

// Without clear, the remaining particles live on: Simulate ages them before it looks at _playing.
void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* s : WithChildren(withChildren)) {
        s->_emitting = false;
        s->_playing = false;
        if (clear)
            s->_particles.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : WithChildren(withChildren))
        s->_particles.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (ParticleSystem* s : WithChildren(withChildren))
        if ((s->_playing && s->_emitting) || !s->_particles.empty())
            return true;
    return false;
}

// Stays 0 during the delay. With a duration of 5 and 7 seconds since the delay ended, a looping
// system reports 2 and a one-shot system 5.
float ParticleSystem::time() const {
    double t = std::max(0.0, _clock - _delay);
    if (main.loop && main.duration > 0)
        return static_cast<float>(std::fmod(t, main.duration));
    return static_cast<float>(std::min<double>(t, main.duration));
}

// Null entries are skipped and an empty list gives 0. A looping system counts as a single cycle.
float ParticleSystem::LongestLifetime(const std::vector<ParticleSystem*>& systems) {
    float longest = 0;
    for (const ParticleSystem* s : systems)
        if (s)
            longest =
                std::max(longest, s->main.duration + s->main.startDelay.max + s->main.startLifetime.max);
    return longest;
}

void ParticleSystem::OnEnable() {
    // Played at the next update rather than here, so settings made right after the component is
    // added (or the object switched on) are the ones it plays with; its time still counts from now.
    _autoPlayPending = true;
    _autoPlayFrame = Time::frameCount();
}

void ParticleSystem::OnDisable() {
    _particles.clear();
    _playing = _emitting = false;
    _autoPlayPending = false;
}

// ---- simulation ------------------------------------------------------------------------------------

void ParticleSystem::Update() {
    if (_autoPlayPending) {
        _autoPlayPending = false;
        if (main.playOnAwake && !_playing) {
            Play(false);
            // Play stamped the current frame. Putting the enabling frame back keeps this frame's
            // time when the first update comes in a later frame.
            _playFrame = _autoPlayFrame;
        }
    }
    double dt = main.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A zero step still runs Simulate, so a burst at time 0 without a delay appears in the frame
    // the system was played.
    if (_playFrame == Time::frameCount())
        dt = 0;
    Simulate(dt);
}

void ParticleSystem::Age(Particle& p, float dt) const {
    p.age += dt;
    // Velocity changes before position: from rest with a gravity modifier of 1, a 0.1 s step gives
    // -0.981 units/s and a move of -0.0981. A zero step still sets size and colour, which Emit
    // relies on for new particles.
    p.velocity.y -= kGravity * main.gravityModifier * dt;
    p.position += p.velocity * dt;
    float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    p.size = p.startSize * (sizeOverLifetime.enabled ? sizeOverLifetime.curve.Evaluate(t) : 1.0f);
    p.color = colorOverLifetime.enabled ? Rgba::Multiply(p.startColor, colorOverLifetime.gradient.Evaluate(t))
                                        : p.startColor;
}

void ParticleSystem::Simulate(double dt) {
    const float step = static_cast<float>(dt);
    // Existing particles come first because Emit ages its new ones itself; the other order would
    // age those twice.
    for (Particle& p : _particles)
        Age(p, step);
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime - 1e-6f; });
    if (!_playing)
        return;
    if (!_emitting) {
        if (_particles.empty())
            _playing = false;
        return;
    }
    _clock += dt;
    const double now = _clock - _delay;
    if (now < 0)
        return;  // still in its start delay
    const double d = main.duration;
    double to = now;
    bool ends = false;
    // A one-shot system emits up to its duration and no further, however long the step. A burst
    // exactly at the end still fires.
    if (!main.loop && to >= d) {
        to = d;
        ends = true;
    }
    const double from = _cursor;
    if (emission.enabled && to > from) {
        // Bursts of every cycle the step covers, then the rate over the covered time.
        if (d > 0) {
            // With a duration of 2 and a step from 1.5 to 4.5, cycles 0 to 2 are checked, and a
            // burst at 0.5 fires at 2.5 and 4.5. At most 64 cycles are covered per step, which
            // bounds the work for tiny durations.
            double firstCycle = main.loop ? std::floor(std::max(0.0, from) / d) : 0;
            double lastCycle = main.loop ? std::floor(to / d) : 0;
            for (double k = firstCycle; k <= lastCycle && k - firstCycle < 64; k += 1)
                for (const Burst& b : emission.bursts) {
                    double at = k * d + b.time;
                    // Open at the start and closed at the end, so a burst on the border of two
                    // steps fires once.
                    if (at > from && at <= to) {
                        int lo = std::max(0, std::min(b.minCount, b.maxCount));
                        int hi = std::max(b.minCount, b.maxCount);
                        Emit(_random.Range(lo, hi + 1), at, now);
                    }
                }
        }
        if (emission.rateOverTime > 0) {
            double span = to - std::max(0.0, from);
            // The fraction is carried over: 10 per second over 0.25 s gives 2.5, so 2 are emitted
            // now and 3 after the next such step.
            _rateCarry += emission.rateOverTime * span;
            int n = static_cast<int>(_rateCarry);
            _rateCarry -= n;
            for (int i = 0; i < n; ++i)
                Emit(1, std::max(0.0, from) + span * (i + 1) / n, now);
        }
    }
    // Moves on even while emission is disabled, so switching it on later doesn't release a
    // backlog.
    _cursor = to;
    if (ends) {
        _emitting = false;
        if (_particles.empty())
            _playing = false;
    }
}

void ParticleSystem::Emit(int count, double at, double now) {
    for (int i = 0; i < count; ++i) {
        if (static_cast<int>(_particles.size()) >= main.maxParticles)
            return;
        Particle p;
        // The order of the draws is part of the repeatable sequence: swapping them changes the
        // effect for a given seed.
        p.lifetime = std::max(0.0f, main.startLifetime.Pick(_random));
        p.startSize = main.startSize.Pick(_random);
        p.startColor = main.startColor;
        float speed = main.startSpeed.Pick(_random);
        // Straight up, also used by Box and when the shape is disabled.
        Vec3 dir{0, 1, 0};
        if (shape.enabled) {
            switch (shape.shape) {
                case Shape::Point: {
                    float a = _random.Range(0.0f, 360.0f) * kDeg2Rad;
                    dir = {std::cos(a), std::sin(a), 0};
                    break;
                }
                case Shape::Circle: {
                    Vec2 c = _random.InsideUnitCircle() * shape.radius;
                    p.position = c;
                    float len = c.Length();
                    // Particles fly outwards from the centre; one born practically on it has no
                    // direction to normalise and gets a random one.
                    if (len > 1e-6f) {
                        dir = Vec3(c) / len;
                    } else {
                        float a = _random.Range(0.0f, 360.0f) * kDeg2Rad;
                        dir = {std::cos(a), std::sin(a), 0};
                    }
                    break;
                }
                case Shape::Cone: {
                    p.position = {_random.Range(-shape.radius, shape.radius), 0, 0};
                    // Measured from straight up, so 0 gives (0, 1) and positive angles lean
                    // towards negative x.
                    float a = _random.Range(-shape.angle, shape.angle) * kDeg2Rad;
                    dir = {-std::sin(a), std::cos(a), 0};
                    break;
                }
                case Shape::Box:
                    p.position = {_random.Range(-0.5f, 0.5f) * shape.boxSize.x,
                                  _random.Range(-0.5f, 0.5f) * shape.boxSize.y,
                                  _random.Range(-0.5f, 0.5f) * shape.boxSize.z};
                    break;
            }
        }
        p.velocity = dir * speed;
        // A particle born earlier in this step is already that much older.
        Age(p, static_cast<float>(std::max(0.0, now - at)));
        // Skips a particle whose whole life fell inside this step, such as one with a lifetime of
        // 0.1 born 0.3 s before now.
        if (p.age < p.lifetime - 1e-6f)
            _particles.push_back(p);
    }
}

// ---- self-destroying effects -------------------------------------------------------------------------

void AutoDestroyEffect::OnEnable() {
    // Drops the earlier countdown, so enabling the object again starts a full new one. The total
    // is worked out here, and later changes to the systems don't alter it.
    CancelInvoke();
    float total =
        ParticleSystem::LongestLifetime(gameObject().GetComponentsInChildren<ParticleSystem>(true)) +
        extraSeconds;
    Invoke([this] { GameObject::Destroy(&gameObject()); }, total);
}

}  // namespace engine
