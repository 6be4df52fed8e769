// Index of this file:
//   [SECTION] Timings, layers and the racers' looks
//   [SECTION] Racers on the curtain
//   [SECTION] The curtain: building, transitions and queries
#include "services/scenes/TransitionUI.h"

#include <algorithm>
#include <cmath>

#include "data/config/Config.h"
#include "engine/assets/ImageDecodeQueue.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/AssetSprites.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZMono.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "services/ServiceContainer.h"
#include "services/assets/KitSprites.h"
#include "services/assets/MainKey.h"
#include "services/assets/ResourceServiceExtensions.h"
#include "services/scenes/SceneController.h"
#include "services/scenes/SceneName.h"
#include "services/scenes/SceneUi.h"
#include "services/scenes/TransitionHint.h"

namespace app {

// [SECTION] Timings, layers and the racers' looks -----------------------------------------------------------
namespace {

using engine::Color;
using engine::Vec2;

// In the 0.8 s appear the logo pops from 0.15 s to 0.5 s and then rests at full size until the
// screen counts as covered.
constexpr float kAppearSeconds = 0.8f;
constexpr float kLogoStartSeconds = 0.15f;
constexpr float kLogoPopSeconds = 0.35f;
// The first 0.15 s shrink the logo and the remaining 0.35 s fade the curtain.
constexpr float kDisappearSeconds = 0.5f;
constexpr float kLogoOutSeconds = 0.15f;
constexpr float kHintAppearSeconds = 0.3f;
constexpr float kHintDisappearSeconds = 0.4f;
constexpr int kSortingOrder = 30000;
constexpr const char* kSortingLayer = "AppFront";
constexpr const char* kLogoAppear = "LogoAppear";
// The longest the curtain stays closed over a new scene for it to be made ready.
constexpr std::int64_t kMostFramesKeptClosed = 30;
// Heights from the centre. The turf spans -1060 to -60, so the four lanes all lie on it. Build
// reads the lanes, sprites and colours by the same index.
constexpr float kLaneY[] = {-330, -500, -670, -840};
const char* const kRacerSprites[] = {"Image_Horse_Horsie_Small", "Image_Horse_Prince_Small",
                                     "Image_Horse_Beauty_Small", "Image_Horse_Silver_Small"};
const Color kRacerColours[] = {Color::FromBytes(200, 70, 60), Color::FromBytes(70, 110, 210),
                               Color::FromBytes(240, 190, 60), Color::FromBytes(150, 90, 200)};

}  // namespace

// [SECTION] Racers on the curtain ---------------------------------------------------------------------------

void TransitionRacerUI::SetAnimation(const std::string& name, bool loop) {
    // Position and phase are kept, so a racer carries on from where it stands. Update looks at
    // whether the name is empty, not at which animation it names.
    _animation = name;
    _loop = loop;
}

void TransitionRacerUI::Update() {
    if (_animation.empty() || timeScale <= 0)
        return;
    auto* rt = dynamic_cast<engine::RectTransform*>(&transform());
    if (!rt)
        return;
    // Unscaled time keeps the racers moving while the game is paused; timeScale slows or stops one
    // racer by itself.
    const float dt = engine::Time::unscaledDeltaTime() * timeScale;
    _phase += dt;
    Vec2 p = rt->anchoredPosition();
    p.x += speed * dt;
    // A racer is 240 wide, so at x 700 its left edge is at 580, past the turf's edge at 540.
    // Wrapping there is not seen: 710 becomes -690.
    if (p.x > 700) {
        if (!_loop) {
            // A single run ends here. The new position is not applied, and the empty name makes
            // later updates return early.
            _animation.clear();
            return;
        }
        p.x -= 1400;
    }
    // The gallop: a small bob twice a stride.
    rt->SetAnchoredPosition(p);
    // One bob takes about 0.35 s and moves 8 units either way. It goes on the first child, so the
    // lane's own position carries nothing but the run.
    const float bob = 8.0f * std::sin(_phase * 18.0f);
    if (rt->childCount() > 0)
        if (auto* body = dynamic_cast<engine::RectTransform*>(rt->GetChild(0)))
            body->SetAnchoredPosition({0, bob});
}

// [SECTION] The curtain: building, transitions and queries --------------------------------------------------

void TransitionUI::Awake() {
    // A second curtain removes itself before it builds or registers anything, leaving the first
    // one in charge.
    if (s_instance && s_instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    s_instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    // Build comes first: it creates the animator that BuildStates fills and the hint view
    // subscribed to below.
    Build();
    BuildStates();
    if (_hintAnimViewController)
        _hintAnimViewController->AnimationFinishedEvent.Add(this, &TransitionUI::OnHintAnimationFinished);
    // The query is kept outside this object, so it tests the lifetime token before it reads the
    // curtain's busy flag.
    engine::LifetimeToken alive = Lifetime();
    framework::ZMono::SetBusyQuery(
        [alive] { return !alive.expired() && s_instance && s_instance->_isTransitionActive; });
}

void TransitionUI::OnDestroy() {
    if (_hintAnimViewController)
        _hintAnimViewController->AnimationFinishedEvent.Remove(this, &TransitionUI::OnHintAnimationFinished);
    // A duplicate curtain also passes through here when destroyed; the test keeps it from clearing
    // the live curtain's instance and busy query.
    if (s_instance == this) {
        s_instance = nullptr;
        framework::ZMono::SetBusyQuery({});
    }
}

// Creates the whole object tree once. Content holds two containers: the racer one, with both the
// racing scenery and the hint cards, and the splash. An image that will get a sprite later is also
// listed in _art with its group, which is how PrepareArt and DressUp find it.
void TransitionUI::Build() {
    using namespace SceneUi;
    // Built with stand-ins: the kit and the start-up art come with the groups, and are decoded off the
    // main thread before they are shown (PrepareArt).
    const Color white = Color::White(), ink = Color::FromBytes(27, 18, 66);
    const Color gold = Color::FromBytes(255, 246, 170), goldBottom = Color::FromBytes(255, 176, 30),
                brown = Color::FromBytes(92, 40, 8);
    engine::GameObject& root = gameObject();
    _nonScaleCanvas = MakeCanvas(root, kSortingLayer, kSortingOrder);
    // Closed, the curtain hides the scene under it: that is then only made ready to be shown.
    _nonScaleCanvas->mayCoverScreen = true;
    _animator = root.AddComponent<TimelineAnimator>();

    engine::RectTransform* content = Stretch("Content", &root.transform());
    _goContent = &content->gameObject();
    // The looks all sit under this group, so SetAlpha fades whichever one is showing.
    _contentGroup = _goContent->AddComponent<engine::CanvasGroup>();
    // The curtain keeps taps off whatever is being torn down or built under it.
    Fill(content, Color::FromBytes(0, 0, 0, 0))->raycastTarget = true;

    // The racing look: the start-up sky and turf (as the loading screen has them), racers along the
    // turf and the logo where the loading screen shows it.
    engine::RectTransform* racer = Stretch("RacerTransitionContainer", content);
    _goRacerTransitionContainer = &racer->gameObject();
    engine::RectTransform* scenery = Stretch("RacingScenery", racer);
    _goRacingScenery = &scenery->gameObject();
    engine::Image* sky = Fill(scenery, Color::FromBytes(92, 170, 230));
    engine::RectTransform* turf = Node("Turf", scenery, {0, -560}, {1080, 1000});
    Fill(turf, Color::FromBytes(58, 140, 62));
    _art.push_back({sky, "Image_Background_Init", MainKey::Init, &turf->gameObject()});
    engine::RectTransform* racers = Stretch("RacerContainer", scenery);
    _goRacerContainer = &racers->gameObject();
    for (int i = 0; i < 4; ++i) {
        // The racers start staggered, at x -520, -260, 0 and 260.
        engine::RectTransform* lane = Node("Racer" + std::to_string(i), racers,
                                           {-520.0f + 260.0f * static_cast<float>(i), kLaneY[i]}, {240, 220});
        auto* runner = lane->gameObject().AddComponent<TransitionRacerUI>();
        // The remainder runs 0, 3, 2, 1, giving speeds of 760, 1030, 940 and 850, so the field
        // does not simply get faster lane by lane.
        runner->speed = 760.0f + 90.0f * static_cast<float>((i * 7) % 4);
        // Body must stay the lane's first child, because the racer's Update bobs child 0.
        engine::RectTransform* body = Node("Body", lane, {0, 0}, {240, 220});
        engine::Image* image = Fill(body, kRacerColours[i]);
        image->preserveAspect = true;
        _racerImages.push_back(image);
        // This group is not one of the early ones, so the racers' sprites come through the
        // resource service, later than the rest.
        _art.push_back({image, kRacerSprites[i % std::size(kRacerSprites)], MainKey::RemoteCommon, nullptr});
    }
    engine::RectTransform* logo = Node("Logo", scenery, {0, 520}, {980, 418});
    _animatorLogo = &logo->gameObject();
    // Transparent until its sprite is on; meanwhile the lettering below stands in for it, and
    // PutOn then hides that.
    _logoImage = Fill(logo, Color::FromBytes(0, 0, 0, 0));
    _logoImage->preserveAspect = true;
    engine::RectTransform* logoText = Node("LogoText", logo, {0, 0}, {1000, 220});
    _logoText = Lettering(logoText, "STRIDEMIX", 150, gold, goldBottom, brown);
    _art.push_back({_logoImage, "Image_Logo_Stridemix", MainKey::Init, &logoText->gameObject()});

    // The hint look: the night backdrop and one popup card per hint under a ribbon.
    engine::RectTransform* backdrop = Stretch("HintBackdrop", racer);
    _goHintBackdrop = &backdrop->gameObject();
    _art.push_back(
        {Fill(backdrop, Color::FromBytes(36, 44, 96)), KitSprites::Backdrop, MainKey::LocalCommon});
    Lettering(Node("Loading", backdrop, {0, -760}, {900, 90}), "Loading...", 44, white, white, ink);
    engine::RectTransform* hints = Stretch("HintContent", racer);
    _goHintContent = &hints->gameObject();
    _hintAnimViewController = _goHintContent->AddComponent<TransitionUIHintAnimViewController>();
    std::vector<engine::GameObject*> cards;
    for (const TransitionHintCard& card : kTransitionHintCards) {
        engine::RectTransform* c = Node(card.layerName, hints, {0, 60}, {900, 760});
        c->gameObject().AddComponent<engine::CanvasGroup>();
        _art.push_back({Sliced(c, Color::FromBytes(250, 246, 236)), KitSprites::Popup, MainKey::LocalCommon});
        engine::RectTransform* ribbon = Node("Ribbon", c, {0, 380}, {560, 176});
        _art.push_back(
            {Sliced(ribbon, Color::FromBytes(229, 37, 51)), KitSprites::Ribbon, MainKey::LocalCommon});
        Lettering(Node("Tip", ribbon, {0, 12}, {380, 104}), "TIP", 64, white, white,
                  Color::FromBytes(96, 6, 16));
        Lettering(Node("Title", c, {0, 180}, {780, 130}), card.title, 72, white, white,
                  Color::FromBytes(30, 70, 170));
        engine::Text* body =
            Label(Node("Text", c, {0, -60}, {760, 300}), card.text, 48, Color::FromBytes(80, 56, 40), false);
        body->enableWordWrapping = true;
        body->enableAutoSizing = true;
        body->fontSizeMax = 48;
        body->fontSizeMin = 28;
        // Cards start hidden and are handed to the hint view, which is told by layer name which
        // one to show.
        c->gameObject().SetActive(false);
        cards.push_back(&c->gameObject());
    }
    _hintAnimViewController->SetLayers(std::move(cards));

    // The splash of a reset: the night backdrop and the name.
    engine::RectTransform* splash = Stretch("SplashTransitionContainer", content);
    _goSplashTransitionContainer = &splash->gameObject();
    _art.push_back({Fill(splash, Color::FromBytes(24, 74, 46)), KitSprites::Backdrop, MainKey::LocalCommon});
    Lettering(Node("SplashLogo", splash, {0, 0}, {1000, 220}), "STRIDEMIX", 150, gold, goldBottom, brown);

    engine::RectTransform* appear = Node("Appear", content, {0, 0}, {0, 0});
    _goAppear = &appear->gameObject();
    engine::RectTransform* disappear = Node("Disappear", content, {0, 0}, {0, 0});
    _goDisappear = &disappear->gameObject();

    _goContent->SetActive(false);

    // The early entries are collected once _art is complete, so art added to the tree above is
    // prefetched without being named again here.
    std::vector<std::string> early;
    for (const CurtainArt& a : _art)
        if (Early(a))
            early.push_back(a.sprite);
    std::string why;
    if (!_startupArt.Open({MainKey::Init, MainKey::LocalCommon}, &why))
        engine::Console::Warning("TransitionUI: the curtain keeps its stand-ins for what is missing: " + why);
    _startupArt.Prefetch(early);
}

void TransitionUI::SetAlpha(float alpha) {
    // Poses may pass values outside the range: at the end of the appear, 0.8 / 0.3 gives about
    // 2.67, which must stay 1.
    if (_contentGroup)
        _contentGroup->alpha = std::clamp(alpha, 0.0f, 1.0f);
}

// Registers the four timelines. A pose sets the active objects and the alpha afresh on each call,
// so a state can start from whatever an interrupted one left behind. The events then hand control
// back to the entry points.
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
        // Progress of the pop from 0 to 1. At t 0.325 it is 0.5 and the scale 0.8; at 0.395 it is
        // 0.7 and the scale peaks at 1.12; from 0.5 on the scale is 1.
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
        // The logo shrinks away first, so its lettering never shows through over the titles of the
        // screen coming in; then the rest fades.
        const float out = std::clamp(t / kLogoOutSeconds, 0.0f, 1.0f);
        // Squared, so the shrinking starts slowly: half way, at 0.075 s, the scale is still 0.75.
        const float s = 1.0f - out * out;
        _animatorLogo->transform().SetLocalScale({s, s, 1});
        // Full until the logo is gone, then linear: at t 0.325 the alpha is 0.5.
        SetAlpha(t < kLogoOutSeconds ? 1.0f
                                     : 1.0f - (t - kLogoOutSeconds) / (kDisappearSeconds - kLogoOutSeconds));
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
    // There is no end event here. The hint look counts as covered when the hint view reports its
    // own animation finished, and OnHintAnimationFinished runs the callback.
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
        // hintLook has just switched the content on, so the last pose must switch it off again;
        // the end event that follows does not do it.
        if (t >= kHintDisappearSeconds)
            _goContent->SetActive(false);
    };
    hintDisappear.events = {{kHintDisappearSeconds, [this] { OnHintDisappearAnimationFinished(); }}};
    _animator->AddState(std::move(hintDisappear));
}

void TransitionUI::Update() {
    PrepareArt();
    if (_uncoverPending)
        UncoverWhenReady();
}

void TransitionUI::UncoverWhenReady() {
    // The draw pass makes what the closed curtain covers ready within each frame's time; once a
    // frame since the ask left nothing unready the first uncovered frames draw it as fast as later
    // ones. Without a renderer nothing is made ready and nothing waits.
    const bool ready =
        !engine::Painter::active() || engine::RenderSystem::coveredReadyPass() > _uncoverAskedAt;
    // Counted in draw passes, not seconds: asked at pass 100, the curtain opens at pass 130 even
    // if the scene is still not ready.
    if (!ready && engine::RenderSystem::passesRun() - _uncoverAskedAt < kMostFramesKeptClosed)
        return;
    // With this off and the art on, WantsUpdate is false and the curtain needs no more updates;
    // the animator runs the fade by itself.
    _uncoverPending = false;
    _animator->Play(_uncoverAnimation);
}

// An entry that passes this test is looked up in _startupArt and nowhere else, so these groups
// must match the ones Build opens.
bool TransitionUI::Early(const CurtainArt& a) const {
    return a.group == MainKey::Init || a.group == MainKey::LocalCommon;
}

void TransitionUI::PutOn(CurtainArt& a, std::shared_ptr<engine::Sprite> sprite) {
    a.on = true;
    a.record = nullptr;
    if (!sprite)
        return;
    a.image->SetSprite(std::move(sprite));
    a.image->SetColor(Color::FromBytes(255, 255, 255));
    if (a.standIn)
        a.standIn->SetActive(false);
}

bool TransitionUI::PrepareArt() {
    // Each image is decoded on a worker thread and put on only once decoded, so no frame decodes: the
    // shipped groups' art from the start, the racers once the resource service has their group. A
    // transition that comes first puts on what is there at once (DressUp).
    if (_dressed)
        return true;
    if (_startupArt.Ready())
        for (CurtainArt& a : _art)
            if (!a.on && Early(a))
                PutOn(a, _startupArt.Sprite(a.sprite));
    ServiceContainer* services = ServiceContainer::Instance();
    ResourceService* resource = services ? services->Resource() : nullptr;
    if (!resource || !resource->IsReady() || !resource->Adapter())
        return false;
    // The lookup and the decode request are made once; later updates go straight to the wait
    // below.
    if (!_artRequested) {
        _artRequested = true;
        for (CurtainArt& a : _art) {
            if (a.on || Early(a) || !resource->Adapter()->IsGroupLoaded(a.group))
                continue;
            a.record = ResourceServiceExtensions::GetSprite(*resource, a.sprite, a.group);
            // Images that already have renderer data need no decoding, and a path is queued once
            // even if several entries share it.
            if (a.record && a.record->image() && !a.record->image()->rendererData() &&
                std::find(_artPaths.begin(), _artPaths.end(), a.record->image()->path()) == _artPaths.end())
                _artPaths.push_back(a.record->image()->path());
        }
        engine::ImageDecodeQueue::PrefetchMore(_artPaths);
    }
    // One image still decoding puts the whole step off to a later update, so the remaining art
    // goes on together.
    for (const std::string& path : _artPaths)
        if (engine::ImageDecodeQueue::IsDecoding(path))
            return false;
    DressUp();
    return _dressed;
}

// Puts on what can be had now without waiting for the decode queue, which is why StartTransition
// calls it just before showing a look. Early art goes first because it does not need the resource
// service.
void TransitionUI::DressUp() {
    if (_dressed)
        return;
    for (CurtainArt& a : _art)
        if (!a.on && Early(a))
            PutOn(a, _startupArt.Sprite(a.sprite));
    ServiceContainer* services = ServiceContainer::Instance();
    ResourceService* resource = services ? services->Resource() : nullptr;
    if (!resource || !resource->IsReady() || !resource->Adapter())
        return;
    // Set only once the service can be used. A call that returns before this leaves the flag
    // clear, so PrepareArt keeps trying on later updates.
    _dressed = true;
    for (CurtainArt& a : _art) {
        if (a.on)
            continue;
        // PrepareArt may not have looked this one up yet, when a transition starts first.
        if (!a.record && resource->Adapter()->IsGroupLoaded(a.group))
            a.record = ResourceServiceExtensions::GetSprite(*resource, a.sprite, a.group);
        PutOn(a, engine::AssetSprites::Get(a.record));
    }
}

const std::string& TransitionUI::CurrentScene() const {
    // Gives the returned reference something lasting to refer to when there is no scene
    // controller.
    static const std::string none;
    SceneController* scenes = SceneController::Instance();
    return scenes ? scenes->CurrentScene() : none;
}

void TransitionUI::Init() {
    // Remembers where the first transition starts from; EndTransition compares against it to
    // choose how to uncover.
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
    // The curtain outlives the scenes, while the main camera may be replaced with them, so the
    // canvas is pointed at the current one again.
    _nonScaleCanvas->SetWorldCamera(engine::Camera::main());
    _nonScaleCanvas->SetSortingLayerName(kSortingLayer);
    _nonScaleCanvas->SetSortingOrder(kSortingOrder);
}

// Marks the curtain busy and picks a look. A splash covers at once and runs the callback before
// this returns. A play-level request, or leaving the lobby or the game, gets a hint card;
// otherwise the racers run.
void TransitionUI::StartTransition(std::function<void()> onAppearAnimationCompleted,
                                   bool isThisTransitionPlayLevelRequest, bool isSplashTransitionRequested) {
    _isTransitionActive = true;
    // Drops an uncovering still waiting and a timeline still running, so neither can hide the
    // curtain or fire its events into this transition.
    _uncoverPending = false;
    _animator->Rebind();
    _onAppearAnimationCompleted = std::move(onAppearAnimationCompleted);
    _isSplashTransitionRequested = isSplashTransitionRequested;
    _goRacerTransitionContainer->SetActive(!isSplashTransitionRequested);
    _goSplashTransitionContainer->SetActive(isSplashTransitionRequested);
    if (isSplashTransitionRequested) {
        // No timeline plays for the splash, so the content is shown here, and the alpha is reset
        // because the last fade left it at 0.
        _goContent->SetActive(true);
        SetAlpha(1);
        RunCallback();
        return;
    }
    DressUp();
    // Must be set before Play: the hint timeline's event at time 0 fires inside that call and
    // reads this flag to choose the card.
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
        // A moved-from function is in no defined state, so it is emptied explicitly, and before
        // the call, so as not to wipe a callback that the call itself stores.
        _onAppearAnimationCompleted = nullptr;
        callback();
    }
    // Raised after the callback has returned, and also when there was no callback.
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
    // From here the busy query answers false and delayed calls are accepted again.
    _isTransitionActive = false;
    for (TransitionRacerUI* racer : Racers())
        racer->timeScale = 0;
}

// Draws a card to suit where the player is going. Leaving the lobby, or the game for another
// level, takes the game scene's list; leaving the game otherwise takes the lobby's. From elsewhere
// the layer name stays empty.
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

// The timeline's last pose has already hidden the content. This frees the curtain, clears the
// chosen layer and puts the cards back to hidden for the next hint.
void TransitionUI::OnHintDisappearAnimationFinished() {
    _isTransitionActive = false;
    _hintAnimViewController->InitLayerWeight("");
    for (engine::Transform* child : _goHintContent->transform().children())
        child->gameObject().SetActive(false);
}

void TransitionUI::EndTransition() {
    // The splash was shown without a timeline and goes the same way, at once.
    if (_isSplashTransitionRequested) {
        _goContent->SetActive(false);
        return;
    }
    const std::string& now = CurrentScene();
    // The hint uncovering is used from the lobby to any scene and from the game to the game or the
    // lobby. Other cases, such as the init scene to the lobby, use the racing one.
    if ((_cachedScene == SceneName::Game && (now == SceneName::Game || now == SceneName::Lobby)) ||
        _cachedScene == SceneName::Lobby)
        _uncoverAnimation = TransitionHintDisappearAnim;
    else
        _uncoverAnimation = TransitionDisappearAnim;
    // The scene just reached is the one the next transition will leave.
    _cachedScene = now;
    _uncoverPending = true;
    // Noted before the first check, so a pass that found all ready before this ask does not count
    // for the new scene.
    _uncoverAskedAt = engine::RenderSystem::passesRun();
    // Tried at once: without an active painter the uncovering starts within this call, otherwise
    // Update repeats the check.
    UncoverWhenReady();
}

bool TransitionUI::AllowEndTransition() const {
    return _goContent->activeSelf() && _isTransitionActive;
}

bool TransitionUI::IsContentShown() const {
    // The null test lets this be asked before Build has run. The splash and racing queries call
    // this first and so are covered by it too.
    return _goContent && _goContent->activeSelf();
}

bool TransitionUI::IsSplashShown() const {
    return IsContentShown() && _goSplashTransitionContainer->activeSelf();
}

bool TransitionUI::IsRacingShown() const {
    // The hint look shares the racer container, so the scenery must be tested as well to tell the
    // two apart.
    return IsContentShown() && _goRacerTransitionContainer->activeSelf() && _goRacingScenery->activeSelf();
}

// Gathered from the container's children on each call; empty until Build has made them.
std::vector<TransitionRacerUI*> TransitionUI::Racers() const {
    std::vector<TransitionRacerUI*> racers;
    if (_goRacerContainer)
        for (engine::Transform* child : _goRacerContainer->transform().children())
            if (auto* r = child->gameObject().GetComponent<TransitionRacerUI>())
                racers.push_back(r);
    return racers;
}

}  // namespace app
