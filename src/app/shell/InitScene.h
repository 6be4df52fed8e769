#pragma once
// The objects of the init scene "01 - Init" and of the reset scene "99 - Reset". The init scene's
// objects live across scene loads and wake in a fixed order, so that everything the first start-up
// step uses is there when the application controller, woken last, starts the chain: the logging
// channels, the initializer manager, the layer container, the scene controller, the service container
// (with its timer, resource and audio services), the host of delayed calls, the manager container and
// the loading screen with its popups.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/config/AppConfig.h"
#include "services/config/ProductSettings.h"

namespace app {

struct InitSceneSettings {
    std::shared_ptr<const AppConfig> appConfig;  // none: the configuration's defaults
    ProductSettings productSettings;
    // Runs once every other object of the scene has woken, just before the application controller
    // wakes and starts the chain.
    std::function<void()> beforeStart;
};

struct InitScene {
    // Builds the init scene's objects in the active scene.
    static void Build(const InitSceneSettings& settings);
    // Builds the reset scene's controller.
    static void BuildResetScene();
    // Registers the scenes with the engine.
    static void Register(InitSceneSettings settings);
    // The names of the objects the init scene keeps across scene loads (the reset destroys them).
    static const std::vector<std::string>& PersistentObjectNames();
};

}  // namespace app
