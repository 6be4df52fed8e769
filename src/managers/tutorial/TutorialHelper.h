#pragma once
// The one place where the rest of the game asks about the tutorial. Every answer is read at the moment
// of the call: whether the tutorial is active and what the current step waits for from the tutorial
// manager of the manager container, its current part and step processors; the part and step states from
// the saved tutorial progress, which the processors change in place. Without a manager the tutorial
// counts as inactive.
//
// The current step is the current part's current step processor; its action is that step's complete
// action. A BlastTiles step is under way while the tutorial is active, the current step's action is a
// BlastTiles action and that action holds its two cells.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config/tutorial/TutorialPartId.h"
#include "data/tutorial/TutorialActionData.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class ITutorialPartProcessor;
class ITutorialStepProcessor;

struct TutorialHelper {
    // Where the tile standing at a board cell of the derby being played is, as the board presentation
    // last placed it; none when the cell holds no tile. The game mode hands one over while a derby runs.
    using BoardTilePositionLocator =
        std::function<std::optional<engine::Vec3>(int columnIndex, int rowIndex)>;

    // The tutorial manager's flag: true until every part is complete. False without a manager.
    static bool IsActive();
    // True when there is a current part and it is Ready or InProgress.
    static bool IsTutorialActive();
    // IsActive and that part is not complete.
    static bool IsPartActive(TutorialPartId partId);
    static bool IsPartWait(TutorialPartId partId);
    static bool IsPartReady(TutorialPartId partId);
    static bool IsPartInProgress(TutorialPartId partId);
    static bool IsPartComplete(TutorialPartId partId);
    // The first part, in id order, that is InProgress; Core when none is.
    static TutorialPartId InProgressPart();

    static bool IsStepWait(TutorialPartId partId, int stepId);
    static bool IsStepReady(TutorialPartId partId, int stepId);
    static bool IsStepInProgress(TutorialPartId partId, int stepId);
    static bool IsStepComplete(TutorialPartId partId, int stepId);
    static bool IsStepReadyOrInProgress(TutorialPartId partId, int stepId);
    // The number, as text, of the part's first InProgress step, looking at numbers 1, 2, 3 ... up to the
    // first number the part has no step for; none when not found.
    static std::optional<std::string> InProgressStep(TutorialPartId partId);

    // False when there is no current step.
    static bool IsCurrentStepAction(TutorialActionType type);
    // The current step's action when it is of that record class; none otherwise.
    template <class TActionData>
    static std::shared_ptr<TActionData> GetCurrentStepActionData() {
        return std::dynamic_pointer_cast<TActionData>(CurrentStepAction());
    }

    // During a BlastTiles step: a new report of the swipe between the two tiles (count 0, target 1) with
    // the step's highlighted cells; none otherwise.
    static std::shared_ptr<TutorialActionDataBlastTiles> CreateActionDataBlastTiles(int selectedColumnIndex,
                                                                                    int selectedRowIndex,
                                                                                    int switchedColumnIndex,
                                                                                    int switchedRowIndex);
    // During a BlastTiles step: whether the cell is exactly the step's selected or switched cell.
    static bool ActionDataBlastTilesContainsTile(int columnIndex, int rowIndex);
    // During a BlastTiles step: the positions (x, y, 0) of the tiles at the highlighted cells, in list
    // order, cells without a tile left out; none otherwise (and without a board).
    static std::optional<std::vector<engine::Vec3>> GetHighlightedBoardTilePositions();
    // During a BlastTiles step: the position of the tile at the selected cell, then at the switched cell,
    // each only when found; none otherwise.
    static std::optional<std::vector<engine::Vec3>> GetSelectedAndSwitchedBoardTilePositions();
    // False only while the tutorial is active and the current step's configuration holds the race.
    static bool IsRaceActive();

    // The board of the derby being played, while `owner` lives (with no owner, until replaced or cleared).
    static void UseBoardTilePositionLocator(BoardTilePositionLocator locator,
                                            engine::LifetimeToken owner = {});
    static void ClearBoardTilePositionLocator();

private:
    static TutorialActionDataPtr CurrentStepAction();
};
