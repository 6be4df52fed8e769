#pragma once
// The one persistent host of delayed calls and routines for plain objects (controllers, managers), which
// cannot run routines themselves. While the scene-change curtain is busy it refuses new work, so nothing
// asked for during a change fires into the next scene; work accepted before the curtain rose still runs.
// Routines started straight on the host (StartCoroutine) skip that check.
//
// A call given its owner's lifetime is skipped when the owner is gone by the time it is due.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace framework {

class ZMono : public engine::Component {
public:
    // The host in use, or null before one has woken.
    static ZMono* Instance() { return s_instance; }

    // Whoever owns the transition curtain tells the host when it is busy; with no query it never is.
    static void SetBusyQuery(std::function<bool()> isTransitionActive);
    static bool IsBusy();

    // Calls back once `delay` seconds of game time from now (never within this call: a delay of 0 runs
    // on a later frame). Dropped while busy.
    static void Call(std::function<void()> callback, float delay);
    static void Call(std::function<void()> callback, float delay, engine::LifetimeToken owner);
    // Starts the routine on the host. Dropped while busy.
    static void Call(engine::Routine routine);
    static void Call(std::function<engine::Routine()> routine);

    // Cancels every pending call and every routine running on the host, those started directly too.
    static void StopAllCallbacks();
    // A routine that ends on the next frame.
    static engine::RoutineId WaitForAFrame();

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    static ZMono* Host(const char* request);
    static inline ZMono* s_instance = nullptr;
};

}  // namespace framework
