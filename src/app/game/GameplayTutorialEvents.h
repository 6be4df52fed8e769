#pragma once
// The board rules' questions to the tutorial and their reports to it and to the first-time-user
// analytics, answered from the tutorial manager, the saved tutorial progress and the analytics manager of
// the manager container. Nothing is kept: every answer is read at the moment of the call, and without a
// manager container the board plays as without a tutorial.
#include "game/rules/boosters/IGameplayFirstTimeUserEvents.h"

namespace app {

class GameplayTutorialEvents final : public IGameplayFirstTimeUserEvents {
public:
    bool IsCoreTutorialPartActive() const override;
    void SendFirstTimeUserEvent(std::string_view eventName) override;
    bool IsCoreTutorialPartInProgress() const override;
    bool IsTutorialActive() const override;
    std::optional<GameplayTutorialSwitchCells> CurrentSwitchStepCells() const override;
    void ReportSwitchStepAction(BoardTileIndexData selectedCell, BoardTileIndexData switchedCell) override;
    void ReportBoardFillCompletedStepAction() override;
    // While the Core part is not complete and the last save point of its saved progress is still to come,
    // the tutorial shows the player where to swipe itself.
    bool IsHintHeld() const override;
};

}  // namespace app
