/*
 * Reads and flips the switches through the audio or haptic service, and falls back to the stored
 * preference when the service container or the service itself is missing. Haptic takes its own
 * branch in both methods, while music and sound effects share one and differ only by their key.
 */
#include "presentation/common/settings/SoundSettings.h"

#include "engine/platform/Preferences.h"
#include "services/ServiceContainer.h"
#include "services/audio/AudioService.h"
#include "services/haptics/HapticService.h"

namespace presentation {

namespace {

app::AudioService* Audio() {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    return services ? services->Audio() : nullptr;
}

app::HapticService* Haptic() {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    return services ? services->Haptic() : nullptr;
}

// The same stored form the audio and haptic services keep.
bool StoredOn(const char* key) {
    return engine::Preferences::GetInt(key, 1) == 1;
}

}  // namespace

const char* SoundSettings::Key(SoundSetting setting) {
    switch (setting) {
        case SoundSetting::Music:
            return MusicKey;
        case SoundSetting::Sfx:
            return SfxKey;
        case SoundSetting::Haptic:
            return HapticKey;
    }
    // Reached only by a value outside the enum, which then falls back to the music key.
    return MusicKey;
}

bool SoundSettings::IsOn(SoundSetting setting) {
    if (setting == SoundSetting::Haptic) {
        if (app::HapticService* haptic = Haptic())
            return haptic->HapticSetting();
        return StoredOn(HapticKey);
    }
    if (app::AudioService* audio = Audio())
        return audio->GetAudioSettings(Key(setting));
    return StoredOn(Key(setting));
}

void SoundSettings::Toggle(SoundSetting setting) {
    if (setting == SoundSetting::Haptic) {
        // The service flips its own state. Without it IsOn reads the preference, so a key never
        // stored counts as on and the first toggle writes 0.
        if (app::HapticService* haptic = Haptic())
            haptic->ToggleHaptic();
        else
            engine::Preferences::SetInt(HapticKey, IsOn(setting) ? 0 : 1);
        return;
    }
    const bool on = !IsOn(setting);
    if (app::AudioService* audio = Audio()) {
        audio->SetAudioSettings(Key(setting), on);
        // Has to follow the store, so that the mixer is set up with the new value.
        audio->InitMixer();
    } else {
        engine::Preferences::SetInt(Key(setting), on ? 1 : 0);
    }
}

}  // namespace presentation
