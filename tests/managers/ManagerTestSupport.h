/*
 * Provides a test fixture that runs the managers on in-memory services and records the analytics
 * they send. SetUp puts the preferences, clock and log channels in place, then installs a service
 * bundle that points back into the fixture: its timer and bus, its presentation event, and a
 * callback that appends to the sent list. A test then starts a container, steps frames or raises
 * the presentation event, and reads the sent events and kept log lines. Because the bundle only
 * borrows these objects, TearDown must remove it before they go.
 */
#pragma once
// A small world for the managers: an in-memory preferences store, a fixed UTC clock, the event bus and a
// timer service handed over as the start-up would, and the analytics events captured as sent.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Preferences.h"
#include "framework/core/EventBusService.h"
#include "framework/log/ZLogger.h"
#include "framework/services/ZTimerService.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/core/ManagerServices.h"
#include "support/framework/LogLines.h"
#include "support/managers/ManagerTestShared.h"

namespace managers_testing {

struct SentEvent {
    std::string name;
    std::vector<engine::AnalyticsParameter> parameters;

    std::vector<std::string> ParameterNames() const {
        std::vector<std::string> out;
        for (const auto& p : parameters)
            out.push_back(p.name);
        return out;
    }
    // Returns the first parameter of that name, or null when there is none. The pointer leads into
    // this event's own list, so it must not outlive the event.
    const engine::AnalyticsParameter* Find(const std::string& parameter) const {
        for (const auto& p : parameters)
            if (p.name == parameter)
                return &p;
        return nullptr;
    }
    std::string Text(const std::string& parameter) const {
        const auto* p = Find(parameter);
        return p && std::holds_alternative<std::string>(p->value) ? std::get<std::string>(p->value)
                                                                  : "<none>";
    }
    // Gives -999 for a missing or non-integer parameter, so a real value of -999 could not be told
    // apart from it.
    std::int64_t Integer(const std::string& parameter) const {
        const auto* p = Find(parameter);
        return p && std::holds_alternative<std::int64_t>(p->value) ? std::get<std::int64_t>(p->value) : -999;
    }
};

class ManagerWorld : public ::testing::Test {
protected:
    // A quarter of a second is exact in binary, so four frames add up to exactly one second with
    // no rounding drift.
    static constexpr double kFrame = 0.25;

    void SetUp() override {
        engine::Application::ResetWorld();
        prefs = engine::PreferencesStore::OpenInMemory();
        engine::Preferences::Use(prefs.get());
        // 56 years of 365 days put the clock 20440 whole days after its zero point, so it stands
        // at a midnight.
        engine::Clock::SetFixed(engine::SysMicros{} + std::chrono::hours(24 * 365 * 56));
        // Logger state is cleared before the channels are registered, so nothing set by an earlier
        // test carries over.
        framework::ZLogger::ResetForTests();
        framework::ZLogger logger;
        for (const char* channel : {"ManagerLog", "EventLog", "DefaultLog"})
            logger.RegisterLogConfig({channel, framework::ZLogState::Enable, {}});

        bus = std::make_unique<framework::EventBusService>();
        bus->Build();
        servicesObject = engine::GameObject::Create("Services");
        timers = servicesObject->AddComponent<TestTimerService>();
        ManagerServices services;
        services.EventBus = bus.get();
        services.Timer = timers;
        services.SendAnalyticsEvent = [this](const std::string& name,
                                             std::vector<engine::AnalyticsParameter> parameters) {
            sent.push_back({name, std::move(parameters)});
        };
        services.PresentationStateChangeStartedEvent = &presentationStarted;
        ManagerServices::Use(std::move(services), servicesObject->Lifetime());
    }

    void TearDown() override {
        // Objects are destroyed first, while the services, bus and preferences they may still use
        // exist. The bundle is cleared next, and only then is the bus it pointed to released.
        engine::Application::ResetWorld();
        ManagerServices::Clear();
        bus.reset();
        engine::Preferences::Use(nullptr);
        engine::Clock::UseSystem();
        framework::ZLogger::ResetForTests();
    }

    // The application's container, woken on its own object.
    AppManagerContainer* CreateContainer(const std::string& name = "AppManagerContainer") {
        return engine::GameObject::Create(name)->AddComponent<AppManagerContainer>();
    }
    // Takes the container through Init and then Launch; a test that needs to act between those
    // steps uses CreateContainer and calls them itself.
    AppManagerContainer* StartContainer() {
        AppManagerContainer* container = CreateContainer();
        container->Init();
        container->Launch();
        return container;
    }

    void Frames(int n, double dt = kFrame) { engine::Application::Step(n, dt); }

    // The kept channel lines that contain the fragment.
    static int LogLinesWith(const std::string& fragment) { return testing_support::KeptLinesWith(fragment); }
    std::vector<std::string> SentNames() const {
        std::vector<std::string> out;
        for (const auto& e : sent)
            out.push_back(e.name);
        return out;
    }

    void RaisePresentationStateChangeStarted() {
        presentationStarted.Raise(nullptr, framework::ZEventArgs{});
    }

    engine::ConsoleCapture console;
    std::unique_ptr<engine::PreferencesStore> prefs;
    std::unique_ptr<framework::EventBusService> bus;
    engine::GameObject* servicesObject = nullptr;
    // Owned by servicesObject as its component, so the pointer is dead once the world is reset.
    TestTimerService* timers = nullptr;
    ManagerServices::PresentationEvent presentationStarted;
    std::vector<SentEvent> sent;
};

}  // namespace managers_testing
