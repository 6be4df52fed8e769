#pragma once
// What the lobby's screens reach of the rest of the game, each answer read at the call: the lobby
// manager of the loaded lobby scene, the application managers, the scene the player is in, and the
// button feedback every lobby button gives.
#include <string>

#include <memory>

#include "engine/assets/AssetRecords.h"

namespace engine {
class Sprite;
}  // namespace engine

class LobbyManager;
class AppManagerContainer;

struct LobbyServices {
    // None outside the lobby scene.
    static LobbyManager* Lobby();
    // None before the managers are made.
    static AppManagerContainer* Managers();
    // The scene controller's scene; the engine's active scene when there is no controller.
    static std::string CurrentSceneName();
    static bool IsLobbyScene();

    // The soft-impact haptic, then the common click sound.
    static void PlayButtonFeedback();
    // The soft-impact haptic alone.
    static void PlaySoftImpact();
    static void PlaySound(const std::string& audioDataName);

    // A sprite of an asset group; none when the group or the sprite is missing.
    static std::shared_ptr<engine::Sprite> Sprite(const std::string& name, const std::string& group);
};
