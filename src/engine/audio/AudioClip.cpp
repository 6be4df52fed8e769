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
    SDL_AudioCVT cvt;
    int built =
        SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, kChannels, kRate);
    if (built < 0) {
        Console::Error("Audio clip '" + name + "' in " + path + " has a format that cannot be played");
        SDL_FreeWAV(buf);
        return nullptr;
    }
    std::vector<Uint8> bytes(static_cast<std::size_t>(len) *
                             static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(bytes.data(), buf, len);
    SDL_FreeWAV(buf);
    std::size_t out = len;
    if (built > 0) {
        cvt.buf = bytes.data();
        cvt.len = static_cast<int>(len);
        if (SDL_ConvertAudio(&cvt) != 0) {
            Console::Error("Audio clip '" + name + "' in " + path +
                           " could not be converted: " + SDL_GetError());
            return nullptr;
        }
        out = static_cast<std::size_t>(cvt.len_cvt);
    }
    std::vector<std::int16_t> pcm(out / sizeof(std::int16_t));
    std::memcpy(pcm.data(), bytes.data(), pcm.size() * sizeof(std::int16_t));
    pcm.resize(pcm.size() - pcm.size() % kChannels);
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(name, std::move(pcm)));
    LiveClips().insert(clip.get());
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(const std::string& name, const std::vector<float>& mono,
                                                  int rate) {
    rate = std::max(1, rate);
    std::size_t frames =
        mono.empty()
            ? 0
            : static_cast<std::size_t>(std::llround(static_cast<double>(mono.size()) * kRate / rate));
    std::vector<std::int16_t> pcm(frames * kChannels);
    for (std::size_t i = 0; i < frames; ++i) {
        double src = static_cast<double>(i) * rate / kRate;
        std::size_t a = std::min(static_cast<std::size_t>(src), mono.size() - 1);
        std::size_t b = std::min(a + 1, mono.size() - 1);
        float v = static_cast<float>(mono[a] + (mono[b] - mono[a]) * (src - static_cast<double>(a)));
        pcm[2 * i] = pcm[2 * i + 1] = ToSample(v);
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(name, std::move(pcm)));
    LiveClips().insert(clip.get());
    return clip;
}

AudioClip::~AudioClip() {
    ReleaseChunks();
    LiveClips().erase(this);
}

float AudioClip::length() const {
    return static_cast<float>(frames()) / kRate;
}

Mix_Chunk* AudioClip::ChunkFor(float pitch) {
    if (!AudioDevice::IsOpen() || _pcm.empty())
        return nullptr;
    pitch = std::clamp(pitch, 0.1f, 3.0f);
    int key = static_cast<int>(std::lround(pitch * 1000));
    Variant& v = _variants[key];
    if (v.chunk)
        return v.chunk;
    const std::vector<std::int16_t>* data = &_pcm;
    if (key != 1000) {
        // Resampled by straight lines between neighbours: enough for the small pitch steps the game uses.
        double step = key / 1000.0;
        std::size_t in = frames();
        std::size_t out = std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(in) / step));
        v.pcm.resize(out * kChannels);
        for (std::size_t i = 0; i < out; ++i) {
            double src = static_cast<double>(i) * step;
            std::size_t a = std::min(static_cast<std::size_t>(src), in - 1);
            std::size_t b = std::min(a + 1, in - 1);
            double f = src - static_cast<double>(a);
            for (int c = 0; c < kChannels; ++c)
                v.pcm[i * kChannels + c] = static_cast<std::int16_t>(std::lround(
                    _pcm[a * kChannels + c] + (_pcm[b * kChannels + c] - _pcm[a * kChannels + c]) * f));
        }
        data = &v.pcm;
    }
    v.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(data->data())),
                                static_cast<Uint32>(data->size() * sizeof(std::int16_t)));
    return v.chunk;
}

void AudioClip::ReleaseChunks() {
    for (auto& [key, v] : _variants)
        if (v.chunk) {
            AudioDevice::HaltChunk(v.chunk);
            Mix_FreeChunk(v.chunk);
            v.chunk = nullptr;
        }
    _variants.clear();
}

void AudioClip::ReleaseAllChunks() {
    for (AudioClip* c : LiveClips())
        c->ReleaseChunks();
}

void AudioClips::Add(std::shared_ptr<AudioClip> clip) {
    if (!clip)
        return;
    auto& lib = Library();
    for (auto& c : lib)
        if (c->name() == clip->name()) {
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
