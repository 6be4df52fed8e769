/*
 * Drives the frame in a fixed order and holds the state shared by the whole program: hooks, queued
 * calls, tasks from other threads, and focus and pause flags. Work queued while a queue is being
 * run waits for the next frame, because each queue is swapped out before its entries run. Only the
 * task list is guarded by a mutex; the rest is accessed without a lock and belongs to the main
 * thread.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct Hook {
    Application::HookId id;
    FramePhase phase;
    int order;
    std::function<void()> fn;
};
struct EndOfFrameCall {
    std::function<void()> fn;
    LifetimeToken owner;
    // Tells a call that never had an owner from one whose owner has gone; the token reads as
    // expired in both cases.
    bool owned;
};
struct AppState {
    std::vector<Hook> hooks;
    Application::HookId nextHook = 0;
    std::vector<EndOfFrameCall> endOfFrame;
    std::mutex taskMutex;
    std::vector<std::function<void()>> tasks;
    bool quitting = false;
    bool focused = true;
    bool paused = false;
    int targetFps = 60;
    Signal<bool> focus;
    Signal<bool> pause;
    Signal<> reset;
};
// Built on first use, so hooks can be added even during static initialisation in other source
// files.
AppState& A() {
    static AppState a;
    return a;
}

void RunPhase(FramePhase phase) {
    // Hooks may add or remove hooks: walk a snapshot of ids and look each up again.
    std::vector<Application::HookId> ids;
    for (auto& h : A().hooks)
        if (h.phase == phase)
            ids.push_back(h.id);
    for (auto id : ids) {
        auto& hooks = A().hooks;
        auto it = std::find_if(hooks.begin(), hooks.end(), [id](const Hook& h) { return h.id == id; });
        // An earlier hook in this phase may have removed this one.
        if (it == hooks.end())
            continue;
        // Called through a copy, since the hook may remove itself or add others, which would
        // destroy or move the stored function while it runs.
        auto fn = it->fn;
        fn();
    }
}

void DrainTasks() {
    std::vector<std::function<void()>> tasks;
    {
        // The lock covers only the swap, so a task can itself post another without deadlocking.
        std::lock_guard<std::mutex> lock(A().taskMutex);
        tasks.swap(A().tasks);
    }
    for (auto& t : tasks)
        t();
}

void RunEndOfFrameCalls() {
    // Calls added while these run wait for the next frame's end.
    std::vector<EndOfFrameCall> calls;
    calls.swap(A().endOfFrame);
    for (auto& c : calls)
        if (!c.owned || !c.owner.expired())
            c.fn();
}
}  // namespace

void Application::RunFrame(double realDeltaSeconds) {
    World& w = World::Get();
    Time::BeginFrame(realDeltaSeconds);
    RunPhase(FramePhase::Input);
    DrainTasks();
    SceneManager::ProcessPendingLoads();
    w.RunStarts();
    w.RunUpdates();
    RunPhase(FramePhase::Timers);
    w.RunRoutinesAndInvokes();
    RunPhase(FramePhase::Tweens);
    w.RunLateUpdates();
    w.RunDeferredDestroys();
    w.RunEndOfFrameRoutines();
    RunEndOfFrameCalls();
    // A second pass, for objects destroyed by the end-of-frame routines and calls, so that they
    // are gone before drawing.
    w.RunDeferredDestroys();
    RunPhase(FramePhase::Draw);
}

void Application::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i)
        RunFrame(dt);
}

Application::HookId Application::AddHook(FramePhase phase, std::function<void()> fn, int order) {
    auto& hooks = A().hooks;
    Hook h{++A().nextHook, phase, order, std::move(fn)};
    // Inserting before the first strictly greater order keeps equal orders in the sequence they
    // were added: with orders 0 and 5 present, a new 0 goes between them.
    auto pos = std::find_if(hooks.begin(), hooks.end(), [&](const Hook& o) { return o.order > order; });
    hooks.insert(pos, std::move(h));
    return A().nextHook;
}

void Application::RemoveHook(HookId id) {
    std::erase_if(A().hooks, [id](const Hook& h) { return h.id == id; });
}

void Application::AtEndOfFrame(std::function<void()> fn, LifetimeToken owner) {
    // An owner that is already gone still counts as an owner: its call must not run.
    const LifetimeToken none;
    // Ownership order still distinguishes an expired token from an empty one, which expired()
    // cannot do. An empty token is equivalent to none in both directions.
    bool owned = owner.owner_before(none) || none.owner_before(owner);
    A().endOfFrame.push_back({std::move(fn), std::move(owner), owned});
}

void Application::PostToMainThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(A().taskMutex);
    A().tasks.push_back(std::move(fn));
}

void Application::Quit() {
    A().quitting = true;
}
bool Application::IsQuitting() {
    return A().quitting;
}
Signal<bool>& Application::focusChanged() {
    return A().focus;
}
Signal<bool>& Application::pauseChanged() {
    return A().pause;
}
bool Application::isFocused() {
    return A().focused;
}

void Application::SetFocus(bool focused) {
    if (A().focused == focused)
        return;
    // The flag is set before the signal, so handlers that ask isFocused see the new value.
    A().focused = focused;
    A().focus.Emit(focused);
}

void Application::SetPaused(bool paused) {
    if (A().paused == paused)
        return;
    A().paused = paused;
    A().pause.Emit(paused);
}

int Application::targetFrameRate() {
    return A().targetFps;
}
void Application::SetTargetFrameRate(int fps) {
    A().targetFps = fps;
}

Signal<>& Application::worldReset() {
    return A().reset;
}

// Hooks, the target frame rate and the reset signal's handlers survive a reset. The queues are
// cleared after the world is destroyed, so calls queued during the teardown are dropped too. Focus
// and pause return to their defaults without a signal.
void Application::ResetWorld() {
    A().reset.Emit();
    World::Get().DestroyEverything();
    SceneManager::Reset();
    A().endOfFrame.clear();
    {
        std::lock_guard<std::mutex> lock(A().taskMutex);
        A().tasks.clear();
    }
    A().quitting = false;
    A().focused = true;
    A().paused = false;
    A().focus.DisconnectAll();
    A().pause.DisconnectAll();
    Time::Reset();
}

}  // namespace engine
