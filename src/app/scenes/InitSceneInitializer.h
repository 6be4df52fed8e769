#pragma once
// The init scene's content: the loading screen with its progress bar, and the two start-up popups
// (no internet, update required) that the start-up steps put up. The initializer shows itself as soon
// as it wakes, so the bar is up and listening before the first step reports.
#include <functional>
#include <memory>
#include <vector>

#include "app/scenes/ISceneInitializer.h"
#include "app/startup/InitializerInfo.h"
#include "framework/core/ZBehaviour.h"
#include "presentation/common/popups/StartupPopups.h"

namespace engine {
class Canvas;
class Slider;
class Text;
}  // namespace engine

namespace app {

class InitializerManager;

// The loading bar: 0 when shown, then each progress value the chain reports, and its maximum once the
// chain is ready. The text field under it keeps what it was made with.
class InitProgressUI : public framework::ZBehaviour<> {
public:
    void Build();
    float Value() const;
    engine::Slider* Slider() const { return _sliderLoadingBar; }
    engine::Text* LoadingInfo() const { return _txtLoadingInfo; }

protected:
    void OnSetData(std::shared_ptr<framework::ZBehaviourData>) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    void OnInitializerReady(InitializerManager* sender, const InitializerReadyEventArgs& args);
    void OnInitializerManagerReady(InitializerManager* sender, const InitializerManagerReadyEventArgs& args);
    void Unsubscribe();

    engine::Slider* _sliderLoadingBar = nullptr;
    engine::Text* _txtLoadingInfo = nullptr;
    InitializerManager* _manager = nullptr;
};

// The loading screen: its canvases and the progress bar.
class InitUI : public framework::ZBehaviour<> {
public:
    void Build();
    InitProgressUI* ProgressUI() const { return _initProgressUI; }

protected:
    void OnSetData(std::shared_ptr<framework::ZBehaviourData>) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    bool WantsUpdate() const override { return false; }

private:
    InitProgressUI* _initProgressUI = nullptr;
    std::vector<engine::Canvas*> _canvasArray;
};

class InitSceneInitializer : public framework::ZBehaviour<>, public ISceneInitializer {
public:
    static InitSceneInitializer* Instance() { return s_instance; }

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    void DeInitialize() override;

    // The retry runs after the popup's button has hidden it.
    void ShowNoInternetPopup(std::function<void()> callback);
    void ShowForceUpdatePopup();

    NoInternetPopup* NoInternet() const { return _noInternetPopup; }
    ForceUpdatePopup* ForceUpdate() const { return _forceUpdatePopup; }
    InitUI* LoadingScreen() const { return _initUI; }
    // The loading bar's value (0 to 100).
    float LoadingValue() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnSetData(std::shared_ptr<framework::ZBehaviourData>) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    bool WantsUpdate() const override { return false; }

private:
    static inline InitSceneInitializer* s_instance = nullptr;
    InitUI* _initUI = nullptr;
    ForceUpdatePopup* _forceUpdatePopup = nullptr;
    NoInternetPopup* _noInternetPopup = nullptr;
    bool _isInitialized = false;
};

}  // namespace app
