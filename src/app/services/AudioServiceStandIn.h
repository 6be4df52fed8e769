#pragma once
// Stands in for the game's audio service until it exists: a scene service that plays nothing.
#include "framework/core/ZServiceBehaviour.h"

namespace app {

class AudioServiceStandIn : public framework::ZServiceBehaviour {
protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}
    bool WantsUpdate() const override { return false; }
};

}  // namespace app
