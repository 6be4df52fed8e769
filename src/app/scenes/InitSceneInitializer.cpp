#include "app/scenes/InitSceneInitializer.h"

#include <fmt/format.h>

#include "app/startup/InitializerManager.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/log/LoggerFactory.h"
#include "framework/log/ZLogger.h"
#include "presentation/common/popups/StartupPopups.h"
#include "services/scenes/SceneUi.h"

namespace app {

using engine::Color;

// ---- progress bar --------------------------------------------------------------------------------------

void InitProgressUI::Build() {
    using namespace SceneUi;
    auto* root = dynamic_cast<engine::RectTransform*>(&transform());
    engine::RectTransform* bar = Node("LoadingBar", root, {0, 0}, {760, 44});
    Fill(bar, Color::FromBytes(10, 40, 24));
    engine::RectTransform* area = engine::RectTransform::Create("Fill Area", bar);
    area->SetAnchors({0, 0}, {1, 1});
    area->SetOffsetMin({6, 6});
    area->SetOffsetMax({-6, -6});
    engine::RectTransform* fill = engine::RectTransform::Create("Fill", area);
    fill->SetSizeDelta({0, 0});  // the slider sets its anchors; the fill covers exactly what they mark
    Fill(fill, Color::FromBytes(250, 200, 60));
    _sliderLoadingBar = bar->gameObject().AddComponent<engine::Slider>();
    _sliderLoadingBar->fillRect = fill;
    _sliderLoadingBar->SetInteractable(false);
    _sliderLoadingBar->SetMinValue(0);
    _sliderLoadingBar->SetMaxValue(100);
    _sliderLoadingBar->SetValueWithoutNotify(0);
    _txtLoadingInfo = Label(Node("LoadingInfo", root, {0, 70}, {760, 60}), "Loading...", 40,
                            Color::FromBytes(235, 245, 225), false);
}

float InitProgressUI::Value() const {
    return _sliderLoadingBar ? _sliderLoadingBar->value() : 0.0f;
}

void InitProgressUI::OnShow() {
    if (_sliderLoadingBar)
        _sliderLoadingBar->SetValueWithoutNotify(0);
    Unsubscribe();
    _manager = InitializerManager::Instance();
    if (_manager) {
        _manager->InitializerReadyEvent.Add(this, &InitProgressUI::OnInitializerReady);
        _manager->InitializerManagerReadyEvent.Add(this, &InitProgressUI::OnInitializerManagerReady);
    }
}

void InitProgressUI::OnHide() {
    Unsubscribe();
}

void InitProgressUI::OnDestroy() {
    Unsubscribe();
}

void InitProgressUI::Unsubscribe() {
    // Only from the manager still in use (one made after a reset never heard of this bar).
    if (_manager && _manager == InitializerManager::Instance()) {
        _manager->InitializerReadyEvent.Remove(this, &InitProgressUI::OnInitializerReady);
        _manager->InitializerManagerReadyEvent.Remove(this, &InitProgressUI::OnInitializerManagerReady);
    }
    _manager = nullptr;
}

void InitProgressUI::OnInitializerReady(InitializerManager*, const InitializerReadyEventArgs& args) {
    if (_sliderLoadingBar)
        _sliderLoadingBar->SetValueWithoutNotify(static_cast<float>(args.InitializerInfo.ProcessValue));
    framework::ZLogger::Log(fmt::format("TEST: {0}", args.InitializerInfo.ProcessValue),
                            framework::LoggerFactory::DEFAULT_LOG, framework::LogLevel::Log);
    engine::Console::Debug(fmt::format("Loading progress: {0}", args.InitializerInfo.ProcessValue));
}

void InitProgressUI::OnInitializerManagerReady(InitializerManager*, const InitializerManagerReadyEventArgs&) {
    if (_sliderLoadingBar)
        _sliderLoadingBar->SetValueWithoutNotify(_sliderLoadingBar->maxValue());
}

// ---- loading screen ------------------------------------------------------------------------------------

void InitUI::Build() {
    using namespace SceneUi;
    _canvasArray.push_back(MakeCanvas(gameObject(), "UI-Menu", 0));
    gameObject().AddComponent<engine::GraphicRaycaster>();
    auto* root = dynamic_cast<engine::RectTransform*>(&transform());
    engine::RectTransform* sky = Node("Sky", root, {0, 480}, {1080, 960});
    Fill(sky, Color::FromBytes(92, 170, 230));
    Fill(Node("Hill", root, {0, -40}, {1080, 120}), Color::FromBytes(70, 150, 70));
    Label(Node("Title", root, {0, 520}, {1000, 220}), "STRIDEMIX", 150, Color::FromBytes(255, 236, 120),
          true);
    Label(Node("Subtitle", root, {0, 360}, {1000, 80}), "Match. Race. Win.", 56,
          Color::FromBytes(255, 255, 255), false);
    engine::RectTransform* progress = engine::RectTransform::Create("InitProgressUI", root);
    progress->SetAnchors({0.5f, 0}, {0.5f, 0});
    progress->SetSizeDelta({760, 200});
    progress->SetAnchoredPosition({0, 260});
    _initProgressUI = progress->gameObject().AddComponent<InitProgressUI>();
    _initProgressUI->Build();
}

void InitUI::OnShow() {
    if (_initProgressUI)
        _initProgressUI->Show();
    for (engine::Canvas* canvas : _canvasArray)
        canvas->SetWorldCamera(engine::Camera::main());
}

void InitUI::OnHide() {
    if (_initProgressUI)
        _initProgressUI->Hide();
}

// ---- initializer ---------------------------------------------------------------------------------------

void InitSceneInitializer::Awake() {
    if (s_instance && s_instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    s_instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    engine::GameObject* screen = engine::GameObject::Create("InitUI", &transform());
    _initUI = screen->AddComponent<InitUI>();
    _initUI->Build();
    _noInternetPopup = NoInternetPopup::Create(&transform());
    _forceUpdatePopup = ForceUpdatePopup::Create(&transform());
    // Up from the first frame, listening before the first step reports.
    Initialize();
}

void InitSceneInitializer::OnDestroy() {
    if (s_instance == this)
        s_instance = nullptr;
}

void InitSceneInitializer::Initialize() {
    if (_isInitialized)
        return;
    Show();
    _isInitialized = true;
}

void InitSceneInitializer::DeInitialize() {
    if (!_isInitialized)
        return;
    Hide();
    _isInitialized = false;
}

void InitSceneInitializer::OnShow() {
    if (_initUI)
        _initUI->Show();
}

void InitSceneInitializer::OnHide() {
    if (_initUI)
        _initUI->Hide();
}

float InitSceneInitializer::LoadingValue() const {
    return _initUI && _initUI->ProgressUI() ? _initUI->ProgressUI()->Value() : 0.0f;
}

void InitSceneInitializer::ShowNoInternetPopup(std::function<void()> callback) {
    if (!_noInternetPopup)
        return;
    engine::Console::Log("InitSceneInitializer: ShowNoInternetPopup");
    auto data = std::make_shared<NoInternetPopupData>();
    data->OnRetryClick = std::move(callback);
    _noInternetPopup->SetData(data);
    _noInternetPopup->Show();
}

void InitSceneInitializer::ShowForceUpdatePopup() {
    if (!_forceUpdatePopup)
        return;
    engine::Console::Log("InitSceneInitializer: ShowForceUpdatePopup");
    _forceUpdatePopup->SetData(std::make_shared<ForceUpdatePopupData>());
    _forceUpdatePopup->Show();
}

}  // namespace app
