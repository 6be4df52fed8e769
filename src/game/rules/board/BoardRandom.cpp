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
    // Seeds come from one sequence started from a fresh seed, so making a generator costs no system call.
    static engine::RandomSource seeds(framework::detail::ZFreshSeed());
    const std::uint64_t seed = (static_cast<std::uint64_t>(seeds.NextU32()) << 32) | seeds.NextU32();
    return std::make_unique<OwnedBoardRandomSource>(seed);
}

BoardRandomGeneratorFactory& BoardRandomGeneratorFactory::Fresh() {
    static BoardRandomGeneratorFactory factory;
    return factory;
}
