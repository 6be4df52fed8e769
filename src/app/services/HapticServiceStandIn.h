#pragma once
// Stands in for the haptic service until it exists: nothing vibrates.
#include "framework/core/ZService.h"

namespace app {

class HapticServiceStandIn : public framework::ZService {
protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}
};

}  // namespace app
