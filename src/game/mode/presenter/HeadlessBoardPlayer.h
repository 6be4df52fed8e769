#pragma once
// A player's hands on a derby without a board view: swipes and the booster button, handed to the board
// rules the way the board input hands them (a press on a tile, then a release with the swipe's direction),
// and only when the board takes input.
#include "game/rules/board/BoardTileIndexData.h"

class NormalModeManager;

class HeadlessBoardPlayer {
public:
    // The board takes a swipe now: the round runs and the board waits for input.
    static bool IsWaitingForInput(const NormalModeManager& manager);
    // Swipes the tile of `from` towards the neighbouring cell `to`; false when the board takes no input or
    // the cells are not neighbours on the board.
    static bool Swipe(NormalModeManager& manager, BoardTileIndexData from, BoardTileIndexData to);
    // Swipes the first switch that makes a match; false when there is none or no input is taken.
    static bool SwipeFirstMatch(NormalModeManager& manager);
    // Presses the booster button when the booster may be used now.
    static bool UseBooster(NormalModeManager& manager);
};
