/*
 * Checks which handlers an event bus calls for a message, in what order, and what happens when
 * handlers are added, removed or fail, also in the middle of a raise. The subscribers write into
 * one shared list, so a single comparison shows who ran, in which order and with what value. The
 * fixture turns the bus's log on and builds the bus before anything is registered, because a bus
 * that was not built turns work away.
 */
#include "framework/core/EventBusService.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "framework/log/ZLogger.h"

namespace bus_test {

struct ProbeEvent : framework::IEvent {
    int value = 0;
};
struct DerivedProbeEvent : ProbeEvent {};
struct OtherEvent : framework::IEvent {};

// The list belongs to the fixture and is only pointed to, so several subscribers can write into it
// in turn. The handler taking the base event can be registered for different event types.
struct Subscriber {
    std::vector<std::string>* calls;
    std::string name;
    void OnProbe(const ProbeEvent& e) { calls->push_back(name + ":" + std::to_string(e.value)); }
    void OnAny(const framework::IEvent&) { calls->push_back(name + ":any"); }
    void OnDerived(const DerivedProbeEvent& e) {
        calls->push_back(name + " derived:" + std::to_string(e.value));
    }
};

}  // namespace bus_test

namespace framework {
namespace {

using bus_test::DerivedProbeEvent;
using bus_test::OtherEvent;
using bus_test::ProbeEvent;
using bus_test::Subscriber;
using Calls = std::vector<std::string>;

class EventBusServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZLogger::ResetForTests();
        // Turns on the log whose error line one test expects on the console.
        ZLogger().RegisterLogConfig({"ServiceLog", ZLogState::Enable, {0, 0, 1, 1}});
        bus.Build();
    }
    void TearDown() override { ZLogger::ResetForTests(); }

    EventBusService bus;
    Calls calls;
    Subscriber a{&calls, "a"}, b{&calls, "b"};
};

TEST_F(EventBusServiceTest, MessagesReachOnlyHandlersOfTheirExactType) {
    bus.Register<ProbeEvent>(&a, &Subscriber::OnProbe);
    bus.Register<DerivedProbeEvent>(&b, &Subscriber::OnDerived);
    bus.Register<OtherEvent>(&b, &Subscriber::OnAny);

    DerivedProbeEvent derived;
    derived.value = 7;
    // The reference has the base type, but the object behind it is still the derived one. The
    // handler for the base type stays silent, so a message does not climb to handlers of its base.
    const ProbeEvent& asBase = derived;
    bus.Raise(asBase);  // keyed by what the message is, not how it is passed
    EXPECT_EQ(calls, (Calls{"b derived:7"}));

    calls.clear();
    ProbeEvent plain;
    plain.value = 1;
    bus.Raise(plain);
    EXPECT_EQ(calls, (Calls{"a:1"}));
}

TEST_F(EventBusServiceTest, HandlersRunInRegistrationOrderAndTwiceWhenRegisteredTwice) {
    bus.Register<ProbeEvent>(&a, &Subscriber::OnProbe);
    bus.Register<ProbeEvent>(&b, &Subscriber::OnProbe);
    bus.Register<ProbeEvent>(&a, &Subscriber::OnProbe);
    // A lambda cannot be found again by object and method, so the token is what later removes it.
    auto token = bus.Register<ProbeEvent>(
        [&](const ProbeEvent& e) { calls.push_back("fn:" + std::to_string(e.value)); });
    ProbeEvent e;
    e.value = 3;
    bus.Raise(e);
    EXPECT_EQ(calls, (Calls{"a:3", "b:3", "a:3", "fn:3"}));

    calls.clear();
    // The list a, b, a, fn becomes b, a once the function is gone too. Had the later of the two
    // been removed, the order would be a, b.
    bus.Unregister<ProbeEvent>(&a, &Subscriber::OnProbe);  // the first of the two goes
    bus.Unregister<ProbeEvent>(token);
    bus.Raise(e);
    EXPECT_EQ(calls, (Calls{"b:3", "a:3"}));
}

TEST_F(EventBusServiceTest, UnregisterFromATypeNeverRegisteredLogsItsFullName) {
    engine::ConsoleCapture console;
    bus.Unregister<ProbeEvent>(&a, &Subscriber::OnProbe);
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(console.Lines()[0].level, engine::ConsoleLevel::Error);
    const std::string& line = console.Lines()[0].text;
    EXPECT_NE(line.find("-ServiceLog: </color>"), std::string::npos);
    // Eight is the length of the closing colour tag, so the comparison starts just after it. The
    // events live in a named namespace, which gives the log a full type name that can be written
    // out here.
    EXPECT_EQ(line.substr(line.find("</color>") + 8),
              "Can't find any handler subscribed to bus_test::ProbeEvent");

    // Once the type has a list, even an emptied one, unregistering is silent.
    console.Clear();
    bus.Register<ProbeEvent>(&a, &Subscriber::OnProbe);
    bus.Unregister<ProbeEvent>(&a, &Subscriber::OnProbe);
    bus.Unregister<ProbeEvent>(&a, &Subscriber::OnProbe);
    // This pair was never registered, but the type's list exists, so a handler that is not found
    // is no error.
    bus.Unregister<ProbeEvent>(&b, &Subscriber::OnAny);
    EXPECT_TRUE(console.Lines().empty());

    // Raising a type nobody registered does nothing and logs nothing.
    bus.Raise(OtherEvent{});
    EXPECT_TRUE(console.Lines().empty());
    EXPECT_TRUE(calls.empty());
}

// The exception reaches the caller of the raise. The handler before it has already run and that is
// not undone, while the one after it is not reached.
TEST_F(EventBusServiceTest, FailingHandlerStopsTheRaise) {
    bus.Register<ProbeEvent>(&a, &Subscriber::OnProbe);
    bus.Register<ProbeEvent>([](const ProbeEvent&) { throw std::runtime_error("handler broke"); });
    bus.Register<ProbeEvent>(&b, &Subscriber::OnProbe);
    EXPECT_THROW(bus.Raise(ProbeEvent{}), std::runtime_error);
    EXPECT_EQ(calls, (Calls{"a:0"}));
}

// Covers both changes at once: the handler removed during the raise is skipped although its turn
// had not come, and the one added during it waits for the next raise. The remover goes before the
// second raise, which leaves only the added handler.
TEST_F(EventBusServiceTest, HandlerUnregisteringAnotherDuringARaiseStopsItAtOnce) {
    ZEventToken remover = bus.Register<ProbeEvent>([&](const ProbeEvent&) {
        calls.push_back("remover");
        bus.Unregister<ProbeEvent>(&b, &Subscriber::OnProbe);
        bus.Register<ProbeEvent>(&a, &Subscriber::OnProbe);
    });
    bus.Register<ProbeEvent>(&b, &Subscriber::OnProbe);
    bus.Raise(ProbeEvent{});
    EXPECT_EQ(calls, (Calls{"remover"}));
    bus.Unregister<ProbeEvent>(remover);
    calls.clear();
    bus.Raise(ProbeEvent{});
    EXPECT_EQ(calls, (Calls{"a:0"}));
}

// Ending the bus does not empty it, so the handler still runs. On a bus that was never built, the
// registration and the raise log an error and leave the list at its one entry.
TEST_F(EventBusServiceTest, EndKeepsSubscriptionsAndAnUnbuiltBusRefusesWork) {
    bus.Register<ProbeEvent>(&a, &Subscriber::OnProbe);
    bus.End();
    bus.Raise(ProbeEvent{});
    EXPECT_EQ(calls, (Calls{"a:0"}));

    EventBusService unbuilt;
    engine::ConsoleCapture console;
    unbuilt.Register<ProbeEvent>(&a, &Subscriber::OnProbe);
    unbuilt.Raise(ProbeEvent{});
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Error, "EventBusService: used before Build"));
}

}  // namespace
}  // namespace framework
