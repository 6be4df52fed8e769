#pragma once
// Listener lists of the widgets (button clicks, slider and input-field changes). Listeners run in the
// order they were added; one may add or remove others while the event runs.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id AddListener(Listener fn) {
        _listeners.push_back({++_next, std::move(fn)});
        return _next;
    }
    void RemoveListener(Id id) {
        std::erase_if(_listeners, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    int listenerCount() const { return static_cast<int>(_listeners.size()); }
    void Invoke(Args... args) const {
        auto snapshot = _listeners;
        for (auto& [id, fn] : snapshot)
            if (fn)
                fn(args...);
    }

private:
    std::vector<std::pair<Id, Listener>> _listeners;
    Id _next = 0;
};

}  // namespace engine
