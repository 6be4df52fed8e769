#pragma once
// Turns a swipe into a switch: remembers the pressed tile, finds the cell the swipe points to, tries the
// swap on a trial board and asks the match checker for the groups it would form. Only a swap that forms
// groups (or brings two special tiles together) changes the live board.
//
// The match module calls InitiateSwitch at the press, then IsSwitchValid, SetSwitchedBoardTileData and
// CheckSwitchMatched at the swipe.
#include "framework/core/ZModule.h"
#include "game/rules/board/BoardTileGrid.h"
#include "game/rules/match/GameplaySwitchVerifyModuleData.h"
#include "game/rules/match/InputDirection.h"
#include "game/rules/match/SwitchResultData.h"

class GameplaySwitchVerifyModule final : public framework::ZModule<GameplaySwitchVerifyModuleData> {
public:
    using ZModule::ZModule;

    // The tile becomes the board's selected tile.
    void InitiateSwitch(BoardTileData* boardTileData);
    // The neighbour the swipe points to (Up is the row above), and whether it lies on the board.
    SwitchValidationData IsSwitchValid(const BoardTileData& boardTileData,
                                       InputDirection inputDirection) const;
    // The tile in the validated cell becomes the board's switched tile.
    void SetSwitchedBoardTileData(const SwitchValidationData& switchValidationData);
    // Tries the switch of the board's selected and switched tiles; swaps them in the live board when it
    // forms groups. A denied switch leaves the board exactly as it was.
    SwitchMatchResultData CheckSwitchMatched();

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    // The board the last switch was tried on; the match checker works on it during the check. Kept from
    // switch to switch so its cells are not allocated again for every swipe.
    BoardTileGrid _trialBoardTileDataArray;
};
