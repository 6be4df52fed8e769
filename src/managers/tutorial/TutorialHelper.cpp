/*
 * Static queries on the tutorial for code that holds no processor. Part and step states are read
 * from the progress records, while the current step and its action come through the manager's
 * current part processor. The board queries answer only while that action is a BlastTiles one with
 * both cells. Turning cells into positions also needs a locator, a callback kept in one slot
 * shared by all callers. Missing managers or records give false, null or nullopt, except that
 * InProgressPart falls back to Core and IsRaceActive to true.
 */
#include "managers/tutorial/TutorialHelper.h"

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/tutorial/TutorialConfigDataRepository.h"
#include "data/save/RepositoryContainer.h"
#include "data/save/tutorial/TutorialDataRepository.h"
#include "data/tutorial/TutorialPartData.h"
#include "framework/core/ZExtensions.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/tutorial/TutorialManager.h"

namespace {

TutorialManager* Manager() {
    AppManagerContainer* container = AppManagerContainer::Instance();
    return container ? container->Tutorial() : nullptr;
}

// The saved progress of the part, which is the very record its processor runs on; the processor's
// record when there is no progress collection.
TutorialPartDataPtr PartData(TutorialPartId partId) {
    // The repository's answer is final, even a null one; the manager is asked only when there is
    // no repository.
    if (TutorialDataRepository* repository = RepositoryContainer::Instance().Tutorial())
        return repository->GetPartData(partId);
    TutorialManager* manager = Manager();
    ITutorialPartProcessor* part = manager ? manager->GetPartProcessor(partId) : nullptr;
    return part ? part->PartData() : nullptr;
}

// A part without a record is in no state at all, so the Wait and the Complete query both answer
// false for it.
bool PartIs(TutorialPartId partId, TutorialPartState state) {
    TutorialPartDataPtr part = PartData(partId);
    return part && part->IsState(state);
}

bool StepIs(TutorialPartId partId, int stepId, TutorialStepState state) {
    TutorialPartDataPtr part = PartData(partId);
    TutorialStepDataPtr step = part ? part->GetStepData(stepId) : nullptr;
    return step && step->IsState(state);
}

ITutorialStepProcessor* CurrentStep() {
    TutorialManager* manager = Manager();
    ITutorialPartProcessor* part = manager ? manager->CurrentPartProcessor() : nullptr;
    return part ? part->GetCurrentStepProcessor() : nullptr;
}

// The current BlastTiles action with both its cells, or none.
std::shared_ptr<TutorialActionDataBlastTiles> BlastTilesAction() {
    // The activity check comes first because a completed part stays on its last step, whose action
    // would otherwise still be found here.
    if (!TutorialHelper::IsTutorialActive() ||
        !TutorialHelper::IsCurrentStepAction(TutorialActionType::BlastTiles))
        return nullptr;
    auto action = TutorialHelper::GetCurrentStepActionData<TutorialActionDataBlastTiles>();
    // Callers dereference BlastTilesData without a check of their own and rely on this one.
    if (!action || !action->BlastTilesData || !action->BlastTilesData->SelectedBlastTileIndexData ||
        !action->BlastTilesData->SwitchedBlastTileIndexData)
        return nullptr;
    return action;
}

bool IsCell(const std::shared_ptr<TutorialActionDataTileIndexData>& cell, int columnIndex, int rowIndex) {
    return cell && cell->ColumnIndex == columnIndex && cell->RowIndex == rowIndex;
}

// An absent owner and a dead one both show as an expired token; guarded tells them apart, so a
// locator registered without an owner is not dropped.
struct HeldLocator {
    TutorialHelper::BoardTilePositionLocator locator;
    bool guarded = false;
    engine::LifetimeToken owner;
};

HeldLocator& Locator() {
    static HeldLocator held;
    return held;
}

// The locator in use, or none once its owner is gone.
const TutorialHelper::BoardTilePositionLocator* CurrentLocator() {
    HeldLocator& held = Locator();
    // A dead owner is noticed only here, at the next query, before its callback could be called.
    // The pointer returned leads into the shared slot and holds only until the locator is replaced
    // or cleared.
    if (held.guarded && held.owner.expired())
        held = HeldLocator{};
    return held.locator ? &held.locator : nullptr;
}

void AddPosition(std::vector<engine::Vec3>& out, const TutorialHelper::BoardTilePositionLocator& locator,
                 const std::shared_ptr<TutorialActionDataTileIndexData>& cell) {
    if (!cell)
        return;
    // A cell the locator cannot place is skipped, so the result can be shorter than the list of
    // cells. Depth is flattened to 0.
    if (std::optional<engine::Vec3> position = locator(cell->ColumnIndex, cell->RowIndex))
        out.push_back(engine::Vec3{position->x, position->y, 0});
}

}  // namespace

bool TutorialHelper::IsActive() {
    TutorialManager* manager = Manager();
    return manager && manager->IsActive();
}

// Narrower than IsActive: the manager's current part must itself be ready or in progress, so a
// waiting or completed part gives false.
bool TutorialHelper::IsTutorialActive() {
    TutorialManager* manager = Manager();
    ITutorialPartProcessor* part = manager ? manager->CurrentPartProcessor() : nullptr;
    return part && (part->IsReady() || part->IsInProgress());
}

// Since only completion is ruled out, a part that is still waiting, or has no record, counts as
// active while the manager is.
bool TutorialHelper::IsPartActive(TutorialPartId partId) {
    return IsActive() && !IsPartComplete(partId);
}
bool TutorialHelper::IsPartWait(TutorialPartId partId) {
    return PartIs(partId, TutorialPartState::Wait);
}
bool TutorialHelper::IsPartReady(TutorialPartId partId) {
    return PartIs(partId, TutorialPartState::Ready);
}
bool TutorialHelper::IsPartInProgress(TutorialPartId partId) {
    return PartIs(partId, TutorialPartState::InProgress);
}
bool TutorialHelper::IsPartComplete(TutorialPartId partId) {
    return PartIs(partId, TutorialPartState::Complete);
}

// The first part in enum order wins. Core is also the answer when no part is in progress, so a
// caller that must tell the two apart has to ask IsPartInProgress(Core).
TutorialPartId TutorialHelper::InProgressPart() {
    for (TutorialPartId id : framework::ZExtensions::GetEnumArray<TutorialPartId>())
        if (IsPartInProgress(id))
            return id;
    return TutorialPartId::Core;
}

bool TutorialHelper::IsStepWait(TutorialPartId partId, int stepId) {
    return StepIs(partId, stepId, TutorialStepState::Wait);
}
bool TutorialHelper::IsStepReady(TutorialPartId partId, int stepId) {
    return StepIs(partId, stepId, TutorialStepState::Ready);
}
bool TutorialHelper::IsStepInProgress(TutorialPartId partId, int stepId) {
    return StepIs(partId, stepId, TutorialStepState::InProgress);
}
bool TutorialHelper::IsStepComplete(TutorialPartId partId, int stepId) {
    return StepIs(partId, stepId, TutorialStepState::Complete);
}
bool TutorialHelper::IsStepReadyOrInProgress(TutorialPartId partId, int stepId) {
    return IsStepReady(partId, stepId) || IsStepInProgress(partId, stepId);
}

// Step ids must run from 1 without a gap, because the first id without a record ends the search.
// With step 1 complete and step 2 in progress the result is "2"; with ids 1, 2 and 4, step 4 would
// not be reached.
std::optional<std::string> TutorialHelper::InProgressStep(TutorialPartId partId) {
    TutorialPartDataPtr part = PartData(partId);
    if (!part)
        return std::nullopt;
    for (int id = 1;; ++id) {
        TutorialStepDataPtr step = part->GetStepData(id);
        if (!step)
            return std::nullopt;
        if (step->IsState(TutorialStepState::InProgress))
            return std::to_string(id);
    }
}

TutorialActionDataPtr TutorialHelper::CurrentStepAction() {
    ITutorialStepProcessor* step = CurrentStep();
    return step && step->StepData() ? step->StepData()->ActionDataComplete : nullptr;
}

bool TutorialHelper::IsCurrentStepAction(TutorialActionType type) {
    TutorialActionDataPtr action = CurrentStepAction();
    return action && action->Type == type;
}

// Describes a swap of the given cells in the form of the current step's action, borrowing its
// highlighted cells. The cells are not compared with the step's own here.
std::shared_ptr<TutorialActionDataBlastTiles> TutorialHelper::CreateActionDataBlastTiles(
    int selectedColumnIndex, int selectedRowIndex, int switchedColumnIndex, int switchedRowIndex) {
    auto step = BlastTilesAction();
    if (!step)
        return nullptr;
    auto tiles = std::make_shared<TutorialActionDataBlastTilesData>(
        std::make_shared<TutorialActionDataTileIndexData>(selectedColumnIndex, selectedRowIndex),
        std::make_shared<TutorialActionDataTileIndexData>(switchedColumnIndex, switchedRowIndex));
    return std::make_shared<TutorialActionDataBlastTiles>(std::move(tiles),
                                                          step->HighlightedTileIndexDataList, 0, 1);
}

// Either end of the swap matches, column first: with cells (2, 3) and (2, 4), asking for (2, 4)
// gives true and (4, 2) false.
bool TutorialHelper::ActionDataBlastTilesContainsTile(int columnIndex, int rowIndex) {
    auto step = BlastTilesAction();
    return step && (IsCell(step->BlastTilesData->SelectedBlastTileIndexData, columnIndex, rowIndex) ||
                    IsCell(step->BlastTilesData->SwitchedBlastTileIndexData, columnIndex, rowIndex));
}

// Nullopt means there is no BlastTiles step or no locator; an empty list means the step is there
// but no highlighted cell could be placed.
std::optional<std::vector<engine::Vec3>> TutorialHelper::GetHighlightedBoardTilePositions() {
    auto step = BlastTilesAction();
    const BoardTilePositionLocator* locator = CurrentLocator();
    if (!step || !locator)
        return std::nullopt;
    std::vector<engine::Vec3> positions;
    if (step->HighlightedTileIndexDataList)
        for (const auto& cell : *step->HighlightedTileIndexDataList)
            AddPosition(positions, *locator, cell);
    return positions;
}

// The selected cell comes before the switched one. If only one position is returned, its index
// does not tell which cell it belongs to.
std::optional<std::vector<engine::Vec3>> TutorialHelper::GetSelectedAndSwitchedBoardTilePositions() {
    auto step = BlastTilesAction();
    const BoardTilePositionLocator* locator = CurrentLocator();
    if (!step || !locator)
        return std::nullopt;
    std::vector<engine::Vec3> positions;
    AddPosition(positions, *locator, step->BlastTilesData->SelectedBlastTileIndexData);
    AddPosition(positions, *locator, step->BlastTilesData->SwitchedBlastTileIndexData);
    return positions;
}

// The race runs by default; only a current step whose derby data turns it off, in a part that is
// ready or in progress, makes this false.
bool TutorialHelper::IsRaceActive() {
    if (!IsTutorialActive())
        return true;
    ITutorialStepProcessor* step = CurrentStep();
    if (!step || !step->StepData() || !step->StepData()->ConfigData)
        return true;
    const auto& derby = step->StepData()->ConfigData->DerbyData;
    return !derby || derby->IsRaceActive;
}

void TutorialHelper::UseBoardTilePositionLocator(BoardTilePositionLocator locator,
                                                 engine::LifetimeToken owner) {
    HeldLocator& held = Locator();
    held.locator = std::move(locator);
    // Must be read before the token is moved from on the next line. A token already expired here
    // counts as no owner, and the locator then stays until it is replaced or cleared.
    held.guarded = !owner.expired();
    held.owner = std::move(owner);
}

// Empties the slot whoever filled it, so an old board has to clear before its successor registers.
void TutorialHelper::ClearBoardTilePositionLocator() {
    Locator() = HeldLocator{};
}
