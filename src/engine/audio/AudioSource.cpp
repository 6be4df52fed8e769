/*
 * Plays one clip while keeping its own account of time, so the playing state is worked out from
 * unscaled time and the device is only told what to do. Play stores the start time and the pitch,
 * Pause and UnPause collect the time to leave out, and Finished compares what remains with the
 * clip's length. Update then releases the channel at the end or refreshes the gain.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/EventLog.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
std::uint64_t g_serial = 0;
}

// Serials start at 1 and are not reused; the serial goes with the channel number in device calls
// to say which source is asking.
AudioSource::AudioSource() : _serial(++g_serial) {}

void AudioSource::Record(int kind) const {
    AudioEvent e;
    e.kind = static_cast<AudioEventKind>(kind);
    e.clip = clip ? clip->name() : std::string();
    e.group = outputAudioMixerGroup ? outputAudioMixerGroup->name() : std::string();
    // Only a start takes the pitch field; later events report the pitch the sound actually started
    // with, even if the field has changed since.
    e.pitch = kind == static_cast<int>(AudioEventKind::Play) ? std::clamp(pitch, 0.1f, 3.0f) : _playPitch;
    e.value = volume;
    AudioRecorder::Record(e);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip)
        Play();
}

void AudioSource::Play() {
    if (!clip) {
        Console::Warning("AudioSource on '" + name() + "' has no clip to play");
        return;
    }
    // A restart halts the old voice without recording a stop, so recorders see two starts in a
    // row.
    if (_playing)
        AudioDevice::Halt(_channel, _serial);
    _channel = -1;
    _playPitch = std::clamp(pitch, 0.1f, 3.0f);
    _playing = true;
    _paused = false;
    _startedAt = Time::unscaledTime();
    _pausedFor = 0;
    // Recorded before the device is tried, so a silent run lists the same start.
    Record(static_cast<int>(AudioEventKind::Play));
    if (AudioDevice::Open()) {
        _channel = AudioDevice::PlayOn(_serial, clip->ChunkFor(_playPitch), loop);
        float gain = volume * (outputAudioMixerGroup ? outputAudioMixerGroup->EffectiveGain() : 1.0f);
        AudioDevice::SetVolume(_channel, _serial, gain);
    }
}

void AudioSource::PlayAtEndOfFrame() {
    if (_pendingEndOfFrame)
        return;
    // The flag folds repeated requests in a frame into one. It is cleared before Play so that a
    // later request can queue again, and the lifetime token keeps the captured pointer from being
    // used after the source has gone.
    _pendingEndOfFrame = true;
    Application::AtEndOfFrame(
        [this] {
            _pendingEndOfFrame = false;
            Play();
        },
        Lifetime());
}

void AudioSource::Stop() {
    if (!_playing)
        return;
    AudioDevice::Halt(_channel, _serial);
    _channel = -1;
    _playing = false;
    _paused = false;
    Record(static_cast<int>(AudioEventKind::Stop));
}

void AudioSource::Pause() {
    // Uses isPlaying rather than _playing, so a clip whose time is up but which Update has not yet
    // released cannot be paused.
    if (!isPlaying())
        return;
    _paused = true;
    _pausedAt = Time::unscaledTime();
    AudioDevice::Pause(_channel, _serial);
    Record(static_cast<int>(AudioEventKind::Pause));
}

void AudioSource::UnPause() {
    if (!_playing || !_paused)
        return;
    _paused = false;
    // Started at 10, paused at 12 and resumed at 15, the source has 3 seconds to leave out; at 16
    // Elapsed gives 16 - 10 - 3 = 3.
    _pausedFor += std::max(0.0, Time::unscaledTime() - _pausedAt);
    AudioDevice::Resume(_channel, _serial);
    Record(static_cast<int>(AudioEventKind::Resume));
}

double AudioSource::Elapsed() const {
    double now = _paused ? _pausedAt : Time::unscaledTime();
    return std::max(0.0, now - _startedAt - _pausedFor);
}

bool AudioSource::Finished() const {
    // Elapsed time is scaled by pitch, so a 2 second clip at pitch 2 ends after 1 second. The
    // small tolerance keeps rounding in the time sums from holding it for another frame.
    return _playing && !loop && clip && Elapsed() * _playPitch >= clip->length() - 1e-6;
}

bool AudioSource::isPlaying() const {
    return _playing && !_paused && !Finished();
}

float AudioSource::time() const {
    if (!_playing || !clip || clip->length() <= 0)
        return 0;
    double t = Elapsed() * _playPitch;
    double len = clip->length();
    return static_cast<float>(loop ? std::fmod(t, len) : std::min(t, len));
}

void AudioSource::Update() {
    if (!_playing)
        return;
    if (Finished()) {
        // Its time is up: the voice is let go, whatever the device is doing.
        AudioDevice::Halt(_channel, _serial);
        _channel = -1;
        _playing = false;
        EventLog::Add("sound-end", {{"clip", clip ? clip->name() : std::string()}});
        return;
    }
    // Recomputed each frame so that changes to the source's volume or to a mixer group are heard
    // while the sound plays.
    float gain = volume * (outputAudioMixerGroup ? outputAudioMixerGroup->EffectiveGain() : 1.0f);
    AudioDevice::SetVolume(_channel, _serial, gain);
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    // Logs straight to the event log to give the reason, so recorders get no event here. If
    // OnDisable has already stopped the sound, nothing is logged twice.
    if (_playing) {
        AudioDevice::Halt(_channel, _serial);
        // Gone with its object (a scene change): the sound stops all the same.
        EventLog::Add("sound-stop",
                      {{"clip", clip ? clip->name() : std::string()}, {"reason", std::string("destroyed")}});
    }
    _playing = false;
}

}  // namespace engine
