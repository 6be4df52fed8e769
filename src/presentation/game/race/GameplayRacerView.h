#pragma once
// One horse on the track, drawn from its skin's baked parts: its shadow, the horse with its jockey, the
// fire of a fast blast behind its hooves, its stamina bars under it and, for the player's horse, the
// marker. It stands where the race puts its racer and runs its legs at the speed the racer's controller
// decides.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRecords.h"
#include "game/mode/session/GameplayRacerData.h"
#include "game/mode/session/RoundInitialSpawnPointData.h"
#include "presentation/common/widgets/HorseStaminaInfoUI.h"
#include "presentation/game/race/GameplayRacerController.h"
#include "presentation/game/race/GameplayRacerVFXUI.h"
#include "presentation/game/race/HorseRig.h"

namespace engine {
class GameObject;
class Transform;
class SpriteRenderer;
}  // namespace engine

class GameplayRacerView {
public:
    using SpriteLookup = std::function<engine::SpritePtr(const std::string&)>;

    // The baked horse is this many times the racer layout's scale: the layouts size a racer of the
    // original skeleton, smaller than the parts the baker draws; the sizes between racer counts still hold.
    static constexpr float SkeletonScale = 2.4f;

    GameplayRacerView(GameplayRacerDataPtr racer, const RoundInitialSpawnPointData& layout, RaceAudio* audio);
    ~GameplayRacerView();
    GameplayRacerView(const GameplayRacerView&) = delete;
    GameplayRacerView& operator=(const GameplayRacerView&) = delete;

    // `skin` is the horse's appearance; the player's horse shows the marker.
    void Show(engine::Transform* container, const std::string& skin, const HorseRig& rig,
              const SpriteLookup& sprites);
    void Hide();
    void OnRaceStarted();
    // Every movement step: the place, the run speed and the fire; `dt` drives the legs, `now` the fire.
    void UpdateRacerPosition(float dt, double now, bool raceHeld);

    engine::Transform* Transform() const;
    GameplayRacerController& Controller() { return _controller; }
    GameplayRacerVFXUI& VFX() { return _vfx; }
    HorseStaminaInfoUI* Stamina() { return _stamina.get(); }
    float RunSpeed() const { return _runSpeed; }
    bool IsRunning() const { return _running; }

private:
    void Pose();

    GameplayRacerDataPtr _racer;
    RoundInitialSpawnPointData _layout;
    GameplayRacerController _controller;
    GameplayRacerVFXUI _vfx;
    std::unique_ptr<HorseStaminaInfoUI> _stamina;
    engine::GameObject* _root = nullptr;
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
