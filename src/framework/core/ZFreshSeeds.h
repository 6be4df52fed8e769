#pragma once
// A run that must repeat (a tool given a seed) makes every later fresh seed (framework::detail::ZFreshSeed)
// follow from one seed, so the generators made on the way (shared picks, boards, spins, identities) draw
// the same in every such run.
#include <cstdint>

namespace framework::detail {

void ZFollowFreshSeeds(std::uint64_t seed);
bool ZFreshSeedsFollow();

}  // namespace framework::detail
