/*
 * Pins down how ZEvent adds, orders, skips and removes handlers, mostly by what they write.
 * Handlers append a text to a Calls vector that the test owns, and comparing the whole vector
 * checks order, number and arguments together. Handlers go in as object plus member, as a function
 * known by its token, or through Subscribe, whose ZEventSubscription takes the handler out when it
 * is released or destroyed. The harder cases change the event from inside a raise, destroy it
 * early, or destroy the scene object behind a handler. Those scene tests need a world reset first
 * and a Step after Destroy.
 */
#include "framework/core/ZEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace framework {
namespace {

using Calls = std::vector<std::string>;

// Borrows the Calls vector, which must outlive it. Each member writes a different text, so a
// recorded line tells both the object and the member that ran.
struct Listener {
    Calls* calls;
    std::string name;
    void OnValue(int v) { calls->push_back(name + ":" + std::to_string(v)); }
    void OnOther(int v) { calls->push_back(name + " other:" + std::to_string(v)); }
    void OnConst(int v) const { calls->push_back(name + " const:" + std::to_string(v)); }
};

struct Base {
    Calls* calls;
    virtual ~Base() = default;
    virtual void OnValue(int v) { calls->push_back("base:" + std::to_string(v)); }
};
// Writes a different text from Base, so the record shows whether the call went through virtual
// dispatch.
struct Derived : Base {
    void OnValue(int v) override { calls->push_back("derived:" + std::to_string(v)); }
};

TEST(ZEventTest, MemberHandlersAreIdentifiedByObjectAndMember) {
    Calls calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    ZEvent<int> ev;

    // Remove before add is the usual guard against double subscription.
    ev.Remove(&a, &Listener::OnValue);
    ev.Add(&a, &Listener::OnValue);
    ev.Remove(&a, &Listener::OnValue);
    ev.Add(&a, &Listener::OnValue);
    ev.Add(&b, &Listener::OnValue);
    ev.Add(&a, &Listener::OnOther);
    ev.Add(&a, &Listener::OnConst);
    // Five adds and one effective removal leave four. The three members of a count as separate
    // subscriptions, so removing one leaves the others.
    EXPECT_EQ(ev.Count(), 4u);
    ev.Raise(1);
    EXPECT_EQ(calls, (Calls{"a:1", "b:1", "a other:1", "a const:1"}));

    calls.clear();
    ev.Remove(&b, &Listener::OnOther);  // not subscribed: nothing happens
    ev.Remove(&a, &Listener::OnOther);
    ev.Remove(&a, &Listener::OnConst);
    ev.Raise(2);
    EXPECT_EQ(calls, (Calls{"a:2", "b:2"}));
}

TEST(ZEventTest, DoubleSubscriptionRunsTwiceAndRemoveTakesTheLatest) {
    Calls calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    ZEvent<int> ev;
    ev.Add(&a, &Listener::OnValue);
    ev.Add(&b, &Listener::OnValue);
    ev.Add(&a, &Listener::OnValue);
    ev.Raise(1);
    EXPECT_EQ(calls, (Calls{"a:1", "b:1", "a:1"}));

    calls.clear();
    // The list is a, b, a. Taking the latest leaves a, b; taking the first would leave b, a, and
    // the order expected below tells them apart.
    ev.Remove(&a, &Listener::OnValue);
    ev.Raise(2);
    EXPECT_EQ(calls, (Calls{"a:2", "b:2"}));

    ev.Add(&a, &Listener::OnValue);
    calls.clear();
    // After the new add the list is a, b, a again; dropping the head this time leaves b, a.
    ev.RemoveFirst(&a, &Listener::OnValue);
    ev.Raise(3);
    EXPECT_EQ(calls, (Calls{"b:3", "a:3"}));
}

TEST(ZEventTest, VirtualMemberThroughDerivedOrBasePointerIsOneSubscription) {
    Calls calls;
    Derived d;
    d.calls = &calls;
    ZEvent<int> ev;
    ev.Add(&d, &Base::OnValue);
    // Added through a Derived pointer and removed through a Base pointer: both must resolve to the
    // same object and member, or the handler would stay behind.
    ev.Remove(static_cast<Base*>(&d), &Base::OnValue);
    EXPECT_FALSE(ev.HasSubscribers());
    ev.Add(static_cast<Base*>(&d), &Base::OnValue);
    ev.Raise(5);
    EXPECT_EQ(calls, (Calls{"derived:5"}));
}

TEST(ZEventTest, FunctionHandlersAreRemovedByTheirToken) {
    Calls calls;
    ZEvent<int> ev;
    auto first = ev.Add([&](int v) { calls.push_back("first:" + std::to_string(v)); });
    auto second = ev.Add([&](int v) { calls.push_back("second:" + std::to_string(v)); });
    EXPECT_NE(first, second);
    ev.Remove(first);
    // A token already used and a default token match nothing, so "second" must survive both calls.
    ev.Remove(first);
    ev.Remove(ZEventToken{});
    ev.Raise(1);
    EXPECT_EQ(calls, (Calls{"second:1"}));
    EXPECT_FALSE(ev.Add(ZEvent<int>::Function{}));  // an empty function subscribes nothing
    EXPECT_EQ(ev.Count(), 1u);
}

TEST(ZEventTest, RaiseWalksASnapshotAndSkipsHandlersRemovedMeanwhile) {
    Calls calls;
    ZEvent<int> ev;
    // Declared ahead of the handlers and captured by reference, because the first handler needs
    // the victim's token, which exists only after that handler has been added.
    ZEventToken late, victim;
    ev.Add([&](int v) {
        calls.push_back("adder:" + std::to_string(v));
        // The token is empty only until the first raise fills it, so "late" is added once, however
        // often the event is raised.
        if (!late)
            late = ev.Add([&](int w) { calls.push_back("late:" + std::to_string(w)); });
        // In the first raise the victim is in the snapshot but is removed before its turn, while
        // "late" came after the snapshot was taken, so only "adder:1" is recorded. In the second
        // raise "late" takes part and this removal finds nothing.
        ev.Remove(victim);
    });
    victim = ev.Add([&](int v) { calls.push_back("victim:" + std::to_string(v)); });
    ev.Raise(1);
    EXPECT_EQ(calls, (Calls{"adder:1"}));
    calls.clear();
    ev.Raise(2);
    EXPECT_EQ(calls, (Calls{"adder:2", "late:2"}));
}

TEST(ZEventTest, HandlerMayDestroyTheEventItIsRaisedFrom) {
    Calls calls;
    auto ev = std::make_unique<ZEvent<int>>();
    ev->Add([&](int) {
        calls.push_back("destroyer");
        ev.reset();
    });
    ev->Add([&](int) { calls.push_back("after"); });
    // The handler empties ev in the middle of the call, so the raise is started through a plain
    // pointer. After that handler returns, Raise may not touch the event's own members, and
    // "after" must not run.
    ZEvent<int>* raw = ev.get();
    raw->Raise(1);
    EXPECT_EQ(calls, (Calls{"destroyer"}));
}

TEST(ZEventTest, ThrowingHandlerStopsTheRaiseAndReachesTheCaller) {
    Calls calls;
    ZEvent<int> ev;
    ev.Add([&](int) { calls.push_back("one"); });
    ev.Add([&](int) -> void { throw std::runtime_error("broken"); });
    ev.Add([&](int) { calls.push_back("three"); });
    // The exception passes through Raise unchanged; the handler before it has already run and the
    // one after it never does.
    EXPECT_THROW(ev.Raise(1), std::runtime_error);
    EXPECT_EQ(calls, (Calls{"one"}));
}

class Counter : public engine::Component {
public:
    int hits = 0;
    void OnValue(int) { ++hits; }
};

TEST(ZEventTest, HandlersOfDestroyedSceneObjectsAreSkipped) {
    engine::Application::ResetWorld();
    auto* go = engine::GameObject::Create("Listener");
    auto* counter = go->AddComponent<Counter>();
    Calls calls;
    ZEvent<int> ev;
    ev.Add(counter, &Counter::OnValue);
    // A lambda carries no object the event could watch, so the scene object's lifetime is passed
    // along to tie the two together.
    ev.Add([&](int) { calls.push_back("owned"); }, go->Lifetime());
    ev.Raise(1);
    EXPECT_EQ(counter->hits, 1);
    EXPECT_EQ(calls.size(), 1u);

    engine::GameObject::Destroy(go);
    // Destroy only marks the object; the step carries the destruction out. From here counter
    // dangles, so the checks below read calls and no longer counter->hits.
    engine::Application::Step(1, 0.016);
    ev.Raise(2);  // would touch freed memory if the handlers ran
    EXPECT_EQ(calls.size(), 1u);
    engine::Application::ResetWorld();
}

// ---- Subscriptions ---------------------------------------------------------------------------------------

// A subscriber that holds its subscriptions as members: they go with it.
struct Subscriber {
    // Both handlers keep the address of this object, so it has to stay where it was built; the
    // tests hold it as a local or behind a unique_ptr.
    Subscriber(ZEvent<int>& ev, Calls& calls, std::string name) : calls(&calls), name(std::move(name)) {
        value = ev.Subscribe(this, &Subscriber::OnValue);
        // Inside the constructor the plain names mean the parameters, and name has been moved from
        // by then. The this-> makes the handler read the members, which live as long as the
        // subscription.
        seen =
            ev.Subscribe([this](int v) { this->calls->push_back(this->name + " saw:" + std::to_string(v)); });
    }
    void OnValue(int v) { calls->push_back(name + ":" + std::to_string(v)); }
    Calls* calls;
    std::string name;
    // Declared last and so destroyed first: both handlers are out of the event before the name and
    // the calls pointer they use go away.
    ZEventSubscription value, seen;
};

TEST(ZEventTest, SubscriptionsRemoveTheirHandlersWhenTheirHolderGoes) {
    Calls calls;
    ZEvent<int> ev;
    ev.Add([&](int v) { calls.push_back("plain:" + std::to_string(v)); });
    {
        Subscriber a(ev, calls, "a");
        ev.Raise(1);
        EXPECT_TRUE(a.value.Active());
        // The plain handler plus the two that a holds.
        EXPECT_EQ(ev.Count(), 3u);
    }
    ev.Raise(2);
    EXPECT_EQ(calls, (Calls{"plain:1", "a:1", "a saw:1", "plain:2"}));
    EXPECT_EQ(ev.Count(), 1u);

    // Released by hand, a subscription is empty and releasing again does nothing.
    ZEventSubscription sub = ev.Subscribe([&](int) { calls.push_back("held"); });
    ASSERT_TRUE(sub);
    sub.Release();
    EXPECT_FALSE(sub);
    sub.Release();
    EXPECT_EQ(ev.Count(), 1u);
    // An empty function subscribes nothing.
    EXPECT_FALSE(ev.Subscribe(ZEvent<int>::Function{}));
}

TEST(ZEventTest, SubscriptionsOutlivingTheirEventRemoveNothing) {
    Calls calls;
    auto ev = std::make_unique<ZEvent<int>>();
    auto other = std::make_unique<ZEvent<int>>();
    ZEventSubscription sub = ev->Subscribe([&](int) { calls.push_back("gone"); });
    // Belongs to a different event, to show that the end of one event leaves subscriptions to
    // another working.
    ZEventSubscription kept = other->Subscribe([&](int) { calls.push_back("kept"); });
    auto a = std::make_unique<Subscriber>(*ev, calls, "a");
    ev.reset();
    EXPECT_FALSE(sub.Active());
    EXPECT_FALSE(a->value.Active());
    sub.Release();  // would write into the freed event
    // Destroys two subscriptions whose event is already gone; their destructors must notice that
    // just as the explicit release does.
    a.reset();
    // A new event (perhaps at the old one's address) keeps its own handlers.
    ev = std::make_unique<ZEvent<int>>();
    ev->Add([&](int) { calls.push_back("new"); });
    ev->Raise(1);
    other->Raise(1);
    EXPECT_EQ(calls, (Calls{"new", "kept"}));
}

TEST(ZEventTest, SubscriptionsMoveWithTheirHandlerAndAssigningOverRemovesTheOldOne) {
    Calls calls;
    ZEvent<int> ev;
    ZEventSubscription first = ev.Subscribe([&](int) { calls.push_back("first"); });
    ZEventSubscription moved(std::move(first));
    EXPECT_FALSE(first);  // the one moved from holds nothing
    EXPECT_TRUE(moved);
    first.Release();  // nothing to remove any more
    EXPECT_EQ(ev.Count(), 1u);

    ZEventSubscription second = ev.Subscribe([&](int) { calls.push_back("second"); });
    moved = std::move(second);  // "first" goes, "second" stays
    EXPECT_FALSE(second);
    ev.Raise(1);
    EXPECT_EQ(calls, (Calls{"second"}));

    auto& self = moved;
    // Moving a subscription onto itself must keep its handler. Releasing the old handler before
    // taking over the new one would lose it here, as both are the same.
    moved = std::move(self);
    EXPECT_TRUE(moved);
    // Assigning an empty subscription works as a release; this was the last handler in the event.
    moved = ZEventSubscription{};
    EXPECT_FALSE(ev.HasSubscribers());

    // Into a subscription of another event: the old event loses its handler, the new keeps its own.
    ZEvent<int> other;
    ZEventSubscription onEv = ev.Subscribe([&](int) { calls.push_back("ev"); });
    onEv = other.Subscribe([&](int) { calls.push_back("other"); });
    calls.clear();
    ev.Raise(2);
    other.Raise(2);
    EXPECT_EQ(calls, (Calls{"other"}));
}

TEST(ZEventTest, ASubscriberMayReleaseItselfOrOthersDuringARaise) {
    Calls calls;
    ZEvent<int> ev;
    ZEventSubscription once, victim, after;
    std::unique_ptr<Subscriber> owner;
    once = ev.Subscribe([&](int v) {
        calls.push_back("once:" + std::to_string(v));
        // The function object has to stay alive until it returns, although its subscription is
        // gone: the next line still reads a captured reference.
        once = ZEventSubscription{};  // its own handler, while it runs
        victim.Release();
    });
    victim = ev.Subscribe([&](int v) { calls.push_back("victim:" + std::to_string(v)); });
    after = ev.Subscribe([&](int v) {
        calls.push_back("after:" + std::to_string(v));
        owner.reset();  // takes the subscriber's own handlers out while the raise walks them
    });
    owner = std::make_unique<Subscriber>(ev, calls, "o");
    ev.Raise(1);
    // The snapshot holds once, victim, after and the two handlers of "o". The first takes out
    // itself and victim, the third destroys "o", so two calls remain.
    EXPECT_EQ(calls, (Calls{"once:1", "after:1"}));
    calls.clear();
    ev.Raise(2);
    EXPECT_EQ(calls, (Calls{"after:2"}));
    EXPECT_EQ(ev.Count(), 1u);
}

TEST(ZEventTest, SubscribedHandlersOfDestroyedSceneObjectsAreSkipped) {
    engine::Application::ResetWorld();
    auto* go = engine::GameObject::Create("Listener");
    auto* counter = go->AddComponent<Counter>();
    ZEvent<int> ev;
    ZEventSubscription sub = ev.Subscribe(counter, &Counter::OnValue);
    ev.Raise(1);
    EXPECT_EQ(counter->hits, 1);
    engine::GameObject::Destroy(go);
    engine::Application::Step(1, 0.016);
    ev.Raise(2);  // would touch freed memory if the handler ran
    // Releasing stays valid after the component is gone, and it leaves the event without
    // subscribers.
    sub.Release();
    EXPECT_FALSE(ev.HasSubscribers());
    engine::Application::ResetWorld();
}

}  // namespace
}  // namespace framework
