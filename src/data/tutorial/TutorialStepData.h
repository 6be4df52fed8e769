#pragma once
// The saved progress of one tutorial step: its state and the two triggers that start and complete it.
// Its configuration (save point, presentation) is linked by id when the tutorial collection loads.
#include <memory>

#include "data/config/tutorial/TutorialPartConfigData.h"
#include "data/tutorial/TutorialActionData.h"
#include "framework/core/ZEnum.h"
#include "framework/data/ZJsonFwd.h"

enum class TutorialStepState { Wait = 0, Ready = 1, InProgress = 2, Complete = 3 };

template <>
struct framework::ZEnumTable<TutorialStepState> {
    static constexpr ZEnumEntry<TutorialStepState> entries[] = {{TutorialStepState::Wait, "Wait"},
                                                                {TutorialStepState::Ready, "Ready"},
                                                                {TutorialStepState::InProgress, "InProgress"},
                                                                {TutorialStepState::Complete, "Complete"}};
};

class TutorialStepData;
using TutorialStepDataPtr = std::shared_ptr<TutorialStepData>;

class TutorialStepData {
public:
    TutorialStepData(int id, TutorialStepState state, TutorialActionDataPtr actionDataStart,
                     TutorialActionDataPtr actionDataComplete)
        : Id(id),
          State(state),
          ActionDataStart(std::move(actionDataStart)),
          ActionDataComplete(std::move(actionDataComplete)) {}

    // From 1; the step of id n stands at position n - 1 of its part.
    int Id;
    // Written by name.
    TutorialStepState State;
    TutorialActionDataPtr ActionDataStart;
    // Its kind also chooses the step's processor.
    TutorialActionDataPtr ActionDataComplete;
    // Not saved; none when the configuration has no such step.
    TutorialStepConfigDataPtr ConfigData;

    bool IsState(TutorialStepState state) const { return State == state; }
    // No event and no save: the tutorial's processors save at their own moments.
    void SetState(TutorialStepState state) { State = state; }
    // A step without configuration counts as no save point.
    bool IsSavePoint() const { return ConfigData && ConfigData->IsSavePoint; }

    // When the start trigger allows: whether the step is Wait or Ready (logged on "TutorialLog").
    bool AllowStart();
    // When the completion trigger allows: whether the step is InProgress (logged on "TutorialLog").
    bool AllowComplete();
    bool IsEqualActionStart(const TutorialActionData& report) const;
    bool IsEqualActionComplete(const TutorialActionData& report) const;
    void IncreaseStartActionCount(int n);
    void IncreaseCompleteActionCount(int n);

    // Same id and state, copies of both triggers; the configuration link is not copied.
    TutorialStepDataPtr Copy() const;
    // State and both trigger counters from another step (the upgrades carry progress this way).
    void TakeProgressOf(const TutorialStepData& saved);
};

void to_json(framework::Json& j, const TutorialStepData& step);
// Built through the constructor; the triggers are read with the tutorial action family's converter.
TutorialStepDataPtr ReadTutorialStepData(const framework::Json& j);
