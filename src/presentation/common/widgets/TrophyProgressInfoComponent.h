#pragma once
// Where the player stands on the trophy road: a bar with the trophies of the current level against the
// level's need ("12/40"), the reward the level gives, and in the lobby how many first places are still
// needed ("win 3 more games"). A tap opens the trophy road. The owner sets the data, then shows it; the
// home page does so every time it is shown. The level-by-level fill after a derby plays on the results
// screen and on the home page after a trophy change: the bar fills level by level, each completed level
// pops its reward and announces it, and in the game scene the widget shrinks away when the fill is done.
#include <memory>
#include <string>
#include <vector>

#include "data/config/reward/RewardData.h"
#include "engine/core/Math.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"

#include "data/save/trophy/TrophyData.h"
#include "engine/core/Object.h"
#include "framework/core/ZBehaviour.h"
#include "framework/core/ZBehaviourData.h"
#include "framework/core/ZEventSubscription.h"
#include "presentation/common/widgets/TrophyRewardFace.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
class ZButton;
}  // namespace framework
namespace presentation {
class KitBar;
}  // namespace presentation

class TrophyProgressInfoComponentData : public framework::ZBehaviourData {
public:
    TrophyProgressInfoComponentData(TrophyLevelDataPtr trophyData, int previousTrophyCount,
                                    int currentTrophyCount)
        : CurrentTrophyLevelData(std::move(trophyData)),
          PreviousTrophyCount(static_cast<float>(previousTrophyCount)),
          CurrentTrophyCount(static_cast<float>(currentTrophyCount)) {}

    TrophyLevelDataPtr CurrentTrophyLevelData;
    // What the bar shows, and the level's count after the last change.
    float PreviousTrophyCount = 0;
    float CurrentTrophyCount = 0;
    // The first places still needed; written by every text refresh.
    int RequiredLevelUpGameCount = 0;
};

// A level of the road completed during a fill: its rewards and where the reward picture sits.
struct TrophyRewardClaimedEventArgs : framework::ZEventArgs {
    std::vector<RewardDataPtr> RewardDataList;
    engine::Vec3 Position;
};

class TrophyProgressInfoComponent : public framework::ZBehaviour<TrophyProgressInfoComponentData> {
public:
    // One filled level's bar takes this long, its reward pop this long; the next level starts filling
    // after the bar and half the pop.
    static constexpr float kFillDuration = 1.0f;
    static constexpr float kRewardDuration = 0.75f;

    framework::ZEvent<TrophyProgressInfoComponent*, const TrophyRewardClaimedEventArgs&>
        TrophyRewardClaimedEvent;

    struct Widgets {
        framework::ZButton* Button = nullptr;
        presentation::KitBar* Bar = nullptr;
        framework::BorderedTextUIComponent* ProgressValue = nullptr;
        framework::BorderedTextUIComponent* ProgressInfo = nullptr;
        engine::GameObject* NextUnlockContainer = nullptr;
        engine::GameObject* ProgressInfoContainer = nullptr;
        // The node that pops, holding the reward's face.
        engine::RectTransform* Reward = nullptr;
        // Where the reward pops are made; the widget's own parent when none.
        engine::Transform* VFXContainer = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    // The trophy road's current level: the first not claimed, the last one when all are; none without
    // a road.
    static TrophyLevelDataPtr CurrentLevelOfRoad();
    // The wins still needed: what the level lacks over the trophies a first place brings, rounded up;
    // 0 when a first place brings none.
    static int RequiredGames(int requiredTrophyCount, float trophyCount, int trophiesPerFirstPlace);

    // Whether the road moved on from what the widget shows.
    bool AllowUpdateCurrentTrophyLevelData() const;
    // Fills the bar from the count it shows through every level completed since, to the road's current
    // level, starting after `delay`.
    void PlayProgressAnimation(float delay);
    // Pops in from nothing after `delay`, then fills as PlayProgressAnimation does (the results screen).
    void PlayShowAndProgressAnimation(float delay);
    // Shrinks away, then hides.
    void PlayHideAnimation();

    const std::string& ProgressValueText() const;
    const std::string& ProgressInfoText() const;
    bool IsProgressInfoShown() const;
    const TrophyRewardFace& RewardFace() const { return _face; }

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;
    bool WantsUpdate() const override { return false; }

private:
    void RefreshImages();
    void RefreshTexts();
    void RefreshSlider();
    void RefreshContainers();
    void OnClicked();
    void OnTrophyUpdated(bool playAnimation);
    void ProgressAnimationCompleted();
    void SetShownCount(float count, int required);

    engine::Ref<framework::ZButton> _button;
    engine::Ref<presentation::KitBar> _bar;
    engine::Ref<framework::BorderedTextUIComponent> _progressValue;
    engine::Ref<framework::BorderedTextUIComponent> _progressInfo;
    engine::Ref<engine::GameObject> _nextUnlockContainer;
    engine::Ref<engine::GameObject> _progressInfoContainer;
    engine::Ref<engine::RectTransform> _reward;
    TrophyRewardFace _face;
    engine::Ref<engine::Transform> _vfxContainer;
    framework::ZEventSubscription _trophyUpdated;
};
