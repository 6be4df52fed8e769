// A seeded run repeats: every random source the game draws from follows --seed, not only the engine's.
#include "app/shell/RunSeed.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "framework/core/ZExtensions.h"
#include "game/rules/board/BoardRandom.h"

namespace {

// A few draws of each source: the engine's, the shared picks, a fresh seed, and a generator made
// for a board or a booster.
std::vector<long long> Draws(std::uint64_t seed) {
    app::RunSeed::Apply(seed);
    std::vector<long long> out;
    for (int i = 0; i < 3; ++i) {
        out.push_back(engine::Random::Range(0, 1 << 30));
        out.push_back(framework::ZExtensions::Rng().Range(0, 1 << 30));
        out.push_back(static_cast<long long>(framework::detail::ZFreshSeed() >> 2));
        out.push_back(BoardRandomGeneratorFactory::Fresh().Create()->Range(0, 1 << 30));
    }
    return out;
}

TEST(RunSeed, EverySourceRepeatsForTheSameSeedAndDiffersForAnother) {
    const auto first = Draws(5);
    EXPECT_EQ(Draws(5), first);
    const auto other = Draws(6);
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_NE(other[i], first[i]) << "draw " << i;
}

}  // namespace
