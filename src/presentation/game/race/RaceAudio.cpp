/*
 * Passes the race's audio requests straight on to the audio service, keeping no state of its own
 * beyond the pointer to it. The service may be null: requests then do nothing and IsPlaying
 * answers false, so race code can call these methods without asking whether there is audio.
 */
#include "presentation/game/race/RaceAudio.h"

#include "framework/services/ZAudioService.h"

void ServiceRaceAudio::Play(const std::string& sound) {
    if (_service)
        _service->PlayAudioClip(sound, false);
}

void ServiceRaceAudio::Stop(const std::string& sound) {
    if (_service)
        _service->StopAudioClip(sound);
}

void ServiceRaceAudio::Pause(const std::string& sound) {
    if (_service)
        _service->PauseAudioClip(sound);
}

void ServiceRaceAudio::Resume(const std::string& sound) {
    if (_service)
        _service->UnPauseAudioClip(sound);
}

bool ServiceRaceAudio::IsPlaying(const std::string& sound) const {
    return _service && _service->IsAudioClipPlaying(sound);
}

void ServiceRaceAudio::SetGroupVolume(const std::string& group, float volume) {
    if (_service)
        _service->SetVolumeAudioGroup(group, volume);
}

void ServiceRaceAudio::ResetGroupVolume(const std::string& group) {
    if (_service)
        _service->ResetVolumeAudioGroup(group);
}
