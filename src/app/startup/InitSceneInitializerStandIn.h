#pragma once
// Stands in for the init scene's initializer until the scene initializers exist: the loading screen's
// progress bar, which follows the start-up chain's progress (and writes each value to the console at
// debug level), and the two start-up popups, which the start-up steps put up through it.
#include <functional>
#include <memory>

#include "app/startup/InitializerInfo.h"
#include "engine/core/Component.h"

namespace engine {
class Slider;
}

namespace app {

class InitializerManager;
class NoInternetPopup;
class ForceUpdatePopup;

class InitSceneInitializerStandIn : public engine::Component {
public:
    static InitSceneInitializerStandIn* Instance() { return s_instance; }

    // The retry runs after the popup's button has hidden it.
    void ShowNoInternetPopup(std::function<void()> callback);
    void ShowForceUpdatePopup();

    NoInternetPopup* NoInternet() const { return _noInternetPopup; }
    ForceUpdatePopup* ForceUpdate() const { return _forceUpdatePopup; }
    // The loading bar's value (0 to 100).
    float LoadingValue() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void BuildLoadingScreen();
    void OnInitializerReady(InitializerManager* sender, const InitializerReadyEventArgs& args);
    void OnInitializerManagerReady(InitializerManager* sender, const InitializerManagerReadyEventArgs& args);

    static inline InitSceneInitializerStandIn* s_instance = nullptr;
    engine::Slider* _loadingBar = nullptr;
    NoInternetPopup* _noInternetPopup = nullptr;
    ForceUpdatePopup* _forceUpdatePopup = nullptr;
    InitializerManager* _manager = nullptr;
};

}  // namespace app
