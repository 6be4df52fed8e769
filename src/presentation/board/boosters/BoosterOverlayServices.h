#pragma once
// What the booster overlays reach outside themselves: sounds, haptics, the camera shake and their
// sprites. By default the running game's services (the audio and haptic services, the scene's camera
// behaviour, the game scene's asset group); a test or a tool puts its own hooks in place, and an empty
// hook falls back to the game's.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "services/haptics/HapticPreset.h"

struct BoosterOverlayServices {
    std::function<void(const std::string&)> PlaySfx;
    // The short presets (LightImpact ...).
    std::function<void(app::HapticPreset)> PlayHaptic;
    // The boosters' own authored feedback (ArsenalCannonFireBooster ...).
    std::function<void(app::HapticPreset)> PlayAdvancedHaptic;
    std::function<void(float intensity)> ShakeCamera;
    std::function<std::shared_ptr<engine::Sprite>(const std::string&)> GetSprite;

    // The hooks in use; a scope puts others in place for its lifetime.
    static BoosterOverlayServices& Current();
    class Scope;

    static void Sfx(const std::string& name);
    static void Haptic(app::HapticPreset preset);
    static void AdvancedHaptic(app::HapticPreset preset);
    static void Shake(float intensity);
    // None when neither the hook nor the game's group has it.
    static std::shared_ptr<engine::Sprite> Sprite(const std::string& name);
};

class BoosterOverlayServices::Scope {
public:
    explicit Scope(BoosterOverlayServices services);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    BoosterOverlayServices _previous;
};
