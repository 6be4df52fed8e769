#pragma once
// The tutorial's pointing hand. While a step asks for it, the hand fades in on the step's target: on the
// button the step waits for (and wiggles there), or on the first of the two tiles a swipe step wants
// switched, gliding across to the second, fading out and starting again. It turns to the step's
// direction (the picture points down at no turn). The hand follows step starts and the end of a part;
// a step's completion leaves it where it is until the next step says otherwise.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "data/tutorial/TutorialStepData.h"
#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "presentation/common/PassiveTriple.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Transform;
}  // namespace engine
class TutorialActionDataButtonClick;

class TutorialHandModelData : public framework::ZModelData {
public:
    explicit TutorialHandModelData(TutorialStepDataPtr stepData = nullptr) : StepData(std::move(stepData)) {}
    TutorialStepDataPtr StepData;
};

class TutorialHandModel : public framework::ZModel<TutorialHandModelData> {
public:
    using ZModel::ZModel;
    const TutorialStepDataPtr& StepData() const { return Data->StepData; }
    void SetStepData(TutorialStepDataPtr stepData) { Data->StepData = std::move(stepData); }
};

class TutorialHandView : public framework::ZView<TutorialHandModel, TutorialHandModelData> {
public:
    static constexpr const char* MoveStateName = "MoveRightLeft";
    static constexpr const char* MoveParameterName = "Move";

    void SetParts(engine::Image* imgHand, engine::GameObject* content, engine::Animator* animator);

    // The turn of the hand for a direction: Up 180, Down 0, Left 270, Right 90, anything else 0.
    static float AngleOf(int direction);
    // The active scene object named as the step's button.
    static engine::GameObject* GetActionObject(const TutorialActionDataButtonClick& action);

    engine::GameObject* Content() const { return _content.get(); }
    engine::Image* HandImage() const { return _imgHand.get(); }
    engine::Animator* HandAnimator() const { return _animator.get(); }
    bool IsMovingAcrossTiles() const { return _handMoveAnimationSequence.IsActive(); }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void OnDestroy() override { KillAnimations(); }
    bool WantsUpdate() const override { return false; }

private:
    void RefreshContent();
    void ShowAt(engine::Vec3 position);
    void MoveOnButton();
    void MoveAcrossTiles();
    void HideWithFade(std::function<void()> then);
    void HideAtOnce();
    void KillAnimations();
    void PlaceContent(engine::Vec3 position);
    static std::optional<std::vector<engine::Vec3>> TilePositions();

    engine::Ref<engine::Image> _imgHand;
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::Animator> _animator;
    engine::Sequence _handMoveAnimationSequence;
    framework::ZEventSubscription _stepStarted;
    framework::ZEventSubscription _partCompleted;
};

class TutorialHandController
    : public PassiveController<TutorialHandModel, TutorialHandModelData, TutorialHandView> {};
