#pragma once
// Asynchronous work whose answer is handled on the main thread. The work (a platform stand-in, a
// worker thread) completes the task from any thread; continuations are queued to the main thread and
// run at the start of a later frame, never on the thread that completed it. A continuation tied to an
// owner is skipped when the owner has gone by then.
//
//   engine::TaskSource<int> source;
//   Fetch(source);                                   // completes it later, from anywhere
//   source.task().ContinueWithOnMainThread([](const engine::Task<int>& t) { use(t.Result()); });
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Object.h"

namespace engine {

template <class T>
class TaskSource;

template <class T>
class Task {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    using Continuation = std::function<void(const Task<T>&)>;

    Task() = default;

    bool valid() const { return _state != nullptr; }
    bool IsCompleted() const {
        std::lock_guard<std::mutex> lock(_state->mutex);
        return _state->done;
    }
    bool IsFaulted() const {
        std::lock_guard<std::mutex> lock(_state->mutex);
        return _state->done && _state->faulted;
    }
    std::string Error() const {
        std::lock_guard<std::mutex> lock(_state->mutex);
        return _state->error;
    }

    // Blocks until the task is done. Call it on the main thread only for work done elsewhere (or
    // already done): a task that is completed by a main-thread callback would wait for ever.
    // A faulted task answers a default value.
    const Value& Result() const {
        std::unique_lock<std::mutex> lock(_state->mutex);
        _state->cv.wait(lock, [this] { return _state->done; });
        return _state->value;
    }

    // Runs fn on the main thread once the task is done (in the next frame when it is done already).
    void ContinueWithOnMainThread(Continuation fn, LifetimeToken owner = {}) const {
        const LifetimeToken none;
        bool owned = owner.owner_before(none) || none.owner_before(owner);
        Entry entry{std::move(fn), std::move(owner), owned};
        {
            std::lock_guard<std::mutex> lock(_state->mutex);
            if (!_state->done) {
                _state->continuations.push_back(std::move(entry));
                return;
            }
        }
        Post(*this, std::move(entry));
    }

    static Task FromResult(Value value) {
        TaskSource<T> source;
        source.SetResult(std::move(value));
        return source.task();
    }

private:
    friend class TaskSource<T>;
    struct Entry {
        Continuation fn;
        LifetimeToken owner;
        bool owned;
    };
    struct State {
        mutable std::mutex mutex;
        std::condition_variable cv;
        bool done = false;
        bool faulted = false;
        std::string error;
        Value value{};
        std::vector<Entry> continuations;
    };
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    static void Post(Task task, Entry entry) {
        Application::PostToMainThread([task = std::move(task), entry = std::move(entry)] {
            if (entry.owned && entry.owner.expired())
                return;
            entry.fn(task);
        });
    }

    std::shared_ptr<State> _state;
};

// The completing side of a task. Only the first completion counts.
template <class T>
class TaskSource {
    using Value = typename Task<T>::Value;

public:
    TaskSource() : _state(std::make_shared<typename Task<T>::State>()) {}

    Task<T> task() const { return Task<T>(_state); }

    bool SetResult(Value value = {}) { return Complete(std::move(value), false, {}); }
    bool SetError(std::string error) { return Complete(Value{}, true, std::move(error)); }

private:
    bool Complete(Value value, bool faulted, std::string error) {
        std::vector<typename Task<T>::Entry> continuations;
        {
            std::lock_guard<std::mutex> lock(_state->mutex);
            if (_state->done)
                return false;
            _state->done = true;
            _state->faulted = faulted;
            _state->error = std::move(error);
            _state->value = std::move(value);
            continuations.swap(_state->continuations);
        }
        _state->cv.notify_all();
        for (auto& entry : continuations)
            Task<T>::Post(Task<T>(_state), std::move(entry));
        return true;
    }

    std::shared_ptr<typename Task<T>::State> _state;
};

}  // namespace engine
