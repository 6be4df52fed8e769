// The start-up steps that wait for the network: the no-internet popup and its retry, the remote
// configuration's time-out and version check, and the permission step's stored answer.
#include <gmock/gmock.h>

#include "app/StartupTestSupport.h"
#include "app/startup/AppVersionComparer.h"
#include "data/config/Config.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/UrlOpener.h"

namespace app_testing {
namespace {

using StartupSteps = StartupWorld;

// Keeps the values of AllProgress that are not above last, in their own order. Comparing the
// recorded progress with the whole list shows a value that is missing, repeated or out of order as
// well as one reported too far on: with last at 10, a 5 and a 10 stay and a 15 is left out.
std::vector<int> Upto(int last) {
    std::vector<int> out;
    for (int v : AllProgress())
        if (v <= last)
            out.push_back(v);
    return out;
}

TEST_F(StartupSteps, ABackEndThatFailsOnceShowsTheNoInternetPopupAndTheRetryGoesOnWithProgress10Once) {
    engine::Simulation::Enable("backend-fail");
    Start();
    ASSERT_TRUE(RunUntil([&] { return NoInternetShown(); }));
    // The popup alone does not prove that the chain waits. These further frames give a step that
    // wrongly went on behind it the time to report its progress.
    Frames(40);
    EXPECT_EQ(progress, Upto(5)) << "the chain waits behind the popup";

    // The fault goes before the retry, because the retry checks the back end again and would
    // otherwise bring the popup back.
    engine::Simulation::Disable("backend-fail");
    Retry();
    EXPECT_FALSE(NoInternetShown());
    ASSERT_TRUE(RunToReady());
    EXPECT_EQ(progress, AllProgress());
    // The failed attempt and the retry together report 10 once, not once per attempt.
    EXPECT_EQ(Count(10), 1);
}

// Each step that needs the network waits behind the popup at its own place and goes on after a retry.
TEST_F(StartupSteps, EveryRetriedNetworkStepHoldsTheProgressWhereItIsUntilARetrySucceeds) {
    struct Case {
        const char* fault;
        // The last progress value reported before the failing step, so the popup must come up with
        // the list ending here.
        int heldAt;
    };
    for (Case c : {Case{"backend-fail", 5}, Case{"remote-config-fail", 10}, Case{"gaming-services-fail", 15},
                   Case{"social-fail", 25}}) {
        SCOPED_TRACE(c.fault);
        // The test framework runs SetUp and TearDown once per test, not once per pass of this
        // loop. Each case therefore ends the current world and builds a new one, or the progress
        // recorded by the case before would still be in the list. The last world is left for the
        // framework to tear down.
        TearDown();
        SetUp();
        engine::Simulation::Enable(c.fault);
        Start();
        ASSERT_TRUE(RunUntil([&] { return NoInternetShown(); }));
        // A retry while the fault lasts brings the popup back, and the chain still waits.
        Retry();
        // Retry takes the popup down first, so this waits for a new popup and does not see the old
        // one.
        ASSERT_TRUE(RunUntil([&] { return NoInternetShown(); }));
        // Checked after two failures: with "remote-config-fail" the list still ends at one 10, so
        // a failed retry neither goes on nor reports its step again.
        EXPECT_EQ(progress, Upto(c.heldAt));

        engine::Simulation::Disable(c.fault);
        Retry();
        ASSERT_TRUE(RunToReady());
        EXPECT_EQ(progress, AllProgress());
    }
}

// A stand-in that never answers holds no wait for ever: a service the game cannot start without puts
// up the popup after its time-out and the retry starts it again; one it can start without is passed
// over with a line on the console.
TEST_F(StartupSteps, AServiceThatNeverAnswersIsGivenUpOnAfterItsTimeOut) {
    struct Case {
        const char* fault;
        // Seconds of engine time that the step waits before it gives up.
        double timeOut;
        bool popup;  // else the start goes on without the service
        // The last progress value before the wait. It is read only for the cases with a popup, so
        // the permission case passes 0.
        int heldAt;
        // The warning that names the service and its time-out; the seconds in it have to agree
        // with timeOut.
        const char* said;
    };
    for (Case c :
         {Case{"backend-hang", 10, true, 5, "AppBackendInitializer: the service did not answer within 10 s"},
          Case{"gaming-services-hang", 10, true, 15,
               "GameServicesInitializer: the service did not answer within 10 s"},
          Case{"social-hang", 10, true, 25, "SocialSdkInitializer: the service did not answer within 10 s"},
          Case{"permissions-hang", 30, false, 0,
               "the notification permission was not answered within 30 s"}}) {
        SCOPED_TRACE(c.fault);
        TearDown();
        SetUp();
        engine::Simulation::Enable(c.fault);
        const double started = engine::Time::time();
        Start();
        if (!c.popup) {
            ASSERT_TRUE(RunToReady(1000));
            EXPECT_EQ(progress, AllProgress());
            // A lower bound only, since the time also covers the other start-up steps. For the
            // permission this means at least 30 s, less one frame because engine time moves on in
            // frames.
            EXPECT_GE(engine::Time::time() - started, c.timeOut - kFrame);
            EXPECT_FALSE(console.Contains("ShowNoInternetPopup"));
            EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Warning, c.said));
            // Turned off here because the continue skips the Disable at the end of the loop body.
            engine::Simulation::Disable(c.fault);
            continue;
        }
        // From here on the service is one the game needs, so the wait has to end in the popup and
        // not in a finished start.
        ASSERT_TRUE(RunUntil([&] { return NoInternetShown(); }));
        EXPECT_EQ(progress, Upto(c.heldAt));
        EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Warning, c.said));
        // Still hanging: the retry waits its time-out again and the popup comes back.
        const double retried = engine::Time::time();
        Retry();
        ASSERT_TRUE(RunUntil([&] { return NoInternetShown(); }));
        // Measured from the retry and not from the start, so it shows that the wait begins anew:
        // for a 10 s time-out the second popup comes 10 s after the retry, give or take two
        // frames. A wait that kept its old starting time would end at once.
        EXPECT_NEAR(engine::Time::time() - retried, c.timeOut, 2 * kFrame + 1e-6);
        engine::Simulation::Disable(c.fault);
        Retry();
        ASSERT_TRUE(RunToReady());
        EXPECT_EQ(progress, AllProgress());
    }
}

TEST_F(StartupSteps, TheRetryHidesThePopupBeforeItRunsSoAnInstantFailureShowsItAgain) {
    auto backend = std::make_unique<FakeBackend>();
    // The platform takes ownership of the fake below, so this plain pointer is kept to read the
    // number of checks. It is valid as long as the platform holds that back end.
    FakeBackend* fake = backend.get();
    // One answer for each check, in order: the start fails, the first retry fails and the second
    // retry succeeds.
    fake->answers = {engine::DependencyStatus::UnavailableOther, engine::DependencyStatus::UnavailableOther,
                     engine::DependencyStatus::Available};
    // Put in place before Start, whose chain makes the first check on it.
    platform->backend = std::move(backend);
    Start();
    ASSERT_TRUE(RunUntil([&] { return NoInternetShown(); }));
    Retry();
    // No frame runs between the retry and this check, so the failure arrives inside Retry itself.
    // If the popup were hidden after the retry had run, that would take away the new popup and
    // leave the player with nothing to press.
    EXPECT_TRUE(NoInternetShown()) << "the second failure, within the retry, must leave the popup up";
    Retry();
    EXPECT_FALSE(NoInternetShown());
    ASSERT_TRUE(RunToReady());
    // One check at the start and one for each of the two retries.
    EXPECT_EQ(fake->checks, 3);
    EXPECT_EQ(Count(10), 1);
}

// The services the game can start without: their failure holds nothing up and asks for no retry.
TEST_F(StartupSteps, AFailingServiceTheGameCanDoWithoutIsPassedOverWithoutAPopup) {
    for (const char* fault : {"session-recording-fail", "attribution-fail", "analytics-fail", "push-fail",
                              "notifications-fail", "permissions-fail"}) {
        SCOPED_TRACE(fault);
        TearDown();
        SetUp();
        auto config = std::make_shared<app::AppConfig>();
        // Session recording is switched on so that its failure has a service to act on; the other
        // cases run with the same setting.
        config->SessionRecorderEnable = true;
        // The result is asserted because a fault that was not switched on would let the checks
        // below pass with nothing failing.
        ASSERT_TRUE(engine::Simulation::Enable(fault));
        Start(config);
        ASSERT_TRUE(RunToReady());
        EXPECT_EQ(progress, AllProgress());
        EXPECT_FALSE(NoInternetShown());
        // The check above sees only the popup's state at the end. The console also gives away a
        // popup that was shown and hidden again on the way.
        EXPECT_FALSE(console.Contains("ShowNoInternetPopup"));
    }
}

TEST_F(StartupSteps, ARemoteVersionNewerThanTheGamesStopsTheStartUpBehindTheForceUpdatePopup) {
    struct Case {
        const char* app;
        const char* remote;
        bool update;
    };
    // The parts are weighed from the left as numbers. "2" is newer than 1.1.0 by its first part,
    // while 1.0.10 is older because its second part, 0 against 1, decides before the 10 is looked
    // at. "1.1" equals 1.1.0. An empty version or a word such as "soon" must not lock the player
    // out, so neither asks for an update.
    for (Case c : {Case{"1.1.0", "1.2.0", true}, Case{"1.1.0", "1.1.1", true}, Case{"1.1.0", "2", true},
                   Case{"1.1.0", "1.0.10", false}, Case{"1.1.0", "1.1.0", false}, Case{"1.1.0", "1.1", false},
                   Case{"1.0.10", "1.1.0", true}, Case{"1.1.0", "", false}, Case{"1.1.0", "soon", false}}) {
        SCOPED_TRACE(std::string(c.app) + " against remote " + c.remote);
        TearDown();
        SetUp();
        // Both versions are set after SetUp and before Start, so the new world compares this pair.
        engine::AppInfo::SetVersion(c.app);
        SetRemoteVersion(c.remote);
        Start();
        if (c.update) {
            ASSERT_TRUE(RunUntil([&] { return ForceUpdateShown(); }));
            // Time for a chain that wrongly went on behind the popup to report 15.
            Frames(100);
            EXPECT_EQ(progress, Upto(10)) << "the chain never goes on in this run";
            EXPECT_FALSE(NoInternetShown());
        } else {
            ASSERT_TRUE(RunToReady());
            EXPECT_FALSE(ForceUpdateShown());
        }
    }
}

TEST_F(StartupSteps, WithNoVersionOnTheServerTheGamesOwnVersionApplies) {
    // The server does answer, with a key that is not the version. This is a successful fetch with
    // the value absent, which differs from a failed fetch and from a version that is present but
    // empty.
    testing_support::TempDir::Write(*data / "RemoteConfig.json", "{\"Other\": 3}");
    Start();
    ASSERT_TRUE(RunToReady());
    EXPECT_FALSE(ForceUpdateShown());
}

TEST_F(StartupSteps, TheForceUpdateButtonOpensTheStorePageAndQuits) {
    std::vector<std::string> opened;
    // Stands in for the system's launcher, so no browser is opened during the test. Returning true
    // tells the opener that the launch worked.
    engine::UrlOpener::SetLauncher([&](const std::vector<std::string>& argv) {
        opened = argv;
        return true;
    });
    SetRemoteVersion("9.0.0");
    Start();
    ASSERT_TRUE(RunUntil([&] { return ForceUpdateShown(); }));
    ForceUpdate()->UpdateButton()->Invoke();
    // The launcher is shared by the whole process and refers to the local opened, so it is taken
    // off before that variable goes out of scope.
    engine::UrlOpener::SetLauncher({});
    EXPECT_EQ(engine::AppInfo::LastOpenedURL(), Config::AppUrlStore);
    EXPECT_TRUE(engine::Application::IsQuitting());
}

TEST_F(StartupSteps, NoRemoteAnswerWithinTwoSecondsShowsThePopupAndTheRetryFetchesAgain) {
    engine::Simulation::Enable("remote-config-hang");
    Start();
    // Progress 10 comes just before the remote configuration step, so the clock is read here.
    // Taken at Start, the time would include the steps before it.
    ASSERT_TRUE(RunUntil([&] { return Count(10) == 1; }));
    const double fetchStarted = engine::Time::time();
    ASSERT_TRUE(RunUntil([&] { return NoInternetShown(); }));
    // The time-out is noticed on a frame, so it may be one frame off; the tiny addition covers
    // rounding.
    EXPECT_NEAR(engine::Time::time() - fetchStarted, 2.0, kFrame + 1e-6);
    EXPECT_TRUE(console.Contains("OnTimerStop"));

    engine::Simulation::Disable("remote-config-hang");
    Retry();
    ASSERT_TRUE(RunToReady());
    EXPECT_EQ(Count(15), 1);
}

// An answer that comes after the time-out, while a retry's fetch is already under way, must not be
// taken for that fetch's answer: the step reports once and the layers start once.
TEST_F(StartupSteps, ALateAnswerOfAnEarlierFetchIsDroppedAndTheStepReportsOnce) {
    auto* remote = dynamic_cast<engine::LocalRemoteConfig*>(platform->remoteConfig.get());
    // The cast gives null if the platform holds another kind of remote configuration, and the test
    // ends here before the pointer is used.
    ASSERT_NE(remote, nullptr);
    // Longer than the step's 2 s time-out, so the popup comes up while this answer is still on its
    // way.
    remote->SetAnswerDelay(2.5);
    Start();
    ASSERT_TRUE(RunUntil([&] { return NoInternetShown(); }));
    // Chosen so that the two answers overlap. The popup comes at about 2.0 s and the retry's
    // answer is due at about 2.6 s, so the first fetch's answer at 2.5 s lands while the second is
    // awaited. A much shorter delay would finish the retry first and miss the case.
    remote->SetAnswerDelay(0.6);
    Retry();  // the first fetch answers at 2.5 s, this one about 0.6 s after the retry
    ASSERT_TRUE(RunToReady());
    // Runs past the end of the start-up, so that a second report caused by the other answer would
    // be counted below.
    Frames(100);
    EXPECT_EQ(Count(15), 1);
    EXPECT_EQ(Count(45), 1);
    EXPECT_EQ(chainsReady, 1);
    EXPECT_TRUE(console.Contains("the answer of an earlier fetch is dropped"));
}

TEST_F(StartupSteps, TheNotificationPermissionAnswerIsStoredOnlyWhenThePlayerWasAsked) {
    struct Case {
        engine::PermissionStatus answer;
        // When true, the permission is granted before the game starts, so the start-up has no
        // question to put to the player.
        bool grantedBefore;
        int stored;  // -1: nothing stored
    };
    for (Case c :
         {Case{engine::PermissionStatus::Allowed, false, 1}, Case{engine::PermissionStatus::Denied, false, 0},
          Case{engine::PermissionStatus::Allowed, true, -1}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        TearDown();
        SetUp();
        auto* permissions = dynamic_cast<engine::LocalPermissions*>(platform->permissions.get());
        ASSERT_NE(permissions, nullptr);
        permissions->SetAnswer(c.answer);
        if (c.grantedBefore) {
            auto request = permissions->RequestNotificationPermission();
            // The answer comes in over the following frames; until then the request reads Pending.
            ASSERT_TRUE(RunUntil([&] { return request->status() != engine::PermissionStatus::Pending; }));
            // Clears the key so that a value found after the start can only have been written by
            // the start itself.
            prefs->DeleteKey("NotificationPermission");
        }
        Start();
        ASSERT_TRUE(RunToReady());
        // The default of -1 is neither 1 for allowed nor 0 for denied, so a missing key cannot be
        // mistaken for a stored refusal.
        EXPECT_EQ(prefs->GetInt("NotificationPermission", -1), c.stored);
    }
}

TEST_F(StartupSteps, MissingConfigurationStopsTheStartUpWithAMessageNamingIt) {
    testing_support::TempDir empty;
    // The resources root is one setting for the whole process. It is kept here and put back before
    // the checks, so that later tests find their data again.
    const std::string previous = engine::Paths::ResourcesRoot();
    engine::Paths::SetResourcesRoot(empty.path().string());
    Start();
    // The result is not asserted here, because an assertion that failed would leave the test
    // before the resources root is put back. The quit is checked after that.
    RunUntil([] { return engine::Application::IsQuitting(); });
    engine::Paths::SetResourcesRoot(previous);
    EXPECT_TRUE(engine::Application::IsQuitting());
    EXPECT_THAT(app::StartupFailure::Message(), ::testing::HasSubstr("could not be loaded"));
    EXPECT_THAT(app::StartupFailure::Message(), ::testing::HasSubstr("DerbyConfig"));
    // The steps up to 45 have reported, so it is the configuration and not the network that stops
    // the chain.
    EXPECT_EQ(progress, Upto(45));
}

TEST_F(StartupSteps, AConfigurationThatCannotSetUpADerbyStopsTheStartUpNamingEachProblem) {
    // The packaged data, with two horses that lose the carrot cost of one derby mode each: loadable, but
    // a derby of that mode could not be set up on them.
    testing_support::TempDir broken;
    const std::string previous = engine::Paths::ResourcesRoot();
    // The edits are made in a copy, so the packaged files that other tests read stay as they are.
    std::filesystem::copy(std::filesystem::path(previous) / "Data", broken.path() / "Data",
                          std::filesystem::copy_options::recursive);
    struct Edit {
        const char* horse;
        const char* mode;
        const char* replacement;
    };
    // Each edit renames one mode entry to another mode that exists, so the file still loads and
    // the named mode is left without a cost: Beauty loses Furlong and Kelso loses Sprint.
    for (Edit e : {Edit{"Beauty", "Furlong", "Sprint"}, Edit{"Kelso", "Sprint", "Stake"}}) {
        const std::string file =
            broken / (std::string("Data/Config/Scriptable/Horse/Horse_") + e.horse + ".json");
        std::string text = testing_support::TempDir::Read(file);
        // The search is for the exact text, with one space after the colon, so it depends on how
        // the data files are laid out.
        const std::string entry = std::string("\"DerbyMode\": \"") + e.mode + "\"";
        const auto at = text.find(entry);
        // An edit that found nothing would leave good data behind. The test stops here, while the
        // resources root is still the packaged one.
        ASSERT_NE(at, std::string::npos) << file;
        text.replace(at, entry.size(), std::string("\"DerbyMode\": \"") + e.replacement + "\"");
        testing_support::TempDir::Write(file, text);
    }

    engine::Paths::SetResourcesRoot(broken.path().string());
    Start();
    RunUntil([] { return engine::Application::IsQuitting(); });
    engine::Paths::SetResourcesRoot(previous);
    EXPECT_TRUE(engine::Application::IsQuitting());
    // One message has to name both horses, so the check must go through all the problems and not
    // stop at the first.
    const std::string& message = app::StartupFailure::Message();
    EXPECT_THAT(message, ::testing::HasSubstr("cannot set up a derby"));
    EXPECT_THAT(message,
                ::testing::HasSubstr("Horse \"id_horse_beauty\": it has no carrot cost for Furlong"));
    EXPECT_THAT(message, ::testing::HasSubstr("Horse \"id_horse_kelso\": it has no carrot cost for Sprint"));
    EXPECT_EQ(progress, Upto(45));
}

TEST(AppVersionComparer, ComparesPartByPartAsNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // A part that is absent or not a number counts as 0, so "1.2" equals "1.2.0" and "1.x.3"
    // equals "1.0.3". Spaces around the version and a tail such as "-beta" do not matter. The last
    // case is 2 to the power 64, one more than an unsigned 64-bit number can hold: it ranks below
    // 1, as 0 would, and does not count as a huge version.
    for (Case c : {Case{"1.0.10", "1.1.0", -1}, Case{"1.1.0", "1.0.10", 1}, Case{"1.2", "1.2.0", 0},
                   Case{"1.10", "1.9", 1}, Case{"2", "1.99.99", 1}, Case{"1.x.3", "1.0.3", 0},
                   Case{"", "0", 0}, Case{" 1.2.0 ", "1.2.0", 0}, Case{"1.2.0-beta", "1.2.0", 0},
                   Case{"18446744073709551616", "1", -1}}) {
        EXPECT_EQ(app::AppVersionComparer::Compare(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    }
}

}  // namespace
}  // namespace app_testing
