/*
 * Runs delayed calls and routines as coroutines on one shared host component. The Call overloads
 * first drop their work when IsBusy reports a transition, then ask Host for the component that
 * Awake registered. StopAllCallbacks and WaitForAFrame skip the busy test.
 */
#include "framework/core/ZMono.h"

#include <string>
#include <utility>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"

namespace framework {
namespace {

// A function-local static is built on first use, so the query can be set even during static
// initialisation.
std::function<bool()>& BusyQuery() {
    static std::function<bool()> query;
    return query;
}

// Parameters are taken by value because the coroutine outlives the caller's arguments. When
// `owned` is false the token is ignored.
engine::Routine DelayedCall(std::function<void()> callback, float delay, engine::LifetimeToken owner,
                            bool owned) {
    co_await engine::WaitForSeconds{delay};
    // Tested after the wait, since the owner may go away during the delay.
    if (owned && owner.expired())
        co_return;
    callback();
}

engine::Routine OneFrame() {
    co_await engine::NextFrame{};
}

}  // namespace

void ZMono::SetBusyQuery(std::function<bool()> isTransitionActive) {
    BusyQuery() = std::move(isTransitionActive);
}

bool ZMono::IsBusy() {
    const auto& query = BusyQuery();
    return query && query();
}

ZMono* ZMono::Host(const char* request) {
    if (!s_instance)
        engine::Console::Error(std::string("ZMono: no host is awake; dropped ") + request);
    return s_instance;
}

void ZMono::Call(std::function<void()> callback, float delay) {
    if (IsBusy() || !callback)
        return;
    if (ZMono* host = Host("a delayed call"))
        host->StartCoroutine(DelayedCall(std::move(callback), delay, {}, false));
}

void ZMono::Call(std::function<void()> callback, float delay, engine::LifetimeToken owner) {
    if (IsBusy() || !callback || owner.expired())
        return;
    if (ZMono* host = Host("a delayed call"))
        host->StartCoroutine(DelayedCall(std::move(callback), delay, std::move(owner), true));
}

void ZMono::Call(engine::Routine routine) {
    if (IsBusy())
        return;
    if (ZMono* host = Host("a routine"))
        host->StartCoroutine(std::move(routine));
}

void ZMono::Call(std::function<engine::Routine()> routine) {
    if (IsBusy() || !routine)
        return;
    if (ZMono* host = Host("a routine"))
        host->StartCoroutine(std::move(routine));
}

void ZMono::StopAllCallbacks() {
    if (s_instance)
        s_instance->StopAllCoroutines();
}

engine::RoutineId ZMono::WaitForAFrame() {
    if (ZMono* host = Host("a frame wait"))
        return host->StartCoroutine(OneFrame());
    return {};
}

void ZMono::Awake() {
    // A second host removes itself before it can replace the registered one.
    if (engine::GameObject::FindObjectsOfType<ZMono>().size() > 1) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    s_instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void ZMono::OnDestroy() {
    // A rejected duplicate is destroyed too and must not clear the surviving host's pointer.
    if (s_instance == this)
        s_instance = nullptr;
}

}  // namespace framework
