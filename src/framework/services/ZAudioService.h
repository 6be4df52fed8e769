#pragma once
// Owns every sound of the game: one audio source per authored clip on the service's own object, each
// playing into the mixer group of its clip group, and a stored on/off setting per group. Callers play,
// stop, pause and ask about sounds by the clip's name.
//
// The derived service calls Init when it is built. The mixer is not ready in the frame the service is
// made, so the volumes are applied one frame after Init; after that, the settings screens change a
// setting and then call InitMixer to apply it. Settings live in the preferences store as 1 (on) or any
// other number (off); a setting never stored counts as on. The master setting is stored and read like
// the others, but no group follows it, so on its own it mutes nothing.
//
// Set-up errors are reported on the console and skipped: a group whose mixer group does not exist gets
// no sources, and a second clip of a name already taken is left out; everything else is still set up.
// Playing, stopping, pausing or resuming a name that is no clip warns on the console and does nothing.
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/ZServiceBehaviour.h"
#include "framework/services/ZAudioServiceData.h"

namespace engine {
class AudioMixer;
class AudioSource;
}  // namespace engine

namespace framework {

class ZAudioService : public ZServiceBehaviour {
public:
    static constexpr const char* AudioSettingsMaster = "Audio.SettingsMaster";

    // What the scene gives the service before it is built.
    void SetAudioMixer(std::shared_ptr<engine::AudioMixer> mixer) { _audioMixer = std::move(mixer); }
    void SetMasterVolume(std::string parameterName, float initialVolume) {
        _masterVolumeParameterName = std::move(parameterName);
        _initialMasterVolume = initialVolume;
    }
    void SetOffVolume(float volume) { _offVolume = volume; }
    void SetAudioClipGroupDataList(std::vector<ZAudioClipGroupData> groups) {
        _audioClipGroupDataList = std::move(groups);
    }

    void Init();
    void InitMixer();

    // From the preferences store, not from what Init read.
    bool GetAudioSettings(const std::string& settingsName) const;
    // Stores the setting; the mixer follows at the next InitMixer.
    void SetAudioSettings(const std::string& settingsName, bool value);
    // The first group of that setting name; nothing when there is none. Neither looks at the setting.
    void SetVolumeAudioGroup(const std::string& settingsName, float volume);
    void ResetVolumeAudioGroup(const std::string& settingsName);

    // From the start, also when already playing; with waitForEndOfFrame once, at the end of this frame.
    void PlayAudioClip(const std::string& audioClipName, bool waitForEndOfFrame);
    void StopAudioClip(const std::string& audioClipName);
    void PauseAudioClip(const std::string& audioClipName);
    void UnPauseAudioClip(const std::string& audioClipName);
    void StopAllAudioClips();
    // False for names that are no clip.
    bool IsAudioClipPlaying(const std::string& audioClipName) const;

protected:
    bool WantsUpdate() const override { return false; }

    std::shared_ptr<engine::AudioMixer> _audioMixer;
    std::string _masterVolumeParameterName;
    float _initialMasterVolume = 0;
    float _offVolume = -80;
    std::vector<ZAudioClipGroupData> _audioClipGroupDataList;

private:
    void InitAudioSettingsMap();
    void InitAudioSourceMap();
    const ZAudioClipGroupData* FirstGroupOf(const std::string& settingsName) const;
    void SetParameter(const std::string& parameterName, float volume);
    engine::AudioSource* Source(const std::string& audioClipName) const;
    engine::AudioSource* KnownSource(const std::string& audioClipName, const char* operation) const;

    // Setting name and flag, in the order first met.
    std::vector<std::pair<std::string, bool>> _audioSettingsMap;
    std::unordered_map<std::string, engine::AudioSource*> _audioSourceMap;
    std::vector<engine::AudioSource*> _sources;  // in the order made
};

}  // namespace framework
