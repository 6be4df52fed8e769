#include "app/shell/RunSeed.h"

#include "engine/core/Random.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZFreshSeeds.h"
#include "game/rules/board/BoardRandom.h"

namespace app {

void RunSeed::Apply(std::uint64_t seed) {
    // Each source gets its own stream of the seed, as the command-line tools give theirs.
    engine::Random::InitState(seed);
    framework::ZExtensions::SeedRng(seed * 131 + 7);
    // Before the fresh seeds follow: the generator factory's own sequence takes a fresh seed when it is
    // first made, and that draw must not shift the followed ones.
    BoardRandomGeneratorFactory::SeedFresh(seed * 0xBF58476D1CE4E5B9ull + 3);
    framework::detail::ZFollowFreshSeeds(seed * 2654435761u + 11);
}

}  // namespace app
