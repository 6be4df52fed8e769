#pragma once
// The slot machine under the horse panel: three reels, the slot energy as a bar and "value/max" with
// the refill countdown while it is below its maximum, the stake ("x" and the energy to spend) and the
// spin button. An accepted spin counts the energy down at once, turns the reels (stopping 1.5, 2.0 and
// 2.5 s after the press on the drawn symbols), shows the prize in a small panel at 2.5 s for 1.25 s and
// ends at 3.0 s, when the energy display catches up with what the spin paid and the button takes clicks
// again. With too little energy for the stake the press opens the store's energy offer and spends
// nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Object.h"
#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZView.h"
#include "presentation/lobby/LobbyPlainEvent.h"
#include "presentation/lobby/hud/HUDValueCount.h"
#include "presentation/lobby/slot/SlotModel.h"

namespace engine {
class Animator;
class Canvas;
class GameObject;
class Image;
class Slider;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
class ZButton;
}  // namespace framework
class TutorialStepData;
class ReelItemUI;
class SlotSpentEnergyRewardMultiplierConfigData;

class SlotView : public framework::ZView<SlotModel, SlotModelData> {
public:
    static constexpr const char* ShowRewardState = "ShowSlotRewardContainerAnimation";
    static constexpr const char* HideRewardState = "HideSlotRewardContainerAnimation";
    static constexpr float CountDuration = 1.0f;
    // Reel k (from 1) turns for ReelBaseDuration + ReelStagger * k seconds.
    static constexpr float ReelBaseDuration = 1.0f;
    static constexpr float ReelStagger = 0.5f;
    static constexpr const char* MaxRewardText = "MAX ";

    LobbyPlainEvent SlotSpinAnimationCompleteEvent;

    struct Widgets {
        engine::Image* RewardImage = nullptr;
        framework::BorderedTextUIComponent* RewardText = nullptr;
        framework::BorderedTextUIComponent* EnergyProgressText = nullptr;
        framework::BorderedTextUIComponent* EnergyRemainingTimeText = nullptr;
        framework::BorderedTextUIComponent* EnergySpentMultiplierText = nullptr;
        engine::Slider* EnergyProgressSlider = nullptr;
        framework::ZButton* PrepareButton = nullptr;
        framework::ZButton* ChangeMultiplierButton = nullptr;
        engine::GameObject* RewardContent = nullptr;
        engine::GameObject* EnergyRemainingTimeInfo = nullptr;
        std::vector<ReelItemUI*> Reels;
        engine::GameObject* SlotContainer = nullptr;
        engine::GameObject* EnergyProgressContainer = nullptr;
        engine::Animator* RewardAnimator = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    // The slot data's update: each reel takes its stop symbol.
    void OnSlotDataUpdated();
    // The refill countdown heads for `seconds`: counted in 1 s when one second away, else at once.
    void CountRemainingTime(int seconds);

    // What the player sees.
    const std::string& EnergyProgressText() const;
    const std::string& RemainingTimeText() const;
    const std::string& MultiplierText() const;
    const std::string& RewardText() const;
    engine::Image* RewardImage() const { return _imgReward.get(); }
    // The symbol the prize panel shows.
    SlotReelType RewardFace() const { return _rewardFace; }
    bool IsRewardShown() const;
    bool IsRemainingTimeShown() const;
    bool IsPrepareDisabledLook() const { return _prepareDisabledLook; }
    bool IsSpinning() const { return _spinning; }
    engine::Slider* EnergySlider() const { return _sliderEnergyProgress.get(); }
    framework::ZButton* PrepareButton() const { return _btnPrepareSlot.get(); }
    framework::ZButton* ChangeMultiplierButton() const { return _btnChangeSpentEnergyMultiplier.get(); }
    const std::vector<ReelItemUI*>& Reels() const { return _reels; }
    engine::Animator* RewardAnimator() const { return _animatorRewardContainer.get(); }
    // The countdown as "4m 59s", "59s", "0s"; a negative count gives an empty text.
    static std::string RemainingTimeTextOf(int seconds);

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    std::shared_ptr<const SlotSpentEnergyRewardMultiplierConfigData> ChosenEntry() const;
    int ChosenSpentEnergy() const;
    int MaxEnergy() const;
    int EnergyValue() const;
    void WriteMultiplier();
    void RefreshPrepareLook();
    void OnPrepareClick();
    void OnChangeMultiplierClick();
    void InitEnergySpentMultiplier();
    void PlaySpinAnimation();
    void ShowReward();
    void HideReward();
    void CompleteSpin();
    void FollowStep(const std::shared_ptr<TutorialStepData>& step);
    void SetHighlighted(engine::GameObject* object, bool highlighted);

    engine::Ref<engine::Image> _imgReward;
    engine::Ref<framework::BorderedTextUIComponent> _txtReward;
    engine::Ref<framework::BorderedTextUIComponent> _txtEnergyProgress;
    engine::Ref<framework::BorderedTextUIComponent> _txtEnergyRemainingTime;
    engine::Ref<framework::BorderedTextUIComponent> _txtEnergySpentMultiplier;
    engine::Ref<engine::Slider> _sliderEnergyProgress;
    engine::Ref<framework::ZButton> _btnPrepareSlot;
    engine::Ref<framework::ZButton> _btnChangeSpentEnergyMultiplier;
    engine::Ref<engine::GameObject> _goRewardContent;
    engine::Ref<engine::GameObject> _goEnergyRemainingTimeInfo;
    std::vector<ReelItemUI*> _reels;
    engine::Ref<engine::GameObject> _goSlotContainer;
    engine::Ref<engine::GameObject> _goEnergyProgressContainer;
    engine::Ref<engine::Animator> _animatorRewardContainer;

    HUDValueCount _energyCount;
    HUDValueCount _remainingTimeCount;
    engine::Tween _bar;
    SlotReelType _rewardFace = SlotReelType::SoftCurrency;
    bool _spinning = false;
    bool _prepareDisabledLook = false;
    framework::ZEventSubscription _energyUpdated;
    framework::ZEventSubscription _stepStarted;
    framework::ZEventSubscription _stepCompleted;
};
