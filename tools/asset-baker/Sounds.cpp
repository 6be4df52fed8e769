// Index of this file:
//   [SECTION] Building blocks: the effects the sounds are made of
//   [SECTION] The music loops
//   [SECTION] The catalogue: every sound, its mixer group and whether it loops
#include "Sounds.h"

#include <cmath>

namespace bake {

namespace {

// [SECTION] Building blocks: the effects the sounds are made of ---------------------------------------------
Sound Pop(double f, double dur = 0.12, float gain = 0.7f) {
    // The pitch falls to 0.55 of its start, so Pop(880) slides from 880 to 484 Hz. The noise is
    // much shorter than the tone and only sharpens the start.
    Sound s = Tone(dur, f, f * 0.55, Wave::Sine, 0.002, 30, gain);
    // The pitch doubles as the noise seed, so pops of different pitch get different clicks while
    // the same pop is repeatable.
    s.Mix(NoiseBurst(0.03, 4000, 1500, 0.001, 120, gain * 0.4f, static_cast<std::uint32_t>(f)));
    return s;
}

// Three layers: a sine sinking from 110 to 32 Hz for weight, a long falling noise for the rumble
// and a crack of 0.08 seconds on top. One call uses seed and seed + 1, so that the two noises
// differ.
Sound Boom(double seconds, float gain = 0.9f, std::uint32_t seed = 3) {
    Sound s = Tone(seconds, 110, 32, Wave::Sine, 0.002, 5, gain);
    s.Mix(NoiseBurst(seconds, 1800, 90, 0.002, 6, gain * 0.9f, seed));
    s.Mix(NoiseBurst(0.08, 6000, 2000, 0.001, 40, gain * 0.5f, seed + 1));
    return s;
}

// Filters noise by hand because the cutoff has to move with each sample. The filter state in lp
// and lp2 carries over from one sample to the next.
Sound Whoosh(double seconds, bool rising, float gain = 0.6f, std::uint32_t seed = 5) {
    Sound s(seconds);
    Noise n(seed);
    double lp = 0, lp2 = 0;
    for (std::size_t i = 0; i < s.s.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate, k = t / seconds;
        // The sweep is exponential, so it moves evenly in pitch: rising goes from 300 to 6000 Hz
        // and passes about 1340 halfway, and falling runs the same path backwards.
        double cut = rising ? 300 * std::pow(20.0, k) : 6000 * std::pow(0.05, k);
        // Turns the cutoff into the step of a one-pole low-pass; 6.2831 is two pi.
        double a = 1 - std::exp(-6.2831 * cut / kSampleRate);
        lp += a * (n.Next() - lp);
        // The second filter follows the first at half its step. Their difference is a band near
        // the moving cutoff, which is quieter than the raw noise, hence the factor 3 below.
        lp2 += a * 0.5 * (lp - lp2);
        // Half a sine wave over the whole length, so the sound starts and ends at zero without a
        // click.
        double env = std::sin(3.14159 * k);
        s.s[i] = static_cast<float>((lp - lp2) * env * gain * 3);
    }
    return s;
}

// Notes start step seconds apart and ring over each other: five notes at 0.06 start at 0, 0.06,
// 0.12, 0.18 and 0.24. A step of 0 would strike them together, and an empty list gives an empty
// sound.
Sound Chime(const std::vector<int>& notes, double step, double ring = 0.6, float gain = 0.35f) {
    Sound s;
    for (std::size_t i = 0; i < notes.size(); ++i)
        s.Mix(Bell(ring, Midi(notes[i]), gain), i * step);
    return s;
}

// Two saws 0.3 percent apart drift in and out of phase: at 440 Hz the second runs at 441.32, about
// 1.3 beats a second. The low-pass comes after the mix so that it dulls both.
Sound Brass(double seconds, int note, float gain = 0.35f) {
    Sound s = Tone(seconds, Midi(note), Midi(note), Wave::Saw, 0.03, 1.2, gain, 5.5, 0.006);
    s.Mix(Tone(seconds, Midi(note) * 1.003, Midi(note) * 1.003, Wave::Saw, 0.04, 1.2, gain * 0.6f));
    LowPass(s, 2200);
    return s;
}

// The melody holds pairs of note and length in beats, and t adds up their lengths. The chord and
// the cymbal land where the melody stops: two one-beat notes at a step of 0.12 put them at 0.24.
// An empty melody puts them at 0, which the round openings rely on.
Sound Fanfare(const std::vector<std::pair<int, double>>& melody, double step, const std::vector<int>& chord,
              double hold) {
    Sound s;
    double t = 0;
    for (auto [note, beats] : melody) {
        // The extra 0.05 seconds lets each note overlap the next, so the line has no holes.
        s.Mix(Brass(beats * step + 0.05, note, 0.32f), t);
        t += beats * step;
    }
    for (int n : chord)
        s.Mix(Brass(hold, n, 0.22f), t);
    s.Mix(NoiseBurst(0.6, 9000, 3000, 0.002, 6, 0.12f, 77, true), t);  // cymbal
    return s;
}

// Builds the roar from six noise voices in staggered bands, each with its own wavering volume,
// then shapes the whole with one envelope. For a cheer, swell also sets how slowly the roar comes
// up.
Sound Crowd(double seconds, std::uint32_t seed, double swell, bool cheer) {
    Sound s(seconds);
    for (int v = 0; v < 6; ++v) {
        // The bands start at 700 to 1600 Hz and end at 900 to 1700 Hz, and each voice has its own
        // seed so that they do not add up as copies.
        Sound voice = NoiseBurst(seconds, 700 + v * 180, 900 + v * 160, swell, 0.0, 0.25f, seed + v);
        Noise mod(seed * 7 + v);
        double m = 0;
        for (std::size_t i = 0; i < voice.s.size(); ++i) {
            // A new random level is held for 400 samples at a time, so the voices surge separately
            // instead of sounding like steady hiss.
            if (i % 400 == 0)
                m = 0.6 + 0.4 * mod.Next();
            voice.s[i] *= static_cast<float>(m);
        }
        s.Mix(voice);
    }
    HighPass(s, 250);
    // The whistles start at 0.4, 1.0 and 1.6 and last half a second, so a cheering crowd needs at
    // least 2.1 seconds; the callers ask for 2.6 or more.
    if (cheer) {
        // Whistles over the roar.
        for (int w = 0; w < 3; ++w)
            s.Mix(Tone(0.5, 2000 + w * 300, 2600 + w * 250, Wave::Sine, 0.05, 2, 0.12f, 7, 0.02),
                  0.4 + w * 0.6);
    }
    // The floor of 0.05 keeps the division below sound for a swell near zero, as in the looping
    // background noise, which passes 0.01.
    double sw = std::max(0.05, swell);
    for (std::size_t i = 0; i < s.s.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // Applied after everything is mixed, so the whistles fade with the roar. A cheer dies away
        // over 0.8 seconds, while a plain crowd gets only 0.05, just enough to avoid a click.
        double env = std::min(1.0, t / sw) * std::min(1.0, (seconds - t) / (cheer ? 0.8 : 0.05));
        s.s[i] *= static_cast<float>(env);
    }
    return s;
}

// A falling sine for the weight of a hoof and a shorter noise for the ground. Gallop passes a new
// seed for each hit so that they do not sound stamped from one copy.
Sound Thump(float gain = 0.8f, std::uint32_t seed = 1) {
    Sound s = Tone(0.12, 140, 55, Wave::Sine, 0.001, 28, gain);
    s.Mix(NoiseBurst(0.05, 2500, 500, 0.001, 60, gain * 0.6f, seed));
    return s;
}

// Each stride is four hits within 0.29 seconds, the first at full gain and the rest at 0.75. For a
// loop, seconds should be a multiple of stride: 2.0 with 0.5 gives four strides, and the next pass
// starts on the beat.
Sound Gallop(double seconds, double stride, float gain = 0.7f) {
    Sound s(seconds);
    const double hits[] = {0.0, 0.09, 0.2, 0.29};
    int k = 0;
    for (double t = 0; t < seconds - 0.05; t += stride)
        for (double h : hits) {
            // Drops hits that would start in the last tenth of a second and be cut short or run
            // past the end.
            if (t + h < seconds - 0.1)
                s.Mix(Thump(gain * (h == 0 ? 1.0f : 0.75f), static_cast<std::uint32_t>(k++)), t + h);
        }
    return s;
}

Sound Whinny(double pitch = 1.0) {
    Sound s(1.3);
    double phase = 0;
    for (std::size_t i = 0; i < s.s.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // The pitch climbs from 700 to 1100 Hz in the first quarter second and then decays to
        // about 430 at the end. Both formulas give 1100 at 0.25, so there is no jump; changing one
        // means changing the other.
        double f = pitch * (t < 0.25 ? 700 + t * 1600 : 1100 * std::exp(-(t - 0.25) * 0.9));
        // A tremble of 6 percent, 13 times a second, which grows in over the first third of a
        // second so that the call starts steady.
        f *= 1 + 0.06 * std::sin(6.2831 * 13 * t) * std::min(1.0, t * 3);
        // The phase is summed step by step because the pitch keeps changing; working it out from f
        // times t would make it jump. Dropping the whole part keeps it between 0 and 1.
        phase += f / kSampleRate;
        phase -= std::floor(phase);
        double v = (2 * phase - 1) * 0.5 + 0.3 * std::sin(6.2831 * phase * 2);
        // The 1.3 here is the length the sound was created with, and the two must change together
        // for the fade to end at zero.
        double env = std::min(1.0, t / 0.04) * std::min(1.0, (1.3 - t) / 0.3);
        s.s[i] = static_cast<float>(v * env * 0.5);
    }
    LowPass(s, 2600);
    HighPass(s, 300);
    s.Mix(NoiseBurst(1.2, 3000, 1200, 0.05, 2.5, 0.08f, 91));  // breath
    return s;
}

// Two quacks of 0.18 seconds start 0.22 apart, which leaves a short gap; at delays both. Each is
// filtered before it is mixed in.
Sound Quack(double at = 0) {
    Sound s;
    for (int q = 0; q < 2; ++q) {
        Sound one = Tone(0.18, 520, 360, Wave::Square, 0.005, 8, 0.5f, 40, 0.05);
        LowPass(one, 1400);
        s.Mix(one, at + q * 0.22);
    }
    return s;
}

// Clicks come at random gaps of 0.03 to 0.08 seconds until just before the end, where one louder
// pop settles the roll. Seeding from the time in milliseconds gives each click its own noise.
Sound Rattle(double seconds, std::uint32_t seed) {
    Sound s(seconds);
    Noise n(seed);
    double t = 0.01;
    while (t < seconds - 0.05) {
        s.Mix(NoiseBurst(0.02, 6000, 3000, 0.0005, 150, 0.5f, static_cast<std::uint32_t>(t * 1000) + seed,
                         true),
              t);
        t += 0.03 + 0.05 * (n.Next() * 0.5 + 0.5);
    }
    s.Mix(Pop(900, 0.06, 0.4f), seconds - 0.12);
    return s;
}

// Pops are scattered at random and may overlap. Each draws twice from the generator, time first
// and then pitch, so reordering the draws changes the whole pattern for a given seed.
Sound Crackle(double seconds, std::uint32_t seed, int pops) {
    Sound s(seconds);
    Noise n(seed);
    for (int i = 0; i < pops; ++i) {
        // Maps the generator's -1 to 1 onto 0 to seconds - 0.15, so that a pop of 0.09 seconds
        // still ends inside the sound.
        double t = (n.Next() * 0.5 + 0.5) * (seconds - 0.15);
        s.Mix(NoiseBurst(0.09, 5000, 800, 0.0005, 45, 0.8f, seed + i), t);
        s.Mix(Tone(0.05, 400 + 300 * (n.Next() + 1), 200, Wave::Sine, 0.001, 60, 0.4f), t);
    }
    return s;
}

// A sharp crack comes first, the long rumble 0.08 seconds later and a low tone just after that, so
// the crack stands clear before the rest builds up.
Sound Thunder() {
    Sound s = NoiseBurst(0.25, 9000, 2500, 0.001, 14, 0.9f, 41, true);
    s.Mix(NoiseBurst(2.2, 600, 80, 0.05, 1.4, 1.2f, 42), 0.08);
    s.Mix(Tone(1.6, 70, 40, Wave::Sine, 0.05, 2, 0.5f), 0.1);
    return s;
}

// Each blip slides up to 2.8 times its start pitch, which is drawn between 250 and 650 Hz. Rising
// pitch is what makes it a bubble and not a drop. The gaps vary from 0.07 to 0.17 seconds.
Sound Bubbles(double seconds, std::uint32_t seed) {
    Sound s(seconds);
    Noise n(seed);
    for (double t = 0; t < seconds - 0.1; t += 0.07 + 0.05 * (n.Next() + 1)) {
        double f = 250 + 200 * (n.Next() + 1);
        s.Mix(Tone(0.08, f, f * 2.8, Wave::Sine, 0.002, 18, 0.4f), t);
    }
    LowPass(s, 3000);
    return s;
}

// The saw is filtered before the noise goes in, so the crackle keeps its high end. The start pitch
// also seeds the noise.
Sound Zap(double seconds, double f0, double f1, float gain = 0.4f) {
    Sound s = Tone(seconds, f0, f1, Wave::Saw, 0.003, 3, gain, 30, 0.08);
    LowPass(s, 5000);
    s.Mix(NoiseBurst(seconds, 8000, 3000, 0.002, 8, gain * 0.3f, static_cast<std::uint32_t>(f0), true));
    return s;
}

// Built like Pop, but with a triangle wave and a smaller drop, to 0.7 of the pitch, which sounds
// harder and more like wood or metal.
Sound Clunk(double f, float gain = 0.7f) {
    Sound s = Tone(0.18, f, f * 0.7, Wave::Triangle, 0.001, 22, gain);
    s.Mix(NoiseBurst(0.06, 3000, 900, 0.001, 60, gain * 0.7f, static_cast<std::uint32_t>(f)));
    return s;
}

Sound Buzz(double seconds) {
    Sound s = Tone(seconds, 110, 90, Wave::Square, 0.01, 1.5, 0.35f, 8, 0.03);
    LowPass(s, 1500);
    return s;
}

// Hits follow every 0.045 seconds while their gain grows from 0.15 towards 0.5. Multiplying the
// time by 997 moves the seed by about 45 per hit, so no two neighbours share their noise.
Sound DrumRoll(double seconds) {
    Sound s(seconds);
    for (double t = 0; t < seconds; t += 0.045)
        s.Mix(NoiseBurst(0.06, 3500, 1500, 0.001, 50, static_cast<float>(0.15 + 0.35 * t / seconds),
                         static_cast<std::uint32_t>(t * 997)),
              t);
    return s;
}

// Notes overlap slightly at 1.1 steps, and the last is held for 2.5. Under that last one a second
// saw sags by 6 percent, about a semitone, for the disappointed droop.
Sound Sad(const std::vector<int>& notes, double step) {
    Sound s;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        double len = i + 1 == notes.size() ? step * 2.5 : step * 1.1;
        double f = Midi(notes[i]);
        s.Mix(Brass(len, notes[i], 0.35f), i * step);
        if (i + 1 == notes.size())
            s.Mix(Tone(len, f, f * 0.94, Wave::Saw, 0.02, 1.5, 0.15f, 5, 0.03), i * step);
    }
    return s;
}

// [SECTION] The music loops ---------------------------------------------------------------------------------
struct Note {
    // Both are in beats, so the tempo is applied only in Voice and Render.
    double beat, len;
    // Drum notes carry 0, and the drum branches of Voice do not use it.
    int midi;
    int inst;  // 0 lead, 1 bass, 2 pluck, 3 pad, 4 kick, 5 snare, 6 hat, 7 bell
    // A gain factor with 1 as normal; the tunes go above it to bring a part forward, as the 1.4 on
    // short pad chords.
    float vel = 1;
};

// Turns one note into sound, not yet placed in time. Lead, pluck and bell get a little more than
// their written length so that they ring into what follows, while the drums ignore the length
// altogether.
Sound Voice(const Note& n, double beatSeconds) {
    double len = n.len * beatSeconds;
    double f = n.midi > 0 ? Midi(n.midi) : 0;
    switch (n.inst) {
        case 0: {
            Sound s = Tone(len + 0.05, f, f, Wave::Square, 0.01, 2.2, 0.16f * n.vel, 5.5, 0.008);
            LowPass(s, 3500);
            return s;
        }
        case 1:
            return Tone(len, f, f, Wave::Triangle, 0.005, 2.5, 0.38f * n.vel);
        case 2:
            // The seed mixes pitch and beat, so repeats of one note in a bar do not all get the
            // same pluck.
            return Pluck(len + 0.3, f, 0.32f * n.vel, static_cast<std::uint32_t>(n.midi * 7 + n.beat * 3),
                         0.994);
        // The attack takes 30 percent of the length, so a pad swells in. Two saws half a percent
        // apart thicken it before the filter softens both.
        case 3: {
            Sound s = Tone(len, f, f, Wave::Saw, len * 0.3, 0.5, 0.06f * n.vel);
            s.Mix(Tone(len, f * 1.005, f * 1.005, Wave::Saw, len * 0.3, 0.5, 0.05f * n.vel));
            LowPass(s, 1400);
            return s;
        }
        case 4:
            return Tone(0.25, 130, 42, Wave::Sine, 0.001, 14, 0.75f * n.vel);
        case 5: {
            Sound s = NoiseBurst(0.18, 5000, 1800, 0.001, 22, 0.35f * n.vel,
                                 static_cast<std::uint32_t>(n.beat * 31));
            s.Mix(Tone(0.1, 220, 160, Wave::Triangle, 0.001, 30, 0.2f * n.vel));
            return s;
        }
        case 6:
            return NoiseBurst(0.05, 9000, 7000, 0.0005, 90, 0.14f * n.vel,
                              static_cast<std::uint32_t>(n.beat * 57), true);
        default:
            // Takes bell, number 7, and any number without a case above.
            return Bell(len + 0.4, f, 0.14f * n.vel);
    }
}

// Mixes the notes at their beats and makes the result loop. 64 beats at 128 bpm give 0.469 seconds
// a beat and exactly 30 seconds.
Sound Render(const std::vector<Note>& notes, double bpm, double beats) {
    const double beat = 60.0 / bpm;
    const double total = beats * beat;
    // The two extra seconds catch notes that still ring after the last beat.
    Sound s(total + 2.0);
    for (auto& n : notes)
        s.Mix(Voice(n, beat), n.beat * beat);
    // Fold what rings past the end onto the start, so the loop has no seam.
    std::size_t end = static_cast<std::size_t>(total * kSampleRate);
    // The sample just past the end is added to sample 0, and so on, as if the previous pass were
    // still ringing. The tune must be longer than the two-second tail, or the folded part would
    // reach past the cut.
    for (std::size_t i = end; i < s.s.size(); ++i)
        s.s[i - end] += s.s[i];
    s.s.resize(end);
    // Levels come last, because the folded tail can raise peaks at the start.
    return s.Normalize(0.8f);
}

// Chords as root notes with a quality; melodies follow chord tones in a fixed pattern.
std::vector<int> Triad(int root, bool minor) {
    // A minor third is 3 semitones and a major one 4, with the fifth at 7 in both: root 69 in
    // minor gives 69, 72, 76, or A, C, E.
    return {root, root + (minor ? 3 : 4), root + 7};
}

Sound MainTheme() {
    // Bright and bouncy, 128 bpm: C G Am F, four times, melody changing each pass.
    std::vector<Note> n;
    const int roots[] = {60, 67, 69, 65};
    const bool minor[] = {false, false, true, false};
    // One row for each pass of four bars and one column for each eighth note. The numbers index
    // the chord's three tones, so a row fits whichever chord the bar has.
    const int pattern[4][8] = {{0, 1, 2, 1, 0, 2, 1, 2},
                               {2, 1, 0, 1, 2, 2, 1, 0},
                               {0, 2, 1, 2, 0, 1, 2, 1},
                               {2, 2, 1, 0, 1, 2, 0, 0}};
    for (int bar = 0; bar < 16; ++bar) {
        int c = bar % 4;
        auto tri = Triad(roots[c], minor[c]);
        double b0 = bar * 4.0;
        // The bass plays the root two octaves down and then, on the third beat, the fifth above
        // it: -17 is 7 - 24. For C that is 36 and 43.
        n.push_back({b0, 1.6, roots[c] - 24, 1});
        n.push_back({b0 + 2, 1.6, roots[c] - 17, 1});
        for (int k : tri)
            n.push_back({b0, 4, k - 12, 3});
        for (int i = 0; i < 8; ++i) {
            // Counting passes from 0, this holds for 1 and 3, where the fourth and eighth notes of
            // each bar are left out.
            if ((bar / 4) % 2 == 1 && i % 4 == 3)
                continue;  // breathe in the second pass
            // The last note of the F bar leaps an octave to lead back to C. In bar 3 the pattern
            // picks 72, the leap makes it 84, and the lead's own octave below makes it 96.
            int tone = tri[static_cast<std::size_t>(pattern[bar / 4][i])] + (i == 7 && c == 3 ? 12 : 0);
            n.push_back({b0 + i * 0.5, 0.45, tone + 12, 0, i % 2 ? 0.8f : 1.0f});
        }
        for (int i = 0; i < 4; ++i) {
            // Kick on beats 0 and 2, snare on 1 and 3, and a hat halfway between each pair of
            // beats.
            n.push_back({b0 + i, 0.25, 0, i % 2 ? 5 : 4});
            n.push_back({b0 + i + 0.5, 0.2, 0, 6});
        }
        // A high C on the last half beat of every fourth bar announces the next pass.
        if (bar % 4 == 3)
            n.push_back({b0 + 3.5, 0.5, roots[0] + 24, 7});
    }
    return Render(n, 128, 64);
}

Sound BanjoFarm() {
    // Country picking, 116 bpm: G C D G; banjo rolls, boom-chick bass.
    std::vector<Note> n;
    const int roots[] = {55, 60, 62, 55};
    const int roll[8] = {0, 1, 2, 3, 0, 2, 1, 3};
    for (int bar = 0; bar < 16; ++bar) {
        int c = bar % 4;
        auto tri = Triad(roots[c], false);
        // Four strings for the roll to pick from: the triad and its root an octave up. G gives 55,
        // 59, 62, 67, and the roll's index 3 needs that fourth entry.
        std::vector<int> voicing{tri[0], tri[1], tri[2], tri[0] + 12};
        double b0 = bar * 4.0;
        for (int i = 0; i < 8; ++i)
            n.push_back({b0 + i * 0.5, 0.5, voicing[static_cast<std::size_t>(roll[i])] + 12, 2,
                         i % 2 ? 0.75f : 1.0f});
        // Root and fifth an octave down on beats 0 and 2 are the boom; the quiet snares on 1 and 3
        // are the chick.
        n.push_back({b0, 0.9, roots[c] - 12, 1});
        n.push_back({b0 + 2, 0.9, roots[c] - 5, 1});
        n.push_back({b0 + 1, 0.2, 0, 5, 0.6f});
        n.push_back({b0 + 3, 0.2, 0, 5, 0.6f});
        if (bar >= 8) {  // a fiddle-like lead joins for the second half
            const int lead[4] = {tri[2] + 12, tri[1] + 12, tri[0] + 12, tri[1] + 12};
            for (int i = 0; i < 4; ++i)
                n.push_back({b0 + i, 0.9, lead[i], 0, 0.7f});
        }
    }
    return Render(n, 116, 64);
}

Sound LameHorse() {
    // A limping, comic oom-pah in F, 96 bpm, with a lazy clarinet-ish line.
    std::vector<Note> n;
    const int roots[] = {53, 60, 53, 58};
    for (int bar = 0; bar < 8; ++bar) {
        int c = bar % 4;
        auto tri = Triad(roots[c], false);
        double b0 = bar * 4.0;
        n.push_back({b0, 0.8, roots[c] - 12, 1, 1.1f});
        n.push_back({b0 + 2, 0.8, roots[c] - 5, 1, 1.0f});
        // The short chords on beats 1 and 3 answer the bass on 0 and 2. The pad voice normally
        // swells slowly, but at a length of 0.35 beats it becomes a stab.
        for (double off : {1.0, 3.0})
            for (int k : tri)
                n.push_back({b0 + off, 0.35, k, 3, 1.4f});
        const int melody[4] = {tri[2] + 12, tri[1] + 12, tri[2] + 12, tri[0] + 12};
        // Every second note comes 0.16 beats late, a tenth of a second at 96 bpm. The second kick
        // is late by the same amount while the bass stays on time, and that mismatch is the limp.
        for (int i = 0; i < 4; ++i)
            n.push_back({b0 + i + (i % 2 ? 0.16 : 0.0), 0.7, melody[i], 0, 0.8f});
        n.push_back({b0, 0.2, 0, 4, 0.7f});
        n.push_back({b0 + 2.16, 0.2, 0, 4, 0.6f});
    }
    return Render(n, 96, 32);
}

}  // namespace

// [SECTION] The catalogue: every sound, its mixer group and whether it loops --------------------------------
std::vector<SoundSpec> AllSounds() {
    // Each entry keeps a function and not a sound: nothing is synthesised here, only when an
    // entry's make is called.
    std::vector<SoundSpec> v;
    // Entries made here never loop; the one that should is changed right after it is added.
    auto sfx = [&](const std::string& name, std::function<Sound()> make) {
        v.push_back({name, "SFX", false, std::move(make)});
    };
    auto env = [&](const std::string& name, bool loop, std::function<Sound()> make) {
        v.push_back({name, "EnvironmentSFX", loop, std::move(make)});
    };

    // Interface and purchases.
    sfx("CommonButton_SFXAudioData", [] { return Pop(880, 0.09, 0.6f); });
    sfx("Common_Buy_Energy_SFXAudioData", [] {
        return Zap(0.35, 300, 1600).Mix(Chime({84, 88}, 0.08, 0.5), 0.2);
    });
    sfx("Common_Buy_Gold_SFXAudioData", [] { return Chime({88, 91, 96, 91, 100}, 0.06, 0.5); });
    sfx("Common_Buy_Horse_SFXAudioData", [] {
        return Whinny(1.1).Mix(Fanfare({{72, 1}, {76, 1}}, 0.12, {72, 76, 79}, 0.6), 0.5);
    });
    sfx("Common_Buy_Bundle_SFXAudioData", [] {
        return Chime({72, 76, 79, 84, 88, 91}, 0.07, 0.7).Mix(Whoosh(0.5, true, 0.3f));
    });
    sfx("Common_Buy_Booster_With_Gold_SFXAudioData", [] {
        return Chime({91, 96}, 0.07, 0.4).Mix(Whoosh(0.4, true, 0.4f), 0.1);
    });
    sfx("Common_Buy_Booster_With_Offer_SFXAudioData", [] {
        return Chime({79, 83, 86, 91}, 0.09, 0.6).Mix(Zap(0.3, 600, 1800, 0.2f));
    });
    // The bell comes in at 0.85, just before the rising tone ends at 0.9, so the bar seems to fill
    // up and ring.
    sfx("Common_TrophyProgress_Completing_Bar_SFXAudioData", [] {
        return Tone(0.9, 400, 1400, Wave::Triangle, 0.02, 0.8, 0.4f, 12, 0.03).Mix(Chime({96}, 0, 0.5), 0.85);
    });
    sfx("Common_TrophyProgress_Slider_Move_SFXAudioData", [] {
        Sound s;
        for (int i = 0; i < 10; ++i)
            s.Mix(Pop(1200 + i * 60, 0.03, 0.35f), i * 0.05);
        return s;
    });
    sfx("Common_MultiplierTouch_SFXAudioData",
        [] { return Pluck(0.4, 660, 0.5f, 3).Mix(Pluck(0.4, 990, 0.4f, 4), 0.06); });
    sfx("Common_Booster_TouchToPlay_SFXAudioData",
        [] { return Whoosh(0.25, true, 0.5f).Mix(Pop(1000, 0.08, 0.5f), 0.18); });

    // The race.
    sfx("Game_MatchmakingRaceCall_SfxAudioData", [] {
        // The bugle's call to the post.
        return Fanfare({{67, 1}, {72, 1}, {76, 1}, {79, 2}, {76, 1}, {79, 1}, {84, 2}}, 0.13,
                       {72, 76, 79, 84}, 0.9);
    });
    env("Game_HorseSteps_SfxAudioData", true, [] { return Gallop(2.0, 0.5); });
    // Fire and hiss are as long as the gallop, so this loop keeps the same rhythm as the plain
    // one. The last argument of Mix scales what is added.
    env("Game_HorseSteps_WithFlaming_SfxAudioData", true, [] {
        return Gallop(2.0, 0.5)
            .Mix(Crackle(2.0, 17, 18), 0, 0.5f)
            .Mix(NoiseBurst(2.0, 1200, 900, 0.2, 0.1, 0.2f, 18));
    });
    sfx("Game_GettingOneFrontOfHorse_SfxAudioData", [] {
        return Tone(0.12, Midi(76), Midi(76), Wave::Square, 0.005, 10, 0.25f)
            .Mix(Tone(0.2, Midi(83), Midi(83), Wave::Square, 0.005, 8, 0.25f), 0.1);
    });
    // Starts on the same note as the overtaking sound but drops seven semitones where that one
    // climbs seven, so the pair reads as gain and loss.
    sfx("Game_GettingOneBehindOfHorse_SfxAudioData", [] {
        return Tone(0.12, Midi(76), Midi(76), Wave::Square, 0.005, 10, 0.25f)
            .Mix(Tone(0.2, Midi(69), Midi(69), Wave::Square, 0.005, 8, 0.25f), 0.1);
    });
    sfx("Game_Horse_Whinny_SfxAudioData", [] { return Whinny(1.0); });
    sfx("Game_RaceStart_SfxAudioData", [] {
        return Bell(1.4, 1046, 0.35f)
            .Mix(Bell(1.4, 1046, 0.3f), 0.12)
            .Mix(Clunk(180, 0.8f))
            .Mix(Crowd(1.5, 5, 0.2, false), 0.1, 0.5f);
    });
    sfx("Game_RoundEnd_SfxAudioData", [] { return Fanfare({{72, 1}, {79, 1}}, 0.12, {72, 76, 79}, 0.7); });
    sfx("Game_BoardRefill_SfxAudioData", [] {
        Sound s;
        for (int i = 0; i < 8; ++i)
            s.Mix(Pop(500 + i * 90, 0.07, 0.35f), i * 0.045);
        return s;
    });
    sfx("Game_BoosterReady_SfxAudioData", [] {
        return Chime({72, 79, 84, 88}, 0.06, 0.8)
            .Mix(Tone(0.8, 400, 1600, Wave::Sine, 0.2, 1.5, 0.2f, 6, 0.02));
    });
    sfx("Game_BoosterUse_SfxAudioData", [] { return Whoosh(0.4, true, 0.6f).Mix(Boom(0.6, 0.5f), 0.3); });
    sfx("Game_GameEndCongratulations_SfxAudioData", [] {
        return Fanfare({{67, 1}, {67, 0.5}, {67, 0.5}, {72, 2}, {71, 1}, {72, 1}, {76, 2}}, 0.16,
                       {72, 76, 79, 84}, 1.4)
            .Mix(Crowd(2.6, 9, 0.3, true), 0.6, 0.4f);
    });
    env("Game_FinishCrowdCheer_1_SfxAudioData", false, [] { return Crowd(2.8, 21, 0.3, true); });
    env("Game_FinishCrowdCheer_2_SfxAudioData", false, [] { return Crowd(3.2, 33, 0.5, true); });
    // LowPass changes a sound in place, so the crowd needs a name and cannot be filtered in the
    // middle of a chain.
    env("Game_Race_Background_Noise_SfxAudioData", true, [] {
        Sound s = Crowd(4.0, 44, 0.01, false).Gain(0.5f);
        LowPass(s, 1400);
        return s;
    });
    env("Game_Race_MatchmakingCrowdEffect_SfxAudioData", false, [] { return Crowd(3.0, 55, 1.2, false); });

    // Boosters.
    sfx("Game_Booster_ArsenalCannonPerShot_SfxAudioData",
        [] { return Boom(0.5, 0.8f, 61).Mix(Clunk(90, 0.4f)); });
    sfx("Game_Booster_ArsenalCannonExplosion_SfxAudioData", [] {
        Sound s = Boom(1.4, 1.0f, 62);
        Echo(s, 0.18, 0.35f, 3);
        return s;
    });
    // A rising hiss serves as the fuse, and the boom starts at 0.35, before the hiss stops at 0.4,
    // so no silence falls between them.
    sfx("Game_Booster_Bomb_SfxAudioData",
        [] { return NoiseBurst(0.4, 4000, 6000, 0.05, 1, 0.2f, 63, true).Mix(Boom(1.2, 1.0f, 64), 0.35); });
    sfx("Game_Booster_Buffalo_SfxAudioData", [] {
        Sound s = Gallop(1.8, 0.3, 0.8f);
        // The low call is filtered by itself before mixing, which leaves the hooves their sharp
        // attack.
        Sound moo = Tone(0.9, 150, 110, Wave::Saw, 0.1, 1.2, 0.3f, 4, 0.02);
        LowPass(moo, 900);
        return s.Mix(moo, 0.1).Mix(NoiseBurst(1.8, 300, 200, 0.2, 0.5, 0.4f, 65));
    });
    sfx("Game_Booster_ColorHaze_SfxAudioData", [] {
        return Chime({72, 76, 79, 83, 86, 89, 93}, 0.05, 0.8)
            .Mix(Whoosh(0.7, true, 0.35f))
            .Mix(Tone(0.9, 300, 900, Wave::Sine, 0.3, 1.5, 0.15f, 5, 0.05));
    });
    sfx("Game_Booster_DiceKing_SfxAudioData", [] {
        return Rattle(0.9, 66).Mix(Fanfare({{79, 1}}, 0.1, {72, 76, 79}, 0.5), 0.85);
    });
    sfx("Game_Booster_Kraken_SfxAudioData",
        [] { return Bubbles(1.2, 67).Mix(Tone(1.0, 90, 60, Wave::Sine, 0.2, 1.5, 0.5f, 3, 0.1)); });
    sfx("Game_Booster_Duck_SfxAudioData", [] { return Quack(); });
    sfx("Game_Booster_FantasyFour_SfxAudioData", [] {
        Sound s;
        // Four rising whooshes start 0.12 seconds apart, each with a pop 0.4 after its own start,
        // near its end. The pops climb from 1400 to 2000 Hz.
        for (int i = 0; i < 4; ++i)
            s.Mix(Whoosh(0.45, true, 0.45f, 70 + i), i * 0.12)
                .Mix(Pop(1400 + i * 200, 0.08, 0.3f), i * 0.12 + 0.4);
        return s;
    });
    sfx("Game_Booster_Firecrackers_SfxAudioData", [] { return Crackle(1.1, 71, 14); });
    sfx("Game_Booster_PaintBallGunAppear_SfxAudioData",
        [] { return Clunk(400, 0.5f).Mix(Clunk(600, 0.5f), 0.12).Mix(Zap(0.2, 800, 1400, 0.2f), 0.2); });
    sfx("Game_Booster_PaintBallGunPerShot_SfxAudioData",
        [] { return Pop(300, 0.1, 0.7f).Mix(NoiseBurst(0.18, 2500, 600, 0.001, 20, 0.5f, 72), 0.03); });
    sfx("Game_Booster_Storm_SfxAudioData",
        [] { return Thunder().Mix(NoiseBurst(2.4, 5000, 4000, 0.4, 0.4, 0.15f, 73, true)); });
    sfx("Game_Booster_TNT_SfxAudioData",
        [] { return NoiseBurst(0.7, 6000, 7000, 0.02, 0.5, 0.2f, 74, true).Mix(Boom(1.5, 1.0f, 75), 0.65); });

    // Special tiles.
    auto arrow = [] { return Zap(0.35, 1800, 400, 0.35f).Mix(Whoosh(0.3, false, 0.4f), 0.02); };
    auto bomb = [] { return Boom(0.7, 0.8f, 81); };
    auto thunder = [] {
        return Zap(0.5, 200, 2400, 0.35f).Mix(NoiseBurst(0.3, 9000, 3000, 0.001, 10, 0.4f, 82, true));
    };
    // The combos copy the makers they use. Capturing by reference would leave them pointing at
    // locals that are gone by the time make runs. The second sound starts a little later so that
    // both can be heard.
    sfx("Game_SpecialTile_ComboArrowArrow", [=] { return arrow().Mix(arrow(), 0.08); });
    sfx("Game_SpecialTile_ComboArrowBomb", [=] { return arrow().Mix(bomb(), 0.12); });
    sfx("Game_SpecialTile_ComboArrowThunder", [=] { return arrow().Mix(thunder(), 0.1); });
    sfx("Game_SpecialTile_ComboBombBomb", [=] {
        Sound s = bomb().Mix(bomb(), 0.15);
        Echo(s, 0.2, 0.3f, 2);
        return s;
    });
    sfx("Game_SpecialTile_ComboBombThunder", [=] { return thunder().Mix(bomb(), 0.15); });
    sfx("Game_SpecialTile_ComboThunderThunder",
        [=] { return thunder().Mix(thunder(), 0.12).Mix(Thunder(), 0.2, 0.4f); });
    sfx("Game_SpecialTile_CreateArrow", [] {
        return Chime({84, 88}, 0.05, 0.4).Mix(Whoosh(0.2, true, 0.3f));
    });
    sfx("Game_SpecialTile_CreateBomb", [] { return Chime({79, 84}, 0.06, 0.4).Mix(Clunk(220, 0.4f)); });
    sfx("Game_SpecialTile_CreateThunder", [] {
        return Chime({88, 91}, 0.05, 0.5).Mix(Zap(0.25, 800, 2000, 0.2f));
    });
    sfx("Game_SpecialTile_UsingArrow", arrow);
    sfx("Game_SpecialTile_UsingBomb", bomb);
    sfx("Game_SpecialTile_UsingThunder", thunder);

    // Tiles.
    sfx("Game_Tile_Blast",
        [] { return Pop(720, 0.14, 0.7f).Mix(NoiseBurst(0.12, 3500, 900, 0.001, 30, 0.3f, 90)); });
    sfx("Game_Tile_BlastBooster", [] { return Pop(520, 0.2, 0.8f).Mix(Boom(0.3, 0.4f, 91)); });
    // Semitones above the plain blast, one for each level.
    const int steps[] = {0, 3, 5, 8};
    for (int l = 0; l < 4; ++l)
        sfx("Game_Tile_BlastPitched_L" + std::to_string(l + 1), [l, steps] {
            // Twelve semitones double the pitch, so the four levels come out near 720, 856, 961
            // and 1143 Hz. The bell an octave higher makes the step easier to hear.
            double f = 720 * std::pow(2.0, steps[l] / 12.0);
            return Pop(f, 0.14, 0.7f)
                .Mix(Bell(0.3, f * 2, 0.12f))
                .Mix(NoiseBurst(0.12, 3500, 900, 0.001, 30, 0.3f, 92 + l));
        });
    sfx("Game_Tile_BlastTrail", [] { return Whoosh(0.35, true, 0.35f).Mix(Chime({96}, 0, 0.3, 0.2f), 0.3); });
    sfx("Game_Tile_Switch", [] { return Whoosh(0.15, false, 0.4f).Mix(Pop(600, 0.05, 0.3f), 0.12); });

    // Praise stingers, each its own chord.
    const std::vector<std::pair<std::string, std::vector<int>>> praise{{"Amazing", {72, 76, 79}},
                                                                       {"Incredible", {74, 78, 81}},
                                                                       {"Fantastic", {76, 80, 83}},
                                                                       {"Masterful", {77, 81, 84}},
                                                                       {"Unbelievable", {79, 83, 86, 91}}};
    // The chord is copied into the closure because the list it comes from is local to this
    // function.
    for (auto& [word, chord] : praise)
        sfx("Game_BlastTitle_" + word + "_SFXAudioData", [chord = chord] {
            // The chime takes the first three notes an octave up, so each chord needs at least
            // three. The brass below plays all of them at written pitch, which is where a fourth
            // note is heard.
            Sound s = Chime({chord[0] + 12, chord[1] + 12, chord[2] + 12}, 0.05, 0.7, 0.3f);
            for (int n : chord)
                s.Mix(Brass(0.6, n, 0.18f), 0.12);
            return s.Mix(Whoosh(0.3, true, 0.3f));
        });

    // Rounds.
    sfx("Game_Race_TryAgain_SFXAudioData", [] { return Sad({67, 66, 65, 64}, 0.35); });
    // With no melody, the chord falls right at 0.8, as the drum roll ends. The three openings use
    // major chords on 67, 69 and 71, a whole tone higher each round.
    sfx("Game_Round1_StartMatch_SFXAudioData", [] {
        return DrumRoll(0.8).Mix(Fanfare({}, 0.1, {67, 71, 74}, 0.7), 0.8);
    });
    sfx("Game_Round2_StartMatch_SFXAudioData", [] {
        return DrumRoll(0.8).Mix(Fanfare({}, 0.1, {69, 73, 76}, 0.7), 0.8);
    });
    sfx("Game_Round3_StartMatch_SFXAudioData", [] {
        return DrumRoll(0.8).Mix(Fanfare({}, 0.1, {71, 75, 78}, 0.7), 0.8);
    });
    // The boom at 1.3 lands on the chord: the fanfare starts at 1.0 and its two melody notes take
    // 0.15 each. Changing either length means moving the boom.
    sfx("Game_Round_Final_SFXAudioData", [] {
        return DrumRoll(1.0)
            .Mix(Fanfare({{67, 1}, {70, 1}}, 0.15, {63, 67, 70, 75}, 1.2), 1.0)
            .Mix(Boom(0.8, 0.5f), 1.3);
    });
    sfx("Game_Round_Starting_SFXAudioData",
        [] { return Whoosh(0.5, true, 0.4f).Mix(Bell(0.8, 880, 0.3f), 0.45); });
    sfx("Game_Round_End_Success_SFXAudioData", [] {
        return Fanfare({{72, 1}, {76, 1}, {79, 1}}, 0.12, {72, 76, 79, 84}, 1.0);
    });
    sfx("Game_Round_End_Fail_SFXAudioData", [] { return Sad({64, 63, 62}, 0.3); });
    sfx("Game_Round_Match_SFXAudioData", [] {
        return Tone(0.6, 2200, 2200, Wave::Sine, 0.01, 2, 0.3f, 35, 0.05).Mix(Bell(1.0, 1318, 0.3f), 0.1);
    });
    // Three equal beeps one second apart, then a longer one an octave higher at 3.0 for the start.
    sfx("Game_Round_Countdown_SFXAudioData", [] {
        Sound s;
        for (int i = 0; i < 3; ++i)
            s.Mix(Tone(0.18, 880, 880, Wave::Square, 0.005, 6, 0.22f), i * 1.0);
        return s.Mix(Tone(0.5, 1760, 1760, Wave::Square, 0.005, 3, 0.25f), 3.0);
    });
    sfx("Game_Round_Flag_SFXAudioData", [] {
        Sound s;
        for (int i = 0; i < 4; ++i)
            s.Mix(Whoosh(0.15, i % 2 == 0, 0.35f, 100 + i), i * 0.12);
        return s.Mix(Bell(1.0, 1046, 0.3f), 0.5);
    });
    sfx("Game_End_RewardCoin_Path_SFXAudioData", [] {
        return Whoosh(0.3, true, 0.3f).Mix(Chime({96, 100}, 0.05, 0.4), 0.25);
    });

    // The lobby's slot machine and menus.
    sfx("Lobby_Slot_Energy_Reward_SfxAudioData", [] {
        return Zap(0.3, 400, 1800, 0.3f).Mix(Chime({79, 84, 88, 91}, 0.07, 0.6), 0.15);
    });
    sfx("Lobby_Slot_Stamina_Reward_SfxAudioData", [] {
        return Chime({72, 77, 81, 84}, 0.08, 0.6).Mix(Pluck(0.5, 523, 0.4f, 9), 0.3);
    });
    sfx("Lobby_Slot_Gold_Reward_SfxAudioData", [] { return Chime({88, 91, 96, 100, 103}, 0.05, 0.6); });
    sfx("Lobby_Slot_Fail_SfxAudioData", [] { return Buzz(0.5).Mix(Sad({60, 55}, 0.2), 0.1, 0.6f); });
    // The bells run up 84, 87, 90, 93 three times. The fanfare enters at 0.5, while they are still
    // going, so the two overlap.
    sfx("Lobby_SlotReward_SfxAudioData", [] {
        Sound s;
        for (int i = 0; i < 12; ++i)
            s.Mix(Bell(0.4, Midi(84 + (i % 4) * 3), 0.25f), i * 0.07);
        return s.Mix(Fanfare({}, 0.1, {72, 76, 79, 84}, 0.9), 0.5);
    });
    // Sixteen ticks are spread evenly over one second, alternating between 700 and 800 Hz like the
    // teeth of a wheel.
    sfx("Lobby_SlotSpinLoop_SfxAudioData", [] {
        Sound s(1.0);
        for (int i = 0; i < 16; ++i)
            s.Mix(Clunk(700 + (i % 2) * 100, 0.25f), i / 16.0);
        return s;
    });
    // The helper above always stores false, so the flag is set here on the newest entry. This line
    // has to stay directly after the spin loop's entry.
    v.back().loop = true;
    sfx("Lobby_SlotSpinStart_SfxAudioData",
        [] { return Clunk(140, 0.8f).Mix(Tone(0.6, 200, 900, Wave::Triangle, 0.05, 2, 0.25f), 0.1); });
    // The five stops rise in pitch, the clunk from 320 to 560 Hz, so that each reel sounds closer
    // to the result.
    for (int i = 1; i <= 5; ++i)
        sfx("Lobby_SlotSpinStop" + std::to_string(i) + "_SfxAudioData",
            [i] { return Clunk(260 + i * 60, 0.8f).Mix(Pop(900 + i * 100, 0.05, 0.3f), 0.02); });
    sfx("Lobby_MenuBarItem_Switch_SfxAudioData",
        [] { return Whoosh(0.18, true, 0.4f).Mix(Pop(1100, 0.05, 0.3f), 0.14); });
    sfx("Lobby_Change_Any_Horse_SfxAudioData", [] {
        return Whoosh(0.25, false, 0.35f)
            .Mix(Pluck(0.5, 392, 0.45f, 11), 0.15)
            .Mix(Pluck(0.5, 587, 0.35f, 12), 0.25);
    });
    sfx("Lobby_Horse_Whinny_SfxAudioData", [] { return Whinny(0.92); });

    // Music.
    v.push_back({"Main_MusicAudioData", "Music", true, MainTheme});
    v.push_back({"BanjoFarm_MusicAudioData", "Music", true, BanjoFarm});
    v.push_back({"OnLameHorse_MainAudioData", "Music", true, LameHorse});
    // Wraps every maker so that all sounds end at the same level. The gains above therefore set
    // only the balance inside a sound, not its loudness against the others.
    for (auto& s : v) {
        // The old maker is copied out first, because s.make is about to be replaced; a wrapper
        // that looked it up through s would call itself.
        auto make = s.make;
        s.make = [make] { return make().Normalize(0.85f); };
    }
    return v;
}

}  // namespace bake
