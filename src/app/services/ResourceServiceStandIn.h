#pragma once
// Stands in for the service that brings the asset groups onto the device, until that exists: its
// groups are ready the moment it begins, so the other services begin at once after it.
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZServiceBehaviour.h"

namespace app {

class ResourceServiceStandIn : public framework::ZServiceBehaviour {
public:
    using ReadyEvent = framework::ZEvent<framework::IZService*, const framework::ZEventArgs&>;
    // Raised once, when the asset groups are ready.
    ReadyEvent ResourcesReadyEvent;
    bool IsReady() const { return _isReady; }

protected:
    void OnBuild() override {}
    void OnBegin() override;
    void OnReBegin() override {}
    void OnEnd() override {}
    bool WantsUpdate() const override { return false; }

private:
    bool _isReady = false;
};

}  // namespace app
