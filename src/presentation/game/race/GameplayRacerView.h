#pragma once
// One horse on the track, drawn from its skin's baked parts: its shadow, the horse with its jockey, the
// fire of a fast blast behind its hooves, its stamina bars under it and, for the player's horse, the
// marker. It stands where the race puts its racer and runs its legs at the speed the racer's controller
// decides.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/config/tutorial/TutorialPartId.h"
#include "engine/assets/AssetRecords.h"
#include "engine/core/Object.h"
#include "framework/core/ZEventSubscription.h"
#include "game/mode/session/GameplayRacerData.h"
#include "game/mode/session/RoundInitialSpawnPointData.h"
#include "presentation/common/widgets/HorseStaminaInfoUI.h"
#include "presentation/game/race/GameplayRacerBoosterInfoUI.h"
#include "presentation/game/race/GameplayRacerController.h"
#include "presentation/game/race/GameplayRacerVFXUI.h"
#include "presentation/game/race/HorseRig.h"
#include "presentation/game/race/RaceBusLink.h"

namespace engine {
class GameObject;
class Transform;
class SpriteRenderer;
}  // namespace engine
class RaceTutorial;
class TutorialDerbyData;

class GameplayRacerView {
public:
    using SpriteLookup = std::function<engine::SpritePtr(const std::string&)>;

    // The baked horse is this many times the racer layout's scale: the layouts size a racer of the
    // original skeleton, smaller than the parts the baker draws; the sizes between racer counts still hold.
    static constexpr float SkeletonScale = 2.4f;

    // How long the player's glow flares when the first blast trail reaches its horse.
    static constexpr float GlowInitAnimationDuration = 0.6f;

    // Without a bus the horse hears of no booster; without a tutorial the first-launch tutorial is done.
    GameplayRacerView(GameplayRacerDataPtr racer, const RoundInitialSpawnPointData& layout, RaceAudio* audio,
                      RaceBusLink::Source bus = {}, const RaceTutorial* tutorial = nullptr);
    ~GameplayRacerView();
    GameplayRacerView(const GameplayRacerView&) = delete;
    GameplayRacerView& operator=(const GameplayRacerView&) = delete;

    // `skin` is the horse's appearance; the player's horse shows the marker.
    void Show(engine::Transform* container, const std::string& skin, const HorseRig& rig,
              const SpriteLookup& sprites);
    void Hide();
    void OnRaceStarted();
    // Every movement step: the place, the run speed and the fire; `dt` drives the legs, `now` the fire.
    void UpdateRacerPosition(float dt, double now);

    // The first blast trail of a move reached the player's horse: its glow flares once, in step with its
    // legs, and is cleared when the flare ends.
    void PlayRacerBlastTrailAnimation();
    // The same after `delay` seconds, as a delayed call dropped if the racer is gone by then.
    void PlayRacerBlastTrailAnimation(float delay);
    void OnRacerGlowInitAnimationCompleted();

    // The first-launch tutorial's steps hold or run the race; `stepDerby` is what the started step's
    // configuration says about the race (none when nothing).
    void OnTutorialStepStart(TutorialPartId part, const TutorialDerbyData* stepDerby);
    void OnTutorialStepComplete(TutorialPartId part);
    void OnTutorialPartCompleted();

    engine::Transform* Transform() const;
    GameplayRacerController& Controller() { return _controller; }
    GameplayRacerVFXUI& VFX() { return _vfx; }
    HorseStaminaInfoUI* Stamina() { return _stamina.get(); }
    GameplayRacerBoosterInfoUI* BoosterBadge() { return _badge.get(); }
    // The legs' time scale: 0 while frozen.
    float RunSpeed() const { return _runSpeed; }
    bool IsRunning() const { return _running; }
    bool AreEffectsOn() const { return _effectsOn; }
    // The glow over the player's horse: whether it shows, how strongly, and the animation it played.
    bool IsGlowing() const;
    float GlowAlpha() const { return _glowAlpha; }
    int GlowInitAnimationPlays() const { return _glowPlays; }

private:
    void Pose();
    void RefreshSkeletonRunAnimationTimeScale();
    void StopSkeletonRunAnimation() { _runSpeed = 0; }
    void SwitchEffectsOn();
    void SetGlowAlpha(float alpha);
    void AddEvents();
    void RemoveEvents();
    void OnBoosterUsed(bool byPlayer, const std::string& aiRacerId);

    GameplayRacerDataPtr _racer;
    RoundInitialSpawnPointData _layout;
    GameplayRacerController _controller;
    GameplayRacerVFXUI _vfx;
    RaceBusLink _bus;
    const RaceTutorial* _tutorial;
    std::unique_ptr<HorseStaminaInfoUI> _stamina;
    std::unique_ptr<GameplayRacerBoosterInfoUI> _badge;
    // The glow copies of the horse's parts, each riding on its part (player's horse only).
    std::vector<engine::SpriteRenderer*> _glowParts;
    float _glowAlpha = 0;
    int _glowPlays = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::vector<framework::ZEventSubscription> _subscriptions;
    bool _effectsOn = false;
    engine::Ref<engine::GameObject> _root;
    engine::GameObject* _fire = nullptr;
    struct Limb {
        engine::Transform* transform;
        bool front;
        bool far;
    };
    std::vector<Limb> _limbs;
    engine::Transform* _body = nullptr;
    engine::Transform* _head = nullptr;
    engine::Transform* _tail = nullptr;
    float _phase = 0;
    float _runSpeed = 0;
    bool _running = false;
};
