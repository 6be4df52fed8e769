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
#include "framework/ui/BorderedTextUIComponent.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/popups/StartupPopups.h"
#include "services/assets/MainKey.h"
#include "services/scenes/SceneUi.h"
#include "services/scenes/TransitionUI.h"

namespace app {

using engine::Color;

// ---- progress bar --------------------------------------------------------------------------------------

void InitProgressUI::Build(std::vector<LoadingArt>& art) {
    using app::KitSprites;
    using presentation::KitFactory;
    // Built with stand-in colours; the loading screen gives each image its kit sprite once decoded.
    const KitFactory standIns([](const std::string&) { return nullptr; });
    auto* root = dynamic_cast<engine::RectTransform*>(&transform());
    engine::RectTransform* plate = KitFactory::Node("Plate", root, {0, 0}, {880, 250});
    art.push_back({standIns.Panel(plate, presentation::KitPanel::Panel), KitSprites::Panel});
    _txtLoadingInfo =
        KitFactory::Title(KitFactory::Node("LoadingInfo", plate, {0, 52}, {760, 80}), "Loading...",
                          {44,
                           Color::White(),
                           Color::White(),
                           Color::FromBytes(27, 18, 66),
                           4,
                           {0, -4},
                           Color::FromBytes(10, 6, 30, 110)})
            ->TextFace();
    engine::RectTransform* bar = KitFactory::Node("LoadingBar", plate, {0, -38}, {760, 64});
    art.push_back({standIns.Panel(bar, presentation::KitPanel::BarTrack), KitSprites::BarTrack});
    engine::RectTransform* area = KitFactory::Stretch("Fill Area", bar, KitSprites::kBarInset);
    engine::RectTransform* fill = engine::RectTransform::Create("Fill", area);
    fill->SetSizeDelta({0, 0});  // the slider sets its anchors; the fill covers exactly what they mark
    engine::Image* fillImage = SceneUi::Fill(fill, Color::FromBytes(255, 200, 60));
    // Sliced, so the sprite's ends keep their shape while the slider changes the fill's width.
    fillImage->type = engine::ImageType::Sliced;
    art.push_back({fillImage, KitSprites::BarFill("Gold")});
    _sliderLoadingBar = bar->gameObject().AddComponent<engine::Slider>();
    _sliderLoadingBar->fillRect = fill;
    // A touch must not move the bar; its value comes only from the chain's reports.
    _sliderLoadingBar->SetInteractable(false);
    // Its sprites show the bar; a disabled tint would grey them.
    _sliderLoadingBar->transition = engine::SelectableTransition::None;
    // The reported progress goes to the slider unscaled, so the range has to be 0 to 100: a report
    // of 40 fills two fifths of the bar.
    _sliderLoadingBar->SetMinValue(0);
    _sliderLoadingBar->SetMaxValue(100);
    _sliderLoadingBar->SetValueWithoutNotify(0);
}

float InitProgressUI::Value() const {
    return _sliderLoadingBar ? _sliderLoadingBar->value() : 0.0f;
}

// Every show starts over: the bar goes to 0 and the old subscription is dropped before the current
// manager is looked up, so a repeated show does not count each report twice. With no manager at
// this moment the bar hears nothing until it is shown again.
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

// The bar does not own the manager, so the pointer is compared with the current instance before it
// is followed. Clearing it afterwards makes a second call do nothing, which matters because hide
// and destroy both come through here.
void InitProgressUI::Unsubscribe() {
    // Only from the manager still in use (one made after a reset never heard of this bar).
    if (_manager && _manager == InitializerManager::Instance()) {
        _manager->InitializerReadyEvent.Remove(this, &InitProgressUI::OnInitializerReady);
        _manager->InitializerManagerReadyEvent.Remove(this, &InitProgressUI::OnInitializerManagerReady);
    }
    _manager = nullptr;
}

// The reported value replaces the bar's value and is not added to it: reports of 30 and then 55
// leave the bar at 55.
void InitProgressUI::OnInitializerReady(InitializerManager*, const InitializerReadyEventArgs& args) {
    if (_sliderLoadingBar)
        _sliderLoadingBar->SetValueWithoutNotify(static_cast<float>(args.InitializerInfo.ProcessValue));
    framework::ZLogger::Log(fmt::format("TEST: {0}", args.InitializerInfo.ProcessValue),
                            framework::LoggerFactory::DEFAULT_LOG, framework::LogLevel::Log);
    engine::Console::Debug(fmt::format("Loading progress: {0}", args.InitializerInfo.ProcessValue));
}

// Takes the slider's own maximum, so the bar ends full even when the last step reported less, say
// 95.
void InitProgressUI::OnInitializerManagerReady(InitializerManager*, const InitializerManagerReadyEventArgs&) {
    if (_sliderLoadingBar)
        _sliderLoadingBar->SetValueWithoutNotify(_sliderLoadingBar->maxValue());
}

// ---- loading screen ------------------------------------------------------------------------------------

void InitUI::Build() {
    using namespace SceneUi;
    using presentation::KitFactory;
    // Kept in the array because the canvas gets its camera only when the screen is shown.
    _canvasArray.push_back(MakeCanvas(gameObject(), "UI-Menu", 0));
    gameObject().AddComponent<engine::GraphicRaycaster>();
    auto* root = dynamic_cast<engine::RectTransform*>(&transform());
    // The start-up sky, the logo over it and the bar on a kit plate on the turf. Until their images
    // are decoded (a few frames) the screen shows the sky's colour and the name in the kit's lettering.
    engine::Image* sky = Fill(Stretch("Sky", root), Color::FromBytes(58, 144, 234));
    _art.push_back({sky, "Image_Background_Init"});
    engine::RectTransform* logo = Node("Logo", root, {0, 520}, {980, 418});
    // Alpha 0 hides the empty logo image while the lettered title below stands in the same place.
    engine::Image* logoImage = Fill(logo, Color::FromBytes(0, 0, 0, 0));
    logoImage->preserveAspect = true;
    _art.push_back({logoImage, "Image_Logo_Stridemix"});
    _titleStandIn = &Node("Title", root, {0, 520}, {1000, 220})->gameObject();
    KitFactory::Title(dynamic_cast<engine::RectTransform*>(&_titleStandIn->transform()), "STRIDEMIX",
                      presentation::KitLettering::Gold(150));
    KitFactory::Title(Node("Subtitle", root, {0, 250}, {900, 96}), "Match. Race. Win.");
    engine::RectTransform* progress = engine::RectTransform::Create("InitProgressUI", root);
    // Anchored to the middle of the bottom edge, so the bar keeps its offset of 330 from that edge
    // whatever the screen's height.
    progress->SetAnchors({0.5f, 0}, {0.5f, 0});
    progress->SetSizeDelta({880, 250});
    progress->SetAnchoredPosition({0, 330});
    _initProgressUI = progress->gameObject().AddComponent<InitProgressUI>();
    _initProgressUI->Build(_art);

    // Gathered only after the bar has added its plate, track and fill to the sky and the logo, so
    // one prefetch asks for all five images.
    std::vector<std::string> names;
    for (const LoadingArt& a : _art)
        names.push_back(a.sprite);
    // The curtain has read the shipped groups already; its art and the loading screen's are the same
    // few images, decoded once.
    _curtain = TransitionUI::Instance();
    if (!_curtain) {
        _ownArt = std::make_unique<EarlyArt>();
        std::string why;
        // A failed open is only logged: start-up goes on, and the prefetch below still asks for
        // whatever can be had.
        if (!_ownArt->Open({MainKey::Init, MainKey::LocalCommon}, &why))
            engine::Console::Warning("InitUI: the loading screen keeps its stand-ins for what is missing: " +
                                     why);
    }
    if (EarlyArt* art = Art())
        art->Prefetch(names);
}

EarlyArt* InitUI::Art() {
    // The curtain's while it is there (a reset may take it first), else its own.
    if (_ownArt)
        return _ownArt.get();
    // Null when the curtain is gone and no reader was opened here; both callers test for that.
    return _curtain ? &_curtain->StartupArt() : nullptr;
}

void InitUI::Update() {
    EarlyArt* art = Art();
    if (_dressed || !art || !art->Ready())
        return;
    _dressed = true;
    for (const LoadingArt& a : _art)
        if (auto sprite = art->Sprite(a.sprite)) {
            a.image->SetSprite(std::move(sprite));
            a.image->SetColor(Color::White());
            // The lettered name goes only when the logo has really arrived; without the logo it
            // stays.
            if (a.sprite == std::string("Image_Logo_Stridemix"))
                _titleStandIn->SetActive(false);
        }
}

void InitUI::OnShow() {
    if (_initProgressUI)
        _initProgressUI->Show();
    // The screen survives scene loads, so the main camera is looked up at each show and not held
    // from Build.
    for (engine::Canvas* canvas : _canvasArray)
        canvas->SetWorldCamera(engine::Camera::main());
}

void InitUI::OnHide() {
    if (_initProgressUI)
        _initProgressUI->Hide();
}

// ---- initializer ---------------------------------------------------------------------------------------

void InitSceneInitializer::Awake() {
    // A second copy removes itself before it builds anything, and the first stays the instance.
    if (s_instance && s_instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    s_instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    engine::GameObject* screen = engine::GameObject::Create("InitUI", &transform());
    _initUI = screen->AddComponent<InitUI>();
    // Has to come before Initialize below: the null checks on the way down would quietly skip a
    // bar that was not built yet.
    _initUI->Build();
    // The popups are built when first put up: their kit art would otherwise be decoded before the
    // first frame, for popups a normal start never shows.
    // Up from the first frame, listening before the first step reports.
    Initialize();
}

void InitSceneInitializer::OnDestroy() {
    // A duplicate destroyed in Awake comes through here too and must not clear the surviving
    // instance.
    if (s_instance == this)
        s_instance = nullptr;
}

void InitSceneInitializer::Initialize() {
    // Without this check a second call could run the show again and put the bar back to 0.
    if (_isInitialized)
        return;
    Show();
    _isInitialized = true;
}

// Only hides the screen; its objects stay, so a later Initialize can show it again.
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

// The popup is made once under this object and reused, but each call hands it new data, so the
// retry that runs is the latest caller's. If the popup cannot be created, nothing is shown and the
// callback is dropped without being called.
void InitSceneInitializer::ShowNoInternetPopup(std::function<void()> callback) {
    if (!_noInternetPopup)
        _noInternetPopup = NoInternetPopup::Create(&transform());
    if (!_noInternetPopup)
        return;
    engine::Console::Log("InitSceneInitializer: ShowNoInternetPopup");
    auto data = std::make_shared<NoInternetPopupData>();
    data->OnRetryClick = std::move(callback);
    _noInternetPopup->SetData(data);
    _noInternetPopup->Show();
}

// Made once and reused like the no-internet popup, but it takes no callback, so the caller hears
// nothing back through this call.
void InitSceneInitializer::ShowForceUpdatePopup() {
    if (!_forceUpdatePopup)
        _forceUpdatePopup = ForceUpdatePopup::Create(&transform());
    if (!_forceUpdatePopup)
        return;
    engine::Console::Log("InitSceneInitializer: ShowForceUpdatePopup");
    _forceUpdatePopup->SetData(std::make_shared<ForceUpdatePopupData>());
    _forceUpdatePopup->Show();
}

}  // namespace app
