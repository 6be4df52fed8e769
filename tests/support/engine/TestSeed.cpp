/*
 * Draws a random seed first and lets a valid environment value replace it, so a refused value
 * still leaves a seed to run with.
 */
#include "TestSeed.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>

namespace testing_support {

unsigned TestSeed() {
    unsigned seed = std::random_device{}();
    // An empty variable counts as unset.
    if (const char* given = std::getenv(kTestSeedVariable); given && *given) {
        const std::string_view text(given);
        std::uint64_t value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Parsing must reach the end of the text: "12x" yields 12 but stops at x, so it is
        // refused.
        if (ec == std::errc() && end == text.data() + text.size() && value <= 0xFFFFFFFFull)
            seed = static_cast<unsigned>(value);
        else
            ADD_FAILURE() << kTestSeedVariable << " is not a whole number from 0 to 4294967295: \"" << text
                          << "\"";
    }
    std::printf("[   SEED   ] %u (replay with %s=%u)\n", seed, kTestSeedVariable, seed);
    // Flushed now so that the seed is shown even if the test crashes later.
    std::fflush(stdout);
    return seed;
}

}  // namespace testing_support
