/*
 * Follows the round's time limit through its events: each update starts one tween for the text
 * value and one for the slider value, both towards the new remaining time. InitContent sets the
 * starting figures, and OnInitAnimationCompleted runs both tweens again over the opening duration.
 * The view keeps a shared pointer to the time data it subscribed to, so OnRemoveEvents detaches
 * from that same object even if the model has changed since. Tween callbacks hold a Ref to the
 * view and do nothing once it is gone.
 */
#include "presentation/game/progress/GameplayProgressInfoTimeLimitView.h"

#include <cmath>
#include <limits>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZTimeUtilities.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "managers/timer/TimerManager.h"

namespace {
// Walks from the model to the round's time limit and gives null where a link is missing. The view
// and its controller both read the time through here.
std::shared_ptr<GameplayPlayLimitTimeData> TimeOf(const GameplayProgressInfoSimplePanelModel* model) {
    if (!model || !model->Data || !model->Data->RoundData)
        return nullptr;
    return model->Data->RoundData->GetPlayLimitData<GameplayPlayLimitTimeData>(PlayLimitType::Time);
}
}  // namespace

void GameplayProgressInfoTimeLimitView::SetParts(engine::Transform* container, engine::Slider* slider,
                                                 framework::BorderedTextUIComponent* text) {
    _container = container;
    _slider = slider;
    _text = text;
}

GameplayPlayLimitTimeData* GameplayProgressInfoTimeLimitView::TimeData() const {
    // The shared pointer ends with this line, so the raw result relies on the round data to keep
    // the object alive. Use it within a call and do not store it; OnAddEvents takes the shared
    // pointer for that reason.
    return TimeOf(_model.get()).get();
}

std::string GameplayProgressInfoTimeLimitView::TimeText(float seconds) {
    // A value below zero is shown as zero. 61.2 is rounded up to 62, which is one minute and two
    // seconds.
    return framework::ZTimeUtilities::Format(
        std::ceil(std::max(seconds, 0.0f)), framework::ZTimeFormatStyle::MM_SS,
        framework::ClockType::DayHourMinuteSec, framework::ZTimeTextFormatType::Long);
}

void GameplayProgressInfoTimeLimitView::InitContent() {
    GameplayPlayLimitTimeData* time = TimeData();
    if (!time)
        return;
    // Starting from the remaining time gives the text tween in RefreshTime the same start and end,
    // so the text does not count up from an older figure.
    _currentTxtValue = time->RemainingTime;
    RefreshTimeLimitContainer();
    if (_text)
        _text->SetText(TimeText(time->RemainingTime));
    _currentSliderValue = 0;
    // An old glide left running would go on writing its values into the slider after the reset
    // below.
    _remainingTimeSliderTween.Kill();
    _remainingTimeSliderTween = {};
    if (engine::Slider* slider = _slider.get()) {
        slider->SetMinValue(0);
        // At least 1, so the range does not collapse to nothing when the configured duration is 0.
        slider->SetMaxValue(static_cast<float>(std::max(time->TypedConfigData().Duration, 1)));
        slider->SetValue(0);
    }
    RefreshTime();
}

void GameplayProgressInfoTimeLimitView::RefreshTimeLimitContainer() {
    GameplayPlayLimitTimeData* time = TimeData();
    if (!time || !_container)
        return;
    // A Default timer is shown whether or not it is active; another type only while it is. Later
    // changes come through the activation handler, where IsActive alone decides.
    _container->gameObject().SetActive(time->IsActive || time->TypedConfigData().TimePlayLimitType ==
                                                             TimePlayLimitType::Default);
}

void GameplayProgressInfoTimeLimitView::OnInitAnimationCompleted() {
    if (GameplayPlayLimitTimeData* time = TimeData())
        PlayTimeTxtSliderAnimations(time->RemainingTime,
                                    GameplayAnimationConfig::GAMEPLAY_PROGRESSINFO_INIT_DURATION,
                                    GameplayAnimationConfig::GAMEPLAY_PROGRESSINFO_INIT_DURATION);
}

void GameplayProgressInfoTimeLimitView::RefreshTime() {
    GameplayPlayLimitTimeData* time = TimeData();
    if (!time)
        return;
    const float r = time->RemainingTime;
    // A remainder no larger than epsilon is handled as zero: the text gets a duration of 0 and the
    // slider the short text duration instead of a full timer interval.
    if (r > std::numeric_limits<float>::epsilon())
        PlayTimeTxtSliderAnimations(r, GameplayAnimationConfig::PROGRESS_TIMELIMIT_TEXT_REFRESH_DURATION,
                                    TimerManager::TIMER_INTERVAL);
    else
        PlayTimeTxtSliderAnimations(r, 0, GameplayAnimationConfig::PROGRESS_TIMELIMIT_TEXT_REFRESH_DURATION);
}

void GameplayProgressInfoTimeLimitView::PlayTimeTxtSliderAnimations(float value, float txtAnimDuration,
                                                                    float sliderAnimDuration) {
    // Two glides at once would both write _currentSliderValue. The new one starts from the value
    // reached so far, so cutting the old one short causes no jump back.
    if (_remainingTimeSliderTween.IsActive())
        _remainingTimeSliderTween.Kill();
    engine::Ref<GameplayProgressInfoTimeLimitView> self(this);
    // The text tween of the tick before is left to finish; both write the slider while they run.
    engine::Tweens::To([self] { return self ? self->_currentTxtValue : 0.0f; },
                       [self](float v) {
                           GameplayProgressInfoTimeLimitView* view = self.get();
                           if (!view)
                               return;
                           view->_currentTxtValue = v;
                           if (view->_text)
                               view->_text->SetText(TimeText(v));
                           if (view->_slider)
                               view->_slider->SetValue(v);
                       },
                       value, txtAnimDuration)
        .SetEase(engine::Ease::OutQuad)
        .SetTarget(this);
    // Reads its start from _currentSliderValue, which the text tween never writes, so the glide
    // keeps its own course while both set the slider.
    _remainingTimeSliderTween = engine::Tweens::To([self] { return self ? self->_currentSliderValue : 0.0f; },
                                                   [self](float v) {
                                                       GameplayProgressInfoTimeLimitView* view = self.get();
                                                       if (!view)
                                                           return;
                                                       view->_currentSliderValue = v;
                                                       if (view->_slider)
                                                           view->_slider->SetValue(v);
                                                   },
                                                   value, sliderAnimDuration);
    _remainingTimeSliderTween.SetEase(engine::Ease::Linear).SetTarget(this);
}

void GameplayProgressInfoTimeLimitView::OnRemainingTimeUpdated() {
    // Comes first, so the last animations have already been started when listeners hear of the
    // zero.
    RefreshTime();
    GameplayPlayLimitTimeData* time = TimeData();
    // An exact test, unlike the epsilon in RefreshTime: a remainder of 0.00000001 plays the
    // closing animation but raises nothing.
    if (time && time->RemainingTime == 0)
        framework::ZExtensions::Raise(TimeLimitTimeReachedToZeroEvent, this, framework::ZEventArgs{});
}

void GameplayProgressInfoTimeLimitView::OnAddEvents() {
    // Dropping earlier handlers first means a repeated call cannot leave two sets attached, and
    // that a model without a time limit leaves none.
    OnRemoveEvents();
    auto time = TimeOf(_model.get());
    if (!time)
        return;
    _subscribed = time;
    _remainingToken = time->RemainingTimeUpdatedEvent.Add(
        [this](GameplayPlayLimitTimeData*, const framework::ZEventArgs&) { OnRemainingTimeUpdated(); });
    _activationToken = time->TimeActivationUpdatedEvent.Add(
        [this](GameplayPlayLimitTimeData* sender, const framework::ZEventArgs&) {
            if (_container)
                _container->gameObject().SetActive(sender->IsActive);
        });
}

void GameplayProgressInfoTimeLimitView::OnRemoveEvents() {
    if (_subscribed) {
        _subscribed->RemainingTimeUpdatedEvent.Remove(_remainingToken);
        _subscribed->TimeActivationUpdatedEvent.Remove(_activationToken);
    }
    _subscribed.reset();
    _remainingToken = {};
    _activationToken = {};
}

bool GameplayProgressInfoTimeLimitController::IsRemainingTimeReachedToZero() const {
    // Uses the same exact test as the event, for callers that ask instead of listening. A round
    // without a time limit answers false.
    auto time = TimeOf(_model.get());
    return time && time->RemainingTime == 0;
}
