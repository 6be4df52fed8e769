#pragma once
// A count bumped whenever the object tree's shape changes anywhere: an object made, destroyed or asked
// to be, re-parented or moved among its siblings. Walks of the whole tree compare it to skip
// unchanged work. A second count goes up with it and whenever an object is switched on or off:
// what an object knows of its parents' activity holds while that count stays.
#include <cstdint>

namespace engine {

std::uint64_t TreeVersion();
void TouchTree();
std::uint64_t ActivityVersion();
void TouchActivity();

}  // namespace engine
