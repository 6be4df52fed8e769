#pragma once
// Routines: functions that run across frames. A routine is a C++ coroutine returning `Routine`; it
// waits with `co_await` on one of the waits below (or on another routine, which then runs inside it).
// Routines are started on a component and die with it (destroy, or its object going inactive).
//
//   engine::Routine Blink(Light* l) { for (;;) { l->Toggle(); co_await engine::WaitForSeconds{0.5f}; } }
//
// Capturing lambdas that are coroutines are safe only through Component::StartCoroutine(std::function),
// which keeps the lambda alive as long as the routine.
//
// g++ 12 destroys twice a lambda (and a braced aggregate) that is created inside a co_await
// expression. The waits below are built so that this cannot hurt them, and a predicate lambda that
// owns something (captures a string or shared_ptr by value) is refused at compile time: name it first,
//   auto ready = [name] { return Loaded(name); };
//   co_await engine::WaitUntil{ready};
// Lambdas that capture only references, pointers or `this` may be written in place.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class Routine;

struct RoutineWait {
    enum class Kind { Frames, Seconds, RealSeconds, EndOfFrame, Until, While, Nested };
    Kind kind = Kind::Frames;
    std::int64_t setFrame = 0;  // the frame the wait began in: no wait ends in that same frame
    int frames = 1;
    double due = 0;
    std::function<bool()> predicate;
    std::coroutine_handle<> child;  // for Nested: the routine running inside this one
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<> parent;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_h)
                _h.destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (_h)
            _h.destroy();
    }
    Handle handle() const { return _h; }
    Handle Release() { return std::exchange(_h, {}); }
    bool Done() const { return !_h || _h.done(); }

    // Awaiting a routine runs it at once up to its first wait; the caller goes on when it ends.
    bool await_ready() const noexcept { return !_h || _h.done(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle _h;
};

namespace detail {
std::int64_t CurrentFrame();
double CurrentTime();
double CurrentRealTime();
template <class Fill>
struct WaitAwaiter {
    Fill fill;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        RoutineWait w;
        w.setFrame = CurrentFrame();
        fill(w);
        h.promise().wait = std::move(w);
    }
    void await_resume() const noexcept {}
};
// Spelled out for compilers without class template argument deduction for aggregates (clang 14).
template <class Fill>
WaitAwaiter(Fill) -> WaitAwaiter<Fill>;
}  // namespace detail

// Resumes in a later frame (n frames on).
struct NextFrame {
    int frames = 1;
    auto operator co_await() const {
        int n = frames < 1 ? 1 : frames;
        return detail::WaitAwaiter{[n](RoutineWait& w) {
            w.kind = RoutineWait::Kind::Frames;
            w.frames = n;
        }};
    }
};

// Resumes in the first later frame at which this many seconds of scaled time have passed.
struct WaitForSeconds {
    float seconds = 0;
    auto operator co_await() const {
        double s = seconds;
        return detail::WaitAwaiter{[s](RoutineWait& w) {
            w.kind = RoutineWait::Kind::Seconds;
            w.due = detail::CurrentTime() + s;
        }};
    }
};

// The same on unscaled time.
struct WaitForSecondsRealtime {
    float seconds = 0;
    auto operator co_await() const {
        double s = seconds;
        return detail::WaitAwaiter{[s](RoutineWait& w) {
            w.kind = RoutineWait::Kind::RealSeconds;
            w.due = detail::CurrentRealTime() + s;
        }};
    }
};

// Resumes at the end of this frame, after every update.
struct WaitForEndOfFrame {
    auto operator co_await() const {
        return detail::WaitAwaiter{[](RoutineWait& w) { w.kind = RoutineWait::Kind::EndOfFrame; }};
    }
};

namespace detail {
template <class F>
constexpr bool kSafeInAwait =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;
}  // namespace detail

// Checked once per frame, from the next frame on.
struct WaitUntil {
    template <class F>
    WaitUntil(F&& f) : predicate(std::forward<F>(f)) {  // NOLINT: implicit, so `WaitUntil{pred}` reads well
        static_assert(detail::kSafeInAwait<F>,
                      "a predicate that owns captures must be a named variable (see Routine.h)");
    }
    std::function<bool()> predicate;
    auto operator co_await() const {
        auto p = predicate;
        return detail::WaitAwaiter{[p](RoutineWait& w) {
            w.kind = RoutineWait::Kind::Until;
            w.predicate = p;
        }};
    }
};

// Goes on once the predicate no longer holds (checked from the next frame on).
struct WaitWhile {
    template <class F>
    WaitWhile(F&& f) : predicate(std::forward<F>(f)) {  // NOLINT
        static_assert(detail::kSafeInAwait<F>,
                      "a predicate that owns captures must be a named variable (see Routine.h)");
    }
    std::function<bool()> predicate;
    auto operator co_await() const {
        auto p = predicate;
        return detail::WaitAwaiter{[p](RoutineWait& w) {
            w.kind = RoutineWait::Kind::While;
            w.predicate = p;
        }};
    }
};

}  // namespace engine
