#pragma once
// The transition curtain: one full-screen overlay, kept across scene loads, that covers the screen while
// the game changes scene (or rebuilds the game scene for the next derby) and uncovers it once the new
// content is built. Three looks: from the init scene, racers running under the game's logo; between the
// lobby and the game, a hint card teaching one feature; for a reset, a plain splash shown and hidden at
// once. While busy, the host of delayed calls drops new calls, so nothing of the old scene fires into
// the new one.
//
// The covering calls back exactly once, when the screen is covered; the uncovering always ends with the
// curtain no longer busy. Both are timelines of TimelineAnimator that end by calling their entry points.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetRecords.h"
#include "engine/core/Component.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "services/assets/EarlyArt.h"
#include "services/scenes/TimelineAnimator.h"
#include "services/scenes/TransitionUIHintAnimViewController.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace app {

// A racer of the racing look: runs along its lane while its animation plays.
class TransitionRacerUI : public engine::Component {
public:
    void SetAnimation(const std::string& name, bool loop);
    void ClearAnimation() { _animation.clear(); }
    const std::string& Animation() const { return _animation; }
    float timeScale = 1;
    float speed = 900;  // canvas units per second

protected:
    void Update() override;

private:
    std::string _animation;
    bool _loop = false;
    float _phase = 0;
};

class TransitionUI : public engine::Component {
public:
    static constexpr const char* TransitionAppearAnim = "TransitionAppearAnim";
    static constexpr const char* TransitionDisappearAnim = "TransitionDisappearAnim";
    static constexpr const char* TransitionHintAppearAnim = "TransitionHintAppearAnim";
    static constexpr const char* TransitionHintDisappearAnim = "TransitionHintDisappearAnim";

    using PlainEvent = framework::ZEvent<TransitionUI*, const framework::ZEventArgs&>;

    static TransitionUI* Instance() { return s_instance; }

    PlainEvent TransitionCompletedEvent;

    void Init();
    void DeInit() {}
    void StartTransition(std::function<void()> onAppearAnimationCompleted,
                         bool isThisTransitionPlayLevelRequest, bool isSplashTransitionRequested);
    void SceneChangeCompleted() { _isTransitionActive = false; }
    void RefreshCanvas();
    void EndTransition();
    bool AllowEndTransition() const;
    bool IsTransitionActive() const { return _isTransitionActive; }

    // Entry points the curtain's timelines call.
    void OnAppearAnimationFinished();
    void OnDisappearAnimationFinished();
    void OnLogoAnimationStarted();
    void OnHintAppearAnimationStarted();
    void OnHintDisappearAnimationFinished();

    // What is on screen, for tests and tools.
    TimelineAnimator* CurtainAnimator() const { return _animator; }
    TransitionUIHintAnimViewController* HintView() const { return _hintAnimViewController; }
    bool IsContentShown() const;
    bool IsSplashShown() const;
    bool IsRacingShown() const;
    const std::string& CachedScene() const { return _cachedScene; }
    std::vector<TransitionRacerUI*> Racers() const;

    // Whether the curtain's art is on (until then it shows stand-in colours). Starts decoding the art
    // once its groups are loaded and puts it on when decoded; true once it is on.
    bool PrepareArt();
    bool IsDressed() const { return _dressed; }
    // The art of the shipped groups (the start-up sky and logo, the kit), read when the curtain is
    // built and decoded off the main thread; the loading screen shares it, so each image decodes once.
    EarlyArt& StartupArt() { return _startupArt; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    bool WantsUpdate() const override { return !_dressed || _uncoverPending; }

private:
    // An image of the curtain and the sprite it shows from its group; the stand-in goes when it is on.
    // The shipped groups' art comes through the curtain's early art, the rest through the resource
    // service once its group is loaded.
    struct CurtainArt {
        engine::Image* image = nullptr;
        std::string sprite;
        std::string group;
        engine::GameObject* standIn = nullptr;
        engine::SpritePtr record = nullptr;
        bool on = false;
    };
    void PutOn(CurtainArt& a, std::shared_ptr<engine::Sprite> sprite);
    bool Early(const CurtainArt& a) const;

    void Build();
    void BuildStates();
    void DressUp();
    void OnHintAnimationFinished(AnimViewController*, const framework::ZEventArgs&);
    void RunCallback();
    const std::string& CurrentScene() const;
    void SetAlpha(float alpha);
    // Starts uncovering once what the curtain covers is ready to be shown (or has waited long enough).
    void UncoverWhenReady();

    static inline TransitionUI* s_instance = nullptr;

    engine::Canvas* _nonScaleCanvas = nullptr;
    engine::GameObject* _goRacerTransitionContainer = nullptr;
    engine::GameObject* _goSplashTransitionContainer = nullptr;
    engine::GameObject* _goHintContent = nullptr;
    engine::GameObject* _goContent = nullptr;
    engine::GameObject* _goAppear = nullptr;
    engine::GameObject* _goDisappear = nullptr;
    engine::GameObject* _goRacerContainer = nullptr;
    engine::GameObject* _goRacingScenery = nullptr;
    engine::GameObject* _goHintBackdrop = nullptr;
    engine::CanvasGroup* _contentGroup = nullptr;
    engine::GameObject* _animatorLogo = nullptr;
    engine::Image* _logoImage = nullptr;
    engine::Text* _logoText = nullptr;
    TimelineAnimator* _animator = nullptr;
    TransitionUIHintAnimViewController* _hintAnimViewController = nullptr;
    std::vector<engine::Image*> _racerImages;
    std::vector<CurtainArt> _art;
    std::vector<std::string> _artPaths;
    bool _artRequested = false;
    EarlyArt _startupArt;
    bool _dressed = false;

    bool _isTransitionActive = false;
    bool _isSplashTransitionRequested = false;
    bool _isCurrentTransitionPlayLevelRequest = false;
    std::string _cachedScene;
    std::function<void()> _onAppearAnimationCompleted;
    // The uncovering asked for and waiting for the covered scene to be made ready.
    bool _uncoverPending = false;
    std::int64_t _uncoverAskedAt = 0;
    std::string _uncoverAnimation;
};

}  // namespace app
