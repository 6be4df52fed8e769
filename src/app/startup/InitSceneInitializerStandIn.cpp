/*
 * Puts up the loading screen with its two popups and moves the bar as the initializer manager
 * reports progress. Awake builds the screen before it subscribes, so the handlers find the bar in
 * place, and OnDestroy takes the subscriptions back. One instance outlives scene loads; a
 * duplicate destroys its object before it builds or subscribes to anything. The popups are created
 * once and given new data each time they are shown.
 */
#include "app/startup/InitSceneInitializerStandIn.h"

#include <fmt/format.h>

#include "app/startup/InitializerManager.h"
#include "app/startup/StartupPopups.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace app {

void InitSceneInitializerStandIn::Awake() {
    if (s_instance && s_instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    s_instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    // Comes before the popups because it asks for a RectTransform on this object, whose transform
    // then becomes their parent.
    BuildLoadingScreen();
    _noInternetPopup = NoInternetPopup::Create(&transform());
    _forceUpdatePopup = ForceUpdatePopup::Create(&transform());
    // The bar listens before the first step can report.
    _manager = InitializerManager::Instance();
    if (_manager) {
        _manager->InitializerReadyEvent.Add(this, &InitSceneInitializerStandIn::OnInitializerReady);
        _manager->InitializerManagerReadyEvent.Add(this,
                                                   &InitSceneInitializerStandIn::OnInitializerManagerReady);
    }
}

void InitSceneInitializerStandIn::OnDestroy() {
    // The stored pointer is only compared with the current instance, not followed, so a manager
    // that has gone or been replaced is left alone.
    if (InitializerManager* manager = InitializerManager::Instance(); manager && manager == _manager) {
        manager->InitializerReadyEvent.Remove(this, &InitSceneInitializerStandIn::OnInitializerReady);
        manager->InitializerManagerReadyEvent.Remove(this,
                                                     &InitSceneInitializerStandIn::OnInitializerManagerReady);
    }
    if (s_instance == this)
        s_instance = nullptr;
}

void InitSceneInitializerStandIn::BuildLoadingScreen() {
    engine::GameObject& root = gameObject();
    auto* rt = root.UseTransform<engine::RectTransform>();
    (void)rt;
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->SetSortingLayerName("UI-Menu");
    root.AddComponent<engine::CanvasScaler>();
    root.AddComponent<engine::GraphicRaycaster>();

    auto node = [](const char* name, engine::Transform* parent) {
        engine::RectTransform* n = engine::RectTransform::Create(name, parent);
        return n;
    };
    engine::RectTransform* bar = node("LoadingBar", &root.transform());
    // Both anchors sit on one point, the bottom centre, so the size delta is the bar's full size
    // and the position is an offset from that point.
    bar->SetAnchors({0.5f, 0}, {0.5f, 0});
    bar->SetSizeDelta({760, 44});
    bar->SetAnchoredPosition({0, 260});
    bar->gameObject().AddComponent<engine::Image>()->SetColor(engine::Color::FromBytes(10, 40, 24));
    engine::RectTransform* area = node("Fill Area", bar);
    // Stretched over the bar and inset by 6 on each side, the area measures 748 by 32 inside the
    // bar's 760 by 44.
    area->SetAnchors({0, 0}, {1, 1});
    area->SetOffsetMin({6, 6});
    area->SetOffsetMax({-6, -6});
    engine::RectTransform* fill = node("Fill", area);
    fill->SetSizeDelta({0, 0});  // the slider sets its anchors; the fill covers exactly what they mark
    fill->gameObject().AddComponent<engine::Image>()->SetColor(engine::Color::FromBytes(250, 200, 60));
    _loadingBar = bar->gameObject().AddComponent<engine::Slider>();
    _loadingBar->fillRect = fill;
    // The bar only shows progress; the player must not be able to drag it.
    _loadingBar->SetInteractable(false);
    // The range matches the scale on which ProcessValue is shown, so no conversion is needed: a
    // value of 50 fills half the area, 374 of its 748.
    _loadingBar->SetMinValue(0);
    _loadingBar->SetMaxValue(100);
    _loadingBar->SetValueWithoutNotify(0);
}

float InitSceneInitializerStandIn::LoadingValue() const {
    return _loadingBar ? _loadingBar->value() : 0.0f;
}

void InitSceneInitializerStandIn::OnInitializerReady(InitializerManager*,
                                                     const InitializerReadyEventArgs& args) {
    if (_loadingBar)
        _loadingBar->SetValueWithoutNotify(static_cast<float>(args.InitializerInfo.ProcessValue));
    engine::Console::Debug(fmt::format("Loading progress: {0}", args.InitializerInfo.ProcessValue));
}

void InitSceneInitializerStandIn::OnInitializerManagerReady(InitializerManager*,
                                                            const InitializerManagerReadyEventArgs&) {
    // The end of the chain fills the bar, whatever value the last step reported.
    if (_loadingBar)
        _loadingBar->SetValueWithoutNotify(_loadingBar->maxValue());
}

void InitSceneInitializerStandIn::ShowNoInternetPopup(std::function<void()> callback) {
    if (!_noInternetPopup)
        return;
    engine::Console::Log("InitSceneInitializer: ShowNoInternetPopup");
    // Each call wraps its own callback in a new data object, handed over before the popup is
    // shown.
    _noInternetPopup->SetData(std::make_shared<NoInternetPopupData>(std::move(callback)));
    _noInternetPopup->Show();
}

void InitSceneInitializerStandIn::ShowForceUpdatePopup() {
    if (!_forceUpdatePopup)
        return;
    engine::Console::Log("InitSceneInitializer: ShowForceUpdatePopup");
    // This data carries no callback, so nothing here leads on from the popup.
    _forceUpdatePopup->SetData(std::make_shared<ForceUpdatePopupData>());
    _forceUpdatePopup->Show();
}

}  // namespace app
