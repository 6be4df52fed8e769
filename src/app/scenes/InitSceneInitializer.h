#pragma once
// The init scene's content: the loading screen with its progress bar, and the two start-up popups
// (no internet, update required) that the start-up steps put up. The initializer shows itself as soon
// as it wakes, so the bar is up and listening before the first step reports.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/ISceneInitializer.h"
#include "app/startup/InitializerInfo.h"
#include "engine/core/Object.h"
#include "framework/core/ZBehaviour.h"
#include "presentation/common/popups/StartupPopups.h"
#include "services/assets/EarlyArt.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace app {

class InitializerManager;
class TransitionUI;

// The loading bar: 0 when shown, then each progress value the chain reports, and its maximum once the
// chain is ready. The text field under it keeps what it was made with.
// An image of the loading screen and the kit sprite it shows once its pixels are decoded.
struct LoadingArt {
    engine::Image* image = nullptr;
    std::string sprite;
};

class InitProgressUI : public framework::ZBehaviour<> {
public:
    // Adds its images to art.
    void Build(std::vector<LoadingArt>& art);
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

// The loading screen: its canvases, the start-up sky with the logo, and the progress bar on a kit plate.
// Its images come from the shipped groups, read before the game's resource service is up and decoded
// off the main thread; it shows stand-ins until they are ready.
class InitUI : public framework::ZBehaviour<> {
public:
    void Build();
    InitProgressUI* ProgressUI() const { return _initProgressUI; }
    // Its kit sprites are shown (not the stand-ins).
    bool IsDressed() const { return _dressed; }

protected:
    void OnSetData(std::shared_ptr<framework::ZBehaviourData>) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void Update() override;
    bool WantsUpdate() const override { return !_dressed; }

private:
    InitProgressUI* _initProgressUI = nullptr;
    std::vector<engine::Canvas*> _canvasArray;
    std::vector<LoadingArt> _art;
    engine::GameObject* _titleStandIn = nullptr;
    EarlyArt* Art();
    engine::Ref<TransitionUI> _curtain;
    std::unique_ptr<EarlyArt> _ownArt;
    bool _dressed = false;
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

    // None until first put up.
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
