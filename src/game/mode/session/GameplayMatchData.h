#pragma once
// The player's board play of one round. The board rules own its shape (the match state, announced on every
// change, the board, the round's statistics and the hint requests) so that they never reach up into the
// game mode; the derby model holds one per round under this name.
#include <memory>

#include "game/rules/match/GameplayMatchRecord.h"

using GameplayMatchData = GameplayMatchRecord;
using GameplayMatchDataPtr = std::shared_ptr<GameplayMatchData>;
