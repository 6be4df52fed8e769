/*
 * Gives lobby code one way to reach managers and services that may not exist, as in a screen built
 * on its own. The containers are looked up at each call and not stored here, so nothing stale is
 * kept between calls. When something is missing, feedback calls do nothing and lookups return
 * null, which callers must test for.
 */
#include "presentation/lobby/LobbyServices.h"

#include "engine/core/Scene.h"
#include "engine/render/AssetSprites.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/lobby/LobbyManagerContainer.h"
#include "services/ServiceContainer.h"
#include "services/assets/ResourceServiceExtensions.h"
#include "services/audio/AudioClipNames.h"
#include "services/audio/AudioService.h"
#include "services/haptics/HapticService.h"
#include "services/scenes/SceneController.h"
#include "services/scenes/SceneName.h"

// Null both when there is no container and when the container holds no lobby manager.
LobbyManager* LobbyServices::Lobby() {
    LobbyManagerContainer* container = LobbyManagerContainer::Instance();
    return container ? container->Lobby() : nullptr;
}

AppManagerContainer* LobbyServices::Managers() {
    return AppManagerContainer::Instance();
}

std::string LobbyServices::CurrentSceneName() {
    // The scene controller's answer comes first; the engine's active scene is asked only when
    // there is no controller.
    if (app::SceneController* scenes = app::SceneController::Instance())
        return scenes->CurrentScene();
    return engine::SceneManager::ActiveSceneName();
}

bool LobbyServices::IsLobbyScene() {
    return CurrentSceneName() == app::SceneName::Lobby;
}

void LobbyServices::PlayButtonFeedback() {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (!services)
        return;
    // Haptic and audio are tested separately, so losing one does not silence the other.
    if (app::HapticService* haptic = services->Haptic())
        haptic->PlayHaptic(app::HapticPreset::SoftImpact);
    if (app::AudioService* audio = services->Audio())
        audio->PlayAudioClip(app::SfxAudioClipName::CommonButton, false);
}

void LobbyServices::PlaySoftImpact() {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    // A missing container is folded into a null haptic service, so one test covers both cases.
    if (app::HapticService* haptic = services ? services->Haptic() : nullptr)
        haptic->PlayHaptic(app::HapticPreset::SoftImpact);
}

void LobbyServices::PlaySound(const std::string& audioDataName) {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    // Without a container or an audio service the sound is dropped without a log line.
    if (services && services->Audio())
        services->Audio()->PlayAudioClip(audioDataName, false);
}

std::shared_ptr<engine::Sprite> LobbyServices::Sprite(const std::string& name, const std::string& group) {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    // The resource service is dereferenced below, so it must be tested first.
    // LobbyKitPieces::Picture passes the result straight to its image, so there a missing service
    // means setting a null sprite.
    if (!services || !services->Resource())
        return nullptr;
    return engine::AssetSprites::Get(
        app::ResourceServiceExtensions::GetSprite(*services->Resource(), name, group));
}
