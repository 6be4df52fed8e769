#pragma once
// A glowing trail from a blasted tile to the player's horse in the race above the board. The head first
// drifts a little off the cell (0.4 s, easing in with a swing back), then flies a Bezier curve that leaves
// the drift point and meets the horse upright (0.5 s), and the drawn trail follows the horse along x as
// the race camera moves it on screen. When the follow is over (1.0 s plus the trail's own time after the
// show) the trail reports its arrival once and goes back to its pool.
//
// The horse is aimed at where it is seen: its position in the race, less the race camera's x. Without a
// horse to fly to (the race not drawn) the trail flies to the middle of the race area and still reports
// its arrival, so the race's travel queue stays in step with the blasted tiles.
#include <functional>
#include <memory>

#include "data/config/board/BoardTileEnums.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/core/ZBehaviour.h"
#include "framework/core/ZBehaviourData.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TrailRenderer;
class Transform;
}  // namespace engine

class BoardTileTrailVFXUIData final : public framework::ZBehaviourData {
public:
    BoardTileTrailVFXUIData(engine::Transform* targetTransform, float delay)
        : TargetTransform(targetTransform), Delay(delay) {}
    // May be none.
    engine::Ref<engine::Transform> TargetTransform;
    float Delay = 0;
};

class BoardTileTrailVFXUI final : public framework::ZBehaviour<BoardTileTrailVFXUIData> {
public:
    static constexpr const char* TemplateName = "BoardTileTrailVFXUI";
    // How long the drawn tail lingers behind the head; the arrival comes this much after the 1.0 s flight.
    static constexpr float kTrailTime = 0.2f;
    // Where a trail flies when there is no horse: the middle of the race area, in world units.
    static constexpr engine::Vec3 kFallbackTarget{0, 5.0f, 0};

    static engine::GameObject* BuildTemplate(BoardTileColorType color);

    struct Parts {
        engine::SpriteRenderer* trailGlow = nullptr;  // the glow around the head while it drifts
        engine::SpriteRenderer* glow = nullptr;       // the head
        engine::SpriteRenderer* trailParticles = nullptr;
        engine::SpriteRenderer* softTrail = nullptr;
        engine::TrailRenderer* glowTrail = nullptr;  // the moving head's drawn trail
        engine::Transform* vfxTrailContainer = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& Renderers() const { return _parts; }

    // The x of the race camera the trail corrects for; by default the game scene's camera that films
    // now (0 when there is none). A test or tool puts its own in place; none gives the default back.
    static void SetCameraXSource(std::function<float()> source);
    // What the arrival reports to.
    void SetOnReachedHorse(std::function<void()> onReached) { _onReached = std::move(onReached); }

    // The preparation the show does (trail off, parts back to the start, layers).
    void Init();
    // The curve's points as the show worked them out, in the component's local space.
    engine::Vec3 DriftPoint() const { return _driftPoint; }
    engine::Vec3 TargetPoint() const { return _targetPoint; }
    float TrailGlowLifetime() const { return _trailGlowLifetime; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    bool WantsUpdate() const override { return false; }

private:
    void Follow();
    void Arrive();
    engine::Vec3 TargetWorld() const;

    Parts _parts;
    std::function<void()> _onReached;
    engine::Vec3 _driftPoint{};
    engine::Vec3 _targetPoint{};
    float _trailGlowLifetime = 0;
    engine::Vec3 _rememberedContainerPosition{};
    float _rememberedTargetX = 0;
    bool _arrived = false;
};
