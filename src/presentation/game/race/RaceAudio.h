#pragma once
// The sounds of the race, and the few things the race asks of the audio: the race view and its racers
// decide which loop starts, pauses or stops and when the crowd cheers; the audio service plays them. The
// decisions talk to this narrow face so they can be followed without a mixer.
#include <string>

namespace framework {
class ZAudioService;
}

struct RaceSounds {
    static constexpr const char* HorseSteps = "Game_HorseSteps_SfxAudioData";
    static constexpr const char* BackgroundNoise = "Game_Race_Background_Noise_SfxAudioData";
    static constexpr const char* HorseStepsWithFlaming = "Game_HorseSteps_WithFlaming_SfxAudioData";
    static constexpr const char* FinishCrowdCheer1 = "Game_FinishCrowdCheer_1_SfxAudioData";
    static constexpr const char* FinishCrowdCheer2 = "Game_FinishCrowdCheer_2_SfxAudioData";
    static constexpr const char* GettingOneFront = "Game_GettingOneFrontOfHorse_SfxAudioData";
    static constexpr const char* GettingOneBehind = "Game_GettingOneBehindOfHorse_SfxAudioData";
    static constexpr const char* EnvironmentGroup = "EnvironmentSFX";
    // The crowd swells once the followed horse is home.
    static constexpr float EnvironmentVolumeAfterFocusedFinish = 2.5f;
};

class RaceAudio {
public:
    virtual ~RaceAudio() = default;
    virtual void Play(const std::string& sound) = 0;
    virtual void Stop(const std::string& sound) = 0;
    virtual void Pause(const std::string& sound) = 0;
    virtual void Resume(const std::string& sound) = 0;
    virtual bool IsPlaying(const std::string& sound) const = 0;
    virtual void SetGroupVolume(const std::string& group, float volume) = 0;
    virtual void ResetGroupVolume(const std::string& group) = 0;
};

// The race's sounds on the game's audio service; plays start at once, not at the frame's end.
class ServiceRaceAudio final : public RaceAudio {
public:
    explicit ServiceRaceAudio(framework::ZAudioService* service) : _service(service) {}
    void Play(const std::string& sound) override;
    void Stop(const std::string& sound) override;
    void Pause(const std::string& sound) override;
    void Resume(const std::string& sound) override;
    bool IsPlaying(const std::string& sound) const override;
    void SetGroupVolume(const std::string& group, float volume) override;
    void ResetGroupVolume(const std::string& group) override;

private:
    framework::ZAudioService* _service;
};
