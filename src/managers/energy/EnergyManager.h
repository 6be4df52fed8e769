#pragma once
// The player's energy and its refill over time.
// Its rules come with its own work; until then it takes part in every phase and does nothing.
#include "framework/core/ZManager.h"

class EnergyManager : public framework::ZManager<> {
protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override;
};
