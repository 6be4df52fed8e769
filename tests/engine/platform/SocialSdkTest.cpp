/*
 * Starts LocalSocialSdk normally, with a failure and with a hang, stepping the application past
 * its 0.1 second delay each time. The completion callback fires on failure too, so isInitialized
 * is what tells the outcome.
 */
#include "engine/platform/SocialSdk.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/platform/Simulation.h"

using namespace engine;

namespace {

TEST(SocialSdkTest, CompletionTellsTheOutcomeAndTheOverlayReportsWhetherTheGameShows) {
    Application::ResetWorld();
    ConsoleCapture quiet;
    for (bool fail : {false, true}) {
        Simulation::Reset();
        if (fail) {
            ASSERT_TRUE(Simulation::Enable("social-fail"));
        }
        LocalSocialSdk sdk(0.1);
        int completions = 0;
        std::vector<bool> shown;
        sdk.Initialize([&] { ++completions; }, [&](bool s) { shown.push_back(s); });
        Application::Step(5, 0.1);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(sdk.isInitialized(), !fail);
        sdk.ShowOverlay(true);
        sdk.ShowOverlay(false);
        // The callback gets the opposite of the overlay's state: showing the overlay reports
        // false, as the game is covered, and hiding it reports true. This holds after a failed
        // start as well.
        EXPECT_EQ(shown, (std::vector<bool>{false, true}));
    }
    Simulation::Reset();
    ASSERT_TRUE(Simulation::Enable("social-hang"));
    LocalSocialSdk stuck(0.1);
    int completions = 0;
    stuck.Initialize([&] { ++completions; }, {});
    Application::Step(50, 0.1);
    EXPECT_EQ(completions, 0);
    Simulation::Reset();
    Application::ResetWorld();
}

}  // namespace
