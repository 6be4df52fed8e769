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

std::unique_ptr<BoardRandomSource> BoardRandomGeneratorFactory::Create() {
    return std::make_unique<OwnedBoardRandomSource>(framework::detail::ZFreshSeed());
}

BoardRandomGeneratorFactory& BoardRandomGeneratorFactory::Fresh() {
    static BoardRandomGeneratorFactory factory;
    return factory;
}
