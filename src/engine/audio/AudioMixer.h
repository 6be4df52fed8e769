#pragma once
// The mixer: named groups in a tree under "Master", each with a volume in decibels, and exposed
// parameters that set a group's volume by name (what settings screens and the audio service use).
// A group's gain is its own times its parents'; -80 dB and below is silence.
//
//   auto mixer = std::make_shared<engine::AudioMixer>("Main");
//   auto sfx = mixer->AddGroup("SFX");
//   mixer->AddGroup("EnvironmentSFX", sfx);
//   mixer->Expose("SFXVolume", sfx);
//   mixer->SetFloat("SFXVolume", -80);   // off
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr float kSilentDecibels = -80.0f;
inline constexpr float kMaxDecibels = 20.0f;

// Linear gain of a volume in decibels (0 at -80 dB and below).
float DecibelsToGain(float db);

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent, float volumeDb);

    const std::string& name() const { return _name; }
    // "Master/SFX/EnvironmentSFX"
    const std::string& path() const { return _path; }
    const AudioMixerGroup* parent() const { return _parent.get(); }
    float volume() const { return _volumeDb; }
    float authoredVolume() const { return _authoredDb; }
    void SetVolume(float db);
    void ResetVolume() { _volumeDb = _authoredDb; }
    // Linear gain through the parents.
    float EffectiveGain() const;

private:
    std::string _name, _path;
    std::shared_ptr<AudioMixerGroup> _parent;
    float _authoredDb, _volumeDb;
};

class AudioMixer {
public:
    explicit AudioMixer(std::string name = "Mixer");

    const std::string& name() const { return _name; }
    std::shared_ptr<AudioMixerGroup> master() const { return _groups.front(); }
    // Under the master when no parent is given.
    std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& name,
                                              std::shared_ptr<AudioMixerGroup> parent = nullptr,
                                              float volumeDb = 0);
    // Groups whose name or path is `subPath`, or whose path ends in "/subPath", in the order added.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

    // A parameter sets its group's volume. Unknown parameters answer false.
    bool Expose(const std::string& parameter, std::shared_ptr<AudioMixerGroup> group);
    bool SetFloat(const std::string& parameter, float db);
    bool GetFloat(const std::string& parameter, float& db) const;
    // Back to the group's authored volume.
    bool ClearFloat(const std::string& parameter);

private:
    std::shared_ptr<AudioMixerGroup> Exposed(const std::string& parameter) const;
    std::string _name;
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
    std::vector<std::pair<std::string, std::shared_ptr<AudioMixerGroup>>> _parameters;
};

}  // namespace engine
