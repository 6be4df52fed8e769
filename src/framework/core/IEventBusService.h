#pragma once
// The gameplay message bus. Subscriptions are keyed by the exact message type: a message of a derived
// type reaches only the handlers of that derived type.
//
// A handler is a member function taking the message (as its own type or as IEvent), identified by the
// object and the member, or a plain function identified by the token Register gave it. Implementations
// (the bus and whoever forwards to it) provide the three type-erased operations below.
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Object.h"
#include "framework/core/IEvent.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZHandlerKey.h"

namespace framework {

struct ZBusHandler {
    ZHandlerKey key;
    std::function<void(const IEvent&)> fn;
    bool guarded = false;  // skipped once `lifetime` expires
    engine::LifetimeToken lifetime;
};

class IEventBusService {
public:
    virtual ~IEventBusService() = default;

    template <class T, class O, class C, class P>
    void Register(O* owner, void (C::*handler)(const P&)) {
        static_assert(std::is_base_of_v<IEvent, T>);
        static_assert(std::is_same_v<P, T> || std::is_same_v<P, IEvent>);
        ZBusHandler h;
        h.key = ZHandlerKey::Member(owner, handler);
        if constexpr (std::is_base_of_v<engine::Object, O>) {
            h.guarded = true;
            h.lifetime = owner->Lifetime();
        }
        // The list of T only ever sees messages whose own type is T, so the cast is exact.
        h.fn = [owner, handler](const IEvent& e) { (owner->*handler)(static_cast<const P&>(e)); };
        RegisterHandler(typeid(T), std::move(h));
    }
    template <class T, class O, class C, class P>
    void Unregister(O* owner, void (C::*handler)(const P&)) {
        static_assert(std::is_base_of_v<IEvent, T>);
        UnregisterHandler(typeid(T), ZHandlerKey::Member(owner, handler));
    }

    template <class T>
    ZEventToken Register(std::function<void(const T&)> fn) {
        static_assert(std::is_base_of_v<IEvent, T>);
        if (!fn)
            return {};
        ZEventToken token{++s_nextToken};
        ZBusHandler h;
        h.key = ZHandlerKey::Token(token.value);
        h.fn = [fn = std::move(fn)](const IEvent& e) { fn(static_cast<const T&>(e)); };
        RegisterHandler(typeid(T), std::move(h));
        return token;
    }
    template <class T>
    void Unregister(ZEventToken token) {
        static_assert(std::is_base_of_v<IEvent, T>);
        if (token)
            UnregisterHandler(typeid(T), ZHandlerKey::Token(token.value));
    }

    // Looks the handlers up by the message's own (run-time) type.
    template <class T>
    void Raise(const T& busEvent) {
        static_assert(std::is_base_of_v<IEvent, T>);
        RaiseEvent(busEvent);
    }

    virtual void RegisterHandler(const std::type_info& type, ZBusHandler handler) = 0;
    virtual void UnregisterHandler(const std::type_info& type, const ZHandlerKey& key) = 0;
    virtual void RaiseEvent(const IEvent& busEvent) = 0;

private:
    // Shared by every bus and forwarder, so a token names one subscription wherever it was made.
    static inline std::uint64_t s_nextToken = 0;
};

}  // namespace framework
