/*
 * Answers the race's questions about the first-launch tutorial from the application's managers,
 * keeping nothing between calls, so an answer follows the tutorial as it moves on.
 */
#include "presentation/game/race/RaceTutorial.h"

#include "data/tutorial/TutorialPartData.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"

bool ManagerRaceTutorial::IsCorePartComplete() const {
    return TutorialHelper::IsPartComplete(TutorialPartId::Core);
}

bool ManagerRaceTutorial::IsCorePartInProgress() const {
    return TutorialHelper::IsPartInProgress(TutorialPartId::Core);
}

std::optional<bool> ManagerRaceTutorial::CurrentStepRaceActive() const {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    TutorialManager* tutorial = managers ? managers->Tutorial() : nullptr;
    ITutorialPartProcessor* part = tutorial ? tutorial->CurrentPartProcessor() : nullptr;
    if (!part || !part->PartData())
        return std::nullopt;
    const TutorialStepDataPtr step = part->PartData()->GetCurrentStepData();
    // Both this and a missing part give no answer rather than false, since HoldsRace stops the
    // horses only on an explicit false.
    if (!step || !step->ConfigData || !step->ConfigData->DerbyData)
        return std::nullopt;
    return step->ConfigData->DerbyData->IsRaceActive;
}
