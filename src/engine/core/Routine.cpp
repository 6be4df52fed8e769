/*
 * Connects routines to the engine's clocks and console, and starts an awaited routine at once,
 * parking the caller only if that routine has to wait.
 */
#include "engine/core/Routine.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    Console::Error("A routine ended with an exception; it is stopped.");
}

namespace detail {
std::int64_t CurrentFrame() {
    return Time::frameCount();
}
double CurrentTime() {
    return Time::time();
}
double CurrentRealTime() {
    return Time::unscaledTime();
}
}  // namespace detail

bool Routine::await_suspend(Handle parent) {
    _h.promise().parent = parent;
    _h.resume();
    // False lets the caller go on without suspending, so a child that finishes without waiting
    // costs no frame.
    if (_h.done())
        return false;
    RoutineWait w;
    w.kind = RoutineWait::Kind::Nested;
    w.setFrame = Time::frameCount();
    w.child = _h;
    parent.promise().wait = std::move(w);
    return true;
}

}  // namespace engine
