#pragma once
// The gameplay message bus as a service. Build creates the (empty) subscription table; ending the
// service keeps every subscription.
//
// A raise walks a snapshot of the message type's list: handlers registered meanwhile first hear the next
// message, handlers unregistered meanwhile are not called any more.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/core/IEventBusService.h"
#include "framework/core/ZService.h"

namespace framework {

class EventBusService : public ZService, public IEventBusService {
public:
    void RegisterHandler(const std::type_info& type, ZBusHandler handler) override;
    void UnregisterHandler(const std::type_info& type, const ZHandlerKey& key) override;
    void RaiseEvent(const IEvent& busEvent) override;

protected:
    void OnBuild() override;
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}

private:
    struct Entry {
        ZBusHandler handler;
        bool active = true;
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    bool Usable() const;

    std::unique_ptr<std::unordered_map<std::type_index, List>> _busDictionary;
};

}  // namespace framework
