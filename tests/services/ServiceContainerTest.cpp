// The service container's orders: which services it makes, builds, begins and ends, and when.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/Preferences.h"
#include "services/ServiceContainer.h"

namespace app_testing {
namespace {

// Checks the life cycle of the service container by letting its services write each step into one
// shared log, as lines such as "build Audio". Recorded wraps a service class and adds the writing;
// RecordingContainer makes nine wrapped services in its factory methods, while the fixture puts
// timer, resource and audio services on the container's object. The tests drive waking, Launch,
// ResourcesReady and DeInit, then compare what Take picks out of the log. The log is a static that
// outlives a test, so SetUp empties it.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}
// Returns the names logged for one step in the order they were written; the log itself keeps its
// lines. The space after the step is part of the match and is cut off with it: for "begin", the
// line "begin Timer" gives substr(6), which is "Timer".
std::vector<std::string> Take(const std::string& step) {
    std::vector<std::string> out;
    for (const auto& line : Log())
        if (line.rfind(step + " ", 0) == 0)
            out.push_back(line.substr(step.size() + 1));
    return out;
}

// The game's notifications are built above the services; the container's orders need only a service
// of that kind.
class QuietNotifications : public app::IMobileNotificationsService {
public:
    void ScheduleNotifications() override {}
    void ClearAllNotifications() override {}

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}
};

// A service that writes down each step of its life under its name.
template <class Base>
class Recorded : public Base {
public:
    // The base is constructed before the body runs, so a create line means that the service's own
    // constructor has finished. What follows the name is forwarded to the base.
    template <class... Args>
    explicit Recorded(std::string name, Args&&... args)
        : Base(std::forward<Args>(args)...), _name(std::move(name)) {
        Log().push_back("create " + _name);
    }

protected:
    // The line is written before the real build, so anything the base sets off and logs comes
    // after it. Begin and end follow the same rule.
    void OnBuild() override {
        Log().push_back("build " + _name);
        Base::OnBuild();
    }
    void OnBegin() override {
        Log().push_back("begin " + _name);
        // With holdBegin set the begin is still logged, but the base's own begin is skipped.
        if (!holdBegin)
            Base::OnBegin();
    }
    // Passes straight through without a line, so a second begin of this kind does not show in the
    // log.
    void OnReBegin() override { Base::OnReBegin(); }
    void OnEnd() override {
        Log().push_back("end " + _name);
        Base::OnEnd();
    }

public:
    // The resource service: keeps its asset groups "downloading" until the test says they are ready.
    bool holdBegin = false;

private:
    std::string _name;
};

// The scene services of a component type: named by the test, as a scene would.
template <class Base>
class RecordedComponent : public Recorded<Base> {
public:
    // These components are added without arguments, so the name comes from a static that has to be
    // set before AddComponent. Each Base has its own static, so the names of timer, resource and
    // audio do not overwrite each other.
    RecordedComponent() : Recorded<Base>(Name()) {}
    static std::string& Name() {
        static std::string name;
        return name;
    }
};

// Only the making of the services is replaced; order and timing stay with the real container,
// which is what the log is meant to show. The names given here have to match kBuildOrder, since
// the tests compare them as text.
class RecordingContainer : public app::ServiceContainer {
public:
    using ServiceContainer::ServiceContainer;

protected:
    std::unique_ptr<framework::EventBusService> CreateEventBus() override {
        return std::make_unique<Recorded<framework::EventBusService>>("EventBus");
    }
    std::unique_ptr<app::GameServicesService> CreateGameServices() override {
        return std::make_unique<Recorded<app::GameServicesService>>("GameServices", nullptr,
                                                                    Settings().appConfig);
    }
    std::unique_ptr<app::SessionRecorderService> CreateSessionRecorder() override {
        return std::make_unique<Recorded<app::SessionRecorderService>>("SessionRecorder", nullptr,
                                                                       Settings().appConfig, "");
    }
    std::unique_ptr<app::AppBackendService> CreateAppBackend() override {
        return std::make_unique<Recorded<app::AppBackendService>>("AppBackend", nullptr);
    }
    std::unique_ptr<app::SocialSdkService> CreateSocialSdk() override {
        return std::make_unique<Recorded<app::SocialSdkService>>("SocialSdk", nullptr, "");
    }
    // Takes the social service as an argument, so SocialSdk has to be created before it. Analytics
    // depends on AppBackend in the same way, and the expected create order shows both.
    std::unique_ptr<app::AttributionService> CreateAttribution() override {
        return std::make_unique<Recorded<app::AttributionService>>("Attribution", nullptr,
                                                                   Settings().appConfig, "", SocialSdk());
    }
    std::unique_ptr<app::AnalyticsService> CreateAnalytics() override {
        return std::make_unique<Recorded<app::AnalyticsService>>("Analytics", Settings().appConfig,
                                                                 AppBackend(), nullptr);
    }
    std::unique_ptr<app::IMobileNotificationsService> CreateMobileNotifications() override {
        return std::make_unique<Recorded<QuietNotifications>>("MobileNotifications");
    }
    std::unique_ptr<app::HapticService> CreateHaptic() override {
        return std::make_unique<Recorded<app::HapticService>>("Haptic");
    }
};

class ServiceContainerTest : public ::testing::Test {
protected:
    // Preferences are kept in memory so that a test neither reads nor changes stored ones. The log
    // is cleared last, which also drops lines written while an earlier world was being destroyed.
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::PlatformServices::Use(nullptr);
        prefs = engine::PreferencesStore::OpenInMemory();
        engine::Preferences::Use(prefs.get());
        Log().clear();
    }
    // The world goes first, as its objects may still read preferences while they are destroyed.
    // The store is unhooked before the fixture frees it.
    void TearDown() override {
        engine::Application::ResetWorld();
        engine::Preferences::Use(nullptr);
    }

    // The init scene's container: its scene services on its own object, given to it before it wakes.
    RecordingContainer* MakeContainer(const char* objectName = "ServiceContainer") {
        engine::GameObject* go = engine::GameObject::Create(objectName);
        // Kept inactive while the components are added, so that the container does not wake half
        // assembled. SetActive(true) below wakes it, and its services are created and built within
        // that call.
        go->SetActive(false);
        app::ServiceContainerSettings settings;
        RecordedComponent<app::TimerService>::Name() = "Timer";
        settings.timer = go->AddComponent<RecordedComponent<app::TimerService>>();
        RecordedComponent<app::ResourceService>::Name() = "Resource";
        resource = go->AddComponent<RecordedComponent<app::ResourceService>>();
        // Set before anything can begin the service, so that readiness comes from ResourcesReady
        // at a moment the test chooses.
        resource->holdBegin = true;
        settings.resource = resource;
        RecordedComponent<app::AudioService>::Name() = "Audio";
        settings.audio = go->AddComponent<RecordedComponent<app::AudioService>>();
        auto* container = go->AddComponent<RecordingContainer>(std::move(settings));
        go->SetActive(true);
        return container;
    }
    void ResourcesReady() {
        framework::ZExtensions::Raise(resource->ResourcesReadyEvent, resource, framework::ZEventArgs{});
    }

    engine::ConsoleCapture console;
    std::unique_ptr<engine::PreferencesStore> prefs;
    // Points at the resource service of the latest MakeContainer call, so ResourcesReady raises
    // the event of that one.
    RecordedComponent<app::ResourceService>* resource = nullptr;
};

// Resource leads although MakeContainer creates Timer before it. The same list serves for the end
// order, because services are ended first to last and not in reverse.
const std::vector<std::string> kBuildOrder{
    "Resource",   "Timer",     "Audio",       "EventBus",  "GameServices",        "SessionRecorder",
    "AppBackend", "SocialSdk", "Attribution", "Analytics", "MobileNotifications", "Haptic"};

// The first three create lines come from MakeContainer adding components, the other nine from the
// factories. That is why creation starts Timer, Resource, Audio while building starts Resource,
// Timer, Audio.
TEST_F(ServiceContainerTest, WakingCreatesTheNinePlainServicesThenBuildsAllTwelveAndBeginsNone) {
    auto* container = MakeContainer();
    EXPECT_EQ(app::ServiceContainer::Instance(), container);
    EXPECT_EQ(Take("create"),
              (std::vector<std::string>{"Timer", "Resource", "Audio", "EventBus", "GameServices",
                                        "SessionRecorder", "AppBackend", "SocialSdk", "Attribution",
                                        "Analytics", "MobileNotifications", "Haptic"}));
    EXPECT_EQ(Take("build"), kBuildOrder);
    EXPECT_TRUE(Take("begin").empty());
}

// Because the resource service is held, the state between the two phases can be checked: one begin
// line and no callback yet.
TEST_F(ServiceContainerTest, LaunchBeginsTheResourceServiceAloneAndTheRestOnceItsGroupsAreReady) {
    MakeContainer();
    int launched = 0;
    app::ServiceContainer::Instance()->Launch([&] {
        ++launched;
        // Written into the same log as the begins, so that its place at the end can be checked
        // below.
        Log().push_back("launch ready");
    });
    EXPECT_EQ(Take("begin"), (std::vector<std::string>{"Resource"}));
    EXPECT_EQ(launched, 0);

    ResourcesReady();
    // Take reads the whole log, so the Resource line from the first phase is still at the front of
    // this list.
    EXPECT_EQ(Take("begin"), (std::vector<std::string>{"Resource", "Timer", "Audio", "EventBus",
                                                       "GameServices", "SessionRecorder", "AppBackend",
                                                       "SocialSdk", "Attribution", "Analytics", "Haptic"}))
        << "the notification service is begun by its own start-up step";
    EXPECT_EQ(launched, 1);
    EXPECT_EQ(Log().back(), "launch ready") << "the callback comes after every begin";
}

// DeInit comes while the resource service is still held, so eleven services have not begun and are
// ended all the same.
TEST_F(ServiceContainerTest, DeInitEndsAllTwelveInBuildOrderAndStopsListeningToTheResourceService) {
    MakeContainer();
    app::ServiceContainer::Instance()->Launch(nullptr);
    app::ServiceContainer::Instance()->DeInit();
    EXPECT_EQ(Take("end"), kBuildOrder);
    // Emptied so that the next check sees only what the ready event causes; a container still
    // listening would now log begin lines.
    Log().clear();
    ResourcesReady();
    EXPECT_TRUE(Log().empty());
}

TEST_F(ServiceContainerTest, ASecondContainerDestroysItselfAndLeavesTheFirstAlone) {
    auto* first = MakeContainer("First");
    // Cleared once the first container stands, so that build lines found later could only come
    // from the second.
    Log().clear();
    MakeContainer("Second");
    // One frame passes before the lookup, so that the destruction of the second object has taken
    // effect.
    engine::Application::Step(1, 0.02);
    EXPECT_EQ(app::ServiceContainer::Instance(), first);
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
    // Only the second container's own scene services were made; nothing was built again.
    EXPECT_TRUE(Take("build").empty());
    EXPECT_NE(first->Analytics(), nullptr);
}

}  // namespace
}  // namespace app_testing
