#pragma once
// The frame loop. One frame: input → main-thread tasks → pending scene loads → starts and updates →
// timers and per-frame actions → routines and delayed calls → tweens → late updates → deferred
// destroys → end-of-frame callbacks → draw and present. Systems plug into the named phases.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace engine {

enum class FramePhase { Input, Timers, Tweens, Draw };

struct Application {
    using HookId = std::uint64_t;

    // Runs one frame with the given real delta (a fixed delta set on Time wins).
    static void RunFrame(double realDeltaSeconds);
    // Runs n frames of dt seconds each (tests and headless tools).
    static void Step(int frames, double dt);

    // Hooks run in order within their phase (lower first, then in the order added).
    static HookId AddHook(FramePhase phase, std::function<void()> fn, int order = 0);
    static void RemoveHook(HookId id);

    // One-shot call at the end of the current frame (skipped when owner has gone).
    static void AtEndOfFrame(std::function<void()> fn, LifetimeToken owner = {});
    // Thread-safe: work posted from any thread runs on the main thread in the next frame.
    static void PostToMainThread(std::function<void()> fn);

    static void Quit();
    static bool IsQuitting();

    // Focus and pause notifications from the window (or injected by tests): the game going to the
    // background and coming back, which on the desktop is the window being minimised or hidden and
    // shown again (see WindowPresence), not the keyboard focus.
    static Signal<bool>& focusChanged();
    static Signal<bool>& pauseChanged();
    static bool isFocused();
    static void SetFocus(bool focused);
    static void SetPaused(bool paused);

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Destroys every object, routine and pending call and rewinds time (tests, shutdown).
    static void ResetWorld();
    // Raised first thing in ResetWorld, for systems that hold work outside the world (tweens). Its
    // handlers stay connected across resets.
    static Signal<>& worldReset();
};

}  // namespace engine
