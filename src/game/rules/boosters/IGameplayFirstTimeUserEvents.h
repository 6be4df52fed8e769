#pragma once
// What the board rules ask of the tutorial and report to it and to the first-time-user analytics; the
// managers above the board rules answer it. Every answer is read at the moment of the call, so the rules
// ask once per gesture, switch or settle, never per cell. The answers given here are those of a game
// without a tutorial, so an implementation overrides only what it knows; and a module given no
// implementation at all plays as without a tutorial.
#include <optional>
#include <string_view>

#include "game/rules/board/BoardTileIndexData.h"

// The two cells of a tutorial step that waits for one given switch: only these may be pressed and
// swiped onto while the step runs.
struct GameplayTutorialSwitchCells {
    BoardTileIndexData SelectedCell;
    BoardTileIndexData SwitchedCell;

    // Exactly one of the two cells; a shared column or row alone is not enough.
    constexpr bool Contains(int columnIndex, int rowIndex) const {
        return SelectedCell.IsEqual({columnIndex, rowIndex}) || SwitchedCell.IsEqual({columnIndex, rowIndex});
    }
};

class IGameplayFirstTimeUserEvents {
public:
    virtual ~IGameplayFirstTimeUserEvents() = default;
    // Whether the Core part of the tutorial is active (the tutorial runs and the part is not complete).
    virtual bool IsCoreTutorialPartActive() const = 0;
    // Sends the first-time-user event of that name; the analytics send each name once per installation.
    virtual void SendFirstTimeUserEvent(std::string_view eventName) = 0;

    // Whether the Core part of the tutorial is in progress: the board then takes input from the start.
    virtual bool IsCoreTutorialPartInProgress() const { return false; }
    // Whether a tutorial part is current and ready or in progress: only then are steps reported to and
    // first-time-user events sent.
    virtual bool IsTutorialActive() const { return false; }
    // While the current tutorial step waits for one given switch: its two cells; none otherwise.
    virtual std::optional<GameplayTutorialSwitchCells> CurrentSwitchStepCells() const { return std::nullopt; }
    // Reports a matched switch between the two cells to the current tutorial step; a step that waits for
    // something else ignores it.
    virtual void ReportSwitchStepAction(BoardTileIndexData /*selectedCell*/,
                                        BoardTileIndexData /*switchedCell*/) {}
    // Reports that the board has settled with no line left to blast.
    virtual void ReportBoardFillCompletedStepAction() {}
    // Whether the tutorial keeps the idle hint from showing when its countdown expires.
    virtual bool IsHintHeld() const { return false; }
};
