/*
 * Builds lookup tables from the authored clip groups and turns requests by name into calls on
 * audio sources or mixer parameters. Init fills the settings and source tables at once and leaves
 * the mixer to a coroutine. Playback requests look up a clip name through KnownSource, while
 * volume requests find a group by its settings name through FirstGroupOf and write through
 * SetParameter. SetAudioSettings touches the store and the table but not the mixer, so InitMixer
 * has to run afterwards for the change to be heard.
 */
#include "framework/services/ZAudioService.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/platform/Preferences.h"

namespace framework {

namespace {
bool StoredOn(const std::string& settingsName) {
    return engine::Preferences::GetInt(settingsName, 1) == 1;
}
}  // namespace

void ZAudioService::Init() {
    InitAudioSettingsMap();
    InitAudioSourceMap();
    StartCoroutine([this]() -> engine::Routine {
        co_await engine::NextFrame{};
        // InitMixer reads _audioSettingsMap when the coroutine resumes, so a setting changed
        // between Init and the next frame is already applied here.
        InitMixer();
    });
}

void ZAudioService::InitAudioSettingsMap() {
    _audioSettingsMap.clear();
    _audioSettingsMap.emplace_back(AudioSettingsMaster, StoredOn(AudioSettingsMaster));
    for (const ZAudioClipGroupData& group : _audioClipGroupDataList) {
        // Groups may share a settings name, but the table keeps one entry per name: groups with
        // the names A, B, A give master, A, B.
        bool known = false;
        for (const auto& [name, on] : _audioSettingsMap)
            known = known || name == group.SettingsName;
        if (!known)
            _audioSettingsMap.emplace_back(group.SettingsName, StoredOn(group.SettingsName));
    }
}

void ZAudioService::InitAudioSourceMap() {
    _audioSourceMap.clear();
    _sources.clear();
    for (const ZAudioClipGroupData& group : _audioClipGroupDataList) {
        std::shared_ptr<engine::AudioMixerGroup> output;
        if (_audioMixer) {
            // Several mixer groups can match the name; the first one is taken.
            auto found = _audioMixer->FindMatchingGroups(group.Name);
            if (!found.empty())
                output = found.front();
        }
        // Without a mixer output stays null as well, so each group is reported here and no source
        // is made.
        if (!output) {
            engine::Console::Error("[ZAudioService] AudioMixerGroup not found: (Name: " + group.Name + ")");
            continue;
        }
        for (const auto& clipData : group.AudioClipDataList) {
            if (!clipData)
                continue;
            // Clip names must be unique across all groups, not just within one. Checking before
            // AddComponent keeps a duplicate from leaving an unreachable source on the object.
            if (_audioSourceMap.count(clipData->Name)) {
                engine::Console::Error(
                    "[ZAudioService] AudioClip is already added: (Name: " + clipData->Name + ")");
                continue;
            }
            auto* source = gameObject().AddComponent<engine::AudioSource>();
            source->outputAudioMixerGroup = output;
            source->clip = clipData->AudioClip;
            source->loop = clipData->Loop;
            source->playOnAwake = clipData->PlayOnAwake;
            // The map serves lookup by name and _sources serves StopAllAudioClips; both hold the
            // same non-owning pointers, so they must be filled and cleared together.
            _audioSourceMap.emplace(clipData->Name, source);
            _sources.push_back(source);
        }
    }
}

// With _offVolume at its default of -80, a group whose Volume is -5 is set to -5 when its setting
// is on and to -80 when it is off. A settings name that no group carries is passed over.
void ZAudioService::InitMixer() {
    SetParameter(_masterVolumeParameterName, _initialMasterVolume);
    for (const auto& [name, on] : _audioSettingsMap)
        if (const ZAudioClipGroupData* group = FirstGroupOf(name))
            SetParameter(group->ParameterName, on ? group->Volume : _offVolume);
}

bool ZAudioService::GetAudioSettings(const std::string& settingsName) const {
    return StoredOn(settingsName);
}

void ZAudioService::SetAudioSettings(const std::string& settingsName, bool value) {
    engine::Preferences::SetInt(settingsName, value ? 1 : 0);
    for (auto& [name, on] : _audioSettingsMap)
        if (name == settingsName) {
            on = value;
            return;
        }
    // A name not met during Init is added, so the table agrees with the store.
    _audioSettingsMap.emplace_back(settingsName, value);
}

// The volume is not remembered anywhere, so the next InitMixer replaces it with the group's own
// volume or the off volume.
void ZAudioService::SetVolumeAudioGroup(const std::string& settingsName, float volume) {
    if (const ZAudioClipGroupData* group = FirstGroupOf(settingsName))
        SetParameter(group->ParameterName, volume);
}

void ZAudioService::ResetVolumeAudioGroup(const std::string& settingsName) {
    if (const ZAudioClipGroupData* group = FirstGroupOf(settingsName))
        SetParameter(group->ParameterName, group->Volume);
}

void ZAudioService::PlayAudioClip(const std::string& audioClipName, bool waitForEndOfFrame) {
    engine::AudioSource* source = KnownSource(audioClipName, "PlayAudioClip");
    if (!source)
        return;
    if (waitForEndOfFrame)
        source->PlayAtEndOfFrame();
    else
        source->Play();
}

void ZAudioService::StopAudioClip(const std::string& audioClipName) {
    if (engine::AudioSource* source = KnownSource(audioClipName, "StopAudioClip"))
        source->Stop();
}

void ZAudioService::PauseAudioClip(const std::string& audioClipName) {
    if (engine::AudioSource* source = KnownSource(audioClipName, "PauseAudioClip"))
        source->Pause();
}

void ZAudioService::UnPauseAudioClip(const std::string& audioClipName) {
    if (engine::AudioSource* source = KnownSource(audioClipName, "UnPauseAudioClip"))
        source->UnPause();
}

void ZAudioService::StopAllAudioClips() {
    for (engine::AudioSource* source : _sources)
        source->Stop();
}

bool ZAudioService::IsAudioClipPlaying(const std::string& audioClipName) const {
    // Source is used instead of KnownSource so that asking about an unknown name writes no
    // warning.
    engine::AudioSource* source = Source(audioClipName);
    return source && source->isPlaying();
}

// The pointer leads into _audioClipGroupDataList, so it must not be kept across a call to
// SetAudioClipGroupDataList.
const ZAudioClipGroupData* ZAudioService::FirstGroupOf(const std::string& settingsName) const {
    for (const ZAudioClipGroupData& group : _audioClipGroupDataList)
        if (group.SettingsName == settingsName)
            return &group;
    return nullptr;
}

void ZAudioService::SetParameter(const std::string& parameterName, float volume) {
    if (!_audioMixer)
        return;
    if (!_audioMixer->SetFloat(parameterName, volume))
        engine::Console::Error("[ZAudioService] Mixer parameter not found: (Name: " + parameterName + ")");
}

engine::AudioSource* ZAudioService::Source(const std::string& audioClipName) const {
    auto found = _audioSourceMap.find(audioClipName);
    return found == _audioSourceMap.end() ? nullptr : found->second;
}

// The operation text is the calling method's name, which shows in the warning which request
// missed.
engine::AudioSource* ZAudioService::KnownSource(const std::string& audioClipName,
                                                const char* operation) const {
    engine::AudioSource* source = Source(audioClipName);
    if (!source)
        engine::Console::Warning(std::string("[ZAudioService] ") + operation +
                                 ": AudioClip not found: (Name: " + audioClipName + ")");
    return source;
}

}  // namespace framework
