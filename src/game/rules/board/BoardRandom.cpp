/*
 * Connects the board rules' random interfaces to the engine's and the framework's generators, and
 * seeds the generators that operations own from one process-wide sequence.
 */
#include "game/rules/board/BoardRandom.h"

#include "framework/core/ZExtensions.h"

int SharedBoardRandomSource::Range(int lo, int hi) {
    return framework::ZExtensions::Rng().Range(lo, hi);
}

BoardRandom BoardRandom::Default() {
    // Both sources are static because BoardRandom holds only references, which must outlive every
    // copy handed out.
    static EngineBoardRandomSource engineRange(engine::Random::Source());
    static SharedBoardRandomSource shared;
    return {engineRange, shared};
}

namespace {
// Seeds come from one sequence started from a fresh seed, so making a generator costs no system call.
engine::RandomSource& FreshSeeds() {
    static engine::RandomSource seeds(framework::detail::ZFreshSeed());
    return seeds;
}
}  // namespace

std::unique_ptr<BoardRandomSource> BoardRandomGeneratorFactory::Create() {
    engine::RandomSource& seeds = FreshSeeds();
    const std::uint64_t seed = (static_cast<std::uint64_t>(seeds.NextU32()) << 32) | seeds.NextU32();
    return std::make_unique<OwnedBoardRandomSource>(seed);
}

void BoardRandomGeneratorFactory::SeedFresh(std::uint64_t seed) {
    // Affects only generators created afterwards; those already handed out keep their own state.
    FreshSeeds().Seed(seed);
}

BoardRandomGeneratorFactory& BoardRandomGeneratorFactory::Fresh() {
    static BoardRandomGeneratorFactory factory;
    return factory;
}
