#pragma once
// The saved progress of one tutorial part: its state, the trigger that starts it and its steps. Its
// configuration is linked by id when the tutorial collection loads.
#include <memory>
#include <vector>

#include "data/config/tutorial/TutorialPartConfigData.h"
#include "data/config/tutorial/TutorialPartId.h"
#include "data/tutorial/TutorialActionData.h"
#include "data/tutorial/TutorialStepData.h"
#include "framework/core/ZEnum.h"
#include "framework/data/ZJsonFwd.h"

enum class TutorialPartState { Wait = 0, Ready = 1, InProgress = 2, Complete = 3 };

template <>
struct framework::ZEnumTable<TutorialPartState> {
    static constexpr ZEnumEntry<TutorialPartState> entries[] = {{TutorialPartState::Wait, "Wait"},
                                                                {TutorialPartState::Ready, "Ready"},
                                                                {TutorialPartState::InProgress, "InProgress"},
                                                                {TutorialPartState::Complete, "Complete"}};
};

class TutorialPartData;
using TutorialPartDataPtr = std::shared_ptr<TutorialPartData>;

class TutorialPartData {
public:
    TutorialPartData(TutorialPartId id, TutorialPartState state, TutorialActionDataPtr actionDataStart,
                     std::vector<TutorialStepDataPtr> stepDataList)
        : Id(id),
          State(state),
          ActionDataStart(std::move(actionDataStart)),
          StepDataList(std::move(stepDataList)) {}

    // Written by name.
    TutorialPartId Id;
    // Written by name.
    TutorialPartState State;
    TutorialActionDataPtr ActionDataStart;
    // In order of their ids 1, 2, 3, ...
    std::vector<TutorialStepDataPtr> StepDataList;
    // Not saved; none when the configuration has no such part.
    TutorialPartConfigDataPtr ConfigData;

    bool IsState(TutorialPartState state) const { return State == state; }
    // No event and no save.
    void SetState(TutorialPartState state) { State = state; }
    // The part and every step Complete.
    void CompleteAll();

    // The first step of that id, or none.
    TutorialStepDataPtr GetStepData(int stepId) const;
    // The first step in list order that is not Complete, or none.
    TutorialStepDataPtr GetCurrentStepData() const;
    // When the start trigger allows and the part is not Complete: the part becomes Ready (logged on
    // "TutorialLog") and the answer is true.
    bool AllowStart();
    bool IsEqualActionStart(const TutorialActionData& report) const;
    void IncreaseStartActionCount(int n);

    // Same id and state, copies of the start trigger and of every step; the configuration is not copied.
    TutorialPartDataPtr Copy() const;
};

void to_json(framework::Json& j, const TutorialPartData& part);
// Built through the constructor; the triggers are read with the tutorial action family's converter.
TutorialPartDataPtr ReadTutorialPartData(const framework::Json& j);
