/*
 * Builds clips as float samples at kSampleRate and packs finished ones as WAV bytes. Tone,
 * NoiseBurst and Pluck write samples directly, while Bell and Echo layer whole sounds through Mix.
 * The filters and Echo change a sound in place, and the Sound methods return the sound itself so
 * that calls can be chained. Levels may pass 1.0 while layers are added, since nothing is clipped
 * until ToWav, so Normalize belongs after the last layer.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {
constexpr double kTau = 6.283185307179586;
}

Sound& Sound::Mix(const Sound& o, double at, float gain) {
    // A negative time counts as 0, and the offset is cut to a whole sample: 0.5 s is sample 11025.
    std::size_t off = static_cast<std::size_t>(std::max(0.0, at) * kSampleRate);
    if (s.size() < off + o.s.size())
        s.resize(off + o.s.size(), 0.0f);
    for (std::size_t i = 0; i < o.s.size(); ++i)
        s[off + i] += o.s[i] * gain;
    return *this;
}

Sound& Sound::Gain(float g) {
    for (auto& v : s)
        v *= g;
    return *this;
}

Sound& Sound::Normalize(float peak) {
    float m = 0;
    for (float v : s)
        m = std::max(m, std::fabs(v));
    // A silent or empty sound has no peak to divide by and stays as it is.
    if (m > 0)
        Gain(peak / m);
    return *this;
}

Sound& Sound::FadeOut(double seconds) {
    std::size_t n = std::min(s.size(), static_cast<std::size_t>(seconds * kSampleRate));
    // The gain falls from 1 to 1/n, so with n = 4 it runs 1, 0.75, 0.5, 0.25.
    for (std::size_t i = 0; i < n; ++i)
        s[s.size() - n + i] *= static_cast<float>(1.0 - static_cast<double>(i) / n);
    return *this;
}

double Midi(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

Sound Tone(double seconds, double f0, double f1, Wave wave, double attack, double decay, float gain,
           double vibratoHz, double vibratoDepth) {
    Sound out(seconds);
    double phase = 0;
    Noise noise(static_cast<std::uint32_t>(f0 * 13 + f1));
    for (std::size_t i = 0; i < out.s.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double k = seconds > 0 ? t / seconds : 0;
        // Both pitches must be above zero. Equal times give equal ratios: 200 to 800 Hz passes 400
        // Hz halfway.
        double f = f0 * std::pow(f1 / f0, k);
        if (vibratoHz > 0)
            f *= 1 + vibratoDepth * std::sin(kTau * vibratoHz * t);
        // The phase is summed step by step because the pitch changes on the way. The wave shapes
        // below rely on it staying between 0 and 1.
        phase += f / kSampleRate;
        phase -= std::floor(phase);
        double v = 0;
        switch (wave) {
            case Wave::Sine:
                v = std::sin(kTau * phase);
                break;
            case Wave::Square:
                v = phase < 0.5 ? 0.6 : -0.6;
                break;
            case Wave::Saw:
                v = (2 * phase - 1) * 0.6;
                break;
            case Wave::Triangle:
                v = 1 - 4 * std::fabs(phase - 0.5);
                break;
            case Wave::Noise:
                v = noise.Next();
                break;
        }
        // The floor on the attack avoids a division by zero; the first sample is silent in any
        // case, as t is 0.
        double env = std::min(1.0, t / std::max(1e-4, attack)) * std::exp(-decay * t);
        env *= std::min(1.0, (seconds - t) / 0.01);  // no click at the end
        out.s[i] = static_cast<float>(v * env * gain);
    }
    return out;
}

Sound NoiseBurst(double seconds, double c0, double c1, double attack, double decay, float gain,
                 std::uint32_t seed, bool highpass) {
    Sound out(seconds);
    Noise n(seed);
    double lp = 0;
    for (std::size_t i = 0; i < out.s.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double cut = c0 * std::pow(c1 / c0, seconds > 0 ? t / seconds : 0);
        double a = 1 - std::exp(-kTau * cut / kSampleRate);
        double x = n.Next();
        lp += a * (x - lp);
        double v = highpass ? x - lp : lp;
        double env = std::min(1.0, t / std::max(1e-4, attack)) * std::exp(-decay * t) *
                     std::min(1.0, (seconds - t) / 0.01);
        out.s[i] = static_cast<float>(v * env * gain);
    }
    return out;
}

Sound Bell(double seconds, double f, float gain) {
    Sound out(seconds);
    const double ratios[] = {1, 2.0, 2.76, 5.4, 8.93};
    const double amps[] = {1, 0.6, 0.4, 0.25, 0.12};
    // The decay rates run from 3 to 11, so the high partials die first. The amplitudes add up to
    // 2.37, which the default gain of 0.4 brings below 1.
    for (int k = 0; k < 5; ++k)
        out.Mix(Tone(seconds, f * ratios[k], f * ratios[k], Wave::Sine, 0.002, 3 + k * 2,
                     static_cast<float>(amps[k])));
    return out.Gain(gain);
}

Sound Pluck(double seconds, double f, float gain, std::uint32_t seed, double damping) {
    Sound out(seconds);
    // The pitch is rounded to a whole number of samples: 440 Hz gives 50 samples, which sounds
    // near 441 Hz.
    std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(kSampleRate / f));
    std::vector<float> buf(period);
    Noise n(seed);
    for (auto& v : buf)
        v = n.Next();
    for (std::size_t i = 0; i < out.s.size(); ++i) {
        std::size_t j = i % period, k = (i + 1) % period;
        float v = buf[j];
        buf[j] = static_cast<float>(damping * 0.5 * (buf[j] + buf[k]));
        out.s[i] = v * gain;
    }
    return out;
}

void LowPass(Sound& s, double cutoff) {
    double a = 1 - std::exp(-kTau * cutoff / kSampleRate), y = 0;
    for (auto& v : s.s) {
        y += a * (v - y);
        v = static_cast<float>(y);
    }
}

void HighPass(Sound& s, double cutoff) {
    double a = 1 - std::exp(-kTau * cutoff / kSampleRate), y = 0;
    for (auto& v : s.s) {
        y += a * (v - y);
        v = static_cast<float>(v - y);
    }
}

void Echo(Sound& s, double delay, float feedback, int repeats) {
    // Mix grows and changes s, so the repeats are taken from an untouched copy. With feedback 0.5
    // they come in at 0.5, 0.25 and 0.125.
    Sound dry = s;
    float g = feedback;
    for (int r = 1; r <= repeats; ++r, g *= feedback)
        s.Mix(dry, delay * r, g);
}

std::vector<unsigned char> ToWav(const Sound& s) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(s.s.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<unsigned char>(v));
        out.push_back(static_cast<unsigned char>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<unsigned char>(t[i]));
    };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes minus 8.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(kSampleRate);
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (float v : s.s) {
        // Without the clamp a loud mix would wrap round to the opposite sign in 16 bits.
        int x = static_cast<int>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(x)));
    }
    return out;
}

}  // namespace bake
