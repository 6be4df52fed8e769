#include "managers/core/EventBusManager.h"

#include <utility>

#include "managers/core/ManagerServices.h"

void EventBusManager::OnBuild() {
    _eventBusService = ManagerServices::Current().EventBus;
}

framework::IEventBusService* EventBusManager::Bus() const {
    // The service taken at build time, while it is still the one handed over (its holder may be gone).
    return _eventBusService && _eventBusService == ManagerServices::Current().EventBus ? _eventBusService
                                                                                       : nullptr;
}

void EventBusManager::RegisterHandler(const std::type_info& type, framework::ZBusHandler handler) {
    if (auto* bus = Bus())
        bus->RegisterHandler(type, std::move(handler));
}

void EventBusManager::UnregisterHandler(const std::type_info& type, const framework::ZHandlerKey& key) {
    if (auto* bus = Bus())
        bus->UnregisterHandler(type, key);
}

void EventBusManager::RaiseEvent(const framework::IEvent& busEvent) {
    if (auto* bus = Bus())
        bus->RaiseEvent(busEvent);
}
