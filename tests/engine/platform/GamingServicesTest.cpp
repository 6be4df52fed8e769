/*
 * Initializes LocalGamingServices once per Simulation switch and counts the success and failure
 * callbacks, which arrive during later steps.
 */
#include "engine/platform/GamingServices.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/platform/Simulation.h"

using namespace engine;

namespace {

TEST(GamingServicesTest, AnswersWithExactlyOneCallbackLaterOrNeverWhenHanging) {
    Application::ResetWorld();
    ConsoleCapture console;
    struct Case {
        const char* sw;
        int successes, failures;
    };
    for (const Case& c : {Case{nullptr, 1, 0}, Case{"gaming-services-fail", 0, 1}, Case{"offline", 0, 1},
                          Case{"gaming-services-hang", 0, 0}}) {
        SCOPED_TRACE(c.sw ? c.sw : "none");
        // Switches stay on until reset, so without this the failure of one case would carry over
        // into the next.
        Simulation::Reset();
        if (c.sw) {
            ASSERT_TRUE(Simulation::Enable(c.sw));
        }
        LocalGamingServices services(0.1);
        int ok = 0, failed = 0;
        services.Initialize(
            "test", [&] { ++ok; }, [&](const std::string&) { ++failed; });
        EXPECT_EQ(ok + failed, 0);  // never before the call returns
        // Thirty steps of 0.1 are 3 seconds, far beyond the delay of 0.1, so a second callback or
        // a late one in the hanging case would be counted.
        Application::Step(30, 0.1);
        EXPECT_EQ(ok, c.successes);
        EXPECT_EQ(failed, c.failures);
        EXPECT_EQ(services.isInitialized(), c.successes == 1);
    }
    EXPECT_TRUE(console.Contains("[GamingServices] Initializing (environment: test)"));
    Simulation::Reset();
    Application::ResetWorld();
}

}  // namespace
