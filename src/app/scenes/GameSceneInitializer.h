#pragma once
// Builds the game scene's content when the game scene has become active and tears it down before it is
// left; the view is destroyed with the teardown. When the next derby is asked for inside the game
// scene, the screen is rebuilt behind the curtain without leaving the scene.
#include <memory>

#include "game/mode/presenter/HeadlessDerbyPresenter.h"

#include "app/scenes/ISceneInitializer.h"
#include "framework/core/ZBehaviour.h"
#include "presentation/game/scene/GameController.h"

class DerbyManager;

namespace app {

class GameModeHost;

class GameSceneInitializer : public framework::ZBehaviour<>, public ISceneInitializer {
public:
    GameSceneInitializer();
    ~GameSceneInitializer() override;
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    void DeInitialize() override;
    ::GameController* Controller() const { return _gameController.get(); }

    // The player asked for the next derby while in the game scene.
    void StartDerbyRequested();
    // How many times the screen was built since the scene was entered.
    int BuildCount() const { return _buildCount; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnSetData(std::shared_ptr<framework::ZBehaviourData>) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void Update() override;

private:
    void InitializeGameMVC();
    void DeInitializeGameMVC();
    void OnTransitionAppearAnimationCompleted();
    // The derby's game-mode manager, through the scene's container (made here when the scene has none).
    void InitGameMode();
    void LaunchGameMode();
    void EndGameMode();
    void EnsureMainCamera();
    void CreateRaceCameras();
    void CreateStandIns();
    void CreateBoardInput();
    void SubscribeStartDerby();
    void UnsubscribeStartDerby();

    static inline GameSceneInitializer* s_instance = nullptr;
    std::unique_ptr<::GameController> _gameController;
    // Play the parts of the screens not drawn yet, unless a tool brings its own.
    std::unique_ptr<HeadlessDerbyPresenter> _standIns;
    const void* _standInBus = nullptr;
    std::unique_ptr<GameModeHost> _gameModeHost;
    framework::ZEventToken _fastForwardToken;
    framework::ZEventToken _startDerbyToken;
    ::DerbyManager* _startDerbySource = nullptr;
    bool _isInitialized = false;
    int _buildCount = 0;
};

}  // namespace app
