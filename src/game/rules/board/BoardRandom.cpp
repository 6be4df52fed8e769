#include "game/rules/board/BoardRandom.h"

#include "framework/core/ZExtensions.h"

int SharedBoardRandomSource::Range(int lo, int hi) {
    return framework::ZExtensions::Rng().Range(lo, hi);
}

BoardRandom BoardRandom::Default() {
    static EngineBoardRandomSource engineRange(engine::Random::Source());
    static SharedBoardRandomSource shared;
    return {engineRange, shared};
}
