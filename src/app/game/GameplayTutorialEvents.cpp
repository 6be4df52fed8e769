/*
 * Connects the board rules to the tutorial in both directions. Questions are answered from the
 * tutorial helper and, for holding hints, from the saved progress; finished switches and board
 * fills are reported to the tutorial manager as step actions. A step that asks for a switch is
 * first read through CurrentSwitchStepCells, and the player's move then comes back through
 * ReportSwitchStepAction. Nothing is cached, so answers can change from one call to the next as
 * the tutorial advances.
 */
#include "app/game/GameplayTutorialEvents.h"

#include <memory>
#include <string>

#include "data/save/RepositoryContainer.h"
#include "data/save/tutorial/TutorialDataRepository.h"
#include "data/tutorial/TutorialPartData.h"
#include "managers/analytics/AnalyticsManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"

namespace app {
namespace {

TutorialManager* Tutorial() {
    ::AppManagerContainer* managers = ::AppManagerContainer::Instance();
    return managers ? managers->Tutorial() : nullptr;
}

}  // namespace

bool GameplayTutorialEvents::IsCoreTutorialPartActive() const {
    return TutorialHelper::IsPartActive(TutorialPartId::Core);
}

// The view is copied into a string, so the event data does not lean on the caller's buffer.
void GameplayTutorialEvents::SendFirstTimeUserEvent(std::string_view eventName) {
    ::AppManagerContainer* managers = ::AppManagerContainer::Instance();
    if (managers && managers->Analytics())
        managers->Analytics()->FTUEEvent(AnalyticEventData(std::string(eventName)));
}

bool GameplayTutorialEvents::IsCoreTutorialPartInProgress() const {
    return TutorialHelper::IsPartInProgress(TutorialPartId::Core);
}

bool GameplayTutorialEvents::IsTutorialActive() const {
    return TutorialHelper::IsTutorialActive();
}

// Gives cells only while the current step asks for a switch. A step from column 3, row 4 to column
// 4, row 4 gives {3, 4} and {4, 4}, column first. No value means this step puts no limit on the
// move.
std::optional<GameplayTutorialSwitchCells> GameplayTutorialEvents::CurrentSwitchStepCells() const {
    if (!TutorialHelper::IsTutorialActive() ||
        !TutorialHelper::IsCurrentStepAction(TutorialActionType::BlastTiles))
        return std::nullopt;
    auto action = TutorialHelper::GetCurrentStepActionData<TutorialActionDataBlastTiles>();
    // A step without both cells names no switch to hold the board to.
    if (!action || !action->BlastTilesData || !action->BlastTilesData->SelectedBlastTileIndexData ||
        !action->BlastTilesData->SwitchedBlastTileIndexData)
        return std::nullopt;
    const auto& selected = *action->BlastTilesData->SelectedBlastTileIndexData;
    const auto& switched = *action->BlastTilesData->SwitchedBlastTileIndexData;
    return GameplayTutorialSwitchCells{{selected.ColumnIndex, selected.RowIndex},
                                       {switched.ColumnIndex, switched.RowIndex}};
}

// Reports the move as it was made, without comparing it with the cells the step asked for. The
// selected cell goes first, and an action that could not be created is not sent.
void GameplayTutorialEvents::ReportSwitchStepAction(BoardTileIndexData selectedCell,
                                                    BoardTileIndexData switchedCell) {
    TutorialManager* tutorial = Tutorial();
    if (!tutorial)
        return;
    if (auto action = TutorialHelper::CreateActionDataBlastTiles(
            selectedCell.ColumnIndex, selectedCell.RowIndex, switchedCell.ColumnIndex, switchedCell.RowIndex))
        tutorial->InvokeStepAction(action);
}

void GameplayTutorialEvents::ReportBoardFillCompletedStepAction() {
    if (TutorialManager* tutorial = Tutorial())
        tutorial->InvokeStepAction(std::make_shared<TutorialActionDataBoardFillCompleted>(0, 1));
}

// Missing managers or saved data give false, so hints are held back only on positive evidence from
// the saved progress.
bool GameplayTutorialEvents::IsHintHeld() const {
    if (TutorialHelper::IsPartComplete(TutorialPartId::Core))
        return false;
    TutorialDataRepository* repository = RepositoryContainer::Instance().Tutorial();
    if (!repository || !repository->DataCollection())
        return false;
    TutorialPartDataPtr core = repository->GetPartData(TutorialPartId::Core);
    if (!core)
        return false;
    // The loop runs to the end on purpose, so the last save point replaces earlier ones. With save
    // points at steps 2 and 5, only step 5 counts: hints are held while it is in the Wait state,
    // whatever step 2 says.
    TutorialStepDataPtr lastSavePoint;
    for (const auto& step : core->StepDataList)
        if (step && step->IsSavePoint())
            lastSavePoint = step;
    return lastSavePoint && lastSavePoint->IsState(TutorialStepState::Wait);
}

}  // namespace app
