#pragma once
// The player's music, sound-effect and vibration switches, as both settings screens (the lobby's page
// and the race's popup) read and flip them: stored at once in the preferences ("Music", "SFX" and
// "Vibrate"; 1 on, anything else off, on when never stored) through the audio and haptic services, and
// straight in the preferences when a service is missing. A sound switch re-applies the mixer volumes.
namespace presentation {

enum class SoundSetting { Music, Sfx, Haptic };

struct SoundSettings {
    static constexpr const char* MusicKey = "Music";
    static constexpr const char* SfxKey = "SFX";
    static constexpr const char* HapticKey = "Vibrate";

    static const char* Key(SoundSetting setting);
    // What is stored now.
    static bool IsOn(SoundSetting setting);
    // Stores the opposite of what is stored and lets the mixer or the haptics follow.
    static void Toggle(SoundSetting setting);
};

}  // namespace presentation
