#pragma once
// Hands the platform's gameplay message bus to the rules and the presentation: the board rules publish
// their gameplay events through it and the game scene's controllers subscribe through it. It keeps no
// state of its own; every call goes to the bus service taken when the manager is built.
#include "framework/core/IEventBusService.h"
#include "framework/core/ZManager.h"

class EventBusManager : public framework::ZManager<>, public framework::IEventBusService {
public:
    // Register() is the lifecycle step, Register<T>(handler) a subscription.
    using framework::IEventBusService::Register;
    using framework::ZManager<>::Register;

    // Raise<T>, Register<T> and Unregister<T> come from IEventBusService and land here.
    void RegisterHandler(const std::type_info& type, framework::ZBusHandler handler) override;
    void UnregisterHandler(const std::type_info& type, const framework::ZHandlerKey& key) override;
    void RaiseEvent(const framework::IEvent& busEvent) override;

protected:
    void OnBuild() override;
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override { AddEvents(); }
    void OnUnRegister() override { RemoveEvents(); }
    void OnEnd() override {}

    void AddEvents() {}
    void RemoveEvents() {}

private:
    framework::IEventBusService* Bus() const;
    framework::IEventBusService* _eventBusService = nullptr;
};
