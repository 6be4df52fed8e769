#pragma once
// The seed of a test that draws at random: the value of STRIDEMIX_TEST_SEED when it is set, so that a
// failure can be replayed, else a fresh one. The seed used is printed either way, with the line that
// replays it.
namespace testing_support {

inline constexpr const char* kTestSeedVariable = "STRIDEMIX_TEST_SEED";

// A value of the variable that is not a whole number from 0 to 4294967295 fails the calling test (and
// a fresh seed is used).
unsigned TestSeed();

}  // namespace testing_support
