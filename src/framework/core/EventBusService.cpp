/*
 * Keeps a list of handlers for each message type and calls them in the order they registered.
 * Entries are shared between the list and the snapshot of a running raise, which lets handlers
 * subscribe, unsubscribe or raise again from inside a call. Until the table is built, every
 * operation logs an error and does nothing.
 */
#include "framework/core/EventBusService.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "framework/core/ZTypeName.h"
#include "framework/log/ZLogger.h"

namespace framework {

// Building again replaces the table and drops its subscriptions.
void EventBusService::OnBuild() {
    _busDictionary = std::make_unique<std::unordered_map<std::type_index, List>>();
}

bool EventBusService::Usable() const {
    if (_busDictionary)
        return true;
    engine::Console::Error("EventBusService: used before Build; the call is ignored");
    return false;
}

void EventBusService::RegisterHandler(const std::type_info& type, ZBusHandler handler) {
    if (!Usable())
        return;
    auto entry = std::make_shared<Entry>();
    entry->handler = std::move(handler);
    (*_busDictionary)[std::type_index(type)].push_back(std::move(entry));
}

void EventBusService::UnregisterHandler(const std::type_info& type, const ZHandlerKey& key) {
    if (!Usable())
        return;
    auto found = _busDictionary->find(std::type_index(type));
    if (found == _busDictionary->end()) {
        ZLogger::Log("Can't find any handler subscribed to " + ZTypeName(type), "ServiceLog",
                     LogLevel::Error);
        return;
    }
    // An emptied list stays, so later unregisters of this type are silent.
    List& list = found->second;
    // Only the first match goes, so a handler registered twice needs two unregisters.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->handler.key == key; });
    if (it == list.end())
        return;
    (*it)->active = false;
    // A running snapshot still holds the entry and skips it by its cleared flag.
    list.erase(it);
}

void EventBusService::RaiseEvent(const IEvent& busEvent) {
    if (!Usable())
        return;
    // typeid on the reference gives the message's run-time type.
    auto found = _busDictionary->find(std::type_index(typeid(busEvent)));
    if (found == _busDictionary->end() || found->second.empty())
        return;
    List snapshot = found->second;
    for (const auto& e : snapshot) {
        if (!e->active || !e->handler.fn)
            continue;
        if (e->handler.guarded && e->handler.lifetime.expired())
            continue;
        e->handler.fn(busEvent);
    }
}

}  // namespace framework
