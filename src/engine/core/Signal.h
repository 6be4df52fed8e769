#pragma once
// A small multicast notification for the engine's own events (scene changes, focus, pause).
// Raising walks a snapshot, so handlers may connect or disconnect others while it runs.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Connect(Handler h) {
        Id id = ++_next;
        _handlers.push_back({id, std::move(h)});
        return id;
    }
    void Disconnect(Id id) {
        for (auto it = _handlers.begin(); it != _handlers.end(); ++it)
            if (it->first == id) {
                _handlers.erase(it);
                return;
            }
    }
    void DisconnectAll() { _handlers.clear(); }
    bool Empty() const { return _handlers.empty(); }
    void Emit(Args... args) const {
        auto snapshot = _handlers;
        for (auto& [id, h] : snapshot)
            h(args...);
    }

private:
    std::vector<std::pair<Id, Handler>> _handlers;
    Id _next = 0;
};

}  // namespace engine
