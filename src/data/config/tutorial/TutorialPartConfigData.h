#pragma once
// The configuration of one tutorial part and its steps: the order flag, and for each step its save point,
// race hold and presentation. The triggers that start and complete them are kept with the player's
// tutorial progress, which links these records by id when it loads.
#include <memory>
#include <vector>

#include "data/config/tutorial/TutorialPartId.h"
#include "data/config/tutorial/TutorialUIData.h"
#include "framework/data/ZJsonFwd.h"

class TutorialDerbyData {
public:
    // While the step runs, the race moves only when this is true.
    bool IsRaceActive = false;
};

class TutorialStepConfigData {
public:
    TutorialStepConfigData() = default;
    TutorialStepConfigData(int id, bool isSavePoint, std::shared_ptr<const TutorialDerbyData> derbyData,
                           std::shared_ptr<const TutorialUIData> uiData)
        : Id(id), IsSavePoint(isSavePoint), DerbyData(std::move(derbyData)), UIData(std::move(uiData)) {}

    // The step's number inside its part, from 1.
    int Id = 0;
    // An interrupted part restarts from the nearest save point at or before the step that was running;
    // a save-point step also saves the progress when it starts.
    bool IsSavePoint = false;
    // Absent: the step does not hold the race.
    std::shared_ptr<const TutorialDerbyData> DerbyData;
    std::shared_ptr<const TutorialUIData> UIData;
};

using TutorialStepConfigDataPtr = std::shared_ptr<const TutorialStepConfigData>;

class TutorialPartConfigData {
public:
    TutorialPartConfigData() = default;
    TutorialPartConfigData(TutorialPartId id, bool isOrdered, std::vector<TutorialStepConfigDataPtr> steps)
        : Id(id), IsOrdered(isOrdered), StepConfigDataList(std::move(steps)) {}

    // Written by name.
    TutorialPartId Id{};
    // An ordered part starts as soon as it is the current one; any other waits for its start trigger.
    bool IsOrdered = false;
    std::vector<TutorialStepConfigDataPtr> StepConfigDataList;

    // The first step of that id, wherever it stands in the list; none when there is none.
    TutorialStepConfigDataPtr GetStepConfigData(int stepId) const;
};

using TutorialPartConfigDataPtr = std::shared_ptr<const TutorialPartConfigData>;

void to_json(framework::Json& j, const TutorialDerbyData& derby);
void from_json(const framework::Json& j, TutorialDerbyData& derby);
void to_json(framework::Json& j, const TutorialStepConfigData& step);
void from_json(const framework::Json& j, TutorialStepConfigData& step);
void to_json(framework::Json& j, const TutorialPartConfigData& part);
void from_json(const framework::Json& j, TutorialPartConfigData& part);
