#pragma once
// Holds the three scene initializers (init, lobby, game) and hands them to the presentation layer when
// it wakes, which is after the layer container has woken.
#include "app/scenes/GameSceneInitializer.h"
#include "app/scenes/InitSceneInitializer.h"
#include "app/scenes/LobbySceneInitializer.h"
#include "engine/core/Component.h"

namespace app {

class SceneInitializerContainer : public engine::Component {
public:
    SceneInitializerContainer(InitSceneInitializer* init, LobbySceneInitializer* lobby,
                              GameSceneInitializer* game)
        : _initSceneInitializer(init), _lobbySceneInitializer(lobby), _gameSceneInitializer(game) {}

    static SceneInitializerContainer* Instance() { return s_instance; }

    // (A member may not take its type's name in C++, hence the Get.)
    app::InitSceneInitializer* GetInitSceneInitializer() const { return _initSceneInitializer; }
    app::LobbySceneInitializer* GetLobbySceneInitializer() const { return _lobbySceneInitializer; }
    app::GameSceneInitializer* GetGameSceneInitializer() const { return _gameSceneInitializer; }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    static inline SceneInitializerContainer* s_instance = nullptr;
    app::InitSceneInitializer* _initSceneInitializer;
    app::LobbySceneInitializer* _lobbySceneInitializer;
    app::GameSceneInitializer* _gameSceneInitializer;
};

}  // namespace app
