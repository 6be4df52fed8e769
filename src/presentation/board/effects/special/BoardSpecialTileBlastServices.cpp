/*
 * Sends each request of the blast effects to the function or source filled in by the owner, or
 * else to the running game, looked up anew at every call. Where the game has no such service,
 * sounds, haptics and shakes do nothing and a template request gives null.
 */
#include "presentation/board/effects/special/BoardSpecialTileBlastServices.h"

#include "engine/core/Random.h"
#include "services/ServiceContainer.h"
#include "services/assets/MainKey.h"
#include "services/assets/ResourceServiceExtensions.h"
#include "services/audio/AudioService.h"
#include "services/haptics/HapticService.h"
#include "services/screen/CameraBehaviour.h"

namespace presentation {

engine::GameObject* BoardSpecialTileBlastServices::InstantiateTemplate(
    const std::string& templateName) const {
    if (Instantiate)
        return Instantiate(templateName);
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    // Callers have to check for this null, which also comes when the game runs without a resource
    // service.
    if (!services || !services->Resource())
        return nullptr;
    return app::ResourceServiceExtensions::InstantiateGameObject<engine::GameObject>(
        *services->Resource(), templateName, app::MainKey::Game);
}

void BoardSpecialTileBlastServices::Sfx(const std::string& sfxName) const {
    if (PlaySfx) {
        PlaySfx(sfxName);
        return;
    }
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (services && services->Audio())
        services->Audio()->PlayAudioClip(sfxName, false);
}

void BoardSpecialTileBlastServices::Haptic(app::HapticPreset preset) const {
    if (PlayHaptic) {
        PlayHaptic(preset);
        return;
    }
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (services && services->Haptic())
        services->Haptic()->PlayHaptic(preset);
}

// Has its own field: filling in PlayHaptic alone does not redirect these calls.
void BoardSpecialTileBlastServices::AdvancedHaptic(app::HapticPreset preset) const {
    if (PlayAdvancedHaptic) {
        PlayAdvancedHaptic(preset);
        return;
    }
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (services && services->Haptic())
        services->Haptic()->PlayAdvancedHaptic(preset);
}

void BoardSpecialTileBlastServices::Shake(float intensity) const {
    if (CameraShake) {
        CameraShake(intensity);
        return;
    }
    // Without a scene camera the shake is dropped.
    if (app::CameraBehaviour* camera = app::CameraBehaviour::Instance())
        camera->CameraShake(intensity);
}

// The pointer is not owned, so a source filled in must outlive its use here.
engine::RandomSource& BoardSpecialTileBlastServices::RandomSource() const {
    return Random ? *Random : engine::Random::Source();
}

}  // namespace presentation
