#pragma once
// What the special-tile blast effects reach outside themselves: copies of their templates, the sounds,
// the haptics, the camera shake and random numbers. A field left empty goes to the running game (the
// resource service's templates of the game scene's group, the audio and haptic services, the scene
// camera's shake, the engine's random source); a test or a tool fills in its own.
#include <functional>
#include <string>

#include "services/haptics/HapticPreset.h"

namespace engine {
class GameObject;
class RandomSource;
}  // namespace engine

namespace presentation {

struct BoardSpecialTileBlastServices {
    // A new copy of the named template of the game scene's group, at the world origin; none when there
    // is no such template.
    std::function<engine::GameObject*(const std::string& templateName)> Instantiate;
    std::function<void(const std::string& sfxName)> PlaySfx;
    std::function<void(app::HapticPreset)> PlayHaptic;
    std::function<void(app::HapticPreset)> PlayAdvancedHaptic;
    std::function<void(float intensity)> CameraShake;
    engine::RandomSource* Random = nullptr;

    engine::GameObject* InstantiateTemplate(const std::string& templateName) const;
    void Sfx(const std::string& sfxName) const;
    void Haptic(app::HapticPreset preset) const;
    void AdvancedHaptic(app::HapticPreset preset) const;
    void Shake(float intensity) const;
    engine::RandomSource& RandomSource() const;
};

}  // namespace presentation
