// The SDK services over the local stand-ins: which event each initialisation answers with, and when.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/platform/Simulation.h"
#include "services/platform/AppBackendService.h"
#include "services/platform/AttributionService.h"
#include "services/platform/GameServicesService.h"
#include "services/platform/SessionRecorderService.h"
#include "services/platform/SocialSdkService.h"
#include "support/engine/TempDir.h"

namespace app_testing {
namespace {

// Counts the success and failure events of one service. The handlers hold this object's address,
// so it must stay where it is for as long as the service can raise an event.
struct Answers {
    int success = 0, fail = 0;
    void Listen(app::ServiceEvent& success, app::ServiceEvent& failure) {
        // The parameter success hides the counter of the same name, hence this->; the other
        // handler needs none, as its parameter is called failure.
        success.Add([this](framework::IZService*, const framework::ZEventArgs&) { ++this->success; });
        failure.Add([this](framework::IZService*, const framework::ZEventArgs&) { ++fail; });
    }
};

class SdkServices : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::Simulation::Reset();
    }
    void TearDown() override {
        engine::Application::ResetWorld();
        engine::Simulation::Reset();
        // The social test changes the global time scale through the overlay, and a failure
        // half-way must not leave game time stopped for the next test.
        engine::Time::SetTimeScale(1);
    }
    // A frame is 0.05 seconds, so Frames(5) gives an answer a quarter of a second to arrive.
    void Frames(int n) { engine::Application::Step(n, 0.05); }
    std::shared_ptr<app::AppConfig> Config() { return std::make_shared<app::AppConfig>(); }

    engine::ConsoleCapture console;
};

TEST_F(SdkServices, TheBackEndAnswersLaterWithOneEventAndIsReadyOnlyAfterItsSuccessEvent) {
    testing_support::TempDir dir;
    engine::LocalAnalyticsBackend sdk(dir / "analytics.jsonl");
    app::AppBackendService service(&sdk);
    Answers answers;
    answers.Listen(service.OnAppBackendInitializeSuccessEvent, service.OnAppBackendInitializeFailEvent);
    // Starts true, so that false at the end proves the handler ran and found the service not yet
    // ready.
    bool readyInHandler = true;
    service.OnAppBackendInitializeSuccessEvent.Add([&](framework::IZService*, const framework::ZEventArgs&) {
        readyInHandler = service.IsAppBackendReady();
    });

    engine::Simulation::Enable("backend-fail");
    service.InitializeAppBackendServices();
    EXPECT_EQ(answers.fail + answers.success, 0) << "the check answers later";
    Frames(5);
    EXPECT_EQ(answers.fail, 1);
    // The failed check leaves the status short of Available; the retry below works on the same
    // service object.
    EXPECT_NE(service.DependencyStatus(), engine::DependencyStatus::Available);

    engine::Simulation::Reset();
    service.InitializeAppBackendServices();
    Frames(5);
    EXPECT_EQ(answers.success, 1);
    // Still the one failure from the first attempt: the retry raised its success event and nothing
    // else.
    EXPECT_EQ(answers.fail, 1);
    EXPECT_FALSE(readyInHandler);
    EXPECT_TRUE(service.IsAppBackendReady());
    EXPECT_EQ(service.DependencyStatus(), engine::DependencyStatus::Available);
    EXPECT_EQ(service.UserPseudoId().size(), 36u);
    // The id the service reports is the one the SDK was given.
    EXPECT_EQ(sdk.userId(), service.UserPseudoId());
}

TEST_F(SdkServices, AnAnswerForAServiceThatIsGoneIsDropped) {
    testing_support::TempDir dir;
    engine::LocalAnalyticsBackend sdk(dir / "analytics.jsonl");
    auto service = std::make_unique<app::AppBackendService>(&sdk);
    service->InitializeAppBackendServices();
    // Destroyed between the request and its answer, while the SDK that still holds the pending
    // answer lives on.
    service.reset();
    Frames(5);  // the stand-in's answer arrives for nobody
    EXPECT_FALSE(sdk.collectionEnabled()) << "the continuation of a service that is gone must not run";
}

TEST_F(SdkServices, AFailedGamingServicesStartRaisesOnlyTheFailEventAndARetryRaisesSuccessOnce) {
    engine::LocalGamingServices sdk;
    auto config = Config();
    // Has to be set before the service starts; the SDK then reports it as "test" after the
    // successful retry.
    config->GameServicesEnvironment = app::GameServicesEnvironment::Test;
    app::GameServicesService service(&sdk, config);
    Answers answers;
    answers.Listen(service.OnGameServicesInitializeSuccessEvent, service.OnGameServicesInitializeFailEvent);
    engine::Simulation::Enable("gaming-services-fail");
    service.InitializeGameServices();
    Frames(5);
    EXPECT_EQ(answers.fail, 1);
    EXPECT_EQ(answers.success, 0);
    engine::Simulation::Reset();
    // The same service is started again, so a failed start must not block a later one.
    service.InitializeGameServices();
    Frames(5);
    EXPECT_EQ(answers.success, 1);
    EXPECT_EQ(sdk.environment(), "test");
}

// Both halves check the counters without stepping a frame, since this service answers inside the
// call. The first uses the default configuration, in which recording is off.
TEST_F(SdkServices, SessionRecordingSwitchedOffFailsBeforeReturningAndNeverTouchesTheSdk) {
    engine::LocalSessionRecorder sdk;
    app::SessionRecorderService off(&sdk, Config(), "0123456789abcdef0123456789abcdef01234567");
    Answers answers;
    answers.Listen(off.OnSessionRecorderInitializeSuccessEvent, off.OnSessionRecorderInitializeFailEvent);
    off.InitializeSessionRecorderServices();
    EXPECT_EQ(answers.fail, 1);
    // A fixed text stands in for the address while recording is off.
    EXPECT_EQ(off.GetSessionUrl(), app::SessionRecorderService::kNotEnabledUrl);
    EXPECT_FALSE(off.IsRecording());
    // Checked before the second service is made, because the capture spans the whole test and
    // would also hold what that one logs.
    EXPECT_FALSE(console.Contains("[SessionRecorder] Setting up"));

    auto config = Config();
    config->SessionRecorderEnable = true;
    app::SessionRecorderService on(&sdk, config, "0123456789abcdef0123456789abcdef01234567");
    Answers enabled;
    enabled.Listen(on.OnSessionRecorderInitializeSuccessEvent, on.OnSessionRecorderInitializeFailEvent);
    on.InitializeSessionRecorderServices();
    EXPECT_EQ(enabled.success, 1) << "before the call returns";
    // The success event does not wait for the recording, so IsRecording is asked only after two
    // frames.
    Frames(2);
    EXPECT_TRUE(on.IsRecording());
}

TEST_F(SdkServices, ASecondSocialStartAfterASuccessfulOneSucceedsAtOnce) {
    engine::LocalSocialSdk sdk;
    app::SocialSdkService service(&sdk, "1234");
    Answers answers;
    answers.Listen(service.OnSocialSdkInitializeSuccessEvent, service.OnSocialSdkInitializeFailEvent);
    service.InitializeSocialSdkServices();
    Frames(5);
    EXPECT_EQ(answers.success, 1);
    EXPECT_TRUE(service.IsSocialSdkReady());
    // No frames are stepped after this call: once the SDK is ready the success event comes before
    // the call returns. The SDK is still activated again, which makes two activations.
    service.InitializeSocialSdkServices();
    EXPECT_EQ(answers.success, 2);
    EXPECT_EQ(sdk.activations(), 2);

    // While the SDK's own screens cover the game, game time stands still.
    sdk.ShowOverlay(true);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    sdk.ShowOverlay(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SdkServices, AttributionIsEnabledOnceConfiguredAndDisabledWhenTheServiceEnds) {
    engine::LocalAttribution sdk;
    engine::LocalSocialSdk social;
    // Only handed to the attribution service; it is never initialised here, so attribution must be
    // able to start without it.
    app::SocialSdkService socialService(&social, "1234");
    auto config = Config();
    config->AttributionEnvironment = app::AttributionEnvironment::Sandbox;
    app::AttributionService service(&sdk, config, "abcdef123456", &socialService);
    service.InitializeAttributionServices();
    Frames(2);
    EXPECT_TRUE(sdk.isEnabled());
    EXPECT_EQ(sdk.environment(), "sandbox");
    EXPECT_FALSE(console.Contains("abcdef123456")) << "the app token is not logged";
    // Called by hand while sdk is still in scope, so that its switched-off state can be read.
    service.End();
    EXPECT_FALSE(sdk.isEnabled());
}

}  // namespace
}  // namespace app_testing
