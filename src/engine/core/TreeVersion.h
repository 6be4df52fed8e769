#pragma once
// A count bumped whenever the object tree's shape changes anywhere: an object made, destroyed or asked
// to be, re-parented or moved among its siblings. Walks of the whole tree compare it to skip
// unchanged work.
#include <cstdint>

namespace engine {

std::uint64_t TreeVersion();
void TouchTree();

}  // namespace engine
