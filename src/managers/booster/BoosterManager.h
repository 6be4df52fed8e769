#pragma once
// The booster inventory, the active booster and the booster offer.
// Its rules come with its own work; until then it takes part in every phase and does nothing.
#include "framework/core/ZManager.h"

class BoosterManager : public framework::ZManager<> {
protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override;
};
