#pragma once
// The store: its catalogue, daily deals, offers and purchases.
// Its rules come with its own work; until then it takes part in every phase and does nothing.
#include "framework/core/ZManager.h"

class StoreManager : public framework::ZManager<> {
public:
    // True from the start of a purchase until it has completed or failed; the application does not
    // reset on its return from the background meanwhile.
    static inline bool IsProcessingPurchase = false;

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override;
};
