#pragma once
// Builds the lobby scene's content when the lobby has become active and tears it down before it is
// left: the lobby screen (its view goes with the scene) and the music playlist.
#include <memory>

#include "app/scenes/ISceneInitializer.h"
#include "framework/core/ZBehaviour.h"
#include "presentation/lobby/LobbyController.h"

namespace app {

class LobbySceneInitializer : public framework::ZBehaviour<>, public ISceneInitializer {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    void DeInitialize() override;
    ::LobbyController* Controller() const { return _lobbyController.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnSetData(std::shared_ptr<framework::ZBehaviourData>) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    bool WantsUpdate() const override { return false; }

private:
    static inline LobbySceneInitializer* s_instance = nullptr;
    std::unique_ptr<::LobbyController> _lobbyController;
    bool _isInitialized = false;
};

}  // namespace app
