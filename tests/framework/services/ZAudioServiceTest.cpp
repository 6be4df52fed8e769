/*
 * Checks an audio service that plays clips by name and mutes mixer groups according to stored
 * on/off settings. The fixture supplies an in-memory preferences store, a mixer with exposed
 * volume parameters, a list of clip groups and a recorder of audio events. MakeService hands these
 * to the service and builds it, after which the settings reach the mixer on the next frame. Later
 * setting changes are stored at once but wait for InitMixer to be heard. Tests step frames of 0.1
 * s and compare the recorder, the parameters and the console.
 */
#include "framework/services/ZAudioService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"

namespace framework {
namespace {

using Names = std::vector<std::string>;

// Ties Init to Build, so the service has no clips until Build has been called.
class GameAudio : public ZAudioService {
protected:
    void OnBuild() override { Init(); }
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}
};

// Makes a constant signal at 1000 samples per second, so the length follows from the sample count:
// 0.5 s gives 500 samples.
std::shared_ptr<const ZAudioClipData> Clip(const std::string& name, float seconds, bool loop = false) {
    auto data = std::make_shared<ZAudioClipData>();
    data->Name = name;
    data->AudioClip =
        engine::AudioClip::FromSamples(name, std::vector<float>(std::size_t(seconds * 1000), 0.1f), 1000);
    data->Loop = loop;
    return data;
}

// The four leading values play separate parts: the mixer group to look up, the preferences key of
// its setting, the exposed mixer parameter to write, and the volume in decibels while it is on.
ZAudioClipGroupData Group(std::string mixerGroup, std::string settings, std::string parameter, float volume,
                          std::vector<std::shared_ptr<const ZAudioClipData>> clips) {
    ZAudioClipGroupData g;
    g.Name = std::move(mixerGroup);
    g.SettingsName = std::move(settings);
    g.ParameterName = std::move(parameter);
    g.Volume = volume;
    g.AudioClipDataList = std::move(clips);
    return g;
}

class ZAudioServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        // With steps of 0.1 s, Frames(3) lets 0.3 s of sound pass.
        engine::Time::SetFixedDelta(0.1);
        engine::Preferences::Use(store.get());
        mixer->Expose("MasterVolume", mixer->master());
        auto music = mixer->AddGroup("Music");
        auto sfx = mixer->AddGroup("SFX");
        // A child of SFX, yet with its own parameter and setting.
        auto environment = mixer->AddGroup("EnvironmentSFX", sfx);
        mixer->Expose("MusicVolume", music);
        mixer->Expose("SFXVolume", sfx);
        mixer->Expose("EnvironmentSFXVolume", environment);
        // Tests that need other groups change this list before MakeService, which passes it on.
        // The volumes differ, so a value written to the wrong parameter is noticed.
        groups = {Group("Music", "Music", "MusicVolume", 0,
                        {Clip("Main_MusicAudioData", 5, true), Clip("BanjoFarm_MusicAudioData", 5)}),
                  Group("SFX", "SFX", "SFXVolume", -3, {Clip("CommonButton_SFXAudioData", 0.5f)}),
                  Group("EnvironmentSFX", "EnvironmentSFX", "EnvironmentSFXVolume", 2.5f,
                        {Clip("Game_Race_Background_Noise_SfxAudioData", 2, true)})};
    }
    void TearDown() override {
        // The store belongs to the fixture, so the global pointer is dropped before the store is
        // destroyed.
        engine::Preferences::Use(nullptr);
        engine::Time::SetFixedDelta(0);
        engine::Application::ResetWorld();
    }

    // The mixer, volumes and groups must be set before Build, because Build runs Init and Init
    // works from them. The mixer parameters are still untouched on return; step a frame before
    // reading them.
    GameAudio* MakeService() {
        auto* service = engine::GameObject::Create("AudioService")->AddComponent<GameAudio>();
        service->SetAudioMixer(mixer);
        service->SetMasterVolume("MasterVolume", -6);
        // The level a group's parameter gets while its setting is off.
        service->SetOffVolume(engine::kSilentDecibels);
        service->SetAudioClipGroupDataList(groups);
        service->Build();
        return service;
    }
    float Param(const std::string& name) const {
        // An unlikely start value, so a parameter that GetFloat leaves unwritten does not pass for
        // a real level such as 0.
        float db = 1234;
        mixer->GetFloat(name, db);
        return db;
    }
    void Frames(int n) { engine::Application::Step(n, 0.1); }

    std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::OpenInMemory();
    std::shared_ptr<engine::AudioMixer> mixer = std::make_shared<engine::AudioMixer>("Main");
    std::vector<ZAudioClipGroupData> groups;
    // Built with the fixture, before SetUp, so it is already recording when a test creates the
    // service.
    engine::AudioRecorder recorder;
};

TEST_F(ZAudioServiceTest, WithNothingStoredEveryGroupPlaysAtItsVolumeFromTheNextFrame) {
    GameAudio* audio = MakeService();
    EXPECT_TRUE(recorder.Events().empty());  // the mixer is left alone in the frame of creation
    Frames(1);
    std::vector<std::pair<std::string, float>> set;
    for (const auto& e : recorder.Events())
        if (e.kind == engine::AudioEventKind::Parameter)
            set.emplace_back(e.parameter, e.value);
    // The order counts: the master first, then the groups in list order, each written once.
    EXPECT_EQ(
        set,
        (std::vector<std::pair<std::string, float>>{
            {"MasterVolume", -6}, {"MusicVolume", 0}, {"SFXVolume", -3}, {"EnvironmentSFXVolume", 2.5f}}));
    // A missing key reads as on, and neither setting up nor reading writes a default back to the
    // store.
    for (const char* key : {"Audio.SettingsMaster", "Music", "SFX", "EnvironmentSFX"}) {
        EXPECT_TRUE(audio->GetAudioSettings(key)) << key;
        EXPECT_FALSE(store->HasKey(key)) << key;
    }
}

TEST_F(ZAudioServiceTest, TurningMusicOffStoresZeroAndMutesItsGroupAtTheNextInitMixer) {
    GameAudio* audio = MakeService();
    Frames(1);
    audio->PlayAudioClip("Main_MusicAudioData", false);

    audio->SetAudioSettings("Music", false);
    // The fallback 99 tells a stored 0 from a key that is absent.
    EXPECT_EQ(store->GetInt("Music", 99), 0);
    EXPECT_FALSE(audio->GetAudioSettings("Music"));
    EXPECT_EQ(Param("MusicVolume"), 0);  // the mixer waits for the settings screen's InitMixer

    audio->InitMixer();
    EXPECT_EQ(Param("MusicVolume"), engine::kSilentDecibels);
    // The silent level must come out as a gain of exactly zero, not merely a very quiet one.
    EXPECT_EQ(mixer->FindMatchingGroups("Music").front()->EffectiveGain(), 0.0f);
    // Switching music off leaves the other groups at their own volume.
    EXPECT_EQ(Param("SFXVolume"), -3);
    EXPECT_TRUE(audio->IsAudioClipPlaying("Main_MusicAudioData"));  // muted, not stopped

    audio->SetAudioSettings("Music", true);
    EXPECT_EQ(store->GetInt("Music", 99), 1);
    audio->InitMixer();
    EXPECT_EQ(Param("MusicVolume"), 0);

    // No group follows the master setting: it is stored, and mutes nothing.
    audio->SetAudioSettings(ZAudioService::AudioSettingsMaster, false);
    audio->InitMixer();
    EXPECT_EQ(store->GetInt("Audio.SettingsMaster", 99), 0);
    EXPECT_EQ(Param("MasterVolume"), -6);
    EXPECT_EQ(Param("MusicVolume"), 0);
}

TEST_F(ZAudioServiceTest, StoredSettingsAreReadAtInit) {
    // Stored before the service exists, so the first mixer update already has to respect these
    // values.
    store->SetInt("SFX", 0);
    store->SetInt("EnvironmentSFX", 2);  // anything but 1 is off
    store->SetInt("Music", 1);
    GameAudio* audio = MakeService();
    Frames(1);
    EXPECT_EQ(Param("MusicVolume"), 0);
    EXPECT_EQ(Param("SFXVolume"), engine::kSilentDecibels);
    EXPECT_EQ(Param("EnvironmentSFXVolume"), engine::kSilentDecibels);
    EXPECT_FALSE(audio->GetAudioSettings("EnvironmentSFX"));
    // Read from the store each time, not from what Init saw.
    store->SetInt("SFX", 1);
    EXPECT_TRUE(audio->GetAudioSettings("SFX"));
}

// When two groups share a settings key, the first in the list is the one whose parameter follows
// it. The later group keeps its mixer level, and its clips can still be played.
TEST_F(ZAudioServiceTest, GroupsSharingASettingFollowItOnlyThroughTheFirst) {
    auto second = mixer->AddGroup("UI");
    mixer->Expose("UIVolume", second);
    groups.push_back(
        Group("UI", "SFX", "UIVolume", -1, {Clip("Lobby_MenuBarItem_Switch_SfxAudioData", 0.2f)}));
    GameAudio* audio = MakeService();
    Frames(1);
    // Still the mixer's own 0; its configured -1 would show here had the setting reached it.
    EXPECT_EQ(Param("UIVolume"), 0);  // never set by the settings

    audio->SetAudioSettings("SFX", false);
    audio->InitMixer();
    EXPECT_EQ(Param("SFXVolume"), engine::kSilentDecibels);
    EXPECT_EQ(Param("UIVolume"), 0);

    audio->SetVolumeAudioGroup("SFX", -20);
    // An explicit volume takes effect at once, even though the setting is off at this point.
    EXPECT_EQ(Param("SFXVolume"), -20);
    audio->ResetVolumeAudioGroup("SFX");
    EXPECT_EQ(Param("SFXVolume"), -3);  // its volume, whatever the setting says
    EXPECT_EQ(Param("UIVolume"), 0);

    // Emptied so that the check below sees just the two calls with an unknown group name, which
    // must not touch the mixer.
    recorder.Clear();
    audio->SetVolumeAudioGroup("Voices", -20);
    audio->ResetVolumeAudioGroup("Voices");
    EXPECT_TRUE(recorder.Events().empty());
    // The second group's clip still plays.
    audio->PlayAudioClip("Lobby_MenuBarItem_Switch_SfxAudioData", false);
    EXPECT_EQ(recorder.Played(), (Names{"Lobby_MenuBarItem_Switch_SfxAudioData"}));
}

TEST_F(ZAudioServiceTest, PlayingStoppingAndPausingByName) {
    GameAudio* audio = MakeService();
    Frames(1);
    const std::string button = "CommonButton_SFXAudioData";

    audio->PlayAudioClip(button, false);
    EXPECT_TRUE(audio->IsAudioClipPlaying(button));
    Frames(3);
    // Without a restart the sound would be 0.6 s in after the next three frames, past its 0.5 s
    // end. Restarted, it is at 0.3 s and still playing.
    audio->PlayAudioClip(button, false);  // from its start again
    Frames(3);
    EXPECT_TRUE(audio->IsAudioClipPlaying(button));  // 0.3 s into a 0.5 s sound
    Frames(3);
    EXPECT_FALSE(audio->IsAudioClipPlaying(button));
    // The restart counts as a second play, so the name is listed twice.
    EXPECT_EQ(recorder.Played(), (Names{button, button}));

    audio->PlayAudioClip("Main_MusicAudioData", false);
    audio->PauseAudioClip("Main_MusicAudioData");
    // A paused clip reports as not playing, the same answer as for a stopped one.
    EXPECT_FALSE(audio->IsAudioClipPlaying("Main_MusicAudioData"));
    audio->UnPauseAudioClip("Main_MusicAudioData");
    EXPECT_TRUE(audio->IsAudioClipPlaying("Main_MusicAudioData"));
    audio->PlayAudioClip("Game_Race_Background_Noise_SfxAudioData", false);
    audio->StopAudioClip("Game_Race_Background_Noise_SfxAudioData");
    EXPECT_FALSE(audio->IsAudioClipPlaying("Game_Race_Background_Noise_SfxAudioData"));
    // Started again so that StopAllAudioClips has two clips to silence, this one and the music.
    audio->PlayAudioClip("Game_Race_Background_Noise_SfxAudioData", false);
    audio->StopAllAudioClips();
    EXPECT_FALSE(audio->IsAudioClipPlaying("Main_MusicAudioData"));
    EXPECT_FALSE(audio->IsAudioClipPlaying("Game_Race_Background_Noise_SfxAudioData"));
}

// With true as the second argument the start is put off to the end of the frame, and repeated
// requests for the same clip within that frame become one.
TEST_F(ZAudioServiceTest, AtTheEndOfTheFrameAClipStartsOnce) {
    GameAudio* audio = MakeService();
    Frames(1);
    recorder.Clear();
    audio->PlayAudioClip("CommonButton_SFXAudioData", true);
    audio->PlayAudioClip("CommonButton_SFXAudioData", true);
    EXPECT_TRUE(recorder.Played().empty());
    Frames(1);
    EXPECT_EQ(recorder.Played(), (Names{"CommonButton_SFXAudioData"}));
}

TEST_F(ZAudioServiceTest, AMissingClipLogsAndPlaysNothing) {
    GameAudio* audio = MakeService();
    Frames(1);
    recorder.Clear();
    engine::ConsoleCapture console;
    audio->PlayAudioClip("Game_Tile_Blast", false);
    audio->PlayAudioClip("Game_Tile_Blast", true);
    audio->StopAudioClip("Game_Tile_Blast");
    audio->PauseAudioClip("Game_Tile_Blast");
    audio->UnPauseAudioClip("Game_Tile_Blast");
    // A deferred play would start in this frame, so the recorder is checked after it.
    Frames(1);
    EXPECT_TRUE(recorder.Events().empty());
    // One line for each of the five calls; the deferred play reports its missing clip too, and not
    // a second time when the frame ends.
    ASSERT_EQ(console.Lines().size(), 5u);
    EXPECT_TRUE(
        console.Contains(engine::ConsoleLevel::Warning,
                         "[ZAudioService] PlayAudioClip: AudioClip not found: (Name: Game_Tile_Blast)"));
    console.Clear();
    // Asking about an unknown clip answers false without a warning, unlike the calls that act on
    // one.
    EXPECT_FALSE(audio->IsAudioClipPlaying("Game_Tile_Blast"));
    EXPECT_TRUE(console.Lines().empty());
}

TEST_F(ZAudioServiceTest, SetUpErrorsAreReportedAndSkipped) {
    // The mixer has no Voices group, so this entry cannot be set up. Placing it second shows that
    // the groups after it still are, and moves SFX to index 2 for the next line.
    groups.insert(groups.begin() + 1, Group("Voices", "Voices", "VoicesVolume", 0, {Clip("Hello", 1)}));
    groups[2].AudioClipDataList.push_back(Clip("Main_MusicAudioData", 1));  // a name the music took first
    engine::ConsoleCapture console;
    GameAudio* audio = MakeService();
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Error,
                                 "[ZAudioService] AudioMixerGroup not found: (Name: Voices)"));
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Error,
                                 "[ZAudioService] AudioClip is already added: (Name: Main_MusicAudioData)"));
    // One source per accepted clip: two for music, one button and one background noise. "Hello"
    // and the second "Main_MusicAudioData" get none.
    EXPECT_EQ(audio->gameObject().GetComponents<engine::AudioSource>().size(), 4u);

    // What came after the errors is set up all the same.
    audio->PlayAudioClip("CommonButton_SFXAudioData", false);
    audio->PlayAudioClip("Main_MusicAudioData", false);
    EXPECT_EQ(recorder.Played(), (Names{"CommonButton_SFXAudioData", "Main_MusicAudioData"}));
    // The name stays with the group that took it first, so the clip plays through Music and not
    // SFX.
    EXPECT_EQ(recorder.Events().back().group, "Music");
    EXPECT_FALSE(audio->IsAudioClipPlaying("Hello"));
}

TEST_F(ZAudioServiceTest, BeforeInitNothingPlays) {
    // Build is not called here, so the clip table is empty and even a name known to other tests
    // takes the not-found path.
    auto* audio = engine::GameObject::Create("AudioService")->AddComponent<GameAudio>();
    engine::ConsoleCapture console;
    audio->PlayAudioClip("CommonButton_SFXAudioData", false);
    EXPECT_TRUE(recorder.Played().empty());
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Warning, "AudioClip not found"));
}

}  // namespace
}  // namespace framework
