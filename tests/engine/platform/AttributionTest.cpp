/*
 * Runs LocalAttribution through a successful and a failing start, counting the callbacks after one
 * step. Initialize only hands over the configuration and callbacks, and Enable followed by a step
 * brings the result.
 */
#include "engine/platform/Attribution.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/platform/Simulation.h"

using namespace engine;

namespace {

TEST(AttributionTest, EnablesOnlyWhenStartedAndNeverLogsTheToken) {
    Application::ResetWorld();
    Simulation::Reset();
    ConsoleCapture console;
    const AttributionConfig config{"k3y7oken12ab", "sandbox", "1234567890"};
    LocalAttribution attribution;
    int ok = 0;
    attribution.Initialize(config, [&] { ++ok; }, {});
    attribution.Enable();
    Application::Step(1, 0.1);
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(attribution.isEnabled());
    EXPECT_EQ(attribution.environment(), "sandbox");
    attribution.Disable();
    EXPECT_FALSE(attribution.isEnabled());

    ASSERT_TRUE(Simulation::Enable("attribution-fail"));
    LocalAttribution failing;
    int failures = 0;
    failing.Initialize(config, {}, [&](const std::string&) { ++failures; });
    failing.Enable();
    Application::Step(1, 0.1);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(failing.isEnabled());
    // The capture was created before both objects, so this covers the lines of the successful run
    // and the failing one. The token must appear in none of them.
    for (auto& line : console.Lines())
        EXPECT_EQ(line.text.find(config.appToken), std::string::npos) << line.text;
    Simulation::Reset();
    Application::ResetWorld();
}

}  // namespace
