#pragma once
// The game's multicast event. A handler is either a member function of an object (identified by the
// object and the member, so removing and then adding the same pair leaves exactly one subscription) or
// a plain function identified by the token Add returned.
//
// Raising walks a snapshot of the handlers taken when the raise starts: a handler added during the raise
// first runs on the next one, and a handler removed during the raise is not called any more (its object
// may be on its way out). A member handler of a scene object (engine::Object) is skipped once the object
// is destroyed; plain objects remove their handlers themselves when they stop.
//
// A handler that throws stops the raise; the exception reaches whoever raised the event.
//
// Subscribe adds a handler as Add does and hands back a ZEventSubscription that removes it when it goes:
// the way for a subscriber to tie its handlers to its own lifetime instead of pairing every Add with a
// Remove by hand.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "framework/core/ZEventSubscription.h"
#include "framework/core/ZHandlerKey.h"

namespace framework {

struct ZEventToken {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const ZEventToken&) const = default;
};

template <class... TArgs>
class ZEvent {
public:
    using Function = std::function<void(TArgs...)>;

    ZEvent() = default;
    ZEvent(const ZEvent&) = delete;
    ZEvent& operator=(const ZEvent&) = delete;
    ~ZEvent() {
        // Subscriptions see the event gone before its handlers are dropped, so none can reach back in.
        _liveness.reset();
        Clear();
    }

    template <class T, class C>
    void Add(T* owner, void (C::*method)(TArgs...)) {
        AddMember(owner, method);
    }
    template <class T, class C>
    void Add(T* owner, void (C::*method)(TArgs...) const) {
        AddMember(owner, method);
    }
    // Removes the most recent subscription of that object and member; nothing when there is none.
    template <class T, class C>
    void Remove(T* owner, void (C::*method)(TArgs...)) {
        RemoveMember(owner, method, false);
    }
    template <class T, class C>
    void Remove(T* owner, void (C::*method)(TArgs...) const) {
        RemoveMember(owner, method, false);
    }
    // Removes the earliest subscription instead (lists that are kept in registration order).
    template <class T, class C>
    void RemoveFirst(T* owner, void (C::*method)(TArgs...)) {
        RemoveMember(owner, method, true);
    }
    template <class T, class C>
    void RemoveFirst(T* owner, void (C::*method)(TArgs...) const) {
        RemoveMember(owner, method, true);
    }

    // A plain function; with an owner's lifetime it is skipped once that owner is gone.
    ZEventToken Add(Function fn) { return AddFunction(std::move(fn), {}, false); }
    ZEventToken Add(Function fn, engine::LifetimeToken owner) {
        return AddFunction(std::move(fn), std::move(owner), true);
    }
    void Remove(ZEventToken token) {
        if (!token)
            return;
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            if ((*it)->key.token() == token.value) {
                Erase(it);
                return;
            }
    }

    // The same handlers, held by the subscription returned: removed when it is destroyed, released or
    // assigned over. A member handler of a scene object is skipped once the object is destroyed, as with
    // Add; a handler added here is removed only through its subscription.
    template <class T, class C>
    [[nodiscard]] ZEventSubscription Subscribe(T* owner, void (C::*method)(TArgs...)) {
        return SubscribeMember(owner, method);
    }
    template <class T, class C>
    [[nodiscard]] ZEventSubscription Subscribe(T* owner, void (C::*method)(TArgs...) const) {
        return SubscribeMember(owner, method);
    }
    [[nodiscard]] ZEventSubscription Subscribe(Function fn) { return Hold(Add(std::move(fn))); }
    [[nodiscard]] ZEventSubscription Subscribe(Function fn, engine::LifetimeToken owner) {
        return Hold(Add(std::move(fn), std::move(owner)));
    }

    void Clear() {
        for (auto& e : _entries)
            e->active = false;
        _entries.clear();
    }

    bool HasSubscribers() const { return !_entries.empty(); }
    std::size_t Count() const { return _entries.size(); }

    void Raise(TArgs... args) const {
        if (_entries.empty())
            return;
        // Shared entries: a handler may remove others (or destroy this event) while the raise runs.
        std::vector<std::shared_ptr<Entry>> snapshot(_entries);
        for (const auto& e : snapshot) {
            if (!e->active)
                continue;
            if (e->guarded && e->lifetime.expired())
                continue;
            e->fn(args...);
        }
    }

private:
    struct Entry {
        ZHandlerKey key;
        bool guarded = false;
        engine::LifetimeToken lifetime;
        Function fn;
        bool active = true;
    };

    template <class T, class M>
    void AddMember(T* owner, M method) {
        auto e = std::make_shared<Entry>();
        e->key = ZHandlerKey::Member(owner, method);
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            e->guarded = true;
            e->lifetime = owner->Lifetime();
        }
        e->fn = [owner, method](TArgs... args) { (owner->*method)(args...); };
        _entries.push_back(std::move(e));
    }

    template <class T, class M>
    ZEventSubscription SubscribeMember(T* owner, M method) {
        Function fn = [owner, method](TArgs... args) { (owner->*method)(args...); };
        if constexpr (std::is_base_of_v<engine::Object, T>)
            return Hold(AddFunction(std::move(fn), owner->Lifetime(), true));
        else
            return Hold(AddFunction(std::move(fn), {}, false));
    }

    ZEventSubscription Hold(ZEventToken token) {
        if (!token)
            return {};
        // The event cannot move, so its address names it for as long as it lives; the handle owns nothing.
        if (!_liveness)
            _liveness = std::shared_ptr<ZEvent>(this, [](ZEvent*) {});
        return ZEventSubscription(_liveness, &RemoveByToken, token.value);
    }

    static void RemoveByToken(void* event, std::uint64_t token) noexcept {
        static_cast<ZEvent*>(event)->Remove(ZEventToken{token});
    }

    template <class T, class M>
    void RemoveMember(T* owner, M method, bool first) {
        ZHandlerKey key = ZHandlerKey::Member(owner, method);
        if (first) {
            for (auto it = _entries.begin(); it != _entries.end(); ++it)
                if ((*it)->key == key)
                    return Erase(it);
        } else {
            for (auto it = _entries.end(); it != _entries.begin();) {
                --it;
                if ((*it)->key == key)
                    return Erase(it);
            }
        }
    }

    ZEventToken AddFunction(Function fn, engine::LifetimeToken owner, bool guarded) {
        if (!fn)
            return {};
        auto e = std::make_shared<Entry>();
        e->key = ZHandlerKey::Token(++_nextToken);
        e->guarded = guarded;
        e->lifetime = std::move(owner);
        e->fn = std::move(fn);
        _entries.push_back(std::move(e));
        return ZEventToken{_nextToken};
    }

    void Erase(typename std::vector<std::shared_ptr<Entry>>::iterator it) {
        (*it)->active = false;
        _entries.erase(it);
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    std::uint64_t _nextToken = 0;
    // Made by the first subscription; it and the subscriptions' weak handles expire with the event.
    std::shared_ptr<ZEvent> _liveness;
};

}  // namespace framework
