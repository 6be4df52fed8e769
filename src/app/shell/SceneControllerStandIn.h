#pragma once
// Stands in for the scene controller until the scene switching of the presentation exists: it knows
// which scene is current (the init scene at first) and switches the engine's scene on request. The
// focus rules and the reset ask it which scene the player is in.
#include <string>

#include "engine/core/Component.h"

namespace app {

class SceneControllerStandIn : public engine::Component {
public:
    static SceneControllerStandIn* Instance() { return s_instance; }

    const std::string& CurrentScene() const { return _currentScene; }
    // Makes the scene current and loads it when the engine knows it (the scenes of the lobby and the
    // game do not exist yet: those only change the name).
    void ChangeScene(const std::string& sceneName);

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    static inline SceneControllerStandIn* s_instance = nullptr;
    std::string _currentScene;
};

}  // namespace app
