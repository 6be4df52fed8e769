#pragma once
// One gold coin of the end-of-derby flight: it scatters from the player's reward, then curves up into
// the heads-up display's gold, growing as it goes, with its glow trailing.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/core/ZBehaviour.h"
#include "framework/core/ZBehaviourData.h"

enum class GameEndTrailAnimationType { GoldCoin = 0 };

class GameEndPathAnimationItemData : public framework::ZBehaviourData {
public:
    GameEndPathAnimationItemData(GameEndTrailAnimationType trailAnimationType, float targetScale,
                                 bool isFirst, bool isLast)
        : TrailAnimationType(trailAnimationType),
          TargetScale(targetScale),
          IsFirst(isFirst),
          IsLast(isLast) {}
    GameEndTrailAnimationType TrailAnimationType;
    float TargetScale;
    bool IsFirst;
    bool IsLast;
};

class GameEndPathAnimationItem : public framework::ZBehaviour<GameEndPathAnimationItemData> {
public:
    static constexpr const char* TemplateName = "GameEndPathAnimationItem";

    void SetParts(engine::Canvas* canvas, engine::GameObject* coin, engine::GameObject* trail) {
        _canvas = canvas;
        _coin = coin;
        _trail = trail;
    }
    engine::GameObject* Trail() const { return _trail.get(); }
    // Over the tutorial's dim while a tutorial step shows the results (true), else on its own layer.
    void SetAboveTutorial(bool above);

    // The scatter is drawn here, from the game's random source; the flight takes `duration`.
    void PlayPathAnimation(engine::Vec3 spawnPosition, engine::Vec3 targetPosition, float duration,
                           std::function<void(GameEndPathAnimationItem*)> onComplete);

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::GameObject> _coin;
    engine::Ref<engine::GameObject> _trail;
    bool _aboveTutorial = false;
};
