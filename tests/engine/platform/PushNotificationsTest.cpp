/*
 * Runs LocalPushNotifications through a start, changes of consent and a forced failure, with one
 * console capture across both objects. Initialize answers through its callbacks once
 * Application::Step has run a frame, and consent changes reach the subscription signal. At the end
 * every captured line is searched for the app id.
 */
#include "engine/platform/PushNotifications.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/platform/Simulation.h"

using namespace engine;

namespace {

TEST(PushNotificationsTest, SubscriptionFollowsConsentAndTheAppIdStaysOutOfTheLog) {
    Application::ResetWorld();
    Simulation::Reset();
    ConsoleCapture console;
    const std::string appId = "6a1f1c4e-2b3d-4e5f-8a9b-0c1d2e3f4a5b";
    LocalPushNotifications push;
    std::vector<bool> optedIn;
    push.pushSubscriptionChanged.Connect([&](const PushSubscriptionState&, const PushSubscriptionState& now) {
        optedIn.push_back(now.optedIn);
    });
    push.SetLogLevel(PushLogLevel::Verbose, PushLogLevel::Fatal);
    push.SetConsentRequired(true);
    int ok = 0;
    push.Initialize(appId, [&] { ++ok; }, {});
    Application::Step(1, 0.1);
    EXPECT_EQ(ok, 1);
    push.SetConsentGiven(true);
    push.SetConsentGiven(true);
    push.SetConsentGiven(false);
    // Consent was given as true, true, false, yet only two events arrive: repeating the present
    // state raises none.
    EXPECT_EQ(optedIn, (std::vector<bool>{true, false}));

    // Enabled only now, so the first object has already started without the fault.
    ASSERT_TRUE(Simulation::Enable("push-fail"));
    LocalPushNotifications failing;
    int failures = 0;
    failing.Initialize(appId, {}, [&](const std::string&) { ++failures; });
    Application::Step(1, 0.1);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(failing.isInitialized());
    for (auto& line : console.Lines())
        EXPECT_EQ(line.text.find(appId), std::string::npos) << line.text;
    Simulation::Reset();
    Application::ResetWorld();
}

}  // namespace
