#pragma once
// The time-limit panel: the remaining time as "N Min N Sec " (whole seconds, rounded up) over a slider
// of the round's duration. The text eases to each new value in 0.2 s while the slider glides over the
// one-second tick, so it moves continuously; at zero the text jumps and the slider empties in 0.2 s, and
// the panel announces the zero. A last-chance timer stays out of sight until the round starts it.
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "framework/core/ZEvent.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "presentation/game/progress/GameplayProgressInfoInnerView.h"
#include "presentation/game/progress/GameplayProgressInfoSimplePanelModel.h"

class GameplayProgressInfoTimeLimitView
    : public GameplayProgressInfoInnerView<GameplayProgressInfoSimplePanelModel,
                                           GameplayProgressInfoSimplePanelModelData> {
public:
    // Raised with the update that brings the remaining time to exactly zero.
    PanelEvent TimeLimitTimeReachedToZeroEvent;

    void SetParts(engine::Transform* container, engine::Slider* slider,
                  framework::BorderedTextUIComponent* text);
    engine::Transform* Container() const { return _container.get(); }
    engine::Slider* Slider() const { return _slider.get(); }
    framework::BorderedTextUIComponent* Text() const { return _text.get(); }

    static std::string TimeText(float seconds);
    void RefreshTime();
    void RefreshTimeLimitContainer();
    void PlayTimeTxtSliderAnimations(float value, float txtAnimDuration, float sliderAnimDuration);

protected:
    void InitContent() override;
    void OnInitAnimationCompleted() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    GameplayPlayLimitTimeData* TimeData() const;
    void OnRemainingTimeUpdated();

    engine::Ref<engine::Transform> _container;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<framework::BorderedTextUIComponent> _text;
    float _currentTxtValue = 0;
    float _currentSliderValue = 0;
    engine::Tween _remainingTimeSliderTween;
    std::shared_ptr<GameplayPlayLimitTimeData> _subscribed;
    framework::ZEventToken _remainingToken;
    framework::ZEventToken _activationToken;
};

class GameplayProgressInfoTimeLimitController
    : public GameplayProgressInfoInnerController<GameplayProgressInfoSimplePanelModel,
                                                 GameplayProgressInfoSimplePanelModelData,
                                                 GameplayProgressInfoTimeLimitView> {
public:
    bool IsRemainingTimeReachedToZero() const;
};
