/*
 * Plays generated tones through sources, mixer groups and the audio device, and checks what was
 * started, for how long and how loud. The fixture opens the device, builds a small mixer tree with
 * exposed volumes and puts the sources on one host object. Tests advance time by stepping frames
 * of a fixed length, so a sound's end can be checked to the frame. A recorder collects audio
 * events and a console capture collects messages; each must exist before the action it is to see.
 * The device stays open between tests, so a test that closes it has to open it again.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// An eighth of a second is exact in binary, so summed frame times carry no rounding error: a clip
// of 0.5 s is exactly four frames.
constexpr double kDt = 0.125;

// At 44.1 kHz every length the tests use is a whole number of samples.
std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds, int rate = 44100) {
    // The cast cuts off any fraction of a sample: 0.25 s at 44100 gives 11025.
    std::vector<float> samples(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.25f * std::sin(static_cast<float>(i) * 0.05f);
    return AudioClip::FromSamples(name, samples, rate);
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument, 0, leaves a driver that is already set in place. This has to come
        // before Open, because SDL reads the variable when audio starts.
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // ctest sets it; a run from a terminal gets it too
        Application::ResetWorld();
        AudioDevice::Open();
        mixer = std::make_shared<AudioMixer>("Main");
        sfx = mixer->AddGroup("SFX");
        music = mixer->AddGroup("Music");
        // This group hangs under SFX and not directly under the master, so its gain also depends
        // on the SFX volume.
        environment = mixer->AddGroup("EnvironmentSFX", sfx);
        mixer->Expose("MasterVolume", mixer->master());
        mixer->Expose("SFXVolume", sfx);
        mixer->Expose("EnvironmentVolume", environment);
        host = GameObject::Create("AudioService");
    }
    // Clips are held in a registry that outlives the test, so it is emptied along with the world.
    void TearDown() override {
        Application::ResetWorld();
        AudioClips::Clear();
    }
    static void Frames(int n) { Application::Step(n, kDt); }
    AudioSource* Source(std::shared_ptr<AudioClip> clip, std::shared_ptr<AudioMixerGroup> group,
                        bool loop = false) {
        auto* s = host->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        s->outputAudioMixerGroup = std::move(group);
        s->loop = loop;
        return s;
    }

    std::shared_ptr<AudioMixer> mixer;
    std::shared_ptr<AudioMixerGroup> sfx, music, environment;
    GameObject* host = nullptr;
};

TEST_F(AudioTest, RecordingListsClipsWithGroupAndPitchInOrder) {
    EXPECT_TRUE(AudioDevice::IsOpen());  // the dummy driver plays without a sound card
    // The recorder is made before the first Play so that it misses no event.
    AudioRecorder rec;
    AudioSource* blast = Source(Tone("Game_Tile_Blast", 0.3f), sfx);
    AudioSource* bg = Source(Tone("Game_Race_Background_Noise_SfxAudioData", 1.0f), environment, true);
    blast->pitch = 1.2f;
    blast->Play();
    bg->Play();
    blast->pitch = 1.4f;
    blast->Play();  // restarts, at the new pitch
    mixer->SetFloat("EnvironmentVolume", 2.5f);
    bg->Stop();
    // Three plays, one parameter change and one stop. Restarting the blast adds a play but no stop
    // for the sound it cuts off.
    ASSERT_EQ(rec.Events().size(), 5u);
    const auto& e = rec.Events();
    EXPECT_EQ(e[0].clip, "Game_Tile_Blast");
    EXPECT_EQ(e[0].group, "SFX");
    // The event keeps the pitch of the moment it was played, although the source has since moved
    // to 1.4.
    EXPECT_FLOAT_EQ(e[0].pitch, 1.2f);
    EXPECT_EQ(e[1].clip, "Game_Race_Background_Noise_SfxAudioData");
    EXPECT_EQ(e[1].group, "EnvironmentSFX");
    EXPECT_FLOAT_EQ(e[2].pitch, 1.4f);
    EXPECT_EQ(e[3].kind, AudioEventKind::Parameter);
    EXPECT_EQ(e[3].parameter, "EnvironmentVolume");
    EXPECT_FLOAT_EQ(e[3].value, 2.5f);
    EXPECT_EQ(e[4].kind, AudioEventKind::Stop);
    EXPECT_EQ(rec.Played(),
              (std::vector<std::string>{"Game_Tile_Blast", "Game_Race_Background_Noise_SfxAudioData",
                                        "Game_Tile_Blast"}));
}

TEST_F(AudioTest, PlayingFollowsTimeAndPitch) {
    AudioSource* s = Source(Tone("Whinny", 0.5f), sfx);
    EXPECT_FLOAT_EQ(s->clip->length(), 0.5f);
    s->Play();
    // With game time stopped, the clip must still run: three frames reach 0.375 s of 0.5 s, and
    // the fourth ends it.
    Time::SetTimeScale(0);  // sound keeps its own pace when the game is paused
    Frames(3);
    EXPECT_TRUE(s->isPlaying());
    Frames(1);
    EXPECT_FALSE(s->isPlaying());

    // time() is the place in the clip, not the time elapsed: at pitch 2 one frame of 0.125 s moves
    // it by 0.25 s, and two frames finish the clip.
    s->pitch = 2;
    s->Play();
    Frames(1);
    EXPECT_FLOAT_EQ(s->time(), 0.25f);
    Frames(1);
    EXPECT_FALSE(s->isPlaying());

    // The eight paused frames must not count: one frame before the pause and two after it make
    // 0.375 s, and one more reaches the end at 0.5 s.
    s->pitch = 1;
    s->Play();
    Frames(1);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    Frames(8);
    s->UnPause();
    Frames(2);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.375f);
    Frames(1);
    EXPECT_FALSE(s->isPlaying());

    AudioSource* loop = Source(Tone("Game_HorseSteps_SfxAudioData", 0.25f), sfx, true);
    loop->Play();
    // Nine frames are 1.125 s, which is four full rounds of 0.25 s and 0.125 s into the fifth.
    Frames(9);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_FLOAT_EQ(loop->time(), 0.125f);
    host->SetActive(false);  // a switched-off source stops
    EXPECT_FALSE(loop->isPlaying());
}

TEST_F(AudioTest, PlayAtEndOfFrameStartsOnce) {
    // Asks for the same sound twice within one Update, notes whether it has started yet, then
    // drops its source so that later frames ask for nothing.
    struct Caller : Component {
        AudioSource* source = nullptr;
        std::vector<std::string>* order = nullptr;
        void Update() override {
            if (!source)
                return;
            source->PlayAtEndOfFrame();
            source->PlayAtEndOfFrame();
            order->push_back(source->isPlaying() ? "playing in update" : "not yet in update");
            source = nullptr;
        }
    };
    AudioRecorder rec;
    std::vector<std::string> order;
    AudioSource* s = Source(Tone("CommonButton_SFXAudioData", 0.5f), sfx);
    auto* c = host->AddComponent<Caller>();
    c->source = s;
    c->order = &order;
    Frames(1);
    EXPECT_EQ(order, std::vector<std::string>{"not yet in update"});
    // Both requests of the frame end in a single play, made after Update has run.
    EXPECT_EQ(rec.Played(), std::vector<std::string>{"CommonButton_SFXAudioData"});
    EXPECT_TRUE(s->isPlaying());

    // A source gone before the end of the frame plays nothing.
    s->PlayAtEndOfFrame();
    // This destroys the sources on the host too; s, c and host must not be used from here on.
    GameObject::DestroyImmediate(host);
    Frames(1);
    EXPECT_EQ(rec.Played().size(), 1u);
}

TEST_F(AudioTest, MixerGroupsAndDecibelParameters) {
    EXPECT_FLOAT_EQ(DecibelsToGain(0), 1.0f);
    // The gain is 10 to the power of dB / 20, but -80 and below are cut to true silence, where the
    // formula alone would still give 0.0001.
    EXPECT_FLOAT_EQ(DecibelsToGain(-80), 0.0f);
    EXPECT_FLOAT_EQ(DecibelsToGain(-200), 0.0f);
    // -6.0206 / 20 is -0.30103, and 10 to that power is 0.5.
    EXPECT_NEAR(DecibelsToGain(-6.0206f), 0.5f, 1e-4);
    EXPECT_NEAR(DecibelsToGain(2.5f), 1.33352f, 1e-4);

    EXPECT_EQ(environment->path(), "Master/SFX/EnvironmentSFX");
    // The name has to match the group itself: EnvironmentSFX also contains SFX, and has it in its
    // path, yet is not returned.
    auto found = mixer->FindMatchingGroups("SFX");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], sfx);
    EXPECT_EQ(mixer->FindMatchingGroups("Master/SFX/EnvironmentSFX").front(), environment);
    EXPECT_TRUE(mixer->FindMatchingGroups("Voice").empty());

    EXPECT_TRUE(mixer->SetFloat("SFXVolume", -6.0206f));
    EXPECT_TRUE(mixer->SetFloat("EnvironmentVolume", 2.5f));
    EXPECT_NEAR(environment->EffectiveGain(), 0.5f * 1.33352f, 1e-4);  // its own times its parent's
    // The product runs up to the master, so silence there silences a group two levels down
    // whatever its own volume is.
    EXPECT_TRUE(mixer->SetFloat("MasterVolume", -80));
    EXPECT_FLOAT_EQ(environment->EffectiveGain(), 0.0f);
    float db = 0;
    EXPECT_TRUE(mixer->GetFloat("EnvironmentVolume", db));
    EXPECT_FLOAT_EQ(db, 2.5f);
    // Clearing puts the parameter back to 0 dB but leaves it exposed, so it can still be read.
    EXPECT_TRUE(mixer->ClearFloat("EnvironmentVolume"));
    EXPECT_TRUE(mixer->GetFloat("EnvironmentVolume", db));
    EXPECT_FLOAT_EQ(db, 0.0f);
    EXPECT_FALSE(mixer->SetFloat("NoSuchParameter", 1));
    EXPECT_FALSE(mixer->GetFloat("NoSuchParameter", db));
    // A value out of range is still accepted: the call returns true and the volume is clamped.
    EXPECT_TRUE(mixer->SetFloat("SFXVolume", 1000));  // held to the mixer's range
    EXPECT_FLOAT_EQ(sfx->volume(), kMaxDecibels);
}

TEST_F(AudioTest, ClipsByNameAndFromFiles) {
    AudioClips::Add(Tone("Game_Round_Flag_SFXAudioData", 0.1f));
    EXPECT_TRUE(AudioClips::Find("Game_Round_Flag_SFXAudioData"));
    EXPECT_FALSE(AudioClips::Find("Game_No_Such_Sound"));

    // A small WAV: 8 kHz, mono, 16-bit, half a second.
    std::string path = ::testing::TempDir() + "stridemix_tone.wav";
    {
        // The stream lives in its own block so that it is flushed and closed before the clip is
        // loaded from the path.
        std::ofstream f(path, std::ios::binary);
        // The writers copy a value's bytes as they lie in memory, which on a little-endian host is
        // the order WAV uses.
        auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
        const std::uint32_t samples = 4000;
        f.write("RIFF", 4);
        // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk, 8 for
        // the data header, then the samples, 8036 in all.
        u32(36 + samples * 2);
        f.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(1);
        u32(8000);
        // Bytes per second: 8000 frames of one 2-byte sample.
        u32(16000);
        u16(2);
        u16(16);
        f.write("data", 4);
        u32(samples * 2);
        for (std::uint32_t i = 0; i < samples; ++i)
            u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(i % 200)));
    }
    auto clip = AudioClip::Load("Tone", path);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-3);
    std::remove(path.c_str());

    ConsoleCapture console;
    // The file was just removed, so the same path now serves as one that cannot be opened.
    EXPECT_FALSE(AudioClip::Load("Missing", path));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "'Missing'"));
}

// Clips keep their own format; the device's copy is made when a clip is first played. A clip in the
// device's format at pitch 1 plays from its own samples, with no copy at all.
TEST_F(AudioTest, ClipsKeepTheirFormatAndAreConvertedOnlyWhenFirstPlayed) {
    ASSERT_TRUE(AudioDevice::IsOpen());
    int rate = 0, channels = 0;
    ASSERT_TRUE(AudioDevice::Format(rate, channels));
    EXPECT_EQ(rate, AudioClip::kRate);
    EXPECT_EQ(channels, AudioClip::kChannels);

    auto native = Tone("Native", 0.5f, AudioClip::kRate);
    EXPECT_EQ(native->rate(), AudioClip::kRate);
    const std::size_t own = native->bytesHeld();
    EXPECT_EQ(own, native->frames() * sizeof(std::int16_t));
    Mix_Chunk* chunk = native->ChunkFor(1.0f);
    ASSERT_TRUE(chunk);
    // alen is in bytes, as is bytesHeld, so the two compare directly.
    EXPECT_EQ(chunk->alen, own);
    EXPECT_EQ(native->bytesHeld(), own) << "played from its own samples";

    // A second of 44.1 kHz stereo, left and right apart: kept as it is until played, then one copy
    // at the device's rate with the two sides mixed.
    std::vector<std::int16_t> pcm(44100 * 2);
    for (std::size_t i = 0; i < pcm.size(); i += 2) {
        pcm[i] = 1000;
        pcm[i + 1] = 3000;
    }
    auto stereo = AudioClip::FromPcm("Stereo", pcm, 44100, 2);
    EXPECT_FLOAT_EQ(stereo->length(), 1.0f);
    EXPECT_EQ(stereo->bytesHeld(), pcm.size() * sizeof(std::int16_t));
    Mix_Chunk* converted = stereo->ChunkFor(1.0f);
    ASSERT_TRUE(converted);
    // One second at the device's rate: rate * channels samples of two bytes each.
    EXPECT_EQ(converted->alen, static_cast<Uint32>(rate * channels) * sizeof(std::int16_t));
    const auto* out = reinterpret_cast<const std::int16_t*>(converted->abuf);
    // Picks the first sample of frame 100. Mixed to mono it is the mean, (1000 + 3000) / 2 = 2000;
    // on a stereo device it is the left side, still 1000.
    EXPECT_EQ(out[channels * 100], channels == 1 ? 2000 : 1000);
    EXPECT_EQ(stereo->ChunkFor(1.0f), converted) << "made once";
    // Another pitch is another copy: twice as fast is half as long.
    Mix_Chunk* faster = native->ChunkFor(2.0f);
    ASSERT_TRUE(faster);
    // The tolerance of two bytes is one 16-bit sample, for rounding in the conversion.
    EXPECT_NEAR(static_cast<double>(faster->alen), own / 2.0, 2.0);
}

TEST_F(AudioTest, NoDeviceRunsSilentAndSaysSoOnce) {
    // The device opened by SetUp has to be closed first, so that the Open below really tries the
    // driver named here.
    AudioDevice::Close();
    // Copied into a string because the pointer from getenv may not survive the setenv that
    // follows.
    std::string previous = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        ConsoleCapture console;
        AudioRecorder rec;
        EXPECT_FALSE(AudioDevice::Open());
        EXPECT_TRUE(AudioDevice::IsSilent());
        AudioSource* s = Source(Tone("Game_Round_Match_SFXAudioData", 0.25f), sfx);
        // 0.25 s at pitch 1.5 lasts about 0.167 s, so the source is still playing after one frame
        // of 0.125 s and done after two.
        s->pitch = 1.5f;
        s->Play();
        s->Play();
        EXPECT_FALSE(AudioDevice::Open());
        Frames(1);
        EXPECT_TRUE(s->isPlaying());  // it still plays, silently, for its length
        Frames(1);
        EXPECT_FALSE(s->isPlaying());
        int said = 0;
        for (auto& line : console.Lines())
            said += line.text.find("runs silent") != std::string::npos;
        // Two failed opens and two plays together give one message, while both plays are still
        // recorded.
        EXPECT_EQ(said, 1);
        EXPECT_EQ(rec.Played().size(), 2u);
    }
    // Leaves the silent state and brings back a working driver, since the tests that follow share
    // this device.
    AudioDevice::Close();
    setenv("SDL_AUDIODRIVER", previous.empty() ? "dummy" : previous.c_str(), 1);
    EXPECT_TRUE(AudioDevice::Open());
}

}  // namespace
}  // namespace engine
