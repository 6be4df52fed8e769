// The analytics service over a recording back end: what is sent, what waits in the cache and when it
// goes out, and what a switched-off configuration lets through (nothing).
#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/Preferences.h"
#include "services/ServiceContainer.h"
#include "services/config/AppDataStore.h"
#include "services/platform/AnalyticEventData.h"
#include "support/engine/FakeBackend.h"

namespace app_testing {
namespace {

using testing_support::FakeBackend;

using ::testing::ElementsAre;

// The container under test lives in the engine world and works on a platform owned by the fixture,
// whose only part is a fake back end. A test decides when that back end becomes ready, which opens
// the window in which events have to wait.
class AnalyticsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        prefs = engine::PreferencesStore::OpenInMemory();
        engine::Preferences::Use(prefs.get());
        // Above 1.1.2, so the first-run splash event is allowed unless a test sets another
        // version.
        app::AppDataStore::AppVersion = "1.2.0";
        auto owned = std::make_unique<FakeBackend>();
        // The back end stays unavailable until the test calls Answer().
        owned->answerAtOnce = false;
        // Taken before the move below empties owned. The platform owns the fake, so this pointer
        // is good only until TearDown resets the platform.
        backend = owned.get();
        platform = std::make_unique<engine::PlatformServices>();
        platform->backend = std::move(owned);
    }
    // The world goes first, because the container in it was given a raw pointer to the platform
    // that is released last.
    void TearDown() override {
        engine::Application::ResetWorld();
        engine::Preferences::Use(nullptr);
        app::AppDataStore::AppVersion.clear();
        platform.reset();
    }

    // The container belongs to the world and is gone after ResetWorld. The analytics switch has to
    // be chosen here, as the settings are moved into the component when it is created.
    app::ServiceContainer& Container(bool analyticsEnabled = true) {
        auto config = std::make_shared<app::AppConfig>();
        config->AnalyticsEnable = analyticsEnabled;
        app::ServiceContainerSettings settings;
        settings.appConfig = config;
        settings.platform = platform.get();
        auto* container = engine::GameObject::Create("ServiceContainer")
                              ->AddComponent<app::ServiceContainer>(std::move(settings));
        return *container;
    }

    static std::vector<engine::AnalyticsParameter> Params(const char* value) {
        return {{"Value", std::string(value)}};
    }

    engine::ConsoleCapture console;
    std::unique_ptr<engine::PreferencesStore> prefs;
    // The platform's SDKs: only the back end, which records what it is sent.
    std::unique_ptr<engine::PlatformServices> platform;
    FakeBackend* backend = nullptr;
};

// Covers the whole way of an early event: it is cached with a warning, then replayed once the back
// end has answered and the analytics services are initialised. The service's own two splash events
// go ahead of the cache, so "First" lands at index 2.
TEST_F(AnalyticsServiceTest, EventsSentBeforeTheBackEndIsReadyGoOutAfterTheSplashEventsInTheirOrder) {
    app::ServiceContainer& services = Container();
    auto& module = services.Analytics()->AnalyticsBackendModule();
    module.SendEventData("First", Params("a"));
    module.SendEventData("Second", Params("b"));
    EXPECT_TRUE(backend->events.empty());
    EXPECT_EQ(module.CachedEvents().size(), 2u);
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Warning, "not available"));

    services.AppBackend()->InitializeAppBackendServices();
    // The answer must come before the analytics services start, since their start sends the splash
    // events and empties the cache.
    backend->Answer();
    services.Analytics()->InitializeAnalyticServices();
    EXPECT_THAT(backend->EventNames(),
                ElementsAre("Splash_Screen_Shown", "FTUE_Splash_Screen", "First", "Second"));
    EXPECT_TRUE(backend->events[0].parameters.empty()) << "the service's own events carry no ids";
    // Index 2 is "First", replayed with the parameter it was given when cached.
    ASSERT_EQ(backend->events[2].parameters.size(), 1u);
    EXPECT_EQ(std::get<std::string>(backend->events[2].parameters[0].value), "a");
    EXPECT_TRUE(module.CachedEvents().empty());

    // Afterwards an event goes out at once.
    module.SendEventData("Third", {});
    EXPECT_EQ(backend->EventNames().back(), "Third");
}

// The back end is never initialised here, so each replayed event finds it unavailable and returns
// to the cache. A size of 2 rules out both a lost event and one stored twice.
TEST_F(AnalyticsServiceTest, AReplayWhileTheBackEndIsStillUnavailableKeepsEveryEventInOrder) {
    app::ServiceContainer& services = Container();
    auto& module = services.Analytics()->AnalyticsBackendModule();
    module.SendEventData("First", {});
    module.SendEventData("Second", {});
    services.Analytics()->SendCachedBackendEvents();
    ASSERT_EQ(module.CachedEvents().size(), 2u);
    EXPECT_EQ(module.CachedEvents()[0].EventName, "First");
    EXPECT_EQ(module.CachedEvents()[1].EventName, "Second");
    EXPECT_TRUE(backend->events.empty());
}

// "Early" is sent before the back end is ready, when an enabled service would cache it, and "Late"
// after it has answered, when an enabled service would send it. The switch has to stop both.
TEST_F(AnalyticsServiceTest, WithAnalyticsSwitchedOffNothingIsSentOrKept) {
    app::ServiceContainer& services = Container(false);
    auto& module = services.Analytics()->AnalyticsBackendModule();
    module.SendEventData("Early", {});
    EXPECT_TRUE(module.CachedEvents().empty());
    services.AppBackend()->InitializeAppBackendServices();
    backend->Answer();
    services.Analytics()->InitializeAnalyticServices();
    module.SendEventData("Late", {});
    EXPECT_TRUE(backend->events.empty());
    EXPECT_TRUE(module.CachedEvents().empty());
}

TEST_F(AnalyticsServiceTest, TheFirstRunSplashEventGoesOutOnceAndOnlyFromVersionsAbove112) {
    struct Case {
        const char* version;
        bool sent;
    };
    // Versions compare number by number: 1.1.10 is above 1.1.2 although it sorts before it as
    // text. "beta" is no version number and counts as not above.
    for (Case c : {Case{"1.1.2", false}, Case{"1.1.3", true}, Case{"1.2.0", true}, Case{"1.1.10", true},
                   Case{"0.9", false}, Case{"beta", false}}) {
        SCOPED_TRACE(c.version);
        // Each row needs a new preference store, because the stored key would silence the event in
        // every row after the first that sent it. The framework still calls TearDown after the
        // last row, which matches the last SetUp.
        TearDown();
        SetUp();
        // With this, initialising the back end is enough and no Answer() call is needed.
        backend->answerAtOnce = true;
        app::AppDataStore::AppVersion = c.version;
        app::ServiceContainer& services = Container();
        services.AppBackend()->InitializeAppBackendServices();
        auto& module = services.Analytics()->AnalyticsBackendModule();
        module.FTUESplashScreenEvent();
        // The second call must add nothing, whether the first one sent the event or not.
        module.FTUESplashScreenEvent();
        const auto names = backend->EventNames();
        EXPECT_EQ(std::count(names.begin(), names.end(), "FTUE_Splash_Screen"), c.sent ? 1 : 0);
        // The key is written only along with a sent event, so a refused version leaves no mark
        // that it was shown.
        EXPECT_EQ(prefs->HasKey("FTUE_Splash_Screen"), c.sent);
    }
}

// The pairs are length and count: {3, 7} becomes "Match_Length_Count_3" with the 64-bit integer 7.
// The lengths 5, 3, 4 are given unsorted to show that their order is kept. An empty map gives an
// empty list.
TEST(AnalyticEventData, TheRoundStatisticsTurnTheBlastMapIntoParametersInItsOrder) {
    app::AnalyticEventData_DerbyRoundStats stats("Derby_Round_Stats", "a1", "r1", 2, 14,
                                                 {{5, 1}, {3, 7}, {4, 2}}, "b1", 31.5f, 1);
    ASSERT_EQ(stats.BlastLengthCountList.size(), 3u);
    EXPECT_EQ(stats.BlastLengthCountList[0].name, "Match_Length_Count_5");
    EXPECT_EQ(stats.BlastLengthCountList[1].name, "Match_Length_Count_3");
    EXPECT_EQ(std::get<std::int64_t>(stats.BlastLengthCountList[1].value), 7);
    EXPECT_TRUE(app::AnalyticEventData_DerbyRoundStats("n", "a", "r", 1, 0, {}, "b", 0, 0)
                    .BlastLengthCountList.empty());
}

}  // namespace
}  // namespace app_testing
