/*
 * Flies one item from a spawn point to a target: a straight scatter step takes the first 40% of
 * the time and a cubic curve the other 60%. OnShow sets the canvas and the coin from the item's
 * state, PlayPathAnimation runs the flight, and its callback hands the item back to the caller.
 */
#include "presentation/game/results/GameEndPathAnimationItem.h"

#include "engine/anim/Tween.h"
#include "engine/anim/TweenPath.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"

namespace {
// Above the lifted results and the heads-up display, under the tutorial's bubble.
constexpr int kAboveTutorialOrder = 300;
}  // namespace

void GameEndPathAnimationItem::OnShow() {
    if (engine::Canvas* canvas = _canvas.get()) {
        canvas->SetWorldCamera(engine::Camera::main());
        canvas->SetSortingLayerName(_aboveTutorial ? "Tutorial" : "AppFront");
        canvas->SetSortingOrder(_aboveTutorial ? kAboveTutorialOrder : 1);
    }
    if (engine::GameObject* coin = _coin.get()) {
        // Off first, so the coin shows only when the data asks for that trail type.
        coin->SetActive(false);
        if (Data() && Data()->TrailAnimationType == GameEndTrailAnimationType::GoldCoin)
            coin->SetActive(true);
    }
}

void GameEndPathAnimationItem::SetAboveTutorial(bool above) {
    // The choice is kept as well as applied, so OnShow sets the same layer again whether this is
    // called before or after showing.
    _aboveTutorial = above;
    if (engine::Canvas* canvas = _canvas.get()) {
        canvas->SetSortingLayerName(above ? "Tutorial" : "AppFront");
        canvas->SetSortingOrder(above ? kAboveTutorialOrder : 1);
    }
}

void GameEndPathAnimationItem::PlayPathAnimation(engine::Vec3 spawnPosition, engine::Vec3 targetPosition,
                                                 float duration,
                                                 std::function<void(GameEndPathAnimationItem*)> onComplete) {
    const float rx = engine::Random::Range(-1.0f, 1.0f);
    const float ry = engine::Random::Range(-1.0f, 1.0f);
    const engine::Vec3 s{spawnPosition.x + rx, spawnPosition.y + ry, 0};
    // The control points lie a third of the height above the start and below the end, so the curve
    // leaves and arrives vertically. From y 0 to y 300, a is 99 and they sit at y 99 and y 201.
    const float a = (targetPosition.y - s.y) * 0.33f;
    const engine::Vec3 end{targetPosition.x, targetPosition.y, 0};
    engine::PathOptions path;
    path.type = engine::PathType::CubicBezier;
    path.resolution = 10;
    const float targetScale = Data() ? Data()->TargetScale : 1.0f;
    engine::Transform& t = transform();
    // The callbacks test this reference before use; if the item is gone, onComplete is not called.
    engine::Ref<GameEndPathAnimationItem> self(this);
    engine::Sequence::Create()
        .Insert(0, engine::Tweens::Move(t, s, 0.4f * duration).SetEase(engine::Ease::Linear))
        .Insert(0.4f * duration, engine::Tweens::Path(t, {end, {s.x, s.y + a, 0}, {end.x, end.y - a, 0}},
                                                      0.6f * duration, path)
                                     .SetEase(engine::Ease::Linear))
        .Insert(0, engine::Tweens::Scale(t, targetScale, 0.6f * duration).SetEase(engine::Ease::Linear))
        .OnStart([self] {
            if (self && self->_trail)
                self->_trail->SetActive(true);
        })
        .OnUpdate([self] {
            if (self && self->_trail)
                self->_trail->transform().SetLocalScale(self->transform().localScale());
        })
        .OnComplete([self, onComplete] {
            if (self && onComplete)
                onComplete(self.get());
        })
        .SetTarget(this);
}
