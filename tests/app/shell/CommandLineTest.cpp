// The checks every executable puts on its command-line values: what the library's own conversions let
// through (NaN, wrapped negatives, cut-off overflows, empty paths) is refused with the usage and status 2.
#include "app/shell/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {
using app::CommandLine;

// What one parse yields: the status from CommandLine::Parse, empty when parsing raised no
// objection, and the variables the options write into.
struct Parsed {
    std::optional<int> status;
    long frames = 0;
    std::uint64_t seed = 0;
    int columns = 0;
    double dt = 0;
    double seconds = 0;
    std::string dir = "unset";
};

// Builds a new parser and new variables for each call, so no value carries over from one argument
// list to the next.
Parsed ParseArgs(std::vector<std::string> args) {
    Parsed p;
    CLI::App cli{"test"};
    // A transform may rewrite the text before CLI11 converts it, while a check can only accept or
    // refuse it.
    cli.add_option("--frames", p.frames)->transform(CommandLine::Integer<long>(1));
    cli.add_option("--seed", p.seed)->transform(CommandLine::Integer<std::uint64_t>());
    cli.add_option("--columns", p.columns)->transform(CommandLine::Integer<int>(3, 32));
    cli.add_option("--fixed-dt", p.dt)->check(CommandLine::Number(0.0001, 1.0));
    cli.add_option("--seconds", p.seconds)->check(CommandLine::Positive());
    cli.add_option("--data-dir", p.dir)->check(CommandLine::NotEmpty());
    // The parser takes the first entry as the program name, so the real arguments must start at
    // the second. Inserting also moves the strings, so it has to happen before their addresses are
    // taken.
    args.insert(args.begin(), "test");
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    testing::internal::CaptureStderr();
    p.status = CommandLine::Parse(cli, static_cast<int>(argv.size()), argv.data(), "test");
    const std::string err = testing::internal::GetCapturedStderr();
    if (p.status == 2) {
        EXPECT_THAT(err, testing::HasSubstr("test: ")) << "the reason comes first";
        EXPECT_THAT(err, testing::HasSubstr("--data-dir")) << "then the usage";
    }
    return p;
}

TEST(CommandLine, RefusesValuesTheLibraryWouldLetThrough) {
    // The large numbers sit just past a type's limit: 4294967299 is 2^32 + 3, which cut to 32 bits
    // would be 3 and pass the 3 to 32 range, and 18446744073709551616 is 2^64, which would wrap to
    // 0.
    const std::vector<std::vector<std::string>> refused = {
        {"--seconds", "nan"},
        {"--seconds", "inf"},
        {"--seconds", "-nan"},
        {"--seconds", "1e999"},
        {"--seconds", "0"},
        {"--seconds", "5s"},
        {"--fixed-dt", "nan"},
        {"--fixed-dt", "NAN"},
        {"--fixed-dt", "2"},
        {"--fixed-dt", "0"},
        {"--frames", "9223372036854775808"},
        {"--frames", "99999999999999999999"},
        {"--frames", "0"},
        {"--frames", "-5"},
        {"--frames", "0x10"},
        {"--frames", "1.5"},
        {"--frames", ""},
        {"--frames", " 5"},
        {"--seed", "-1"},
        {"--seed", "18446744073709551616"},
        {"--seed", "1e3"},
        {"--columns", "4294967299"},
        {"--columns", "33"},
        {"--data-dir", ""},
    };
    for (const auto& args : refused) {
        Parsed p = ParseArgs(args);
        // An empty status compares unequal to 2, so a value that slips through fails here.
        EXPECT_EQ(p.status, 2) << args[0] << " '" << args[1] << "'";
    }
}

TEST(CommandLine, TakesPlainValuesAtTheEdgesOfTheirRanges) {
    // Read as octal, 032 would be 26, which is also within range, so only the exact comparison
    // below tells the two apart.
    Parsed p = ParseArgs({"--frames", "9223372036854775807", "--seed", "18446744073709551615", "--columns",
                          "032", "--fixed-dt", "1", "--seconds", "1e-3", "--data-dir", "d"});
    // Tests that no status is present, so even a status of 0 would fail.
    ASSERT_FALSE(p.status);
    EXPECT_EQ(p.frames, 9223372036854775807L);
    EXPECT_EQ(p.seed, 18446744073709551615ULL);
    EXPECT_EQ(p.columns, 32) << "decimal, not octal";
    EXPECT_EQ(p.dt, 1.0);
    EXPECT_EQ(p.seconds, 1e-3);
    EXPECT_EQ(p.dir, "d");
    EXPECT_EQ(ParseArgs({"--seed", "0"}).seed, 0u);
}

}  // namespace
