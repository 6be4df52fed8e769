#pragma once
// Derby entry, the multiplier and the derby being set up.
// Its rules come with its own work; until then it takes part in every phase and does nothing.
#include "framework/core/ZManager.h"

class DerbyManager : public framework::ZManager<> {
protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override;
};
