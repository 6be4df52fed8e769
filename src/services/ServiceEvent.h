#pragma once
// The plain notifications of the services (an initialisation succeeded or failed): the service and
// empty arguments, raised through ZExtensions::Raise on the main thread.
#include <memory>

#include "framework/core/IZService.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"

namespace app {

using ServiceEvent = framework::ZEvent<framework::IZService*, const framework::ZEventArgs&>;

inline void RaiseServiceEvent(const ServiceEvent& event, framework::IZService* sender) {
    framework::ZExtensions::Raise(event, sender, framework::ZEventArgs{});
}

// Answers of an SDK arrive later, from the SDK's own queue; they must not reach a service that has
// gone meanwhile (a reset destroys the services while the SDKs live on). A service keeps one of these
// and its callbacks hold a weak copy.
class ServiceLifetime {
public:
    std::weak_ptr<const bool> Token() const { return _alive; }

private:
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace app
