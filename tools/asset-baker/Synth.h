#pragma once
// A small sound synthesiser for the baked clips: oscillators, noise, envelopes, simple filters and a
// note sequencer for the music loops. Everything is computed from fixed seeds, so a bake is repeatable.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bake {

inline constexpr int kSampleRate = 22050;

struct Sound {
    std::vector<float> s;
    explicit Sound(double seconds = 0) : s(static_cast<std::size_t>(seconds * kSampleRate), 0.0f) {}
    double seconds() const { return static_cast<double>(s.size()) / kSampleRate; }
    // Adds another sound at a time offset (growing this one when needed).
    Sound& Mix(const Sound& o, double at = 0, float gain = 1);
    Sound& Gain(float g);
    Sound& Normalize(float peak = 0.85f);
    Sound& FadeOut(double seconds);
};

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// Deterministic noise source.
struct Noise {
    std::uint32_t state;
    explicit Noise(std::uint32_t seed) : state(seed * 2654435761u + 1) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// A tone whose pitch slides from f0 to f1 (exponentially), with attack and an exponential decay.
Sound Tone(double seconds, double f0, double f1, Wave wave, double attack = 0.005, double decay = 4,
           float gain = 0.5f, double vibratoHz = 0, double vibratoDepth = 0);
// Noise through a one-pole low-pass whose cut-off slides from c0 to c1 Hz.
Sound NoiseBurst(double seconds, double c0, double c1, double attack, double decay, float gain,
                 std::uint32_t seed, bool highpass = false);
// A bell: inharmonic partials with long decays.
Sound Bell(double seconds, double f, float gain = 0.4f);
// A plucked string (Karplus-Strong).
Sound Pluck(double seconds, double f, float gain = 0.5f, std::uint32_t seed = 1, double damping = 0.996);
void LowPass(Sound& s, double cutoff);
void HighPass(Sound& s, double cutoff);
void Echo(Sound& s, double delay, float feedback, int repeats);
double Midi(int note);

// 16-bit mono PCM in a RIFF container.
std::vector<unsigned char> ToWav(const Sound& s);

}  // namespace bake
