// The push adapter over the local push stand-in: what it passes on to the SDK, and only while it is
// initialised.
#include <gtest/gtest.h>

#include "app/notifications/PushNotificationsAdapter.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/platform/Simulation.h"

namespace app_testing {
namespace {

class PushNotificationsAdapterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::Simulation::Reset();
    }
    void TearDown() override {
        engine::Application::ResetWorld();
        engine::Simulation::Reset();
    }

    engine::ConsoleCapture console;
};

TEST_F(PushNotificationsAdapterTest, ThePushAdapterFollowsTheSdksNotificationsOnlyWhileInitialised) {
    engine::LocalPushNotifications sdk;
    app::PushNotificationsAdapter adapter(&sdk, "1b4e28ba-2fa1-11d2-883f-0016d3cca427");
    adapter.Initialize();
    EXPECT_EQ(sdk.logLevel(), engine::PushLogLevel::Verbose);
    EXPECT_FALSE(console.Contains("1b4e28ba")) << "the push app id is not logged";

    adapter.ToggleConsentRequired();  // consent now needed and not given: the subscription drops
    EXPECT_TRUE(console.Contains("Toggling ConsentRequired to <b>true</b>"));
    EXPECT_EQ(adapter.i, 1);
    EXPECT_TRUE(console.Contains("Push subscription changed 1 times"));
    adapter.Subscribe();
    EXPECT_TRUE(sdk.consentGiven());
    EXPECT_EQ(adapter.i, 2);

    sdk.foregroundWillDisplay.Emit({"n1", "Title", "Body", R"({"k":1})"});
    EXPECT_TRUE(console.Contains("[Push] Display n1")) << "a notification in front is let through";

    adapter.DeInitialize();
    adapter.Unsubscribe();
    EXPECT_FALSE(sdk.consentGiven());
    EXPECT_EQ(adapter.i, 2) << "no longer listening";
}

}  // namespace
}  // namespace app_testing
