#pragma once
// The game's audio service: the framework's service plus a music playlist that plays the music group's
// tracks one after the other in random order (never the same track twice running; a single track
// replays), pitched levels of the tile-blast sound that rise as a cascade goes on, and the tables of
// setting and clip names (AudioClipNames.h). It lives on the service container's object for the run.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "framework/services/ZAudioService.h"
#include "services/audio/AudioClipNames.h"

namespace engine {
class RandomSource;
}

namespace app {

class AudioService : public framework::ZAudioService {
public:
    // Plays the variant of the sound for the level (clamped to the variants); a sound without
    // variants plays nothing.
    void PlayAuidoPitched(const std::string& sfxName, int level);
    void PlayMusicPlaylist();
    // Stops the playlist and its track; the next start plays that track again from its beginning.
    void StopMusicPlaylist();

    const std::string& CurrentPlaylistTrack() const { return _playListCurrentPlayingAudioClipName; }
    const std::vector<std::pair<std::string, float>>& Playlist() const {
        return _kvpPlaylistMusicAudioLength;
    }
    // The draw of the next track; none: the framework's shared random source.
    void SetRandomSource(engine::RandomSource* random) { _random = random; }

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnEnd() override;

private:
    void InitPitchedSfx();
    void InitPlayList();
    engine::Routine PlayListRoutine();
    void OnPlaylistTrackEnded();
    float TrackLength(const std::string& name) const;

    std::vector<std::pair<std::string, std::vector<std::string>>> _kvpPitchedSfx;
    std::vector<std::pair<std::string, float>> _kvpPlaylistMusicAudioLength;
    std::string _playListCurrentPlayingAudioClipName = MusicAudioClipName::Music_Main;
    engine::RoutineId _playListRoutine;
    bool _playListStarted = false;
    engine::RandomSource* _random = nullptr;
};

}  // namespace app
