#pragma once
// --seed: every random source of the run follows the one seed (the engine's, the shared picks, and the
// generators made on the way for boards and boosters), so two runs given the same seed, step and input
// play the same, a booster's draws included.
#include <cstdint>

namespace app {

struct RunSeed {
    static void Apply(std::uint64_t seed);
};

}  // namespace app
