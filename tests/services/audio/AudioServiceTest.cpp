// The game's audio service: pitched blast levels, the music playlist and the mixer it is set up with.
#include "services/audio/AudioService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "managers/presentation/PresentationConfig.h"
#include "services/audio/GameAudioSetup.h"
#include "support/engine/TempDir.h"

namespace app_testing {
namespace {

using Names = std::vector<std::string>;

// At 1000 samples a second the sample count is the length in milliseconds, so 0.2 seconds becomes
// 200 samples and a clip of 1 second lasts exactly 1000.
std::shared_ptr<const framework::ZAudioClipData> Clip(const std::string& name, float seconds) {
    auto data = std::make_shared<framework::ZAudioClipData>();
    data->Name = name;
    data->AudioClip =
        engine::AudioClip::FromSamples(name, std::vector<float>(std::size_t(seconds * 1000), 0.1f), 1000);
    return data;
}

// The volume parameter is derived from the group name: "SFX" gives "SFXVolume". That has to match
// the names the fixture exposes on its mixer.
framework::ZAudioClipGroupData Group(const std::string& name,
                                     std::vector<std::shared_ptr<const framework::ZAudioClipData>> clips) {
    framework::ZAudioClipGroupData g;
    g.Name = name;
    g.SettingsName = name;
    g.ParameterName = name + "Volume";
    g.AudioClipDataList = std::move(clips);
    return g;
}

// Gives each test a fresh world, an in-memory preferences store, a mixer with the two group
// parameters, a seeded random source and a recorder. The tests judge the service by the events the
// recorder collected.
class AudioServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::Preferences::Use(store.get());
        mixer->Expose("MusicVolume", mixer->AddGroup("Music"));
        mixer->Expose("SFXVolume", mixer->AddGroup("SFX"));
    }
    void TearDown() override {
        // Runs while the fixture's members still exist: the world is reset with the store still
        // installed, and only then is the store detached, before its owner frees it.
        engine::Application::ResetWorld();
        engine::Preferences::Use(nullptr);
    }
    // Hands over the mixer, the clip groups and the random source before Build. The tests use the
    // returned pointer without owning it, as the component belongs to its game object.
    app::AudioService* Make(std::vector<std::shared_ptr<const framework::ZAudioClipData>> music) {
        auto* audio = engine::GameObject::Create("AudioService")->AddComponent<app::AudioService>();
        audio->SetAudioMixer(mixer);
        // The blast has four pitched variants beside its plain clip, while the switch sound has
        // none; the pitched test relies on both cases.
        audio->SetAudioClipGroupDataList(
            {Group("SFX", {Clip("Game_Tile_Blast", 0.2f), Clip("Game_Tile_BlastPitched_L1", 0.2f),
                           Clip("Game_Tile_BlastPitched_L2", 0.2f), Clip("Game_Tile_BlastPitched_L3", 0.2f),
                           Clip("Game_Tile_BlastPitched_L4", 0.2f), Clip("Game_Tile_Switch", 0.2f)}),
             Group("Music", std::move(music))});
        audio->SetRandomSource(&random);
        audio->Build();
        return audio;
    }
    // A frame is half a second, so a clip of one second spans two frames.
    void Frames(int n) { engine::Application::Step(n, 0.5); }
    // Keeps just the starts of clips, in recorded order; stops and parameter changes are filtered
    // out.
    Names Played() const {
        Names out;
        for (const auto& e : recorder.Events())
            if (e.kind == engine::AudioEventKind::Play)
                out.push_back(e.clip);
        return out;
    }

    std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::OpenInMemory();
    std::shared_ptr<engine::AudioMixer> mixer = std::make_shared<engine::AudioMixer>("Main");
    // The playlist test seeds a second source with the same 42 to predict the draws, so the two
    // seeds must change together.
    engine::RandomSource random{42};
    engine::AudioRecorder recorder;
};

TEST_F(AudioServiceTest, BlastLevelsPlayTheirPitchedVariantClampedToTheFour) {
    app::AudioService* audio = Make({Clip("Main_MusicAudioData", 1)});
    // Levels count from zero and variants from one, so level 2 plays L3. Below zero the level is
    // held at the first variant, and 9 is held at the fourth.
    const std::vector<std::pair<int, std::string>> cases{
        {-3, "Game_Tile_BlastPitched_L1"}, {0, "Game_Tile_BlastPitched_L1"},
        {1, "Game_Tile_BlastPitched_L2"},  {2, "Game_Tile_BlastPitched_L3"},
        {3, "Game_Tile_BlastPitched_L4"},  {9, "Game_Tile_BlastPitched_L4"}};
    for (const auto& [level, clip] : cases) {
        recorder.Clear();
        audio->PlayAuidoPitched("Game_Tile_Blast", level);
        // Exactly one start is expected, so the plain blast must not sound along with its variant.
        EXPECT_EQ(Played(), Names{clip}) << level;
    }
    // A sound without variants plays nothing, not even itself.
    recorder.Clear();
    engine::ConsoleCapture console;
    audio->PlayAuidoPitched("Game_Tile_Switch", 2);
    // A name that is already pitched finds no variants of its own and stays silent as well;
    // callers pass the base name.
    audio->PlayAuidoPitched("Game_Tile_BlastPitched_L1", 0);
    EXPECT_TRUE(Played().empty());
}

TEST_F(AudioServiceTest, ThePlaylistStartsWithTheMainThemeAndThenDrawsAnotherTrackFromTheSource) {
    // Lengths in whole frames of half a second.
    app::AudioService* audio = Make({Clip("Main_MusicAudioData", 1), Clip("BanjoFarm_MusicAudioData", 1),
                                     Clip("OnLameHorse_MainAudioData", 1)});
    audio->PlayMusicPlaylist();
    // Sixteen frames are eight seconds, enough for eight tracks of one second each.
    Frames(2 * 8);

    // The same draws from a source seeded alike: each next track is one of the others, in list order.
    engine::RandomSource expected{42};
    // Must list the tracks in the order given to Make, because each draw is an index into what
    // remains of this list.
    const Names playlist{"Main_MusicAudioData", "BanjoFarm_MusicAudioData", "OnLameHorse_MainAudioData"};
    Names order{"Main_MusicAudioData"};
    // Replays the choice with one draw per change of track. After the main theme the others are
    // BanjoFarm and OnLameHorse; a draw of 0 takes the former and 1 the latter. Two names always
    // remain, so the upper bound of 2 has to be exclusive.
    for (int i = 0; i < 8; ++i) {
        Names others;
        for (const auto& t : playlist)
            if (t != order.back())
                others.push_back(t);
        order.push_back(others[static_cast<std::size_t>(expected.Range(0, 2))]);
    }
    const Names played = Played();
    // The comparison below takes an iterator eight places in, which would run past the end of a
    // shorter list.
    ASSERT_GE(played.size(), 8u);
    EXPECT_EQ(Names(played.begin(), played.begin() + 8), Names(order.begin(), order.begin() + 8));
    // Covers every recorded start, including those after the eighth.
    for (std::size_t i = 1; i < played.size(); ++i)
        EXPECT_NE(played[i], played[i - 1]);
}

TEST_F(AudioServiceTest, AStopKeepsTheTrackForTheNextStartAndASingleTrackReplays) {
    app::AudioService* audio = Make({Clip("Main_MusicAudioData", 1)});
    // Stopping before anything played only stops the main theme.
    audio->StopMusicPlaylist();
    EXPECT_TRUE(Played().empty());

    audio->PlayMusicPlaylist();
    // Six frames are three seconds: the first start plus a replay at the end of each second makes
    // four starts.
    Frames(2 * 3);
    EXPECT_EQ(Played(), (Names{"Main_MusicAudioData", "Main_MusicAudioData", "Main_MusicAudioData",
                               "Main_MusicAudioData"}));
    audio->StopMusicPlaylist();
    EXPECT_FALSE(audio->IsAudioClipPlaying("Main_MusicAudioData"));
    recorder.Clear();
    // Three more seconds without a start show that stopping also ends the advance to the next
    // track, not just the sound.
    Frames(6);
    EXPECT_TRUE(Played().empty());
    audio->PlayMusicPlaylist();
    EXPECT_EQ(Played(), Names{"Main_MusicAudioData"});
}

// The game's mixer: the race's surroundings start at the level of the other effects, so the crowd's
// raise as the player's horse finishes is heard, and each reset brings them back to it.
TEST_F(AudioServiceTest, TheEnvironmentGroupStartsLevelWithTheEffectsAndTheFinishRaisesIt) {
    testing_support::TempDir empty;
    // All three folders lie inside the empty temporary directory, so no lookup finds a file. The
    // directory is declared first and therefore outlives the store.
    engine::AssetStore store({empty / "local", empty / "server", empty / "cache"});
    // Make is bypassed here, so that the mixer and groups come from the game's own setup.
    auto* audio = engine::GameObject::Create("AudioService")->AddComponent<app::AudioService>();
    {
        engine::ConsoleCapture console;  // no sounds in the empty store
        app::GameAudioSetup::Configure(*audio, &store);
    }
    audio->Build();
    Frames(2);
    // Returns the latest recorded value of a parameter, as later events overwrite earlier ones, or
    // -1000 when it was never set.
    auto level = [this](const std::string& parameter) {
        float db = -1000;
        for (const auto& e : recorder.Events())
            if (e.kind == engine::AudioEventKind::Parameter && e.parameter == parameter)
                db = e.value;
        return db;
    };
    const float effects = level("SFXVolume");
    // Rules out the -1000 fallback; otherwise two parameters that were never set would count as
    // level with each other.
    ASSERT_GT(effects, -1000);
    EXPECT_EQ(level("EnvironmentSFXVolume"), effects);

    audio->SetVolumeAudioGroup("EnvironmentSFX",
                               PresentationConfig::GAME_ENVIRONMENT_SFX_RACER_FINISHED_AFTER_VOLUME);
    // The value must arrive at the mixer parameter unchanged, and the next check makes sure that
    // it is really louder than the effects.
    EXPECT_EQ(level("EnvironmentSFXVolume"),
              PresentationConfig::GAME_ENVIRONMENT_SFX_RACER_FINISHED_AFTER_VOLUME);
    EXPECT_GT(level("EnvironmentSFXVolume"), effects);
    audio->ResetVolumeAudioGroup("EnvironmentSFX");
    EXPECT_EQ(level("EnvironmentSFXVolume"), effects);
}

}  // namespace
}  // namespace app_testing
