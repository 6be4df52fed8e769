#pragma once
// The active horse's panel on the horse page: the horse on its rarity frame, breathing through its
// idle loop and now and then rearing up with a whinny, its name with the pencil that renames it, its
// carrot stamina as "value/max" in the colour of its form with the condition bars, its rating badge,
// its three statistics and the button that opens the horse list.
//
// The stamina counts from the value last shown to the new one over a second when a slot spin fed the
// horse. The horse whinnies only while the lobby shows the horse page and the horse list is closed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/core/Object.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZView.h"
#include "presentation/lobby/LobbyPlainEvent.h"
#include "presentation/lobby/horse/HorseInfoModel.h"
#include "presentation/lobby/horse/HorseNameRules.h"
#include "presentation/lobby/tutorial/TutorialRaise.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class RectTransform;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
class ZButton;
}  // namespace framework
class HorseIdleRig;
class HorseInfoConditionItemUI;
class HorseRatingInfoComponent;
class HorseStatInfoComponent;

struct HorseNameSubmittedEventArgs {
    std::string SubmittedName;
};

class HorseInfoView : public framework::ZView<HorseInfoModel, HorseInfoModelData> {
public:
    static constexpr float StaminaCountDuration = 1.0f;

    using NameSubmittedEvent = framework::ZEvent<HorseInfoView*, const HorseNameSubmittedEventArgs&>;
    NameSubmittedEvent HorseNameSubmittedEvent;
    LobbyPlainEvent HorseSelectionMenuRequestedEvent;

    struct Widgets {
        HorseRatingInfoComponent* RatingInfo = nullptr;
        HorseInfoConditionItemUI* ConditionCarrot = nullptr;
        std::vector<HorseStatInfoComponent*> Stats;
        // The horse's idle loop, which moves its picture.
        HorseIdleRig* IdleRig = nullptr;
        framework::ZButton* Stamina = nullptr;
        framework::ZButton* Change = nullptr;
        framework::ZButton* EditName = nullptr;
        engine::Image* CurrentHorse = nullptr;
        engine::Image* HorseInfoFrame = nullptr;
        engine::InputField* HorseName = nullptr;
        framework::BorderedTextUIComponent* HorseNameFace = nullptr;
        framework::BorderedTextUIComponent* StaminaValue = nullptr;
        engine::GameObject* ConditionCarrotContainer = nullptr;
        engine::RectTransform* StaminaToolTipPoint = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    // The condition bars redrawn from the horse's carrot condition.
    void RefreshConditionBar();
    // Counts the stamina text from the value last shown to the horse's stamina over a second; a count
    // still running stops first.
    void RefreshStatus();
    // The stamina text "value/max" in the colours of the form.
    void UpdateStatus(HorseStatusType status, int value);
    // Whether the horse whinnies when it rears up now: on the horse page with the list closed.
    bool AllowWhinny() const;

    void OnBtnEditNameClicked();
    void OnBtnChangeClicked();
    void OnBtnStaminaClicked();
    void OnHorseNameValueChanged(const std::string& text);
    void OnHorseNameSubmitted(const std::string& text);
    void OnHorseNameDeselected(const std::string& text);

    // The horse-condition lesson lifts the panel (with its horse) and the carrot bars above its dim while
    // a step points at them; any other step, and every step's end, lowers them.
    void FollowStep(TutorialPartId part, const TutorialStepDataPtr& step);
    bool IsPanelRaised() const { return _panelRaise.IsRaised(); }
    bool IsCarrotRaised() const { return _carrotRaise.IsRaised(); }

    // What the font of the name field draws.
    bool CanDraw(char32_t c) const;

    framework::BorderedTextUIComponent* StaminaText() const { return _textHorseStaminaValue.get(); }
    framework::BorderedTextUIComponent* NameFace() const { return _inputHorseNameFace.get(); }
    engine::InputField* NameField() const { return _inputHorseName.get(); }
    framework::ZButton* EditNameButton() const { return _btnEditName.get(); }
    framework::ZButton* ChangeButton() const { return _btnChange.get(); }
    HorseInfoConditionItemUI* ConditionCarrot() const { return _horseInfoConditionItemUICarrot.get(); }
    HorseRatingInfoComponent* RatingInfo() const { return _horseRatingInfo.get(); }
    const std::vector<engine::Ref<HorseStatInfoComponent>>& Stats() const {
        return _horseStatInfoComponentList;
    }
    engine::SkeletonAnimation* Skeleton() const;
    // How often the horse reared up, and how often it whinnied as it did.
    int IdleStandCount() const { return _idleStandCount; }
    int WhinnyCount() const { return _whinnyCount; }

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitNameField();
    void RefreshImages();
    void RefreshTexts();
    void ShowComponents();
    void InitSkeleton();
    void RefreshSkeleton();
    void OnSkeletonIdleStandAnimationStart();
    std::string CurrentName() const;
    float MaxStamina() const;
    float CurrentStamina() const;

    engine::Ref<HorseRatingInfoComponent> _horseRatingInfo;
    engine::Ref<HorseInfoConditionItemUI> _horseInfoConditionItemUICarrot;
    std::vector<engine::Ref<HorseStatInfoComponent>> _horseStatInfoComponentList;
    engine::Ref<HorseIdleRig> _idleRig;
    engine::Ref<framework::ZButton> _btnStamina;
    engine::Ref<framework::ZButton> _btnChange;
    engine::Ref<framework::ZButton> _btnEditName;
    engine::Ref<engine::Image> _imgCurrentHorse;
    engine::Ref<engine::Image> _imgHorseInfoFrame;
    engine::Ref<engine::InputField> _inputHorseName;
    engine::Ref<framework::BorderedTextUIComponent> _inputHorseNameFace;
    engine::Ref<framework::BorderedTextUIComponent> _textHorseStaminaValue;
    engine::Ref<engine::GameObject> _goConditionCarrotItemContainer;
    engine::Ref<engine::RectTransform> _transformStaminaToolTipInfoPoint;

    engine::Tween _staminaCount;
    TutorialRaise _panelRaise;
    TutorialRaise _carrotRaise;
    framework::ZEventSubscription _stepStarted;
    framework::ZEventSubscription _stepCompleted;
    int _idleStandCount = 0;
    int _whinnyCount = 0;
    std::uint64_t _valueChangedListener = 0, _submitListener = 0, _deselectListener = 0;
    bool _listening = false;
};
