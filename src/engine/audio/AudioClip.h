#pragma once
// A sound, held as 16-bit stereo samples at 44.1 kHz (what the device plays). Clips load from WAV
// files or are made from samples (the baked sounds, tests). Playing at another pitch uses a
// resampled copy made on first use.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    // Reads a WAV file (any rate, 8/16/32-bit, mono or stereo). Answers null, with a console error
    // naming the file, when it cannot be read.
    static std::shared_ptr<AudioClip> Load(const std::string& name, const std::string& path);
    // Mono samples in [-1, 1] at `rate`.
    static std::shared_ptr<AudioClip> FromSamples(const std::string& name, const std::vector<float>& mono,
                                                  int rate = kRate);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return _name; }
    // Seconds at pitch 1.
    float length() const;
    std::size_t frames() const { return _pcm.size() / kChannels; }

    // The device's copy at a pitch (null while the device is closed).
    Mix_Chunk* ChunkFor(float pitch);
    // Lets go of device copies (before the device closes).
    void ReleaseChunks();
    static void ReleaseAllChunks();

private:
    AudioClip(std::string name, std::vector<std::int16_t> pcm)
        : _name(std::move(name)), _pcm(std::move(pcm)) {}

    std::string _name;
    std::vector<std::int16_t> _pcm;  // interleaved stereo
    struct Variant {
        std::vector<std::int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    std::map<int, Variant> _variants;  // by pitch in thousandths
};

// Clips by the names the game plays them by.
struct AudioClips {
    static void Add(std::shared_ptr<AudioClip> clip);
    // Null when there is no clip of that name (callers log what they were after).
    static std::shared_ptr<AudioClip> Find(const std::string& name);
    static std::vector<std::string> Names();
    static void Clear();
};

}  // namespace engine
