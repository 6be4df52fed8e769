/*
 * Adds a random music playlist and pitched effects to the framework's audio service. OnBuild fills
 * the two tables, after which PlayMusicPlaylist starts a coroutine that plays the current track,
 * waits for its length and lets OnPlaylistTrackEnded choose the next. The current track's name is
 * the state shared by the coroutine, the choice and StopMusicPlaylist.
 */
#include "services/audio/AudioService.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZTypeName.h"
#include "framework/log/LoggerFactory.h"
#include "framework/log/ZLogger.h"

namespace app {

namespace {
void ServiceLog(const std::string& text) {
    framework::ZLogger::Log(text, framework::LoggerFactory::SERVICE_LOG, framework::LogLevel::Log);
}
}  // namespace

void AudioService::OnBuild() {
    ServiceLog("[AudioService] - OnBuild");
    Init();
    InitPitchedSfx();
    InitPlayList();
}

void AudioService::OnBegin() {
    ServiceLog("[AudioService] - OnBegin");
}

void AudioService::OnReBegin() {
    ServiceLog("[AudioService] - OnReBegin");
}

void AudioService::OnEnd() {
    ServiceLog("[AudioService] - OnEnd");
}

void AudioService::InitPitchedSfx() {
    // Clearing first keeps a repeated build from adding the entries twice.
    _kvpPitchedSfx.clear();
    _kvpPitchedSfx.emplace_back(SfxAudioClipName::GameTileBlast,
                                std::vector<std::string>{SfxAudioClipName::GameTileBlastPitchedL1,
                                                         SfxAudioClipName::GameTileBlastPitchedL2,
                                                         SfxAudioClipName::GameTileBlastPitchedL3,
                                                         SfxAudioClipName::GameTileBlastPitchedL4});
}

void AudioService::InitPlayList() {
    _kvpPlaylistMusicAudioLength.clear();
    for (const framework::ZAudioClipGroupData& group : _audioClipGroupDataList) {
        if (group.SettingsName != AudioSettingsKey::Music)
            continue;
        // Null entries are skipped; an entry without a loaded clip stays in the list with length
        // 0. Only the first music group is read.
        for (const auto& clip : group.AudioClipDataList)
            if (clip)
                _kvpPlaylistMusicAudioLength.emplace_back(clip->Name,
                                                          clip->AudioClip ? clip->AudioClip->length() : 0.0f);
        break;
    }
    _playListCurrentPlayingAudioClipName = MusicAudioClipName::Music_Main;
}

void AudioService::PlayAuidoPitched(const std::string& sfxName, int level) {
    for (const auto& [name, variants] : _kvpPitchedSfx) {
        if (name != sfxName || variants.empty())
            continue;
        // The empty check above keeps the upper bound from becoming -1. With four variants, level
        // -2 gives index 0 and level 6 gives index 3.
        const int index = std::clamp(level, 0, static_cast<int>(variants.size()) - 1);
        PlayAudioClip(variants[static_cast<std::size_t>(index)], false);
        return;
    }
}

// An unknown track also gives 0, which PlayListRoutine treats as a one-frame wait.
float AudioService::TrackLength(const std::string& name) const {
    for (const auto& [track, seconds] : _kvpPlaylistMusicAudioLength)
        if (track == name)
            return seconds;
    return 0.0f;
}

void AudioService::PlayMusicPlaylist() {
    // Without this stop, a second start would leave two loops changing the same current track.
    if (_playListRoutine)
        StopCoroutine(_playListRoutine);
    _playListStarted = true;
    _playListRoutine = StartCoroutine(PlayListRoutine());
}

engine::Routine AudioService::PlayListRoutine() {
    for (;;) {
        PlayAudioClip(_playListCurrentPlayingAudioClipName, false);
        // A track of no length would spin the playlist within one frame; wait a frame at least.
        const float length = TrackLength(_playListCurrentPlayingAudioClipName);
        if (length > 0)
            co_await engine::WaitForSeconds{length};
        else
            co_await engine::NextFrame{};
        OnPlaylistTrackEnded();
    }
}

void AudioService::OnPlaylistTrackEnded() {
    // The clip may still be sounding when the timed wait ends, so it is stopped before the next
    // one starts.
    if (IsAudioClipPlaying(_playListCurrentPlayingAudioClipName))
        StopAudioClip(_playListCurrentPlayingAudioClipName);
    std::vector<std::string> others;
    for (const auto& [track, seconds] : _kvpPlaylistMusicAudioLength)
        if (track != _playListCurrentPlayingAudioClipName)
            others.push_back(track);
    // With a single track there is no other one to move on to: it plays again.
    if (!others.empty()) {
        const int n = static_cast<int>(others.size());
        // Either source must return an index from 0 to n - 1. With tracks A, B and C and B just
        // ended, others holds A and C, n is 2, and pick 1 gives C.
        const int pick = _random ? _random->Range(0, n) : framework::ZExtensions::NextIndex(n);
        _playListCurrentPlayingAudioClipName = others[static_cast<std::size_t>(pick)];
    }
}

void AudioService::StopMusicPlaylist() {
    if (_playListStarted && _playListRoutine) {
        StopCoroutine(_playListRoutine);
        // Clears the id so that the next start doesn't try to stop a finished routine.
        _playListRoutine = {};
    }
    StopAudioClip(_playListCurrentPlayingAudioClipName);
}

}  // namespace app
