#pragma once
// The random sources the boosters draw from: the engine's integer range, the framework's shared generator,
// and the factory of the generators a booster makes for one activation.
#include "game/rules/board/BoardRandom.h"

struct GameplayBoosterRandom {
    BoardRandomSource& EngineRange;
    BoardRandomSource& SharedPick;
    BoardRandomGeneratorFactory& NewGenerators;

    static GameplayBoosterRandom Default() {
        BoardRandom board = BoardRandom::Default();
        return {board.EngineRange, board.SharedPick, BoardRandomGeneratorFactory::Fresh()};
    }
};
