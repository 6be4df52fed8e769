#pragma once
// A sound player on an object: one clip, played from its start through a mixer group. Whether it is
// playing follows game time (unscaled: sound does not slow down with the game): a clip of L seconds
// at pitch p plays for L / p seconds unless it loops. Stopped when disabled or destroyed.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource();

    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;
    bool loop = false;
    bool playOnAwake = false;  // plays whenever the source is switched on
    float volume = 1;          // 0 to 1
    float pitch = 1;           // 0.1 to 3; taken when play starts

    // From the start, also when it is already playing.
    void Play();
    // Starts once at the end of this frame, however often it is asked in the frame.
    void PlayAtEndOfFrame();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const { return _playing && _paused; }
    // Seconds into the clip.
    float time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    double Elapsed() const;
    bool Finished() const;
    void Record(int kind) const;

    std::uint64_t _serial;
    int _channel = -1;
    bool _playing = false;
    bool _paused = false;
    bool _pendingEndOfFrame = false;
    float _playPitch = 1;
    double _startedAt = 0;
    double _pausedAt = 0;
    double _pausedFor = 0;
};

}  // namespace engine
