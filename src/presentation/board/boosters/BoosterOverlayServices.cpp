/*
 * Sends each request of the overlays to its hook if one is set, otherwise to the running game's
 * service; a sound, haptic or shake is dropped when that service is absent. The hooks live in one
 * static set, which a Scope replaces on construction and puts back on destruction, so nested
 * scopes must end in reverse order.
 */
#include "presentation/board/boosters/BoosterOverlayServices.h"

#include "engine/render/AssetSprites.h"
#include "services/ServiceContainer.h"
#include "services/assets/GroupAssetSource.h"
#include "services/assets/MainKey.h"
#include "services/audio/AudioService.h"
#include "services/haptics/HapticService.h"
#include "services/screen/CameraBehaviour.h"

BoosterOverlayServices& BoosterOverlayServices::Current() {
    static BoosterOverlayServices current;
    return current;
}

// The initialiser saves the old hooks before the body overwrites them. A hook left empty in the
// new set falls through to the game, not to the enclosing scope's hook.
BoosterOverlayServices::Scope::Scope(BoosterOverlayServices services) : _previous(std::move(Current())) {
    Current() = std::move(services);
}

BoosterOverlayServices::Scope::~Scope() {
    Current() = std::move(_previous);
}

void BoosterOverlayServices::Sfx(const std::string& name) {
    if (Current().PlaySfx) {
        Current().PlaySfx(name);
        return;
    }
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (services && services->Audio())
        services->Audio()->PlayAudioClip(name, false);
}

void BoosterOverlayServices::Haptic(app::HapticPreset preset) {
    if (Current().PlayHaptic) {
        Current().PlayHaptic(preset);
        return;
    }
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (services && services->Haptic())
        services->Haptic()->PlayHaptic(preset);
}

void BoosterOverlayServices::AdvancedHaptic(app::HapticPreset preset) {
    if (Current().PlayAdvancedHaptic) {
        Current().PlayAdvancedHaptic(preset);
        return;
    }
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (services && services->Haptic())
        services->Haptic()->PlayAdvancedHaptic(preset);
}

void BoosterOverlayServices::Shake(float intensity) {
    if (Current().ShakeCamera) {
        Current().ShakeCamera(intensity);
        return;
    }
    if (app::CameraBehaviour* camera = app::CameraBehaviour::Instance())
        camera->CameraShake(intensity);
}

std::shared_ptr<engine::Sprite> BoosterOverlayServices::Sprite(const std::string& name) {
    // A set hook has the last word: a null sprite from it is returned as it is.
    if (Current().GetSprite)
        return Current().GetSprite(name);
    return engine::AssetSprites::Get(app::GroupAssetSource::GetSprite(name, app::MainKey::Game));
}
