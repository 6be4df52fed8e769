/*
 * Holds sounds as 16-bit samples and makes the mixer chunks that play them. Loading and building
 * from floats both end in FromPcm, which also enters the clip in a set of live clips. ChunkFor
 * gives a chunk over the clip's own samples when pitch and format match the device, and otherwise
 * over a resampled copy kept per pitch. Chunks point into sample memory they do not own, so
 * ReleaseChunks has to halt and free them before the samples go. A separate library finds clips by
 * name.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Console.h"

namespace engine {
namespace {

std::set<AudioClip*>& LiveClips() {
    static auto* s = new std::set<AudioClip*>;  // outlives every clip, whatever the order of shutdown
    return *s;
}

std::vector<std::shared_ptr<AudioClip>>& Library() {
    static std::vector<std::shared_ptr<AudioClip>> v;
    return v;
}

std::int16_t ToSample(float v) {
    // Clamped first, as a value beyond full scale would not fit in 16 bits. 1.0 gives 32767, -1.0
    // gives -32767 and 0.5 gives 16384.
    v = std::clamp(v, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(v * 32767.0f));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name, const std::string& path) {
    SDL_AudioSpec spec{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) {
        Console::Error("Audio clip '" + name + "' could not be read from " + path + ": " + SDL_GetError());
        return nullptr;
    }
    // Kept at its own rate: only the sample format and more than two channels are changed here, which
    // costs nothing for the game's 16-bit sounds. The rate is matched when the clip is first played.
    const int channels = spec.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    // The rate is the same on both sides, so only format and channels can differ. The result is 0
    // when the samples fit as they are, 1 when they need converting and negative when SDL cannot
    // do it.
    int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                                  static_cast<Uint8>(channels), spec.freq);
    if (built < 0 || spec.freq <= 0) {
        Console::Error("Audio clip '" + name + "' in " + path + " has a format that cannot be played");
        SDL_FreeWAV(buf);
        return nullptr;
    }
    std::vector<std::int16_t> pcm;
    if (built == 0) {
        pcm.resize(len / sizeof(std::int16_t));
        std::memcpy(pcm.data(), buf, pcm.size() * sizeof(std::int16_t));
        SDL_FreeWAV(buf);
    } else {
        // SDL converts in place and may need more room on the way than the input takes, so the
        // buffer is len_mult times the file's length.
        std::vector<Uint8> bytes(static_cast<std::size_t>(len) *
                                 static_cast<std::size_t>(std::max(1, cvt.len_mult)));
        std::memcpy(bytes.data(), buf, len);
        SDL_FreeWAV(buf);
        cvt.buf = bytes.data();
        cvt.len = static_cast<int>(len);
        if (SDL_ConvertAudio(&cvt) != 0) {
            Console::Error("Audio clip '" + name + "' in " + path +
                           " could not be converted: " + SDL_GetError());
            return nullptr;
        }
        // len_cvt is the length after conversion in bytes, which can be shorter than the working
        // buffer.
        pcm.resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t));
        std::memcpy(pcm.data(), bytes.data(), pcm.size() * sizeof(std::int16_t));
    }
    // Drops a half frame at the end: 7 stereo samples become 6. Later code counts and indexes in
    // whole frames.
    pcm.resize(pcm.size() - pcm.size() % static_cast<std::size_t>(channels));
    return FromPcm(name, std::move(pcm), spec.freq, channels);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(const std::string& name, const std::vector<float>& mono,
                                                  int rate) {
    std::vector<std::int16_t> pcm(mono.size());
    for (std::size_t i = 0; i < mono.size(); ++i)
        pcm[i] = ToSample(mono[i]);
    return FromPcm(name, std::move(pcm), std::max(1, rate), 1);
}

std::shared_ptr<AudioClip> AudioClip::FromPcm(const std::string& name, std::vector<std::int16_t> pcm,
                                              int rate, int channels) {
    channels = std::clamp(channels, 1, 2);
    pcm.resize(pcm.size() - pcm.size() % static_cast<std::size_t>(channels));
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(name, std::move(pcm), std::max(1, rate), channels));
    // A plain pointer, so the set keeps no clip alive; the destructor takes it out again.
    LiveClips().insert(clip.get());
    return clip;
}

AudioClip::~AudioClip() {
    // Runs while the sample vectors still exist, since a playing channel may be reading them.
    ReleaseChunks();
    LiveClips().erase(this);
}

float AudioClip::length() const {
    return static_cast<float>(static_cast<double>(frames()) / _rate);
}

std::size_t AudioClip::bytesHeld() const {
    std::size_t samples = _pcm.size();
    for (const auto& [key, v] : _variants)
        samples += v.pcm.size();
    return samples * sizeof(std::int16_t);
}

Mix_Chunk* AudioClip::ChunkFor(float pitch) {
    int deviceRate = 0, deviceChannels = 0;
    if (!AudioDevice::Format(deviceRate, deviceChannels) || _pcm.empty())
        return nullptr;
    // Both fields start at 0, so the first play comes through here too, with nothing to release.
    if (deviceRate != _variantRate || deviceChannels != _variantChannels) {
        // The device was opened again in another format: the copies made for the old one do not fit.
        ReleaseChunks();
        _variantRate = deviceRate;
        _variantChannels = deviceChannels;
    }
    pitch = std::clamp(pitch, 0.1f, 3.0f);
    // Pitches that round to the same thousandth share one copy: 1.0004 and 1.0 both give 1000.
    // After the clamp the key lies between 100 and 3000.
    int key = static_cast<int>(std::lround(pitch * 1000));
    // Map entries do not move when others are added, so a chunk made earlier keeps pointing at
    // valid samples.
    Variant& v = _variants[key];
    if (v.chunk)
        return v.chunk;
    const std::vector<std::int16_t>* data = &_pcm;
    if (key != 1000 || _rate != deviceRate || _channels != deviceChannels) {
        // Resampled by straight lines between neighbours: enough for the small pitch steps the game
        // uses and for the rare clip not in the device's format.
        const double step = static_cast<double>(_rate) * (key / 1000.0) / deviceRate;
        const std::size_t in = frames();
        const std::size_t out =
            std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(in) / step));
        const std::size_t ic = static_cast<std::size_t>(_channels),
                          oc = static_cast<std::size_t>(deviceChannels);
        // Fits the channels as it reads: stereo to a mono device is averaged, and a channel the
        // clip lacks repeats its last one, so mono fills both sides.
        auto sample = [&](std::size_t frame, std::size_t c) -> double {
            const std::int16_t* f = &_pcm[frame * ic];
            if (ic == 2 && oc == 1)
                return (f[0] + f[1]) * 0.5;
            return f[std::min(c, ic - 1)];
        };
        v.pcm.resize(out * oc);
        for (std::size_t i = 0; i < out; ++i) {
            double src = static_cast<double>(i) * step;
            // Both neighbours stop at the last frame, so the end of the clip blends with itself
            // instead of reading past the samples. With a step of 1.5, output frame 1 sits at 1.5,
            // halfway between source frames 1 and 2.
            std::size_t a = std::min(static_cast<std::size_t>(src), in - 1);
            std::size_t b = std::min(a + 1, in - 1);
            double f = src - static_cast<double>(a);
            for (std::size_t c = 0; c < oc; ++c) {
                const double sa = sample(a, c), sb = sample(b, c);
                v.pcm[i * oc + c] = static_cast<std::int16_t>(std::lround(sa + (sb - sa) * f));
            }
        }
        data = &v.pcm;
    }
    // The chunk refers to these samples without copying them. On failure it stays null and the
    // next call tries again.
    v.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(data->data())),
                                static_cast<Uint32>(data->size() * sizeof(std::int16_t)));
    return v.chunk;
}

void AudioClip::ReleaseChunks() {
    for (auto& [key, v] : _variants)
        if (v.chunk) {
            // Halted first, so the mixer is no longer reading the chunk when it is freed.
            AudioDevice::HaltChunk(v.chunk);
            Mix_FreeChunk(v.chunk);
            v.chunk = nullptr;
        }
    _variants.clear();
}

void AudioClip::ReleaseAllChunks() {
    // Goes over the live set, not the library, so clips held only by a caller are covered too.
    for (AudioClip* c : LiveClips())
        c->ReleaseChunks();
}

void AudioClips::Add(std::shared_ptr<AudioClip> clip) {
    if (!clip)
        return;
    auto& lib = Library();
    for (auto& c : lib)
        if (c->name() == clip->name()) {
            // Replaces the clip in its place, keeping the order of Names. If nobody else holds the
            // old one, its destructor stops any channel playing it.
            c = std::move(clip);
            return;
        }
    lib.push_back(std::move(clip));
}

std::shared_ptr<AudioClip> AudioClips::Find(const std::string& name) {
    for (auto& c : Library())
        if (c->name() == name)
            return c;
    return nullptr;
}

std::vector<std::string> AudioClips::Names() {
    std::vector<std::string> out;
    for (auto& c : Library())
        out.push_back(c->name());
    return out;
}

void AudioClips::Clear() {
    Library().clear();
}

}  // namespace engine
