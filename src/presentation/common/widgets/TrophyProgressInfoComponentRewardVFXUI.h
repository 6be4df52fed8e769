#pragma once
// The pop of a trophy level's reward as the trophy bar completes it: the reward's picture bursts out of
// the widget's reward, grows, rises and fades, then the effect takes itself away.
#include <memory>

#include "data/config/reward/RewardData.h"
#include "data/save/trophy/TrophyData.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/core/ZBehaviour.h"
#include "framework/core/ZBehaviourData.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "presentation/common/widgets/TrophyRewardFace.h"

class TrophyProgressInfoComponentRewardVFXUIData : public framework::ZBehaviourData {
public:
    TrophyProgressInfoComponentRewardVFXUIData(RewardDataPtr rewardData,
                                               TrophyLevelDataPtr currentTrophyLevelData,
                                               engine::Vec3 position, engine::Vec3 scale, float duration,
                                               float delay)
        : RewardData(std::move(rewardData)),
          CurrentTrophyLevelData(std::move(currentTrophyLevelData)),
          Position(position),
          Scale(scale),
          Duration(duration),
          Delay(delay) {}
    RewardDataPtr RewardData;
    TrophyLevelDataPtr CurrentTrophyLevelData;
    engine::Vec3 Position;
    engine::Vec3 Scale;
    float Duration;
    float Delay;
};

class TrophyProgressInfoComponentRewardVFXUI
    : public framework::ZBehaviour<TrophyProgressInfoComponentRewardVFXUIData> {
public:
    static constexpr const char* TemplateName = "TrophyProgressInfoRewardVFXUI";
    // The effect's template in the common group, registered on first use.
    static void RegisterTemplate();
    // Made under `parent` with the data, shown and waiting to be played; none without the template.
    static TrophyProgressInfoComponentRewardVFXUI* Create(
        engine::Transform* parent, std::shared_ptr<TrophyProgressInfoComponentRewardVFXUIData> data);

    // The reward's face is built inside `face`, a node under `reward`.
    void SetParts(engine::Canvas* canvas, engine::CanvasGroup* group, engine::GameObject* vfx,
                  engine::GameObject* reward, engine::RectTransform* face);
    const TrophyRewardFace& RewardFace() const { return _face; }

    void PlayRewardVFX();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<engine::GameObject> _vfx;
    engine::Ref<engine::GameObject> _reward;
    TrophyRewardFace _face;
};
