#pragma once
// A sound, held as 16-bit samples in its own rate and channel count. Clips load from WAV files or
// are made from samples (the baked sounds, tests). The device plays the game's sounds in their baked
// format (22.05 kHz mono), so such a clip at pitch 1 plays straight from its own samples; another
// pitch or another format uses a converted copy made when the clip is first played that way, so
// nothing is converted at start-up for sounds that may never play.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    // The format the device is opened at: the one the game's sounds are baked in.
    static constexpr int kRate = 22050;
    static constexpr int kChannels = 1;

    // Reads a WAV file (any rate, 8/16/32-bit, mono or stereo). Answers null, with a console error
    // naming the file, when it cannot be read.
    static std::shared_ptr<AudioClip> Load(const std::string& name, const std::string& path);
    // Mono samples in [-1, 1] at `rate`.
    static std::shared_ptr<AudioClip> FromSamples(const std::string& name, const std::vector<float>& mono,
                                                  int rate = kRate);
    // Interleaved 16-bit samples as they are.
    static std::shared_ptr<AudioClip> FromPcm(const std::string& name, std::vector<std::int16_t> pcm,
                                              int rate, int channels);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return _name; }
    // Seconds at pitch 1.
    float length() const;
    std::size_t frames() const { return _pcm.size() / static_cast<std::size_t>(_channels); }
    int rate() const { return _rate; }
    int channels() const { return _channels; }
    // Bytes of samples held: the clip's own and its converted copies.
    std::size_t bytesHeld() const;

    // The device's copy at a pitch (null while the device is closed).
    Mix_Chunk* ChunkFor(float pitch);
    // Lets go of device copies (before the device closes).
    void ReleaseChunks();
    static void ReleaseAllChunks();

private:
    AudioClip(std::string name, std::vector<std::int16_t> pcm, int rate, int channels)
        : _name(std::move(name)), _pcm(std::move(pcm)), _rate(rate), _channels(channels) {}

    std::string _name;
    std::vector<std::int16_t> _pcm;  // interleaved
    int _rate;
    int _channels;
    struct Variant {
        std::vector<std::int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    std::map<int, Variant> _variants;  // by pitch in thousandths
    // The device's format the copies were made for.
    int _variantRate = 0, _variantChannels = 0;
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
