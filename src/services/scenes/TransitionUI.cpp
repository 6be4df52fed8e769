#include "services/scenes/TransitionUI.h"

#include <algorithm>
#include <cmath>

#include "data/config/Config.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/AssetSprites.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZMono.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "services/ServiceContainer.h"
#include "services/assets/MainKey.h"
#include "services/assets/ResourceServiceExtensions.h"
#include "services/scenes/SceneController.h"
#include "services/scenes/SceneName.h"
#include "services/scenes/SceneUi.h"
#include "services/scenes/TransitionHint.h"

namespace app {

namespace {

using engine::Color;
using engine::Vec2;

constexpr float kAppearSeconds = 0.8f;
constexpr float kLogoStartSeconds = 0.15f;
constexpr float kLogoPopSeconds = 0.35f;
constexpr float kDisappearSeconds = 0.5f;
constexpr float kHintAppearSeconds = 0.3f;
constexpr float kHintDisappearSeconds = 0.4f;
constexpr int kSortingOrder = 30000;
constexpr const char* kSortingLayer = "AppFront";
constexpr const char* kLogoAppear = "LogoAppear";
constexpr float kLaneY[] = {-160, -400, -640, -880};
const char* const kRacerSprites[] = {"Image_Horse_Horsie_Small", "Image_Horse_Prince_Small",
                                     "Image_Horse_Beauty_Small", "Image_Horse_Silver_Small"};
const Color kRacerColours[] = {Color::FromBytes(200, 70, 60), Color::FromBytes(70, 110, 210),
                               Color::FromBytes(240, 190, 60), Color::FromBytes(150, 90, 200)};

}  // namespace

// ---- racers ------------------------------------------------------------------------------------------

void TransitionRacerUI::SetAnimation(const std::string& name, bool loop) {
    _animation = name;
    _loop = loop;
}

void TransitionRacerUI::Update() {
    if (_animation.empty() || timeScale <= 0)
        return;
    auto* rt = dynamic_cast<engine::RectTransform*>(&transform());
    if (!rt)
        return;
    const float dt = engine::Time::unscaledDeltaTime() * timeScale;
    _phase += dt;
    Vec2 p = rt->anchoredPosition();
    p.x += speed * dt;
    if (p.x > 700) {
        if (!_loop) {
            _animation.clear();
            return;
        }
        p.x -= 1400;
    }
    // The gallop: a small bob twice a stride.
    rt->SetAnchoredPosition(p);
    const float bob = 8.0f * std::sin(_phase * 18.0f);
    if (rt->childCount() > 0)
        if (auto* body = dynamic_cast<engine::RectTransform*>(rt->GetChild(0)))
            body->SetAnchoredPosition({0, bob});
}

// ---- curtain -----------------------------------------------------------------------------------------

void TransitionUI::Awake() {
    if (s_instance && s_instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    s_instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    Build();
    BuildStates();
    if (_hintAnimViewController)
        _hintAnimViewController->AnimationFinishedEvent.Add(this, &TransitionUI::OnHintAnimationFinished);
    engine::LifetimeToken alive = Lifetime();
    framework::ZMono::SetBusyQuery(
        [alive] { return !alive.expired() && s_instance && s_instance->_isTransitionActive; });
}

void TransitionUI::OnDestroy() {
    if (_hintAnimViewController)
        _hintAnimViewController->AnimationFinishedEvent.Remove(this, &TransitionUI::OnHintAnimationFinished);
    if (s_instance == this) {
        s_instance = nullptr;
        framework::ZMono::SetBusyQuery({});
    }
}

void TransitionUI::Build() {
    using namespace SceneUi;
    engine::GameObject& root = gameObject();
    _nonScaleCanvas = MakeCanvas(root, kSortingLayer, kSortingOrder);
    _animator = root.AddComponent<TimelineAnimator>();

    engine::RectTransform* content = Stretch("Content", &root.transform());
    _goContent = &content->gameObject();
    _contentGroup = _goContent->AddComponent<engine::CanvasGroup>();
    // The curtain keeps taps off whatever is being torn down or built under it.
    Fill(content, Color::FromBytes(0, 0, 0, 0))->raycastTarget = true;

    // The racing look: sky, turf, lanes, racers and the logo.
    engine::RectTransform* racer = Stretch("RacerTransitionContainer", content);
    _goRacerTransitionContainer = &racer->gameObject();
    engine::RectTransform* scenery = Stretch("RacingScenery", racer);
    _goRacingScenery = &scenery->gameObject();
    Fill(scenery, Color::FromBytes(92, 170, 230));
    engine::RectTransform* turf = Node("Turf", scenery, {0, -560}, {1080, 1000});
    Fill(turf, Color::FromBytes(58, 140, 62));
    for (int i = 0; i < 5; ++i)
        Fill(Node("Rail" + std::to_string(i), scenery, {0, -40.0f - 240.0f * static_cast<float>(i)},
                  {1080, 10}),
             Color::FromBytes(245, 245, 235));
    engine::RectTransform* racers = Stretch("RacerContainer", scenery);
    _goRacerContainer = &racers->gameObject();
    for (int i = 0; i < 4; ++i) {
        engine::RectTransform* lane = Node("Racer" + std::to_string(i), racers,
                                           {-520.0f + 260.0f * static_cast<float>(i), kLaneY[i]}, {220, 200});
        auto* runner = lane->gameObject().AddComponent<TransitionRacerUI>();
        runner->speed = 760.0f + 90.0f * static_cast<float>((i * 7) % 4);
        engine::RectTransform* body = Node("Body", lane, {0, 0}, {220, 200});
        _racerImages.push_back(Fill(body, kRacerColours[i]));
    }
    engine::RectTransform* logo = Node("Logo", scenery, {0, 520}, {900, 500});
    _animatorLogo = &logo->gameObject();
    _logoImage = Fill(logo, Color::FromBytes(0, 0, 0, 0));
    _logoText = Label(Node("LogoText", logo, {0, 0}, {1040, 300}), "STRIDEMIX", 150,
                      Color::FromBytes(255, 236, 120), true);
    _logoText->enableWordWrapping = false;

    // The hint look: a backdrop and one card per hint.
    engine::RectTransform* backdrop = Stretch("HintBackdrop", racer);
    _goHintBackdrop = &backdrop->gameObject();
    Fill(backdrop, Color::FromBytes(36, 44, 96));
    Label(Node("Loading", backdrop, {0, -760}, {900, 80}), "Loading...", 48, Color::FromBytes(200, 210, 255),
          false);
    engine::RectTransform* hints = Stretch("HintContent", racer);
    _goHintContent = &hints->gameObject();
    _hintAnimViewController = _goHintContent->AddComponent<TransitionUIHintAnimViewController>();
    std::vector<engine::GameObject*> cards;
    for (const TransitionHintCard& card : kTransitionHintCards) {
        engine::RectTransform* c = Node(card.layerName, hints, {0, 80}, {900, 760});
        c->gameObject().AddComponent<engine::CanvasGroup>();
        Fill(c, Color::FromBytes(250, 246, 236));
        Fill(Node("Band", c, {0, 300}, {900, 160}), Color::FromBytes(255, 190, 50));
        Label(Node("Tip", c, {0, 300}, {860, 120}), "TIP", 64, Color::FromBytes(90, 40, 10), true);
        Label(Node("Title", c, {0, 120}, {840, 120}), card.title, 76, Color::FromBytes(50, 40, 90), true);
        engine::Text* body =
            Label(Node("Text", c, {0, -120}, {780, 320}), card.text, 50, Color::FromBytes(70, 64, 60), false);
        body->enableWordWrapping = true;
        c->gameObject().SetActive(false);
        cards.push_back(&c->gameObject());
    }
    _hintAnimViewController->SetLayers(std::move(cards));

    // The splash of a reset.
    engine::RectTransform* splash = Stretch("SplashTransitionContainer", content);
    _goSplashTransitionContainer = &splash->gameObject();
    Fill(splash, Color::FromBytes(24, 74, 46));
    Label(Node("SplashLogo", splash, {0, 0}, {1040, 300}), "STRIDEMIX", 150, Color::FromBytes(255, 236, 120),
          true)
        ->enableWordWrapping = false;

    engine::RectTransform* appear = Node("Appear", content, {0, 0}, {0, 0});
    _goAppear = &appear->gameObject();
    engine::RectTransform* disappear = Node("Disappear", content, {0, 0}, {0, 0});
    _goDisappear = &disappear->gameObject();

    _goContent->SetActive(false);
}

void TransitionUI::SetAlpha(float alpha) {
    if (_contentGroup)
        _contentGroup->alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void TransitionUI::BuildStates() {
    auto racingLook = [this] {
        _goContent->SetActive(true);
        _goRacingScenery->SetActive(true);
        _goHintBackdrop->SetActive(false);
    };
    TimelineAnimator::State appear;
    appear.name = TransitionAppearAnim;
    appear.duration = kAppearSeconds;
    appear.pose = [this, racingLook](float t) {
        racingLook();
        _goAppear->SetActive(true);
        _goDisappear->SetActive(false);
        SetAlpha(t / 0.3f);
        const float logo = std::clamp((t - kLogoStartSeconds) / kLogoPopSeconds, 0.0f, 1.0f);
        // A pop past full size and back.
        const float s = logo < 0.7f ? logo / 0.7f * 1.12f : 1.12f - (logo - 0.7f) / 0.3f * 0.12f;
        _animatorLogo->transform().SetLocalScale({s, s, 1});
    };
    appear.events = {{kLogoStartSeconds, [this] { OnLogoAnimationStarted(); }},
                     {kAppearSeconds, [this] { OnAppearAnimationFinished(); }}};
    _animator->AddState(std::move(appear));

    TimelineAnimator::State disappear;
    disappear.name = TransitionDisappearAnim;
    disappear.duration = kDisappearSeconds;
    disappear.pose = [this, racingLook](float t) {
        racingLook();
        _goAppear->SetActive(false);
        _goDisappear->SetActive(true);
        SetAlpha(1.0f - t / kDisappearSeconds);
    };
    disappear.events = {{kDisappearSeconds, [this] { OnDisappearAnimationFinished(); }}};
    _animator->AddState(std::move(disappear));

    auto hintLook = [this] {
        _goContent->SetActive(true);
        _goRacingScenery->SetActive(false);
        _goHintBackdrop->SetActive(true);
    };
    TimelineAnimator::State hintAppear;
    hintAppear.name = TransitionHintAppearAnim;
    hintAppear.duration = kHintAppearSeconds;
    hintAppear.pose = [this, hintLook](float t) {
        hintLook();
        _goAppear->SetActive(true);
        _goDisappear->SetActive(false);
        SetAlpha(t / kHintAppearSeconds);
    };
    hintAppear.events = {{0.0f, [this] { OnHintAppearAnimationStarted(); }}};
    _animator->AddState(std::move(hintAppear));

    TimelineAnimator::State hintDisappear;
    hintDisappear.name = TransitionHintDisappearAnim;
    hintDisappear.duration = kHintDisappearSeconds;
    hintDisappear.pose = [this, hintLook](float t) {
        hintLook();
        _goAppear->SetActive(false);
        _goDisappear->SetActive(true);
        SetAlpha(1.0f - t / kHintDisappearSeconds);
        if (t >= kHintDisappearSeconds)
            _goContent->SetActive(false);
    };
    hintDisappear.events = {{kHintDisappearSeconds, [this] { OnHintDisappearAnimationFinished(); }}};
    _animator->AddState(std::move(hintDisappear));
}

void TransitionUI::DressUp() {
    // The art comes from the common groups, which are loaded by the first transition.
    if (_dressed)
        return;
    ServiceContainer* services = ServiceContainer::Instance();
    ResourceService* resource = services ? services->Resource() : nullptr;
    if (!resource || !resource->IsReady())
        return;
    _dressed = true;
    for (std::size_t i = 0; i < _racerImages.size(); ++i)
        if (auto sprite = engine::AssetSprites::Get(ResourceServiceExtensions::GetSprite(
                *resource, kRacerSprites[i % std::size(kRacerSprites)], MainKey::RemoteCommon))) {
            _racerImages[i]->SetSprite(std::move(sprite));
            _racerImages[i]->SetColor(Color::FromBytes(255, 255, 255));
            _racerImages[i]->preserveAspect = true;
        }
    if (resource->Adapter() && resource->Adapter()->IsGroupLoaded(MainKey::Init))
        if (auto logo = engine::AssetSprites::Get(
                ResourceServiceExtensions::GetSprite(*resource, "Image_Logo_Stridemix", MainKey::Init))) {
            _logoImage->SetSprite(std::move(logo));
            _logoImage->SetColor(Color::FromBytes(255, 255, 255));
            _logoImage->preserveAspect = true;
            _logoText->gameObject().SetActive(false);
        }
}

const std::string& TransitionUI::CurrentScene() const {
    static const std::string none;
    SceneController* scenes = SceneController::Instance();
    return scenes ? scenes->CurrentScene() : none;
}

void TransitionUI::Init() {
    _cachedScene = CurrentScene();
    _isSplashTransitionRequested = false;
    RefreshCanvas();
    _goContent->SetActive(false);
    _goAppear->SetActive(false);
    _goDisappear->SetActive(false);
}

void TransitionUI::RefreshCanvas() {
    if (!_nonScaleCanvas)
        return;
    _nonScaleCanvas->SetWorldCamera(engine::Camera::main());
    _nonScaleCanvas->SetSortingLayerName(kSortingLayer);
    _nonScaleCanvas->SetSortingOrder(kSortingOrder);
}

void TransitionUI::StartTransition(std::function<void()> onAppearAnimationCompleted,
                                   bool isThisTransitionPlayLevelRequest, bool isSplashTransitionRequested) {
    _isTransitionActive = true;
    _animator->Rebind();
    _onAppearAnimationCompleted = std::move(onAppearAnimationCompleted);
    _isSplashTransitionRequested = isSplashTransitionRequested;
    _goRacerTransitionContainer->SetActive(!isSplashTransitionRequested);
    _goSplashTransitionContainer->SetActive(isSplashTransitionRequested);
    if (isSplashTransitionRequested) {
        _goContent->SetActive(true);
        SetAlpha(1);
        RunCallback();
        return;
    }
    DressUp();
    _isCurrentTransitionPlayLevelRequest = isThisTransitionPlayLevelRequest;
    const std::string& leaving = CurrentScene();
    if (isThisTransitionPlayLevelRequest || leaving == SceneName::Lobby || leaving == SceneName::Game) {
        _animator->Play(TransitionHintAppearAnim);
        return;
    }
    _animator->Play(TransitionAppearAnim);
    for (TransitionRacerUI* racer : Racers())
        racer->SetAnimation(std::string(GameplayAnimationConfig::RACER_SKELETON_ANIMATION_RUN), true);
}

void TransitionUI::RunCallback() {
    // Taken out first: the callback may start the next transition.
    if (auto callback = std::move(_onAppearAnimationCompleted)) {
        _onAppearAnimationCompleted = nullptr;
        callback();
    }
    framework::ZExtensions::Raise(TransitionCompletedEvent, this, framework::ZEventArgs{});
}

void TransitionUI::OnLogoAnimationStarted() {
    // The logo's own animation restarts from its first pose.
    (void)kLogoAppear;
    _animatorLogo->transform().SetLocalScale({0, 0, 1});
}

void TransitionUI::OnAppearAnimationFinished() {
    RunCallback();
}

void TransitionUI::OnDisappearAnimationFinished() {
    _goContent->SetActive(false);
    _goAppear->SetActive(false);
    _goDisappear->SetActive(false);
    _isTransitionActive = false;
    for (TransitionRacerUI* racer : Racers())
        racer->timeScale = 0;
}

void TransitionUI::OnHintAppearAnimationStarted() {
    const std::string& leaving = CurrentScene();
    std::string layer;
    if (leaving == SceneName::Lobby || (leaving == SceneName::Game && _isCurrentTransitionPlayLevelRequest))
        layer = TransitionHintLayerName(
            framework::ZExtensions::GetRandomItem(Config::GameScenePossibleHintAnimationTypeList));
    else if (leaving == SceneName::Game)
        layer = TransitionHintLayerName(
            framework::ZExtensions::GetRandomItem(Config::LobbyScenePossibleHintAnimationTypeList));
    _hintAnimViewController->InitLayerWeight(layer);
    _hintAnimViewController->PlayAppearAnimation();
}

void TransitionUI::OnHintAnimationFinished(AnimViewController*, const framework::ZEventArgs&) {
    RunCallback();
}

void TransitionUI::OnHintDisappearAnimationFinished() {
    _isTransitionActive = false;
    _hintAnimViewController->InitLayerWeight("");
    for (engine::Transform* child : _goHintContent->transform().children())
        child->gameObject().SetActive(false);
}

void TransitionUI::EndTransition() {
    if (_isSplashTransitionRequested) {
        _goContent->SetActive(false);
        return;
    }
    const std::string& now = CurrentScene();
    if ((_cachedScene == SceneName::Game && (now == SceneName::Game || now == SceneName::Lobby)) ||
        _cachedScene == SceneName::Lobby)
        _animator->Play(TransitionHintDisappearAnim);
    else
        _animator->Play(TransitionDisappearAnim);
    _cachedScene = now;
}

bool TransitionUI::AllowEndTransition() const {
    return _goContent->activeSelf() && _isTransitionActive;
}

bool TransitionUI::IsContentShown() const {
    return _goContent && _goContent->activeSelf();
}

bool TransitionUI::IsSplashShown() const {
    return IsContentShown() && _goSplashTransitionContainer->activeSelf();
}

bool TransitionUI::IsRacingShown() const {
    return IsContentShown() && _goRacerTransitionContainer->activeSelf() && _goRacingScenery->activeSelf();
}

std::vector<TransitionRacerUI*> TransitionUI::Racers() const {
    std::vector<TransitionRacerUI*> racers;
    if (_goRacerContainer)
        for (engine::Transform* child : _goRacerContainer->transform().children())
            if (auto* r = child->gameObject().GetComponent<TransitionRacerUI>())
                racers.push_back(r);
    return racers;
}

}  // namespace app
