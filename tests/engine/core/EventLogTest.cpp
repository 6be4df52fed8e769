// The event log: sounds, mixer volumes, haptics and scene changes as JSON lines, in the order they
// happened, each with the game time of its frame.
#include "engine/core/EventLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Simulation.h"
#include "support/engine/TempDir.h"

namespace engine {
namespace {

// Drives sounds, a mixer, haptics and scene loads through stepped frames and compares the
// resulting event log with exact JSON text. The fixture catches the lines in a vector, while the
// second test turns that off and reads a real file instead. Because time moves by a fixed step,
// the time and frame number in a line follow from how many steps came before the call that caused
// it.
constexpr double kDt = 0.25;

// A constant signal is enough, as the tests look at length and name. At 44100 samples a second,
// 0.3 s gives 13230 samples.
std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * 44100.0f), 0.1f);
    return AudioClip::FromSamples(name, samples, 44100);
}

class EventLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a driver already set in the environment; otherwise the dummy one lets
        // the test run without a sound device.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Application::ResetWorld();
        Simulation::Reset();
        // A quarter of a second is exact in binary, so the summed times print as 0.25, 0.5 and 1.0
        // with no rounding digits.
        Time::SetFixedDelta(kDt);
        EventLog::CaptureTo(&lines);
    }
    void TearDown() override {
        // The log was given the address of lines, which dies with the fixture, so the capture ends
        // before anything else is torn down.
        EventLog::CaptureTo(nullptr);
        EventLog::Close();
        Application::ResetWorld();
        Time::SetFixedDelta(0);
    }
    std::vector<std::string> lines;
};

TEST_F(EventLogTest, ListsWhatWasHeardFeltAndSeenInOrderWithItsGameTime) {
    SceneManager::Register("Lobby", [] {
        // Playing inside the scene's builder puts the music's sound-start ahead of the scene
        // event, which is written once the scene is built.
        auto* s = GameObject::Create("Music")->AddComponent<AudioSource>();
        s->clip = Tone("Lobby_Music", 10);
        s->loop = true;
        s->Play();
    });
    auto mixer = std::make_shared<AudioMixer>("Main");
    auto sfx = mixer->AddGroup("SFX");
    mixer->Expose("SFXVolume", sfx);
    RecordingHaptics haptics;
    haptics.Initialize();

    Application::Step(1, kDt);  // time 0.25
    SceneManager::LoadSceneImmediate("Lobby");
    GameObject* host = GameObject::Create("Button");
    auto* click = host->AddComponent<AudioSource>();
    click->clip = Tone("CommonButton", 0.3f);
    click->outputAudioMixerGroup = sfx;
    Application::Step(1, kDt);  // time 0.5
    click->Play();
    haptics.PlayPreset(HapticsPreset::SoftImpact);
    mixer->SetFloat("SFXVolume", -80);
    // The 0.3 s click starts at 0.5 and runs out at 0.8: frame 3 at 0.75 still plays it, and frame
    // 4 at 1.0 is the first to find it over.
    Application::Step(2, kDt);  // the click ends on its own in the frame at 1.0
    // Clearing is logged as a volume change too, back to 0.0 dB.
    mixer->ClearFloat("SFXVolume");
    host->GetComponent<AudioSource>()->Stop();  // already over: nothing more
    SceneManager::LoadSceneImmediate("Lobby");  // the music goes with the old scene's objects

    std::vector<std::string> expected = {
        R"({"time":0.25,"frame":1,"event":"sound-start","clip":"Lobby_Music","group":""})",
        R"({"time":0.25,"frame":1,"event":"scene","from":"","to":"Lobby"})",
        R"({"time":0.5,"frame":2,"event":"sound-start","clip":"CommonButton","group":"SFX"})",
        R"({"time":0.5,"frame":2,"event":"haptic","preset":"SoftImpact"})",
        R"({"time":0.5,"frame":2,"event":"mixer-volume","group":"SFX","parameter":"SFXVolume","db":-80.0})",
        R"({"time":1.0,"frame":4,"event":"sound-end","clip":"CommonButton"})",
        R"({"time":1.0,"frame":4,"event":"mixer-volume","group":"SFX","parameter":"SFXVolume","db":0.0})",
        R"({"time":1.0,"frame":4,"event":"sound-stop","clip":"Lobby_Music","group":""})",
        R"({"time":1.0,"frame":4,"event":"sound-start","clip":"Lobby_Music","group":""})",
        R"({"time":1.0,"frame":4,"event":"scene","from":"Lobby","to":"Lobby"})",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(EventLogTest, WritesOneLineAPieceToItsFileAndNothingOnceClosed) {
    EventLog::CaptureTo(nullptr);
    testing_support::TempDir dir;
    const std::string path = dir / "events.jsonl";
    ASSERT_TRUE(EventLog::Open(path));
    EventLog::Add("popup-show", {{"name", std::string("Settings\x01Popup")}});
    // Values keep their type in the JSON: the number and the flag are written without quotes.
    EventLog::Add("popup-hide", {{"name", std::string("Settings")}, {"count", 2LL}, {"shown", true}});
    EventLog::Close();
    EventLog::Add("popup-show", {{"name", std::string("Late")}});
    // No frame has been stepped since the reset, hence time 0.0 and frame 0.
    EXPECT_EQ(testing_support::TempDir::Read(path),
              "{\"time\":0.0,\"frame\":0,\"event\":\"popup-show\",\"name\":\"Settings\\u0001Popup\"}\n"
              "{\"time\":0.0,\"frame\":0,\"event\":\"popup-hide\",\"name\":\"Settings\",\"count\":2,"
              "\"shown\":true}\n");
    std::string why;
    EXPECT_FALSE(EventLog::Open((dir.path() / "missing" / "x.jsonl").string(), &why));
    EXPECT_NE(why.find("cannot write the event log"), std::string::npos) << why;
}

}  // namespace
}  // namespace engine
