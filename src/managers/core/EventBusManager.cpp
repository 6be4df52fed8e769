#include "managers/core/EventBusManager.h"

#include <utility>

#include "managers/core/ManagerServices.h"

void EventBusManager::OnBuild() { _eventBusService = ManagerServices::Current().EventBus; }

void EventBusManager::RegisterHandler(const std::type_info& type, framework::ZBusHandler handler) {
    if (_eventBusService) _eventBusService->RegisterHandler(type, std::move(handler));
}

void EventBusManager::UnregisterHandler(const std::type_info& type, const framework::ZHandlerKey& key) {
    if (_eventBusService) _eventBusService->UnregisterHandler(type, key);
}

void EventBusManager::RaiseEvent(const framework::IEvent& busEvent) {
    if (_eventBusService) _eventBusService->RaiseEvent(busEvent);
}
