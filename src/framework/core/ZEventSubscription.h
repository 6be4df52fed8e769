#pragma once
// One handler's place in an event, held by whoever subscribed (ZEvent::Subscribe). The handler goes out of
// the event when the subscription is destroyed, released or assigned over, so a subscriber that keeps it as
// a member cannot forget to remove what it added. A subscription outliving its event has nothing left to
// remove: it watches the event's lifetime and never touches an event that is gone.
//
// Main thread only, as the events themselves.
#include <cstdint>
#include <memory>
#include <utility>

namespace framework {

template <class... TArgs>
class ZEvent;

class ZEventSubscription {
public:
    ZEventSubscription() = default;
    ~ZEventSubscription() { Release(); }
    ZEventSubscription(const ZEventSubscription&) = delete;
    ZEventSubscription& operator=(const ZEventSubscription&) = delete;
    // The handler moves with the subscription; the one moved from holds nothing.
    ZEventSubscription(ZEventSubscription&& other) noexcept
        : _event(std::move(other._event)),
          _remove(std::exchange(other._remove, nullptr)),
          _token(std::exchange(other._token, 0)) {
        other._event.reset();
    }
    // Removes the handler held so far, then takes the other's.
    ZEventSubscription& operator=(ZEventSubscription&& other) noexcept {
        if (this != &other) {
            Release();
            _event = std::move(other._event);
            other._event.reset();
            _remove = std::exchange(other._remove, nullptr);
            _token = std::exchange(other._token, 0);
        }
        return *this;
    }

    // Removes the handler now; nothing when there is none or its event has gone. The subscription is
    // emptied first, so a handler that releases its own subscription during a raise is safe.
    void Release() noexcept {
        Remover remove = std::exchange(_remove, nullptr);
        const std::uint64_t token = std::exchange(_token, 0);
        std::weak_ptr<void> event = std::move(_event);
        _event.reset();
        if (!remove)
            return;
        if (std::shared_ptr<void> alive = event.lock())
            remove(alive.get(), token);
    }

    // True while this holds a handler of an event that still exists.
    bool Active() const { return _remove && !_event.expired(); }
    explicit operator bool() const { return Active(); }

private:
    template <class... TArgs>
    friend class ZEvent;
    using Remover = void (*)(void* event, std::uint64_t token) noexcept;

    ZEventSubscription(std::weak_ptr<void> event, Remover remove, std::uint64_t token)
        : _event(std::move(event)), _remove(remove), _token(token) {}

    std::weak_ptr<void> _event;
    Remover _remove = nullptr;
    std::uint64_t _token = 0;
};

}  // namespace framework
